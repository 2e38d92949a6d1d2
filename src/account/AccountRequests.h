#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// How the account pages talk to the general endpoint.
namespace account {

using Reply = std::optional<QJsonObject>;

// Sends the operation for the signed-in user; done gets the reply, or none
// when nothing usable came back. Dropped when context is gone.
void post(const QString &funName, const QJsonObject &params, QObject *context,
          std::function<void(const Reply &dic)> done);

// A reply counts only with "FAG" "1" and no "Error".
bool succeeded(const Reply &dic);

// Empty on success; else the service's "Error", or fallback when it gave none.
QString failureOf(const Reply &dic, const QString &fallback);

// "RET"."DATA" as text; empty without it.
QString retData(const Reply &dic);

} // namespace account
