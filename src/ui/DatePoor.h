#pragma once

#include <QDateTime>
#include <QString>

// The service's date texts and the arithmetic on them. Parsing and
// formatting follow the device's time zone; weekday names follow
// "Asia/Shanghai". A text that does not parse gives an invalid date.
class DatePoor
{
public:
    // Calendar days from the first "yyyy-MM-dd" day to the second; 0 when
    // either does not parse.
    int timediffDate(const QString &first, const QString &second) const;
    // 1, -1 or 0 as the first date's day is later than, earlier than or the
    // same as the second's.
    static int compareOneDay(const QDateTime &oneDay, const QDateTime &anotherDay);
    // The last four characters replaced by "****" when there are five or more.
    static QString stringNSMakeRange(const QString &text);
    // "周日" … "周六".
    static QString weekdayStringFromDate(const QDateTime &date);
    // "yyyy年MM月dd日" → the day's start plus eight hours.
    static QDateTime dateWithString(const QString &text);
    // A date → "yyyy年MM月dd日".
    static QString dateWithYearString(const QDateTime &date);
    // "yyyy年MM月dd日" → "yyyy-MM-dd".
    static QString turnTimeFormat(const QString &text);
    // "yyyy-MM-dd" → the day's start plus eight hours.
    static QDateTime dateWithStr(const QString &text);
    // Now as "yyyy-MM-dd HH:mm:ss".
    static QString getCurrentDate();
    // The date moved by days, as UTC text "yyyy-MM-dd HH:mm:ss +0000".
    QString senderDate(int days, const QDateTime &date) const;
    // Seconds from the first "yyyy-MM-dd HH:mm:ss" text to the second, as
    // "%f" text (fractions of a second after a "." are ignored); "" when
    // either does not parse.
    static QString intervalFromLastDate(const QString &lastDate, const QString &theDate);
    // The same difference as "H:M:S" without leading zeros.
    QString intervalFromLastDateHMS(const QString &lastDate, const QString &theDate) const;
};
