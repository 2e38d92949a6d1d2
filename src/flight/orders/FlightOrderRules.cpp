/*
 * Turns the service's text fields into the strings, colours, badges, rows and cases that order
 * pages show, and keeps no state between calls. Many choices look for fixed Chinese status words
 * inside those fields, so the wording the service sends decides the branch. paysOnline is shared
 * by the countdown and the bottom bar, which keeps both on one idea of an online order. The time
 * left is worked out by PaymentCountdown, and countdownText then formats it.
 */
#include "FlightOrderRules.h"

#include "PaymentCountdown.h"

#include "orderStatsModel.h"
#include "passengersModel.h"

#include "platform/Settings.h"
#include "ui/CustomerRoles.h"

namespace flightorders {

QString cabinText(const QString &seat, const QString &rebate)
{
    // The fraction is cut, not rounded, so "99.9" becomes 99 and shows as a discount instead of
    // full fare. Unreadable text converts to 0.
    const int whole = int(rebate.toDouble());
    if (whole == 100)
        return QStringLiteral("%1舱(全价)").arg(seat);
    return QStringLiteral("%1舱(%2折)").arg(seat).arg(whole);
}

QString durationText(const QString &minutes)
{
    // "125.7" is cut to 125, which gives 125 / 60 = 2 hours and 125 % 60 = 5 minutes, without zero
    // padding.
    const int whole = int(minutes.toDouble());
    return QStringLiteral("%1小时%2分").arg(whole / 60).arg(whole % 60);
}

QString weekdayName(const QDate &date)
{
    static const char *const names[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday but is 0 for an invalid date, which would
    // index before the table.
    if (!date.isValid())
        return {};
    return QString::fromUtf8(names[date.dayOfWeek() - 1]);
}

QString dateLine(const QString &sailDate)
{
    // "2024-03-05 08:30:00" gives "2024-03-05  周二". If the ten characters are no date, they stay
    // and the weekday is empty.
    const QString day = sailDate.left(10);
    return QStringLiteral("%1  %2").arg(day, weekdayName(QDate::fromString(day, QStringLiteral("yyyy-MM-dd"))));
}

QString airportText(const QString &airport, const QString &city)
{
    QString text = airport;
    if (!city.isEmpty())
        text.remove(city);
    return text;
}

int segmentCardHeight(int passengers)
{
    if (passengers <= 1)
        return 270;
    // Integer division adds height only when a row of four is full: 4 passengers give 270, 5 give
    // 350 and 9 give 430.
    return 270 + 80 * ((passengers - 1) / 4);
}

QUrl airlineLogoUrl(const QString &airlineCode)
{
    // Trailing slashes are dropped because the path appended below starts with its own.
    QString base = platform::Settings::value(QStringLiteral("service"));
    while (base.endsWith(u'/'))
        base.chop(1);
    const QString code = QString::fromLatin1(QUrl::toPercentEncoding(airlineCode));
    return QUrl(base + QStringLiteral("/Images/Img/Air/%1.png").arg(code), QUrl::StrictMode);
}

QString serviceFeeText(const QList<passengersModel> &passengers)
{
    // An empty passenger list still yields the label, with no amount after it.
    const QString fee = passengers.isEmpty() ? QString() : passengers.first().PE_SERVICE_MONEY_FEE;
    return QStringLiteral("服务费 ¥  %1").arg(fee);
}

HeadBadge headBadge(const passengersModel &passenger)
{
    // A refund state outranks a rebooking state: when both are set, only the refund text shows and
    // the passenger can't be chosen.
    HeadBadge badge;
    if (!passenger.PE_REFOUND.isEmpty()) {
        badge.shown = true;
        badge.text = passenger.PE_REFOUND;
        badge.color = QColor(255, 0, 0);
        badge.choosable = false;
        return badge;
    }
    badge.text = passenger.PE_Sign_States;
    if (passenger.PE_Sign_States.isEmpty())
        return badge;
    badge.shown = true;
    // Among non-empty rebooking states, only this exact text leaves choosable at its default of
    // true.
    if (passenger.PE_Sign_States == QStringLiteral("有改升")) {
        badge.color = QColor::fromRgbF(0.102f, 0.624f, 0.043f);
    } else {
        badge.color = QColor(QStringLiteral("#FD8231"));
        badge.choosable = false;
    }
    return badge;
}

QString totalText(const QString &shouldFee)
{
    return QStringLiteral("¥ %1").arg(shouldFee.toDouble(), 0, 'f', 1);
}

QString amountText(double amount)
{
    return QStringLiteral("¥  %1").arg(amount, 0, 'f', 1);
}

bool paysOnline(const orderStatsModel &order)
{
    return order.ORDER_SUBPMTYPE.contains(QStringLiteral("网上支付"))
        || order.ORDER_SUBPMTYPE.contains(QStringLiteral("易宝支付"));
}

std::optional<qint64> remainingPaymentSeconds(const orderStatsModel &order, const QDateTime &now)
{
    if (!order.ORDER_STATES.contains(QStringLiteral("原始")) || !paysOnline(order))
        return std::nullopt;
    // The result page's own count, so both pages show the same time left.
    PaymentCountdown countdown([now] { return now; });
    // The clock is frozen at now, so starting and reading use the same instant. An order taken 300
    // seconds earlier returns 2400, and a returned value lies between 1 and 2700 because an
    // expired window doesn't start.
    countdown.start(order.ORDER_ACCEPTDATE);
    if (!countdown.isStarted())
        return std::nullopt;
    return countdown.remainingSeconds();
}

QString countdownText(qint64 remaining)
{
    return QStringLiteral("    请您在%1分%2秒之内进行支付，否则此订单将被取消。")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

QString countdownPlaceholder()
{
    return QStringLiteral("    请您在  分  秒之内进行支付，否则此订单将被取消。");
}

QList<ReasonRow> reasonRows(const orderStatsModel &order, const QString &customerNumber, ReasonOrder order_)
{
    const QString fullFare = CustomerRoles::has(customerNumber, QStringLiteral("aboveEightyReason"))
        ? QStringLiteral("选择高于八折票原因")
        : QStringLiteral("选择全价票原因");
    const ReasonRow travelNo{QStringLiteral("差旅单号"), order.ORDER_TRAVELNO};
    const ReasonRow fullFareRow{fullFare, order.ORDER_APTYPE};
    const bool approver = order_ == ReasonOrder::Approver;
    // The approver's page swaps only the second and third entries. Empty values are dropped
    // afterwards, so a row's index counts just the rows that remain.
    const ReasonRow all[] = {
        {QStringLiteral("未按规定天数提前预定的原因"), order.ORDER_NDPCONTENT},
        approver ? fullFareRow : travelNo,
        approver ? travelNo : fullFareRow,
        {QStringLiteral("未选最低票价原因"), order.ORDER_NPTYPE},
        {QStringLiteral("未接受舱位限制原因"), order.ORDER_NSAILTYPE},
        {QStringLiteral("差旅事项"), order.ORDER_TRAVELCONTENT},
        {QStringLiteral("订单备注"), order.ORDER_CONTENT},
    };
    QList<ReasonRow> rows;
    for (const ReasonRow &row : all)
        if (!row.value.isEmpty())
            rows.append(row);
    return rows;
}

BarCase barCase(const orderStatsModel &order)
{
    // The cases are tested in order and the first match wins. An order in "原始" paid through "网上支付"
    // that is no longer "未付款" skips the first case and, if nothing below matches, ends in None.
    const bool original = order.ORDER_STATES.contains(QStringLiteral("原始"));
    if (original && paysOnline(order) && order.ORDER_PAYSTATIS.contains(QStringLiteral("未付款")))
        return BarCase::CancelAndPay;
    if (original && order.ORDER_SUBPMTYPE.contains(QStringLiteral("月结")))
        return BarCase::CancelOnly;
    if (order.ORDER_STATES.contains(QStringLiteral("已出票")))
        return BarCase::ChangeAndRefund;
    return BarCase::None;
}

FeeRowTexts feeRowTexts(const QString &signContent)
{
    FeeRowTexts texts;
    const qsizetype bar = signContent.indexOf(u'|');
    texts.name = bar < 0 ? signContent : signContent.left(bar);
    if (bar < 0)
        return texts;
    // "改签费|A改期到B" gives the name "改签费", from "A" and to "改期到B". Splitting removes the marker, so
    // it is put back in front of the second part; text after a second marker is dropped.
    const QStringList trips = signContent.mid(bar + 1).split(QStringLiteral("改期到"));
    texts.from = trips.value(0);
    if (trips.size() > 1)
        texts.to = QStringLiteral("改期到%1").arg(trips.value(1));
    return texts;
}

} // namespace flightorders
