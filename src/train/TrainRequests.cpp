/*
 * Sends the requests made while a train is searched and booked, and reads their replies into data
 * for the pages. Senders and readers are separate: a sender hands its callback on, and a reader
 * later takes the reply. Each reader first checks the reply against a rule and stops there if it
 * does not hold, so the code below the check can treat RET as an object. Lists are filtered or
 * reordered here, before a page sees them.
 */
#include "TrainRequests.h"

#include <QJsonArray>

namespace train {

namespace {

void sendTrain(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::Train, funName, params, context, std::move(done));
}

// A "RET" dictionary is the only thing these pages test.
constexpr net::Rule kRetRule{.fagOne = false, .errorEmpty = false, .retObject = true};
// Stricter than the rule above: the top FAG must also be "1". Only readAddCache uses it.
constexpr net::Rule kKeptRule{.fagOne = true, .errorEmpty = false, .retObject = true};

// Gives every success the same form, with an empty message and the data moved in.
template <class Data>
net::Result<Data> succeeded(Data data)
{
    return {net::Outcome::Succeeded, QString(), std::move(data)};
}

QString text(const QJsonValue &value)
{
    return net::textOf(value);
}

} // namespace

// The names go out exactly as spelled here. Plain leaves the switch and shares the final return,
// so a value outside the enum would also get the plain query.
QString listOperationName(ListMode mode)
{
    switch (mode) {
    case ListMode::Filtered:
        return QStringLiteral("Get_Tarin_Data");
    case ListMode::FilteredOnDate:
        return QStringLiteral("Query_Tarin_NOrP_Data");
    case ListMode::Plain:
        break;
    }
    return QStringLiteral("Query_Tarin_Data");
}

void listTrains(ListMode mode, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    sendTrain(listOperationName(mode), params, context, std::move(done));
}

void trainStops(const QString &trainNumber, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Query_Tarin_Code"), {{"Train_No", trainNumber}}, context, std::move(done));
}

void orderData(const QString &trainNumber, const QString &code, QObject *context, net::ReplyHandler done)
{
    // The train number travels under the key SEAT, unlike in trainStops, which sends it as
    // Train_No.
    sendTrain(QStringLiteral("Get_Train_Order_Data"), {{"SEAT", trainNumber}, {"CODE", code}}, context,
              std::move(done));
}

void addCache(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Add_Cache_Data"), params, context, std::move(done));
}

void cachedOrder(const QString &code, QObject *context, net::ReplyHandler done)
{
    sendTrain(QStringLiteral("Get_Cache_Data"), {{"CODE", code}}, context, std::move(done));
}

void placeOrder(bool business, const QString &code, QObject *context, net::ReplyHandler done)
{
    // TYPE is sent as text: "1" for a business order, "2" for a private one.
    sendTrain(QStringLiteral("Add_Order_Data"), {{"TYPE", business ? "1" : "2"}, {"CODE", code}}, context,
              std::move(done));
}

void passengers(QObject *context, net::ReplyHandler done)
{
    // Unlike the other senders here, this one goes to the general endpoint, so it cannot use
    // sendTrain.
    net::send(Endpoint::General, QStringLiteral("Get_Passenger_Data"), {}, context, std::move(done));
}

net::Result<TrainList> readTrainList(const net::Reply &reply)
{
    if (!net::meets(reply, kRetRule))
        return {};
    TrainList out;
    const QJsonObject ret = reply.ret().toObject();
    if (ret.contains("strCode"))
        out.strCode = text(ret.value("strCode"));
    // Sold-out trains are held back and appended at the end, each group keeping the order of the
    // reply. With B and D sold out, A, B, C, D becomes A, C, B, D.
    QList<TrainListModel> soldOut;
    for (const TrainListModel &train : reply.list<TrainListModel>("Train_App"))
        (train.isSoldOut() ? soldOut : out.trains).append(train);
    out.trains += soldOut;
    return succeeded(std::move(out));
}

net::Result<QList<wayToSiteModel>> readStops(const net::Reply &reply)
{
    if (!net::meets(reply, kRetRule))
        return {};
    return succeeded(reply.list<wayToSiteModel>("Train_Station"));
}

// Rows are parted by "|" and fields by ",". With fee "5", "a,二等座,553,20|b,一等座,-,0" gives one
// entry: seat 二等座, amount 553, fee 5, moreTickString 20 and train_numString a. The second row is
// dropped because its amount is "-".
QList<MoreTicket_Model> readSeatKinds(const QString &eartData, const QString &serviceFee)
{
    QList<MoreTicket_Model> out;
    if (eartData.isEmpty())
        return out;
    for (const QString &row : eartData.split('|')) {
        const QStringList fields = row.split(',');
        // The size test has to come first, since at() needs an existing index. It also drops the
        // empty row that a closing "|" leaves.
        if (fields.size() < 4 || fields.at(2) == "-")
            continue;
        out.append({.seatString = fields.at(1),
                    .amountString = fields.at(2),
                    .formalitiesString = serviceFee,
                    .moreTickString = fields.at(3),
                    .train_numString = fields.at(0)});
    }
    return out;
}

QList<trainPayType_Model> payTypesFor(const QList<trainPayType_Model> &all, bool business)
{
    const QString payer = business ? QStringLiteral("公司支付") : QStringLiteral("个人支付");
    QList<trainPayType_Model> out;
    // A type whose payer text is neither of the two appears in neither list.
    for (const trainPayType_Model &type : all) {
        if (type.PT_G_OR_S == payer)
            out.append(type);
    }
    return out;
}

net::Result<OrderData> readOrderData(const net::Reply &reply)
{
    if (!net::meets(reply, kRetRule))
        return {};
    OrderData out;
    const QJsonObject ret = reply.ret().toObject();
    out.journey = reply.record<train_OrderOne_Model>();
    out.booker = reply.record<UserDataModel>();
    // Anything but an object, null included, leaves customerLink as it was constructed.
    if (ret.value("Sys_Customer_Link").isObject())
        out.customerLink = ret.value("Sys_Customer_Link").toObject();
    if (ret.contains("Is_Check"))
        out.isCheck = text(ret.value("Is_Check"));
    out.payTypes = reply.list<trainPayType_Model>("Sys_PayMent");
    // One service fee applies to the whole reply, so every seat entry carries the same value.
    out.seats = readSeatKinds(text(ret.value("EART_DATA")), text(ret.value("Service_Fee")));
    return succeeded(std::move(out));
}

net::Result<CostCentre> readCostCentre(const net::Reply &reply, const QString &userId)
{
    if (!net::meets(reply, kRetRule))
        return {};
    net::Result<CostCentre> out;
    // A missing or wrongly typed list reads as an empty array, and the result stays the default
    // one, as it does for a user who is not listed. The loop runs to the end, so the last entry
    // with the user's id wins.
    for (const QJsonValue &item : reply.ret().toObject().value("Sys_Link_User_Data").toArray()) {
        const QJsonObject entry = item.toObject();
        if (text(entry.value("USER_UID")) == userId)
            out = succeeded(
                CostCentre{text(entry.value("USER_CONSTCENTERID")), text(entry.value("USER_CONSTCENTERNAME"))});
    }
    return out;
}

net::Result<> readAddCache(const net::Reply &reply)
{
    if (net::meets(reply, kKeptRule))
        return succeeded(std::monostate{});
    // The caller gets this fixed message whatever the service wrote in its reply.
    return {net::Outcome::Failed, kCacheFailed, {}};
}

net::Result<CachedOrder> readCachedOrder(const net::Reply &reply)
{
    if (!net::meets(reply, kRetRule))
        return {};
    CachedOrder out;
    out.journey = reply.record<train_OrderOne_Model>();
    out.order = reply.record<Sys_Train_OrderModel>("Sys_Train_Order");
    out.check = reply.record<Train_OrderCheckModel>("Sys_Order_Check");
    out.passengers = reply.list<confirm_Order_passengersModel>("Sys_Train_Passengers");
    out.isCheck = reply.retText("Is_Check");
    // The steps are read only for "1"; with any other text checkSteps stays empty. isCheck keeps
    // the text itself here, not a bool as in TrainOrderDetail.
    if (out.isCheck == "1")
        out.checkSteps = reply.list<Sys_Order_Check_ExModel>("Sys_Order_Check_Ex");
    return succeeded(std::move(out));
}

// Separates three endings: accepted, refused with a reason, and unknown. A reply without Fag says
// nothing about the order, so it is reported with kPlaceUnknown and not as a refusal. On success
// Content is returned as the data; on a refusal it becomes the message.
net::Result<QString> readPlaceOrder(const net::Reply &reply)
{
    const net::Result<QString> unknown{net::Outcome::Failed, kPlaceUnknown, {}};
    if (!net::meets(reply, kRetRule) || !reply.ret().toObject().contains("Fag"))
        return unknown;
    const QString content = reply.retText("Content");
    if (reply.retText("Fag") == "1")
        return succeeded(content);
    // A refusal without words would show a blank alert.
    if (content.isEmpty())
        return unknown;
    return {net::Outcome::Failed, content, {}};
}

} // namespace train
