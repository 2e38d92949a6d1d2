/*
 * Turns loosely written text into numbers, and dates into day names. Both number readers cut off
 * the leading number with one shared scanner and leave the conversion to Qt, so trailing text is
 * ignored.
 */
#include "TextNumbers.h"

namespace ui {

namespace {

// The leading number of a text: optional blanks, a sign, digits and, when
// asked, one decimal point with more digits.
QString leadingNumber(const QString &text, bool withFraction)
{
    QString out;
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        out += text.at(i++);
    bool point = false;
    // From "-12.5.3kg" this keeps "-12.5" with a fraction and "-12" without; a lone sign is kept
    // too and then fails the conversion.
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
    // A number beyond the range of int fails the conversion and reads as 0.
    const int value = leadingNumber(text, false).toInt(&ok);
    return ok ? value : 0;
}

double decimalValue(const QString &text)
{
    bool ok = false;
    const double value = leadingNumber(text, true).toDouble(&ok);
    return ok ? value : 0;
}

QString weekdayOf(const QDate &date)
{
    static const QString names[] = {QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"),
                                    QStringLiteral("周四"), QStringLiteral("周五"), QStringLiteral("周六"),
                                    QStringLiteral("周日")};
    // Qt counts Monday as 1 and Sunday as 7, so Wednesday, 3, takes index 2.
    return date.isValid() ? names[date.dayOfWeek() - 1] : QString();
}

} // namespace ui
