/*
 * Derives the colours, labels, icons, amounts and row heights of the order lists and detail
 * headers from the service's texts. The functions share no state and depend only on their
 * arguments. Colour rules test in order, the first match returns, and a last colour covers every
 * other text. The refund, rebooking and train headers start from flightOrderHeader and overwrite
 * what differs, so a change there reaches them too.
 */
#include "OrderRules.h"

#include "ApprovalModel.h"
#include "Hotel_OrderListModel.h"
#include "Train_OrderListModel.h"
#include "orderModel.h"

#include "ui/UIColorHex.h"

namespace orders {

namespace {

QColor hex(const char *text)
{
    return ui::colorWithHexString(QString::fromLatin1(text));
}

// Matches a part anywhere in the text: "已出票,退票申请中" has "已出票", but is() finds the two unequal.
// Choosing between the two helpers therefore changes which states a rule covers.
bool has(const QString &text, const char *part)
{
    return text.contains(QString::fromUtf8(part));
}

bool is(const QString &text, const char *whole)
{
    return text == QString::fromUtf8(whole);
}

// Rounds to one decimal and keeps a trailing zero: 1234 becomes "1234.0".
QString oneDecimal(double value)
{
    return QString::asprintf("%0.1f", value);
}

} // namespace

QColor standardRed()
{
    return QColor(255, 0, 0);
}

QColor flightOrderStateColor(const QString &s)
{
    if (has(s, "原始"))
        return hex("#079ceb");
    // Has to come before the "已出票" test, which this longer text also satisfies and which would
    // turn it green.
    if (has(s, "已出票,退票申请中"))
        return hex("#FD8231");
    if (has(s, "已出票"))
        return hex("#18A145");
    if (has(s, "已取消"))
        return hex("#6d6d6d");
    return hex("#FD8231");
}

// Since whole texts are compared, "已出票,退票申请中" matches none of these and gets the last colour.
QColor rebookedOrderStateColor(const QString &s)
{
    if (is(s, "原始"))
        return hex("#079ceb");
    if (is(s, "已出票"))
        return hex("#18A145");
    if (is(s, "已取消"))
        return hex("#FF0000");
    return hex("#FD8231");
}

bool flightPayRule(const QString &states, const QString &subPmType, const QString &payStatis)
{
    // All three parts must hold; an empty text in any of them makes the rule false.
    return has(states, "原始") && (has(subPmType, "网上支付") || has(subPmType, "易宝支付"))
        && has(payStatis, "未付款");
}

bool flightPayRule(const orderModel &order)
{
    return flightPayRule(order.ORDER_STATES, order.ORDER_SUBPMTYPE, order.ORDER_PAYSTATIS);
}

int flightOrderRowHeight(const orderModel &order)
{
    // Two segments with the pay button give 121 + 56 + 25 = 202. An empty "ORDER_SAIL" counts as
    // one segment, so without the button it gives 149.
    return 121 + 28 * int(order.pathModelArr.size()) + (flightPayRule(order) ? 25 : 0);
}

PayStatusArea flightPayStatusArea(const QString &states, const QString &subPmType, const QString &payStatis)
{
    if (is(states, "已取消") || is(states, "无效"))
        return {};
    // Online payments show the area only once paid, with "已支付" also displayed as "已付款". Every
    // other payment type shows "已付款" without looking at payStatis.
    if (is(subPmType, "网上支付") || is(subPmType, "易宝支付")) {
        if (is(payStatis, "已付款") || is(payStatis, "已支付"))
            return {true, QStringLiteral("已付款"), QStringLiteral("icon_zaixianzhifu")};
        return {};
    }
    return {true, QStringLiteral("已付款"), QStringLiteral("icon_yuejie")};
}

QString flightTripNatureImage(const QString &isWeb)
{
    return has(isWeb, "因公") ? QStringLiteral("icon_yingong") : QStringLiteral("icon_yinsi");
}

SegmentLine segmentLine(const QString &segment, int position)
{
    // Fields are separated by commas and read by index; the lambda returns an empty text past the
    // end. position counts from zero, so 0 gives "第1段". mid(5) drops the year from field 5:
    // "2024-05-06" becomes "05-06".
    const QStringList f = segment.split(u',');
    const auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    return {QStringLiteral("第%1段").arg(position + 1), field(5).mid(5),
            QStringLiteral("%1-%2  %3  (%4舱)").arg(field(1), field(2), field(9), field(10))};
}

QString first16(const QString &text)
{
    return text.left(16);
}

QString flightAmount(const QString &fee)
{
    return QStringLiteral("¥  ") + oneDecimal(fee.toDouble());
}

QString approvalAmount(const QString &fee)
{
    // A float holds 24 significant bits, so "16777217" shows as 16777216.0 here, where
    // flightAmount keeps the last digit.
    return QStringLiteral("¥  ") + oneDecimal(double(fee.toFloat()));
}

QString rebookedAmount(const QString &fee)
{
    return QStringLiteral("¥  ") + fee;
}

QColor hotelOrderStateColor(const QString &s)
{
    if (has(s, "新单"))
        return hex("#079ceb");
    if (has(s, "已完成"))
        return hex("#18A145");
    if (has(s, "提前离店"))
        return standardRed();
    if (has(s, "已取消") || has(s, "无效"))
        return hex("#6d6d6d");
    return hex("#FD8231");
}

QString hotelAmount(const QString &fee)
{
    return QStringLiteral("¥ ") + oneDecimal(double(fee.toFloat()));
}

QString forInDate(const QString &date)
{
    return date.mid(5, 5);
}

QString hotelStayText(const Hotel_OrderListModel &o)
{
    // Dates 2024-05-06 and 2024-05-08 with 2 nights and 1 room give "05-06至05-08 (共2晚/1间)".
    return QStringLiteral("%1至%2 (共%3晚/%4间)")
        .arg(forInDate(o.HO_IN_DATE), forInDate(o.HO_OUT_DATE), o.HO_RZTS, o.HO_ROOM_COUNT);
}

QString hotelTripNatureImage(const QString &gOrS)
{
    return gOrS == QLatin1String("1") ? QStringLiteral("icon_yingong") : QStringLiteral("icon_yinsi");
}

QColor trainOrderStateColor(const QString &s, const QString &passengerStates)
{
    if (has(s, "原始"))
        return hex("#079ceb");
    if (has(s, "已出票"))
        return has(passengerStates, "已退票") ? hex("#18A145") : hex("#fd8231");
    if (has(s, "已取消") || has(s, "无效"))
        return hex("#6d6d6d");
    return hex("#FD8231");
}

QString trainStateText(const Train_OrderListModel &o)
{
    // The test is for null, not for empty: "已出票" with an empty passenger text shows as "已出票,".
    if (o.Train_Passenger_States.isNull())
        return o.TR_STATES;
    return QStringLiteral("%1,%2").arg(o.TR_STATES, o.Train_Passenger_States);
}

TrainPayState trainPayState(const Train_OrderListModel &o)
{
    // Starts with everything hidden, which is what an invalid order returns. Otherwise either the
    // status or the button is switched on, never both.
    TrainPayState state;
    const bool prepaid = has(o.TR_PAY_MENTT, "预付款");
    if (has(o.TR_STATES, "无效订单"))
        return state;
    if (has(o.TR_PAY_STATES, "已支付")) {
        state.statusVisible = true;
        state.statusText = QStringLiteral("已支付");
        state.statusImage = prepaid ? QStringLiteral("icon_yufu") : QStringLiteral("icon_zaixianzhifu");
        return state;
    }
    state.buttonVisible = true;
    state.buttonTitle = prepaid ? QStringLiteral("预付款支付") : QStringLiteral("立即支付");
    return state;
}

int trainOrderRowHeight(const Train_OrderListModel &o)
{
    // && binds tighter than ?:, so both conditions must hold for 174.
    return is(o.TR_PAY_STATES, "未支付") && !is(o.TR_STATES, "无效订单") ? 174 : 149;
}

QString trainAmount(const QString &fee)
{
    return QStringLiteral("¥ ") + oneDecimal(fee.toDouble());
}

int approvalRowHeight(const ApprovalModel &order)
{
    // Three segments give 119 + 84 = 203.
    return 119 + 28 * int(order.approModelArr.size());
}

StateLabel flightApprovalState(const QString &s)
{
    // Both pending texts are shown as "审核中"; the other states keep the service's own text.
    if (is(s, "未审核") || is(s, "未审批"))
        return {QStringLiteral("审核中"), hex("#079ceb")};
    if (is(s, "未通过") || is(s, "否决"))
        return {s, standardRed()};
    return {s, hex("#18A145")};
}

QColor hotelApprovalStateColor(const QString &s)
{
    if (is(s, "未审核") || is(s, "未通过") || is(s, "未审批") || is(s, "否决"))
        return standardRed();
    return hex("#18A145");
}

namespace {

QColor paidColor(bool paid)
{
    return paid ? hex("#18A145") : hex("#FF0000");
}

} // namespace

HeaderLook flightOrderHeader(const QString &states, const QString &payStatis, const QString &subPmType,
                             const QString &isWeb, const QString &orderId)
{
    HeaderLook look;
    look.statusText = states;
    // A containment rule without a case for pending refunds: "已出票,退票申请中" is green here but orange
    // in flightOrderStateColor.
    if (has(states, "原始"))
        look.statusColor = hex("#079ceb");
    else if (has(states, "已出票"))
        look.statusColor = hex("#18A145");
    else if (has(states, "已取消"))
        look.statusColor = hex("#6d6d6d");
    else
        look.statusColor = hex("#FD8231");
    look.payText = payStatis;
    look.payColor = paidColor(has(payStatis, "已付款") || has(payStatis, "已支付"));
    look.payTypeImage = is(subPmType, "网上支付") || is(subPmType, "易宝支付") ? QStringLiteral("icon_zaixianzhifu")
                                                                               : QStringLiteral("icon_yuejie");
    look.natureImage = flightTripNatureImage(isWeb);
    look.number = orderId;
    return look;
}

HeaderLook flightApplicationHeader(Application application, const QString &states, const QString &payStatis,
                                   const QString &subPmTypeId, const QString &isWeb, const QString &orderId)
{
    // The payment type is passed empty because the icon it leads to is replaced below.
    HeaderLook look = flightOrderHeader(states, payStatis, QString(), isWeb, orderId);
    if (has(states, "原始"))
        look.statusColor = application == Application::Refund ? hex("#3BB1FB") : hex("#079ceb");
    else if (has(states, "已出票"))
        look.statusColor = hex("#18A145");
    else if (has(states, "已取消"))
        look.statusColor = hex("#FF0000");
    else
        look.statusColor = hex("#FD8231");
    // The identifier must match in full, letter case included; anything else gets "icon_yuejie".
    look.payTypeImage = subPmTypeId == QLatin1String("ba096167-e5a4-4c34-8135-1f601855c9e2")
        ? QStringLiteral("icon_zaixianzhifu")
        : QStringLiteral("icon_yuejie");
    return look;
}

HeaderLook trainOrderHeader(const QString &states, const QString &payStates, const QString &payMentt,
                            const QString &isWeb, const QString &code, const QString &ticketNo)
{
    // Only the status text, its colour and the number are kept from this call; the empty arguments
    // feed fields that are overwritten next.
    HeaderLook look = flightOrderHeader(states, QString(), QString(), QString(), code);
    look.payText = payStates;
    look.payColor = paidColor(has(payStates, "已支付"));
    look.payTypeImage = has(payMentt, "预付款") ? QStringLiteral("icon_yufu") : QStringLiteral("icon_zaixianzhifu");
    // Falls back to the business icon unless "因私" is contained, whereas flightTripNatureImage
    // falls back to the private one.
    look.natureImage = has(isWeb, "因私") ? QStringLiteral("icon_yinsi") : QStringLiteral("icon_yingong");
    if (!ticketNo.isEmpty())
        look.ticketNumberLine = QStringLiteral("取  票  号:  %1").arg(ticketNo);
    return look;
}

} // namespace orders
