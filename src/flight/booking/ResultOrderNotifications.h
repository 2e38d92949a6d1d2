#pragma once

#include <QString>

// What the result page's order rows post, with the order's ID under "object".
namespace flightbooking {

inline const QString kPayNotification = QStringLiteral("payBtnClick:(NSNotification *)notiy");
inline const QString kCancelNotification = QStringLiteral("cancelOrd:(NSNotification *)notiy");

void post(const QString &name, const QString &orderId);

} // namespace flightbooking
