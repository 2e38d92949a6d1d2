/*
 * Reads an offer and its daily prices from JSON, without checking the days against the start and
 * end dates.
 */
#include "ZBJCalendarDates.h"

#include "net/RecordMapping.h"

#include <QJsonArray>

ZBJCalendarDates::ZBJCalendarDates(const QJsonObject &dictionary)
    : offerId(net::numberOf(dictionary.value(QStringLiteral("offer_id"))))
    , startDate(
          QDate::fromString(net::textOf(dictionary.value(QStringLiteral("start_date"))), QStringLiteral("yyyy-MM-dd")))
    , endDate(
          QDate::fromString(net::textOf(dictionary.value(QStringLiteral("end_date"))), QStringLiteral("yyyy-MM-dd")))
{
    // Entries are equal when their dates are, so the first of a repeated day stays.
    for (const QJsonValue &value : dictionary.value(QStringLiteral("dates")).toArray())
        adates.insert(ZBJCalendarDate(value.toObject()));
}
