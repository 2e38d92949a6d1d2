/*
 * Reads one day's price from JSON; text that does not fit yyyy-MM-dd leaves the date invalid.
 */
#include "ZBJCalendarDate.h"

#include "net/RecordMapping.h"

ZBJCalendarDate::ZBJCalendarDate(const QJsonObject &dictionary)
    : date(QDate::fromString(net::textOf(dictionary.value(QStringLiteral("date"))), QStringLiteral("yyyy-MM-dd")))
    , available(net::numberOf(dictionary.value(QStringLiteral("available"))))
    , price(net::numberOf(dictionary.value(QStringLiteral("price"))))
{
}
