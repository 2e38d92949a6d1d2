#include "FlightRequests.h"

#include "net/HttpRequest.h"

#include <QCoreApplication>
#include <QPointer>

namespace flight {

namespace {

const QString kVersion = QStringLiteral("2.0.0");

net::Operation operation(const QString &funName, const QJsonObject &params)
{
    net::Operation op;
    op.endpoint = Endpoint::General;
    op.funName = funName;
    op.params = params;
    return op;
}

QString listName(FlightList list)
{
    return list == FlightList::ByWhere ? QStringLiteral("Get_Where_Data") : QStringLiteral("Get_Air_DB");
}

} // namespace

void addSearch(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Add_DB"), params), context, std::move(done));
}

void listFlights(FlightList list, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::Operation op = operation(listName(list), params);
    op.version = kVersion;
    net::send(op, context, std::move(done));
}

void listFlightsWithin15s(FlightList list, const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    HttpRequest *client = HttpRequest::share();
    client->setTime(15);
    net::Operation op = operation(listName(list), params);
    op.version = kVersion;
    // The shared client outlives every page: the reset cannot be dropped.
    QPointer<QObject> target(context);
    net::send(op, client, [client, target, done = std::move(done)](const net::Reply &reply) {
        client->setTime(0);
        if (target)
            done(reply);
    });
}

void listAirlines(const QString &code, const QString &leg, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Air_Data"), {{"CODE", code}, {"NO", leg}}), context, std::move(done));
}

void flightStops(const QString &flightNo, const QString &flightDate, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Flight_Stop"), {{"FlightNo", flightNo}, {"FlightDate", flightDate}}),
              context, std::move(done));
}

void listCabins(const QString &code, const QString &leg, const QString &flightNo, QObject *context,
                net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Get_Seat_Data"), {{"CODE", code}, {"NO", leg}, {"CANO", flightNo}}), context,
              std::move(done));
}

void registerLeg(const QJsonObject &params, QObject *context, net::ReplyHandler done)
{
    net::send(operation(QStringLiteral("Add_Ticket_Sail"), params), context, std::move(done));
}

void fareRules(const QString &code, const QString &h9, const QString &leg, QObject *context, net::ReplyHandler done)
{
    const net::Operation op = operation(QStringLiteral("Get_TGX_Data"), {{"CODE", code}, {"H9", h9}, {"NO", leg}});
    auto *client = new HttpRequest(QCoreApplication::instance());
    QPointer<QObject> target(context);
    const bool guarded = context != nullptr;
    const QString name = op.funName;
    client->send("POST", endpointUrl(op.endpoint), op.envelope(), client->timeoutMs(30), client,
                 [client, target, guarded, name, done = std::move(done)](std::optional<QJsonObject> dic,
                                                                        std::optional<QJsonObject> status,
                                                                        std::optional<RequestError> error) {
                     const net::Reply reply = net::Reply::fromCompletion(dic, status, error);
                     QMetaObject::invokeMethod(
                         QCoreApplication::instance(),
                         [target, guarded, name, done, reply] {
                             if (!guarded || target)
                                 done(reply);
                             net::ReplyEvents::shared().announce(name);
                         },
                         Qt::QueuedConnection);
                     client->deleteLater();
                 });
}

} // namespace flight
