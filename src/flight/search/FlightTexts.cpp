/*
 * Reads numbers from the front of loosely formatted texts and handles dates in two written forms,
 * "yyyy-MM-dd" and "yyyy年MM月dd日". The number functions share one scanner and fall back to 0. The
 * date functions go through parse(), so a text in neither form becomes an invalid QDate, and each
 * function decides what that means for its caller.
 */
#include "FlightTexts.h"

#include <QLocale>

namespace flight {

namespace {

// The leading number of a text: optional blanks, a sign, digits and, when
// asked, one decimal point with more digits.
QString leadingNumber(const QString &text, bool withFraction)
{
    // Stops at the first character that does not fit: "12.5折" yields "12" without fraction and
    // "12.5" with it, and "1.2.3" yields "1.2".
    QString out;
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        out += text.at(i++);
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            out += c;
        else if (withFraction && c == u'.' && !point)
            point = true, out += c;
        else
            break;
    }
    return out;
}

} // namespace

int integerValue(const QString &text)
{
    bool ok = false;
    // A text with no digits, or a number too large for an int such as "3000000000", fails to
    // convert and gives 0 rather than a clamped value.
    const int value = leadingNumber(text, false).toInt(&ok);
    return ok ? value : 0;
}

double decimalValue(const QString &text)
{
    bool ok = false;
    const double value = leadingNumber(text, true).toDouble(&ok);
    return ok ? value : 0;
}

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
    // The result keeps the form of the input, so it can replace the text it came from. An
    // unreadable text comes back unchanged.
    const QDate date = parse(text);
    if (!date.isValid())
        return text;
    return isShortForm(text) ? shortText(date.addDays(days)) : longText(date.addDays(days));
}

QString FlightDate::monthDay(const QString &text)
{
    const QDate date = parse(text);
    // The fallback drops five characters, the length of "yyyy年" or "yyyy-".
    return date.isValid() ? date.toString(QStringLiteral("MM月dd日")) : text.mid(5);
}

QString FlightDate::weekdayOf(const QDate &date)
{
    static const QString names[] = {QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"),
                                    QStringLiteral("周四"), QStringLiteral("周五"), QStringLiteral("周六"),
                                    QStringLiteral("周日")};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Sunday reads index 6. An invalid date
    // gives 0 and would index before the array, hence the test first.
    return date.isValid() ? names[date.dayOfWeek() - 1] : QString();
}

QString FlightDate::weekday(const QString &text)
{
    return weekdayOf(parse(text));
}

bool FlightDate::isToday(const QString &text)
{
    return parse(text) == QDate::currentDate();
}

int FlightDate::dayCount(const QString &from, const QString &to)
{
    const QDate a = parse(from);
    const QDate b = parse(to);
    // Negative when `to` lies before `from`. A 0 means either the same day or an unreadable date.
    return a.isValid() && b.isValid() ? int(a.daysTo(b)) : 0;
}

QString FlightDate::calendarStart(const QString &text)
{
    const QDate date = parse(text);
    return date.isValid() ? shortText(date) : QString();
}

} // namespace flight
