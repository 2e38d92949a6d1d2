#pragma once

#include <QDate>
#include <QString>

// Numbers and day words read from the texts the service sends.
namespace ui {

// A flag, count or price sent as text: its leading decimal integer, 0 for
// none ("474.5" reads 474).
int integerValue(const QString &text);
// Its leading decimal number, 0 for none.
double decimalValue(const QString &text);
// "周日" … "周六" of a calendar day; empty for no date.
QString weekdayOf(const QDate &date);

} // namespace ui
