/*
 * Turns order records into OrderCard values, the one description from which the cells draw their
 * rows. Each builder fills in state, amount, lines and height, and leaves texts, colours and the
 * pay decision to the shared order rules. The line helpers put the order number first and the
 * travellers last, and both the builders and the cells rely on that order.
 */
#include "OrderCard.h"

#include "ApprovalModel.h"
#include "Hotel_OrderListModel.h"
#include "OrderRules.h"
#include "Train_OrderListModel.h"
#include "orderModel.h"

namespace orders {

namespace {

// Used where the state's place shows a time, which has no state colour.
const QColor Dark(QStringLiteral("#333333"));

// "订单号", a line per segment and the passengers.
QList<OrderCard::Line> flightLines(const QString &number, const std::optional<QString> &numberIcon,
                                   const QStringList &segments, const QString &passengers)
{
    // The number and the passengers are there even without segments, so callers may use last()
    // freely. Two segments give four lines.
    QList<OrderCard::Line> lines{{QStringLiteral("订单号"), number, numberIcon}};
    for (int i = 0; i < segments.size(); ++i) {
        const SegmentLine segment = segmentLine(segments[i], i);
        lines << OrderCard::Line{segment.number, segment.route, {}, segment.date};
    }
    lines << OrderCard::Line{QStringLiteral("乘机人"), passengers};
    return lines;
}

QList<OrderCard::Line> hotelLines(const Hotel_OrderListModel &o, const std::optional<QString> &numberIcon)
{
    // The hotel cells address these four lines by index 0 to 3; a line added or moved here has to
    // be followed there.
    return {{QStringLiteral("订  单  号"), o.HO_ID, numberIcon},
            {QStringLiteral("酒       店"), o.HO_HOTEL_NAME, {}},
            {QStringLiteral("入住信息"), hotelStayText(o)},
            {QStringLiteral("入  住  人"), o.HO_PE_NAMEs}};
}

} // namespace

OrderCard flightCard(const orderModel &o, FlightRows rows)
{
    const bool rebooked = rows == FlightRows::Rebooked;
    OrderCard card;
    card.state = o.ORDER_STATES;
    // Rebooked rows differ from ordinary ones in three things: the state's colour, the amount and
    // the date beside the passengers.
    card.stateColor = rebooked ? rebookedOrderStateColor(o.ORDER_STATES) : flightOrderStateColor(o.ORDER_STATES);
    const PayStatusArea pay = flightPayStatusArea(o.ORDER_STATES, o.ORDER_SUBPMTYPE, o.ORDER_PAYSTATIS);
    card.badge = OrderCard::Badge{pay.visible, pay.text, pay.image};
    card.amount = rebooked ? rebookedAmount(o.ORDER_SHOULD_FEE) : flightAmount(o.ORDER_SHOULD_FEE);
    card.amountPoints = 17.5;
    card.lines = flightLines(o.ORDER_ID, flightTripNatureImage(o.ORDER_ISWEB), o.pathModelArr, o.ORDER_PE);
    card.lines.last().aside = first16(rebooked ? o.ORDER_OPSDATE : o.ORDER_ACCEPTDATE);
    // Without this rule being met the card has no action at all, unlike the train card, which
    // holds a hidden one.
    if (flightPayRule(o))
        card.actions = {OrderCard::Action{QStringLiteral("立即支付")}};
    // FlightOrderList::rowHeight asks the same function, so the card and its table row get the
    // same height.
    card.height = flightOrderRowHeight(o);
    return card;
}

OrderCard hotelCard(const Hotel_OrderListModel &o)
{
    OrderCard card;
    card.state = o.HO_STATES;
    card.stateColor = hotelOrderStateColor(o.HO_STATES);
    card.amount = hotelAmount(o.HO_TOTAL_FEE);
    card.lines = hotelLines(o, hotelTripNatureImage(o.HO_G_OR_S));
    card.lines.last().aside = first16(o.HO_ADD_TIME);
    card.height = HotelRowHeight;
    return card;
}

OrderCard hotelApprovalCard(const Hotel_OrderListModel &o, bool approvedList)
{
    OrderCard card;
    // The approval lists show the time the order was added where other cards show the state.
    card.state = first16(o.HO_ADD_TIME);
    card.stateColor = Dark;
    card.amount = hotelAmount(o.HO_TOTAL_FEE);
    card.lines = hotelLines(o, std::nullopt);
    // The pending list leaves the side of the guests' line empty, as nothing has been decided yet.
    if (approvedList) {
        card.lines.last().aside = o.HO_CHECK_STATES;
        card.lines.last().asideColor = hotelApprovalStateColor(o.HO_CHECK_STATES);
    }
    card.height = HotelRowHeight;
    return card;
}

OrderCard trainCard(const Train_OrderListModel &o)
{
    OrderCard card;
    card.state = trainStateText(o);
    card.stateColor = trainOrderStateColor(o.TR_STATES, o.Train_Passenger_States);
    // Badge and button come from one result, so they cannot contradict each other.
    const TrainPayState pay = trainPayState(o);
    card.badge = OrderCard::Badge{pay.statusVisible, pay.statusText, pay.statusImage};
    card.amount = trainAmount(o.TR_SHOULD_FEE);
    // mid(5, 5) takes the month and day of a date written yyyy-MM-dd and gives an empty text when
    // there are five characters or fewer. The three-argument arg() fills all places in one pass,
    // so a "%" in a station name is not taken for a place.
    card.lines = {
        {QStringLiteral("订单号"), o.TR_CODE, flightTripNatureImage(o.TR_ISWEB)},
        {QStringLiteral("行   程"),
         QStringLiteral("%1-%2 (%3张)").arg(o.TR_FNAME, o.TR_TNAME, o.Train_Passenger_Count),
         {},
         o.TR_FDATE.mid(5, 5)},
        {QStringLiteral("乘车人"), o.Train_Passenger_Content, {}, {}, first16(o.TR_ADD_TIME)},
    };
    // The action is always present and its flag decides whether it shows.
    card.actions = {OrderCard::Action{pay.buttonTitle, pay.buttonVisible}};
    card.height = trainOrderRowHeight(o);
    return card;
}

OrderCard flightApprovalCard(const ApprovalModel &o, bool approvedList)
{
    OrderCard card;
    card.state = first16(o.ORDER_ACCEPTDATE);
    card.stateColor = Dark;
    card.amount = approvalAmount(o.ORDER_SHOULD_FEE);
    card.lines = flightLines(o.ORDER_ID, std::nullopt, o.approModelArr, o.ORDER_PE);
    if (approvedList) {
        // Text and colour come together from one lookup of the check state.
        const StateLabel state = flightApprovalState(o.ORDER_CHECKSTATES);
        card.lines.last().aside = state.text;
        card.lines.last().asideColor = state.color;
    }
    card.height = approvalRowHeight(o);
    return card;
}

} // namespace orders
