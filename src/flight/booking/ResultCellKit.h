#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The parts the result page's order rows share.
namespace flightbooking {

QLabel *label(QWidget *parent, const QString &text, const QString &style = {});
QWidget *line(QWidget *parent, int red, int green, int blue);
// "立即支付" in white on orange.
QPushButton *payButton(QWidget *parent);
// "取消订单" in grey on light grey.
QPushButton *cancelButton(QWidget *parent);

} // namespace flightbooking
