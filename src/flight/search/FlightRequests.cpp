/*
 * Builds the flight search's service operations and hands them to net::send with the caller's
 * reply handler. Most calls pass the page as context. The 15-second list request and the fare
 * rules instead run under a longer-lived client and check for themselves, when the reply comes,
 * whether the page still exists. The handler is moved along in each case, so a function's `done`
 * is spent once it has been sent.
 */
#include "FlightRequests.h"

#include "net/HttpRequest.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>

#include <memory>

namespace flight {

namespace {

// Set only by the two list functions; the other operations keep the version that net::Operation
// starts with.
const QString kVersion = QStringLiteral("2.0.0");

// Leaves version, time-out and client at their defaults; callers that need others set them on the
// returned operation before sending it.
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
    net::Operation op = operation(listName(list), params);
    op.version = kVersion;
    op.timeoutSeconds = 15;
    // The exchange runs to its end even when the page is gone; only the page's handler is dropped.
    QPointer<QObject> target(context);
    // A null QPointer can mean that the page was destroyed or that no context was given. This flag
    // keeps the two apart: without a context the handler still runs, with a destroyed one it is
    // skipped.
    const bool guarded = context != nullptr;
    net::send(op, HttpRequest::share(), [target, guarded, done = std::move(done)](const net::Reply &reply) {
        if (!guarded || target)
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
    net::Operation op = operation(QStringLiteral("Get_TGX_Data"), {{"CODE", code}, {"H9", h9}, {"NO", leg}});
    // Its parent is the application, not the page, because a child of the page would be destroyed
    // with it in the middle of the exchange.
    auto *client = new HttpRequest(QCoreApplication::instance());
    op.client = client;
    // The exchange belongs to its client, not to the page: it runs to its end
    // while a page already gone hears nothing. The client goes with the
    // handler, after its reply or when a sign-out gives the exchange up.
    const std::shared_ptr<HttpRequest> owner(client, [](HttpRequest *ended) { ended->deleteLater(); });
    QPointer<QObject> target(context);
    const bool guarded = context != nullptr;
    // `owner` is captured though the body never uses it: the capture is what keeps the client
    // alive. Without it the last reference would go when fareRules() returns, and the client would
    // be deleted before its reply.
    net::send(op, client, [owner, target, guarded, done = std::move(done)](const net::Reply &reply) {
        if (!guarded || target)
            done(reply);
    });
}

} // namespace flight
