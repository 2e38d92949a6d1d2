#include "OrderDates.h"

namespace orders {

QString dayText(const QDateTime &moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString todayText()
{
    return dayText(QDateTime::currentDateTime());
}

QString halfYearAgoText()
{
    return dayText(QDateTime::currentDateTime().addSecs(-15552000));
}

} // namespace orders
