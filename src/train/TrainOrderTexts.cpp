/*
 * Works out the amounts of an order being made and composes its display texts. Prices arrive as
 * text, pass through number into floats and leave through oneDecimal; both totals take their
 * figure from sums, so they cannot drift apart. The remaining functions format a document, a date
 * or an approver's name, and none of them keeps state.
 */
#include "TrainOrderTexts.h"

#include "TrainListRows.h"

#include "ui/DatePoor.h"
#include "ui/FlightDate.h"

namespace train {

namespace {

float number(const QString &text)
{
    // Text that cannot be read as a number counts as 0, so a missing fee adds nothing.
    return text.toFloat();
}

QString oneDecimal(float value)
{
    return QString::asprintf("%0.1f", double(value));
}

} // namespace

TrainSums sums(const QString &price, const QString &serviceFee, int travellers)
{
    const float a = number(price);
    const float f = number(serviceFee);
    const float n = float(travellers);
    // For price "553", fee "5" and two travellers this gives "1106.0", "10.0", "1116.0" and
    // "1116.0".
    return {oneDecimal(a * n), oneDecimal(f * n), oneDecimal((a + f) * n), oneDecimal((f + a) * n)};
}

QString fillInSeatPrice(const QString &price, const QString &serviceFee)
{
    return QStringLiteral("¥ %1+%2(手续费)").arg(price, oneDecimal(number(serviceFee)));
}

QString confirmSeatPrice(const QString &price, const QString &serviceFee)
{
    return QStringLiteral("¥ %1+%2(手续费)").arg(oneDecimal(number(price)), oneDecimal(number(serviceFee)));
}

QString seatPriceMarkup(const QString &price)
{
    // Must match the ending written by the two seat price functions; otherwise the text is
    // returned escaped, with nothing drawn small.
    const QString tail = QStringLiteral("(手续费)");
    if (!price.endsWith(tail))
        return price.toHtmlEscaped();
    // The tail comes off before escaping, so that only the price is escaped and the span stays
    // real markup.
    return price.chopped(tail.size()).toHtmlEscaped()
        + QStringLiteral("<span style=\"font-size: 10px;\">%1</span>").arg(tail);
}

QString fillInTotal(const QString &price, const QString &serviceFee, int travellers)
{
    return QStringLiteral("总金额 ¥") + sums(price, serviceFee, travellers).shouldFee;
}

QString confirmTotal(const QString &price, const QString &serviceFee, int travellers)
{
    if (travellers <= 0)
        return QStringLiteral("总金额 ¥0");
    return fillInTotal(price, serviceFee, travellers);
}

QString documentLine(const QString &type, const QString &number)
{
    return type + QLatin1Char(' ') + DatePoor::stringNSMakeRange(number);
}

QString journeyDay(const QString &isoDate, const QDate &today)
{
    // Ten characters hold a date such as 2027-05-08, so a time behind it is dropped. If parsing
    // fails, the text is shown as it came.
    const QDate day = ui::FlightDate::parse(isoDate.left(10));
    const QString text = day.isValid() ? ui::FlightDate::longText(day) : isoDate;
    if (day == today)
        return QStringLiteral("%1 今日 开").arg(text);
    return QStringLiteral("%1 %2 开").arg(text, ui::FlightDate::weekdayOf(day));
}

QString levelApprover(const QList<Sys_Order_Check_ExModel> &steps, int level)
{
    QString name;
    // There is no early exit, so a later step of the same level replaces an earlier one. The index
    // is compared as text: "01" does not match level 1.
    for (const Sys_Order_Check_ExModel &step : steps)
        if (step.CHECKEX_INDEX == QString::number(level))
            name = step.CHECKEX_USER_NAME;
    return name;
}

} // namespace train
