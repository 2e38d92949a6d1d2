/*
 * Builds the load and create operations and sends them, taking the function names from the variant
 * so that both pages share one path.
 */
#include "HotelConfirmRequests.h"

#include <QJsonObject>

namespace hotel {

namespace {

// Leaves the version unset; getCacheData adds it to its own copy, so the create request goes out
// without one.
net::Operation operation(const QString &funName, const QString &code)
{
    net::Operation op;
    op.endpoint = Endpoint::Hotel;
    op.funName = funName;
    op.params = QJsonObject{{QStringLiteral("CODE"), code}};
    return op;
}

} // namespace

void getCacheData(const ConfirmVariant &variant, const QString &code, QObject *context, net::ReplyHandler done)
{
    net::Operation op = operation(variant.loadFunName, code);
    op.version = QStringLiteral("2.0.0");
    net::send(op, context, std::move(done));
}

void createOrderData(const ConfirmVariant &variant, const QString &code, QObject *context, net::ReplyHandler done)
{
    net::send(operation(variant.createFunName, code), context, std::move(done));
}

} // namespace hotel
