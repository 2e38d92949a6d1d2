/*
 * Turns service replies into typed results for the traveller pages. The readers keep no state and
 * differ mainly in how strictly they test a reply: some rely on reply.succeeded() or
 * net::commonResult, others look at the answer, "Error" and "FAG" themselves. Callers should look
 * at the outcome first, since a failed result may carry no data or message.
 */
#include "TravellerReaders.h"

namespace travellers {

namespace {

const QString kUsers = QStringLiteral("Sys_Link_User_Data");

net::Outcome outcomeOf(bool succeeded)
{
    return succeeded ? net::Outcome::Succeeded : net::Outcome::Failed;
}

// The strict test, shared by readTravellerData and one cost centre rule. A "RET" that is not an
// object becomes an empty one through toObject() and fails too.
bool travellerDataUsable(const net::Reply &reply)
{
    return reply.isAnswered() && reply.errorIsEmpty() && reply.fag() == QLatin1String("1")
        && !reply.ret().toObject().isEmpty();
}

} // namespace

net::Result<bool> readOrganisationChoice(const net::Reply &reply)
{
    if (!reply.succeeded())
        return {};
    return {net::Outcome::Succeeded, {}, reply.retData().toInt() != 0};
}

net::Result<QList<AP_User_NameModel>> readFrequentTravellers(const net::Reply &reply)
{
    if (!reply.isAnswered() || !reply.errorIsEmpty())
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<AP_User_NameModel>(kUsers)};
}

net::Result<QList<AP_User_NameModel>, SearchOutcome> readEmployees(const net::Reply &reply)
{
    // Tested before succeeded(), so that a missing answer is not reported as Refused.
    if (!reply.isAnswered())
        return {SearchOutcome::Unanswered, {}, {}};
    if (!reply.succeeded())
        return {SearchOutcome::Refused, reply.error(), {}};
    return {SearchOutcome::Found, {}, reply.list<AP_User_NameModel>(kUsers)};
}

net::Result<QList<passengerModel>> readPassengers(const net::Reply &reply)
{
    QList<passengerModel> list;
    // Entries that are not objects are skipped, and a missing list makes no rounds. The list is
    // filled whatever the outcome, so a failed result can still carry passengers.
    for (const QJsonValue &entry : reply.ret().toObject().value(kUsers).toArray())
        if (entry.isObject())
            list.append(passengerModel::fromEntry(entry.toObject()));
    return {outcomeOf(reply.succeeded()), {}, list};
}

net::Result<> readPassengersChanged(const net::Reply &reply, const QString &fallback)
{
    if (reply.succeeded())
        return {net::Outcome::Succeeded, {}, {}};
    return {net::Outcome::Failed, reply.errorOr(fallback), {}};
}

net::Result<> readTravellerAdded(const net::Reply &reply)
{
    return {outcomeOf(reply.succeeded()), {}, {}};
}

net::Result<TravellerData> readTravellerData(const net::Reply &reply)
{
    if (!travellerDataUsable(reply))
        return {};
    const QJsonObject ret = reply.ret().toObject();
    TravellerData data;
    data.documents = reply.list<userTypeModel>(QStringLiteral("Sys_User_NO"));
    const QJsonArray mileage = ret.value(QStringLiteral("Sys_User_Mileage")).toArray();
    // mileageCard stays unset when there is no card. A first card with type "CA" and number "123"
    // gives "CA/123", a number alone gives "/123", and neither gives a set but empty text. Further
    // cards are not read.
    if (!mileage.isEmpty()) {
        const QJsonObject card = mileage.first().toObject();
        const QString type = net::textOf(card.value(QStringLiteral("UM_TYPE")));
        const QString number = net::textOf(card.value(QStringLiteral("UM_NO")));
        data.mileageCard =
            type.isEmpty() && number.isEmpty() ? QStringLiteral("") : QStringLiteral("%1/%2").arg(type, number);
    }
    data.userNumber = net::textOf(ret.value(QStringLiteral("Sys_User")).toObject().value(QStringLiteral("USER_NO")));
    return {net::Outcome::Succeeded, {}, data};
}

net::Result<QList<AP_User_NameModel>> readTravellerCostCentre(const net::Reply &reply, CostCentreRule rule)
{
    // AnyAnswer looks at neither "FAG" nor "RET", whereas AsTravellerData turns down an empty
    // "RET".
    const bool usable =
        rule == CostCentreRule::AnyAnswer ? reply.isAnswered() && reply.errorIsEmpty() : travellerDataUsable(reply);
    if (!usable)
        return {};
    return {net::Outcome::Succeeded, {}, reply.list<AP_User_NameModel>(kUsers)};
}

net::Result<QJsonArray> readTravellerDocuments(const net::Reply &reply)
{
    const net::Result<> read = net::commonResult(reply, QStringLiteral("网络异常"), QStringLiteral("网络异常"));
    if (!read.succeeded())
        return {net::Outcome::Failed, read.message, {}};
    // A missing or non-array "Sys_User_NO" gives an empty array with a Succeeded outcome, just
    // like a traveller without documents.
    return {net::Outcome::Succeeded, {}, reply.ret().toObject().value(QStringLiteral("Sys_User_NO")).toArray()};
}

net::Result<> readTravellerDocumentsSaved(const net::Reply &reply, const QString &fallback)
{
    return net::commonResult(reply, fallback, fallback);
}

} // namespace travellers
