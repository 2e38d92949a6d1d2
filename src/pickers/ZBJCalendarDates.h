#pragma once

#include "ZBJCalendarDate.h"

#include <QDate>
#include <QJsonObject>
#include <QSet>

// An offer's dated prices between two days.
class ZBJCalendarDates
{
public:
    explicit ZBJCalendarDates(const QJsonObject &dictionary);

    double offerId = 0; // "offer_id"
    QDate startDate;    // "start_date"
    QDate endDate;      // "end_date"
    QSet<ZBJCalendarDate> adates;
    QSet<ZBJCalendarDate> dates() const { return adates; }
};
