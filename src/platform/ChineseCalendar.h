#pragma once

#include <QDate>

#include <optional>

namespace platform {

// A day of the Chinese lunisolar calendar. `month` is 1-12; a leap month
// carries the number of the month it follows and `leap` set.
struct LunarDay
{
    int year = 0;
    int month = 0;
    bool leap = false;
    int day = 0;
    int monthLength = 0; // 29 or 30

    bool operator==(const LunarDay &) const = default;
};

// Gregorian dates to lunar dates from a table of lunar years 1900-2100.
// ICU's Chinese calendar puts some coming new years on the wrong day, so
// the table is the one source. Each entry holds a year's month lengths
// (set bit = 30 days, first month in the highest bit: 12 bits, or 13 when
// the year has a leap month) and, above bit 15, the month the leap month
// follows. Dates outside the table have no lunar date.
class ChineseCalendar
{
public:
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    // The first and last Gregorian days the table covers.
    static QDate firstDate();
    static QDate lastDate();

    static std::optional<LunarDay> lunarDay(const QDate &date);
    static std::optional<LunarDay> lunarDay(int year, int month, int day) { return lunarDay(QDate(year, month, day)); }

    // The table entry of a lunar year; 0 outside the table.
    static int yearEntry(int lunarYear);
    // 12 or 13; 0 outside the table.
    static int monthCount(int lunarYear);
    // The month the leap month follows; 0 when the year has none.
    static int leapMonth(int lunarYear);
    // Length of the month at a position 1 … monthCount (a leap month has its own position).
    static int daysInMonthAtPosition(int lunarYear, int position);
    // The Gregorian day of the lunar new year; invalid outside the table.
    static QDate newYear(int lunarYear);
};

} // namespace platform
