/*
 * Turns either text form into a calendar day, works on that day and writes text again, without
 * keeping state. Length alone picks the form: 10 characters are read as the short one, any other
 * length as the long one, which has 11.
 */
#include "FlightDate.h"

#include "TextNumbers.h"
#include "platform/Clock.h"

namespace ui {

QString FlightDate::longText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy年MM月dd日")) : QString();
}

QString FlightDate::shortText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate FlightDate::parse(const QString &text)
{
    if (isShortForm(text))
        return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return QDate::fromString(text, QStringLiteral("yyyy年MM月dd日"));
}

QString FlightDate::moved(const QString &text, int days)
{
    const QDate date = parse(text);
    // A text that names no date comes back as it was.
    if (!date.isValid())
        return text;
    // "2024年02月28日" moved by 2 gives "2024年03月01日".
    return isShortForm(text) ? shortText(date.addDays(days)) : longText(date.addDays(days));
}

QString FlightDate::monthDay(const QString &text)
{
    const QDate date = parse(text);
    // Without a valid date the first five characters are dropped, the length of "2024-" or
    // "2024年".
    return date.isValid() ? date.toString(QStringLiteral("MM月dd日")) : text.mid(5);
}

QString FlightDate::weekdayOf(const QDate &date)
{
    // The qualifier is needed: a bare weekdayOf would find this member and call itself without
    // end.
    return ui::weekdayOf(date);
}

QString FlightDate::weekday(const QString &text)
{
    return weekdayOf(parse(text));
}

bool FlightDate::isToday(const QString &text)
{
    return parse(text) == platform::Clock::today();
}

int FlightDate::dayCount(const QString &from, const QString &to)
{
    const QDate a = parse(from);
    const QDate b = parse(to);
    // Negative when the second day is the earlier.
    return a.isValid() && b.isValid() ? int(a.daysTo(b)) : 0;
}

QString FlightDate::calendarStart(const QString &text)
{
    const QDate date = parse(text);
    return date.isValid() ? shortText(date) : QString();
}

} // namespace ui
