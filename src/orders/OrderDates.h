#pragma once

#include <QDateTime>
#include <QString>

namespace orders {

// "yyyy-MM-dd" of the day in the device's time zone.
QString dayText(const QDateTime &moment);
// Today, and the moment 15,552,000 seconds (180 days) ago.
QString todayText();
QString halfYearAgoText();

} // namespace orders
