/*
 * Builds the parameters of the international application's operations and hands them to the
 * network layer. The operations on the international endpoint share sendInternational, while
 * currentUser fills in an operation by hand because its envelope has another shape. Nothing here
 * reads a reply: the caller's handler is moved along to net::send together with its context
 * object.
 */
#include "IntlRequests.h"

#include "net/DataBase.h"

namespace intl {

namespace {

void sendInternational(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(Endpoint::International, funName, params, context, std::move(done));
}

// A missing key, or a value that is not a text, gives an empty string; a number is not converted.
QString textOf(const QJsonObject &dictionary, const char *key)
{
    return dictionary.value(QLatin1StringView(key)).toString();
}

} // namespace

void currentUser(QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.endpoint = Endpoint::General;
    operation.funName = QStringLiteral("Get_User");
    QJsonObject envelope{{QStringLiteral("FunName"), operation.funName}, {QStringLiteral("Params"), QString("")}};
    // Without such an identifier the key is left out of the envelope, not sent empty.
    if (const auto rightId = DataBase().senderWithOpenRight_ID())
        envelope.insert(QStringLiteral("Right_ID"), *rightId);
    // The finished envelope is given whole, because the usual path takes "Params" as a dictionary.
    operation.envelopeAsIs = envelope;
    net::send(operation, context, std::move(done));
}

void addApplication(const Sys_InternationalApply &apply, const QJsonArray &passengers, QObject *context,
                    net::ReplyHandler done)
{
    // The travellers go out just as given, so the caller has to bring them into shape first, which
    // is what passengerOnWire is for.
    sendInternational(QStringLiteral("Add_Order_Data"),
                      {{QStringLiteral("Sys_InternationalApply"), apply.requestDictionary()},
                       {QStringLiteral("Sys_International_Passengers"), passengers}},
                      context, std::move(done));
}

void applicationDetail(const QString &id, QObject *context, net::ReplyHandler done)
{
    sendInternational(QStringLiteral("Get_Order_Detail"), {{QStringLiteral("DATA"), id.isNull() ? QString("") : id}},
                      context, std::move(done));
}

// Depends on its arguments alone: the clock is read by the caller, so the same page and time give
// the same request.
QJsonObject applicationListParams(int pageIndex, const QDateTime &now)
{
    const QString day = QStringLiteral("yyyy-MM-dd");
    const QString none("");
    // The window starts 15552000 seconds back, which is 180 × 86400: noon UTC on 30 June of a
    // common year gives 1 January as the first day. The page number and page size travel as texts,
    // like the other values.
    return {
        {QStringLiteral("IA_OPSTIME_S"), now.addSecs(-15552000).toString(day)},
        {QStringLiteral("IA_OPSTIME_E"), now.toString(day)},
        {QStringLiteral("IA_SDATE_S"), none},
        {QStringLiteral("IA_SDATE_E"), none},
        {QStringLiteral("IA_LINKPHONE"), none},
        {QStringLiteral("S_CITY"), none},
        {QStringLiteral("E_CITY"), none},
        {QStringLiteral("IA_STATES"), none},
        {QStringLiteral("Page_Index"), QString::number(pageIndex)},
        {QStringLiteral("Page_Count"), QStringLiteral("6")},
    };
}

void applicationList(int pageIndex, const QDateTime &now, QObject *context, net::ReplyHandler done)
{
    sendInternational(QStringLiteral("Get_Order_DataList"), applicationListParams(pageIndex, now), context,
                      std::move(done));
}

QJsonObject passengerOnWire(const QJsonObject &traveller)
{
    // The second key is also tried when the first is present but empty, not only when it is
    // missing.
    QString birthday = textOf(traveller, "UC_BIRTHDAY");
    if (birthday.isEmpty())
        birthday = textOf(traveller, "IP_BIRTHDAY");
    // Built anew instead of copied, so other keys of the traveller, "UC_BIRTHDAY" among them, are
    // not sent. The first three keys go out blank whatever the traveller holds under them.
    return {
        {QStringLiteral("IP_GUID"), QString("")},
        {QStringLiteral("IP_ID"), QString("")},
        {QStringLiteral("IP_PID"), QString("")},
        {QStringLiteral("IP_PECLASS"), textOf(traveller, "IP_PECLASS")},
        {QStringLiteral("IP_UID"), textOf(traveller, "IP_UID")},
        {QStringLiteral("IP_PENAME"), textOf(traveller, "IP_PENAME")},
        {QStringLiteral("IP_PENO"), textOf(traveller, "IP_PENO")},
        {QStringLiteral("IP_USEDAY"), textOf(traveller, "IP_USEDAY")},
        {QStringLiteral("IP_SEX"), textOf(traveller, "IP_SEX")},
        {QStringLiteral("IP_COUNTRY"), textOf(traveller, "IP_COUNTRY")},
        {QStringLiteral("IP_BIRTHDAY"), birthday},
    };
}

} // namespace intl
