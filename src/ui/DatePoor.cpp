/*
 * Reads and writes date texts and measures the spans between them. Day texts are parsed as
 * calendar days, full texts as local date and time, by file-local helpers that the public methods
 * share. A failed parse travels outward as an invalid date, an empty text or 0, and the class
 * keeps no state.
 */
#include "DatePoor.h"

#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace {

constexpr int DayShift = 8 * 3600;
const QString DayPattern = QStringLiteral("yyyy-MM-dd");
const QString ChineseDayPattern = QStringLiteral("yyyy年MM月dd日");
const QString DateTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime dayStart(const QString &text, const QString &pattern)
{
    // startOfDay gives the first moment that exists on that day, which is not 00:00 where a clock
    // change skips midnight.
    const QDate day = QDate::fromString(text, pattern);
    return day.isValid() ? day.startOfDay(Qt::LocalTime) : QDateTime();
}

QDateTime shifted(const QDateTime &start)
{
    // An invalid start passes through, so the caller can still test the result with isValid().
    return start.isValid() ? start.addSecs(DayShift) : start;
}

std::optional<qint64> millisecondsBetween(const QString &first, const QString &second)
{
    // The pattern has no fraction and must match the whole text, so "2024-05-01 10:00:00.0" is cut
    // at the "." first.
    const QDateTime from = QDateTime::fromString(first.section(u'.', 0, 0), DateTimePattern);
    const QDateTime to = QDateTime::fromString(second.section(u'.', 0, 0), DateTimePattern);
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    // Negative when the second text is the earlier one.
    return from.msecsTo(to);
}

} // namespace

int DatePoor::timediffDate(const QString &first, const QString &second) const
{
    const QDate from = QDate::fromString(first, DayPattern);
    const QDate to = QDate::fromString(second, DayPattern);
    return from.isValid() && to.isValid() ? int(from.daysTo(to)) : 0;
}

int DatePoor::compareOneDay(const QDateTime &oneDay, const QDateTime &anotherDay)
{
    // 0 therefore also stands for "cannot be compared", not only for the same day.
    if (!oneDay.isValid() || !anotherDay.isValid())
        return 0;
    // Both moments are brought to local time before the time of day is dropped, so dates held in
    // different zones compare by the same calendar.
    const QDate one = oneDay.toLocalTime().date();
    const QDate another = anotherDay.toLocalTime().date();
    return one > another ? 1 : (one < another ? -1 : 0);
}

QString DatePoor::stringNSMakeRange(const QString &text)
{
    if (text.size() < 5)
        return text;
    return text.left(text.size() - 4) + QStringLiteral("****");
}

QString DatePoor::weekdayStringFromDate(const QDateTime &date)
{
    static const QStringList names = {QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"),
                                      QStringLiteral("周四"), QStringLiteral("周五"), QStringLiteral("周六"),
                                      QStringLiteral("周日")};
    if (!date.isValid())
        return QString();
    const int weekday = date.toTimeZone(QTimeZone("Asia/Shanghai")).date().dayOfWeek(); // 1 is Monday
    // dayOfWeek() runs from 1 to 7 and the list from 0 to 6, so Sunday, 7, reads the last name.
    return names.value(weekday - 1);
}

QDateTime DatePoor::dateWithString(const QString &text)
{
    return shifted(dayStart(text, ChineseDayPattern));
}

QString DatePoor::dateWithYearString(const QDateTime &date)
{
    return date.toLocalTime().toString(ChineseDayPattern);
}

QString DatePoor::turnTimeFormat(const QString &text)
{
    // Nothing is parsed here, only characters are swapped; a text already in the "-" form comes
    // back unchanged.
    QString day = text;
    return day.replace(u'年', u'-').replace(u'月', u'-').remove(u'日');
}

QDateTime DatePoor::dateWithStr(const QString &text)
{
    return shifted(dayStart(text, DayPattern));
}

QString DatePoor::getCurrentDate()
{
    return QDateTime::currentDateTime().toString(DateTimePattern);
}

QString DatePoor::senderDate(int days, const QDateTime &date) const
{
    if (!date.isValid())
        return QString();
    // The product is taken in 64 bits, since an int would overflow past 24855 days. The "+0000" is
    // plain text and holds only because of toUTC().
    return date.addSecs(qint64(days) * 86400).toUTC().toString(DateTimePattern) + QStringLiteral(" +0000");
}

QString DatePoor::intervalFromLastDate(const QString &lastDate, const QString &theDate)
{
    const std::optional<qint64> ms = millisecondsBetween(lastDate, theDate);
    // "%f" writes six decimals: 90 seconds give "90.000000".
    return ms ? QString::asprintf("%f", double(*ms) / 1000.0) : QString();
}

QString DatePoor::intervalFromLastDateHMS(const QString &lastDate, const QString &theDate) const
{
    const std::optional<qint64> ms = millisecondsBetween(lastDate, theDate);
    if (!ms)
        return QString();
    const qint64 s = *ms / 1000;
    // 3725 seconds give "1:2:5". Hours do not roll over into days, so 90000 seconds give "25:0:0".
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60).arg(s % 60);
}
