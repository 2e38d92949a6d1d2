/*
 * Builds the requests for the city tables, the order events and the sign-in check, and hands each
 * to net::send() with the caller's context and handler. City requests start from cityTable(),
 * which sets their size limit, and the two user requests go through sendSignedIn(). Nothing is
 * kept between calls and no reply is read here; the handler is moved along, so it belongs to the
 * network layer once a function returns.
 */
#include "AppOperations.h"

namespace app {

namespace {

// Uses the net::send() overload that takes the parts one by one. It sets no reply limit of its
// own, unlike cityTable().
void sendSignedIn(Endpoint endpoint, const QString &funName, const QJsonObject &params, QObject *context,
                  net::ReplyHandler done)
{
    net::send(endpoint, funName, params, context, std::move(done));
}

net::Operation cityTable(Endpoint endpoint, const QString &funName)
{
    net::Operation operation;
    operation.endpoint = endpoint;
    operation.funName = funName;
    // All six city requests are built here, so none can go out without the limit of 4 * 1024 *
    // 1024 = 4194304 bytes.
    operation.maxReplyBytes = kMaxCityTableBytes;
    return operation;
}

} // namespace

void domesticCities(QObject *context, net::ReplyHandler done)
{
    net::Operation operation = cityTable(Endpoint::General, QStringLiteral("Get_City"));
    // The value is the text "1", not a number.
    operation.params = {{QStringLiteral("DATA"), QStringLiteral("1")}};
    operation.signedIn = false;
    net::send(operation, context, std::move(done));
}

void hotelCities(QObject *context, net::ReplyHandler done)
{
    net::send(cityTable(Endpoint::Hotel, QStringLiteral("Hotel_City")), context, std::move(done));
}

void trainStations(QObject *context, net::ReplyHandler done)
{
    // The operation name is spelled this way in the request itself, so it must not be tidied up.
    // The envelope below reuses operation.funName, which keeps the two from drifting apart.
    net::Operation operation = cityTable(Endpoint::Train, QStringLiteral("Tarin_City"));
    // The train service takes empty texts for both, not a dictionary.
    operation.envelopeAsIs = QJsonObject{{QStringLiteral("Right_ID"), QString()},
                                         {QStringLiteral("FunName"), operation.funName},
                                         {QStringLiteral("Params"), QString()}};
    net::send(operation, context, std::move(done));
}

void internationalCities(QObject *context, net::ReplyHandler done)
{
    net::send(cityTable(Endpoint::International, QStringLiteral("International_City")), context, std::move(done));
}

void hotInternationalCities(QObject *context, net::ReplyHandler done)
{
    net::send(cityTable(Endpoint::International, QStringLiteral("InternationalTicket_GJ_Base_City")), context,
              std::move(done));
}

void hotDomesticCities(QObject *context, net::ReplyHandler done)
{
    // Although these cities are domestic, the request goes to the international endpoint, like the
    // other hot list.
    net::send(cityTable(Endpoint::International, QStringLiteral("InternationalTicket_GN_Base_City")), context,
              std::move(done));
}

void orderEvents(const QString &userId, QObject *context, net::ReplyHandler done)
{
    sendSignedIn(Endpoint::General, QStringLiteral("Get_Message_Data_Ex"), {{QStringLiteral("DATA"), userId}}, context,
                 std::move(done));
}

void checkSignIn(const QString &userId, QObject *context, net::ReplyHandler done)
{
    sendSignedIn(Endpoint::General, QStringLiteral("Right_Login"), {{QStringLiteral("DATA"), userId}}, context,
                 std::move(done));
}

} // namespace app
