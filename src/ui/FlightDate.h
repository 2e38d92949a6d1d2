#pragma once

#include <QDate>
#include <QString>

namespace ui {

// The booking flows' date texts come in two forms: "yyyy年MM月dd日" (the
// search forms, the calendar, the outbound lists) and "yyyy-MM-dd" (the
// service). Arithmetic is on calendar days, so no time zone or
// daylight-saving change can make a day stick or skip.
class FlightDate
{
public:
    static QString longText(const QDate &date);  // "yyyy年MM月dd日"
    static QString shortText(const QDate &date); // "yyyy-MM-dd"
    // Either form; an invalid date for anything else.
    static QDate parse(const QString &text);
    static bool isShortForm(const QString &text) { return text.size() == 10; }
    // The same text moved by days, in the form it came in.
    static QString moved(const QString &text, int days);
    // "MM月dd日" of either form.
    static QString monthDay(const QString &text);
    // "周日" … "周六" of the calendar date the text names; empty for no date.
    static QString weekday(const QString &text);
    static QString weekdayOf(const QDate &date);
    // Whether the text, in either form, names today.
    static bool isToday(const QString &text);
    // Whole calendar days from the first text to the second.
    static int dayCount(const QString &from, const QString &to);
    // The calendar's start date: "yyyy-MM-dd" of either form.
    static QString calendarStart(const QString &text);
};

} // namespace ui
