#pragma once

#include <QDate>
#include <QJsonObject>

// A dated price: whether the day is available and at what price.
class ZBJCalendarDate
{
public:
    explicit ZBJCalendarDate(const QJsonObject &dictionary);

    QDate date; // "date", "yyyy-MM-dd" (UTC)
    double available = 0;
    double price = 0;

    bool operator==(const ZBJCalendarDate &other) const { return date == other.date; }
};

inline size_t qHash(const ZBJCalendarDate &date, size_t seed = 0) noexcept
{
    return qHash(date.date, seed);
}
