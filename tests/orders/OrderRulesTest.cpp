/*
 * Pins the display rules for flight, hotel and train orders: state colours, amounts, pay areas,
 * row heights, approval labels and detail headers. Records are built from JSON through the models'
 * own mappings, so absent and empty keys are told apart as in real answers. The later tests check
 * the same rules once more as combined into whole OrderCard values and into the paged
 * FlightOrderList. Similar lists differ on purpose in places, so a rule changed for one should not
 * be carried over to another unchecked.
 */
#include "orders/OrderRules.h"
#include "orders/ApprovalModel.h"
#include "orders/FlightOrderList.h"
#include "orders/Hotel_OrderListModel.h"
#include "orders/OrderCard.h"
#include "orders/Train_OrderListModel.h"
#include "orders/orderModel.h"

#include "ui/UIColorHex.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orders;

namespace {

QColor hex(const char *text)
{
    return ui::colorWithHexString(QString::fromLatin1(text));
}

// Makes an order with the given number of segments. Fields that do not vary are fixed here, and
// the card tests further down expect their values.
orderModel flight(const QString &states, const QString &payType, const QString &payState, int segments)
{
    QStringList sail;
    // Parts are split by commas: 1 and 2 are the cities, 5 the departure, 9 the flight number and
    // 10 the cabin, counted from 0. The index ends the flight number, so the second segment is
    // CA1231.
    for (int i = 0; i < segments; ++i)
        sail << QStringLiteral("0,北京,上海,3,4,2016-05-12 08:00,6,7,8,CA123%1,Y").arg(i);
    QJsonObject element{{"ORDER_STATES", states},
                        {"ORDER_SUBPMTYPE", payType},
                        {"ORDER_PAYSTATIS", payState},
                        {"ORDER_ID", "F1"},
                        {"ORDER_PE", "张三"},
                        {"ORDER_ISWEB", "因公"},
                        {"ORDER_SHOULD_FEE", "1230"},
                        {"ORDER_ACCEPTDATE", "2016-05-01 09:30:00"},
                        {"ORDER_OPSDATE", "2016-05-02 10:45:00"}};
    // With no segments the key is left out. An empty text would map to one empty segment and make
    // the row higher.
    if (segments > 0)
        element.insert("ORDER_SAIL", sail.join('|'));
    return orderModel::from(element);
}

// Keeps the order of the lines, so comparing the list also checks their sequence.
QStringList captions(const OrderCard &card)
{
    QStringList out;
    for (const OrderCard::Line &line : card.lines)
        out << line.caption;
    return out;
}

QStringList values(const OrderCard &card)
{
    QStringList out;
    for (const OrderCard::Line &line : card.lines)
        out << line.value;
    return out;
}

// One record serves both the orders tab and the approval lists, so differences between those cards
// come from the card builders alone.
Hotel_OrderListModel hotel()
{
    return Hotel_OrderListModel::fields().record(QJsonObject{{"HO_STATES", "提前离店"},
                                                             {"HO_TOTAL_FEE", "358"},
                                                             {"HO_ID", "H1"},
                                                             {"HO_HOTEL_NAME", "锦江饭店"},
                                                             {"HO_IN_DATE", "2016-05-12"},
                                                             {"HO_OUT_DATE", "2016-05-14"},
                                                             {"HO_RZTS", "2"},
                                                             {"HO_ROOM_COUNT", "1"},
                                                             {"HO_PE_NAMEs", "李四"},
                                                             {"HO_ADD_TIME", "2016-05-01 09:30:00"},
                                                             {"HO_G_OR_S", "1"},
                                                             {"HO_CHECK_STATES", "未审批"}});
}

} // namespace

TEST(FlightOrderRules, stateColoursOfTheOrdersTabTestContainmentInOrder)
{
    // The order of the tests matters: 已出票,退票申请中 also contains 已出票 but must be orange, so the
    // refund has to be recognised first. 部分已出票 is green by containment, and unmatched or empty
    // states fall back to orange.
    const struct
    {
        const char *state;
        const char *colour;
    } cases[] = {
        {"原始", "#079ceb"},   {"已出票,退票申请中", "#FD8231"},
        {"已出票", "#18A145"}, {"部分已出票", "#18A145"},
        {"已取消", "#6d6d6d"}, {"无效", "#FD8231"},
        {"", "#FD8231"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(flightOrderStateColor(QString::fromUtf8(c.state)), hex(c.colour)) << c.state;
}

TEST(FlightOrderRules, stateColoursOfTheRebookedListCompareWholeTexts)
{
    // Here 原始订单 does not equal 原始 and gets the fallback orange. Cancelled is red in this list, not
    // grey as in the orders tab.
    const struct
    {
        const char *state;
        const char *colour;
    } cases[] = {
        {"原始", "#079ceb"},     {"已出票", "#18A145"}, {"已取消", "#FF0000"}, {"已出票,退票申请中", "#FD8231"},
        {"原始订单", "#FD8231"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rebookedOrderStateColor(QString::fromUtf8(c.state)), hex(c.colour)) << c.state;
}

TEST(FlightOrderRules, payRuleAndRowHeight)
{
    // The height is 121, plus 28 for each segment, plus 25 when the order can be paid online. Two
    // segments give 121 + 56 + 25 = 202, or 177 with monthly settlement.
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "网上支付", "未付款", 2)), 202);
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "月结", "未付款", 2)), 177);
    EXPECT_EQ(flightOrderRowHeight(flight("原始订单", "易宝支付,企业", "未付款", 1)), 174); // containment
    // An order waiting for a refund offers no payment even when the other two conditions hold.
    EXPECT_FALSE(flightPayRule("已出票,退票申请中", "网上支付", "未付款"));
    EXPECT_EQ(flightOrderRowHeight(flight("已出票", "月结", "已付款", 0)), 121);
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "网上支付", "未付款", 0)), 146);
}

TEST(FlightOrderRules, payStatusAreaComparesWholeTexts)
{
    // Cancelled and invalid orders show nothing, whatever was paid. An unpaid original order with
    // an online payment type is hidden too, but one settled monthly is shown. Whole texts are
    // compared, so 网上支付,x is not taken as online and gets icon_yuejie.
    const struct
    {
        const char *state, *type, *pay;
        bool visible;
        const char *image;
    } cases[] = {
        {"已取消", "网上支付", "已付款", false, ""},
        {"无效", "月结", "", false, ""},
        {"已出票", "网上支付", "已支付", true, "icon_zaixianzhifu"},
        {"原始", "易宝支付", "未付款", false, ""},
        {"原始", "月结", "未付款", true, "icon_yuejie"},
        {"已出票", "网上支付,x", "已付款", true, "icon_yuejie"},
    };
    for (const auto &c : cases) {
        const PayStatusArea area =
            flightPayStatusArea(QString::fromUtf8(c.state), QString::fromUtf8(c.type), QString::fromUtf8(c.pay));
        EXPECT_EQ(area.visible, c.visible) << c.state << c.type;
        // Text and image count only while the area is visible. The text is 已付款 even where the
        // order says 已支付.
        if (c.visible) {
            EXPECT_EQ(area.text, "已付款");
            EXPECT_EQ(area.image, QString::fromUtf8(c.image));
        }
    }
}

TEST(FlightOrderRules, segmentsSplitOnceAtMappingAndShortOnesShowEmptyParts)
{
    const orderModel two = flight("原始", "网上支付", "未付款", 2);
    ASSERT_EQ(two.pathModelArr.size(), 2);
    // The index counts from 0 and the caption from 1. The date loses its year: 2016-05-12 08:00
    // becomes 05-12 08:00.
    const SegmentLine second = segmentLine(two.pathModelArr[1], 1);
    EXPECT_EQ(second.number, "第2段");
    EXPECT_EQ(second.date, "05-12 08:00");
    EXPECT_EQ(second.route, "北京-上海  CA1231  (Y舱)");

    // A missing ORDER_SAIL gives no segments, whereas an empty one gives a single empty segment.
    // Row heights count the entries, so the two must not be merged.
    EXPECT_TRUE(orderModel::from({{"ORDER_ID", "x"}}).pathModelArr.isEmpty());
    EXPECT_EQ(orderModel::from({{"ORDER_SAIL", ""}}).pathModelArr, QStringList{""});
    // A segment with too few parts must not fail: the missing parts are empty and only the fixed
    // separators remain.
    const SegmentLine empty = segmentLine("", 0);
    EXPECT_EQ(empty.number, "第1段");
    EXPECT_EQ(empty.date, "");
    EXPECT_EQ(empty.route, "-    (舱)");
    // Text shorter than 16 characters comes back whole. A full time such as 2016-05-01 09:30:00
    // loses its seconds.
    EXPECT_EQ(first16("2016-05"), "2016-05");
}

TEST(FlightOrderRules, amounts)
{
    // Flight, approval and rebooked amounts have two spaces after the sign, hotel and train
    // amounts one. All are formatted with one decimal except the rebooked one, which keeps its
    // text as received.
    EXPECT_EQ(flightAmount("1230"), "¥  1230.0");
    EXPECT_EQ(approvalAmount("1234.5"), "¥  1234.5");
    EXPECT_EQ(rebookedAmount("580.00"), "¥  580.00");
    EXPECT_EQ(hotelAmount("358"), "¥ 358.0");
    EXPECT_EQ(hotelAmount("358.26"), "¥ 358.3");
    EXPECT_EQ(trainAmount("1024.5"), "¥ 1024.5");
    // Text that is no number counts as zero.
    EXPECT_EQ(flightAmount("abc"), "¥  0.0");
}

TEST(HotelOrderRules, coloursStayTextAndNature)
{
    // Leaving early is red, while cancelled and invalid are both grey. 入住中 matches no rule here
    // and gets the orange.
    const struct
    {
        const char *state;
        QColor colour;
    } cases[] = {
        {"新单", hex("#079ceb")},   {"已完成", hex("#18A145")},   {"提前离店", standardRed()},
        {"已取消", hex("#6d6d6d")}, {"订单无效", hex("#6d6d6d")}, {"入住中", hex("#FD8231")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hotelOrderStateColor(QString::fromUtf8(c.state)), c.colour) << c.state;
    Hotel_OrderListModel order = Hotel_OrderListModel::fields().record(
        {{"HO_IN_DATE", "2016-05-12"}, {"HO_OUT_DATE", "2016-05-14"}, {"HO_RZTS", "2"}, {"HO_ROOM_COUNT", "1"}});
    EXPECT_EQ(hotelStayText(order), "05-12至05-14 (共2晚/1间)");
    // Only "1" selects icon_yingong; an empty or other value gives icon_yinsi.
    EXPECT_EQ(hotelTripNatureImage("1"), "icon_yingong");
    EXPECT_EQ(hotelTripNatureImage(""), "icon_yinsi");
    EXPECT_EQ(hotelTripNatureImage("2"), "icon_yinsi");
}

TEST(HotelOrderRules, theListRecordKeepsNoCardData)
{
    // The mapping must not contain these keys, so payment card details in an answer never reach
    // the list record. The count below also fails when any other field is added or removed.
    for (const char *key : {"HO_CARD_NO", "HO_CARD_NUMBER", "HO_CCV", "HO_MONTH", "HO_YEAR"})
        EXPECT_FALSE(Hotel_OrderListModel::fields().hasKey(QString::fromLatin1(key))) << key;
    EXPECT_EQ(Hotel_OrderListModel::fields().size(), 79);
}

TEST(TrainOrderRules, stateTextTellsAbsentFromEmptyPassengerStates)
{
    // The comma depends on whether the passenger key is present, not on its content: absent gives
    // 已出票, empty gives 已出票 with a trailing comma.
    EXPECT_EQ(trainStateText(Train_OrderListModel::from({{"TR_STATES", "已出票"}})), "已出票");
    EXPECT_EQ(trainStateText(Train_OrderListModel::from({{"TR_STATES", "已出票"}, {"Train_Passenger_States", ""}})),
              "已出票,");
    EXPECT_EQ(
        trainStateText(Train_OrderListModel::from({{"TR_STATES", "已出票"}, {"Train_Passenger_States", "已退票"}})),
        "已出票,已退票");
    EXPECT_EQ(Train_OrderListModel::fields().size(), 51);
}

TEST(TrainOrderRules, coloursPayStateAndHeight)
{
    EXPECT_EQ(trainOrderStateColor("原始订单", ""), hex("#079ceb"));
    // The second argument is the passenger state. An issued ticket is green with 已退票 there, but
    // orange when it is empty.
    EXPECT_EQ(trainOrderStateColor("已出票", "已退票"), hex("#18A145"));
    EXPECT_EQ(trainOrderStateColor("已出票", ""), hex("#fd8231"));
    EXPECT_EQ(trainOrderStateColor("无效订单", ""), hex("#6d6d6d"));
    EXPECT_EQ(trainOrderStateColor("出票失败", ""), hex("#FD8231"));

    const auto order = [](const char *states, const char *pay, const char *payment) {
        return Train_OrderListModel::from({{"TR_STATES", states}, {"TR_PAY_STATES", pay}, {"TR_PAY_MENTT", payment}});
    };
    // An unpaid original order adds 25 to the base of 149. The button and the height follow
    // separate conditions: a partly paid order shows 立即支付 and still measures 149.
    const struct
    {
        Train_OrderListModel o;
        bool status;
        const char *image;
        bool button;
        const char *title;
        int h;
    } cases[] = {
        {order("原始订单", "未支付", "网上支付"), false, "", true, "立即支付", 174},
        {order("原始订单", "未支付", "预付款"), false, "", true, "预付款支付", 174},
        {order("已出票", "已支付", "预付款"), true, "icon_yufu", false, "", 149},
        {order("已出票", "已支付", "易宝支付"), true, "icon_zaixianzhifu", false, "", 149},
        {order("无效订单", "未支付", "网上支付"), false, "", false, "", 149},
        {order("原始订单", "部分支付", "网上支付"), false, "", true, "立即支付", 149},
    };
    for (const auto &c : cases) {
        const TrainPayState s = trainPayState(c.o);
        EXPECT_EQ(s.statusVisible, c.status) << c.o.TR_STATES.toStdString();
        EXPECT_EQ(s.buttonVisible, c.button);
        // Image and title are compared only when their element is shown.
        if (c.status) {
            EXPECT_EQ(s.statusImage, QString::fromUtf8(c.image));
        }
        if (c.button) {
            EXPECT_EQ(s.buttonTitle, QString::fromUtf8(c.title));
        }
        EXPECT_EQ(trainOrderRowHeight(c.o), c.h);
    }
}

TEST(ApprovalRules, stateLabelsAndHeights)
{
    // The label can differ from the stored state: 未审批 is displayed as 审核中, while 否决 keeps its own
    // text.
    EXPECT_EQ(flightApprovalState("未审批").text, "审核中");
    EXPECT_EQ(flightApprovalState("未审核").color, hex("#079ceb"));
    EXPECT_EQ(flightApprovalState("否决").text, "否决");
    EXPECT_EQ(flightApprovalState("否决").color, standardRed());
    EXPECT_EQ(flightApprovalState("未通过").color, standardRed());
    EXPECT_EQ(flightApprovalState("通过").color, hex("#18A145"));
    // Hotels colour 未审批 red where flights use blue for the pending 未审核, so the two functions are
    // not interchangeable.
    EXPECT_EQ(hotelApprovalStateColor("未审批"), standardRed());
    EXPECT_EQ(hotelApprovalStateColor("通过"), hex("#18A145"));
    // Base 119 plus 28 for each segment: two give 175, one 147. Without ORDER_SAIL only the base
    // is left.
    ApprovalModel two = ApprovalModel::from({{"ORDER_SAIL", "a|b"}});
    EXPECT_EQ(approvalRowHeight(two), 175);
    EXPECT_EQ(approvalRowHeight(ApprovalModel::from({{"ORDER_SAIL", "a"}})), 147);
    EXPECT_EQ(approvalRowHeight(ApprovalModel::from({})), 119);
}

TEST(DetailHeaderRules, flightOrderPages)
{
    // The detail header colours 已出票,退票申请中 green, although the list shows the same state in orange.
    // An empty nature gives icon_yinsi here.
    const HeaderLook look = flightOrderHeader("已出票,退票申请中", "未付款", "月结", "", "F1");
    EXPECT_EQ(look.statusColor, hex("#18A145"));
    EXPECT_EQ(look.payColor, hex("#FF0000"));
    EXPECT_EQ(look.payTypeImage, "icon_yuejie");
    EXPECT_EQ(look.natureImage, "icon_yinsi");
    EXPECT_EQ(look.number, "F1");
    EXPECT_EQ(flightOrderHeader("原始", "已支付", "网上支付", "因公", "F").payColor, hex("#18A145"));
    EXPECT_EQ(flightOrderHeader("原始", "已支付", "网上支付", "因公", "F").payTypeImage, "icon_zaixianzhifu");
    // The payment type is compared as a whole, so a text that merely contains 网上支付 gets
    // icon_yuejie.
    EXPECT_EQ(flightOrderHeader("原始", "", "网上支付,月结", "因公", "F").payTypeImage, "icon_yuejie");
    EXPECT_EQ(flightOrderHeader("已取消", "", "", "", "").statusColor, hex("#6d6d6d"));
}

TEST(DetailHeaderRules, applicationPagesReadThePaymentTypeIdentifier)
{
    // Application pages receive an identifier as the payment type. This one selects
    // icon_zaixianzhifu, and "other" gives icon_yuejie.
    const QString online = "ba096167-e5a4-4c34-8135-1f601855c9e2";
    // The original state has its own blue for refunds and another for rebookings. Cancelled is red
    // for a refund, not grey as on the order page.
    EXPECT_EQ(flightApplicationHeader(Application::Refund, "原始", "", online, "", "").statusColor, hex("#3BB1FB"));
    EXPECT_EQ(flightApplicationHeader(Application::Rebooking, "原始", "", online, "", "").statusColor, hex("#079ceb"));
    EXPECT_EQ(flightApplicationHeader(Application::Refund, "已取消", "", online, "", "").statusColor, hex("#FF0000"));
    EXPECT_EQ(flightApplicationHeader(Application::Refund, "原始", "", online, "", "").payTypeImage,
              "icon_zaixianzhifu");
    EXPECT_EQ(flightApplicationHeader(Application::Refund, "原始", "", "other", "", "").payTypeImage, "icon_yuejie");
}

TEST(DetailHeaderRules, trainOrderPages)
{
    HeaderLook look = trainOrderHeader("已出票", "已支付", "预付款", "", "T1", "");
    EXPECT_EQ(look.statusColor, hex("#18A145"));
    EXPECT_EQ(look.payColor, hex("#18A145"));
    EXPECT_EQ(look.payTypeImage, "icon_yufu");
    // An empty nature gives icon_yingong for trains, the opposite of the flight header.
    EXPECT_EQ(look.natureImage, "icon_yingong");
    EXPECT_EQ(look.number, "T1");
    // The line stays empty without a ticket number, which tells the detail cell to leave its label
    // out.
    EXPECT_TRUE(look.ticketNumberLine.isEmpty());
    look = trainOrderHeader("原始订单", "未支付", "网上支付", "因私", "T1", "E123");
    EXPECT_EQ(look.payColor, hex("#FF0000"));
    EXPECT_EQ(look.payTypeImage, "icon_zaixianzhifu");
    EXPECT_EQ(look.natureImage, "icon_yinsi");
    EXPECT_EQ(look.ticketNumberLine, "取  票  号:  E123");
}

TEST(FlightOrderListTest, cancelledOrdersGoLastAcrossPagesUnlessFiltered)
{
    const auto order = [](const char *id, const char *states) {
        return QJsonObject{{"ORDER_ID", id}, {"ORDER_STATES", states}};
    };
    // With true, cancelled orders are kept behind all others, also behind those from later pages:
    // B comes with the first page and still ends up after D and E.
    FlightOrderList list(true);
    EXPECT_TRUE(list.takePage({order("A", "已出票"), order("B", "已取消"), order("C", "原始")}, 5));
    EXPECT_TRUE(list.takePage({order("D", "已出票"), order("E", "已出票")}, 5));
    QStringList ids;
    for (int i = 0; i < list.count(); ++i)
        ids << list.at(i)->ORDER_ID;
    EXPECT_EQ(ids, (QStringList{"A", "C", "D", "E", "B"}));
    // All five announced orders are held, so a further page is refused and F is not stored.
    EXPECT_FALSE(list.takePage({order("F", "已出票")}, 5));
    // An index past the end is allowed and gives a null order and a height of 0.
    EXPECT_EQ(list.at(5), nullptr);
    EXPECT_EQ(list.rowHeight(5), 0);

    // With false the orders stay as they arrived, so the cancelled B keeps index 1.
    FlightOrderList filtered(false);
    filtered.takePage({order("A", "已出票"), order("B", "已取消"), order("C", "原始")}, 3);
    EXPECT_EQ(filtered.at(1)->ORDER_ID, "B");
}

TEST(OrderCardTest, flightCardsOfBothListsGiveTheirTextsAndHeights)
{
    struct Case
    {
        const char *name;
        FlightRows rows;
        orderModel order;
        QString amount, date;
        QColor state;
        bool badge, action;
        int height;
    };
    // Rebooked rows differ from the orders tab in amount format, in the colour of a cancelled
    // order, and in taking the date from ORDER_OPSDATE instead of ORDER_ACCEPTDATE. They also show
    // neither badge nor button, so one segment gives 121 + 28 = 149.
    const Case cases[] = {
        {"ordersUnpaidOnline", FlightRows::Orders, flight("原始", "网上支付", "未付款", 2), "¥  1230.0",
         "2016-05-01 09:30", hex("#079ceb"), false, true, 202},
        {"ordersMonthly", FlightRows::Orders, flight("已出票", "月结", "已付款", 0), "¥  1230.0", "2016-05-01 09:30",
         hex("#18A145"), true, false, 121},
        {"rebooked", FlightRows::Rebooked, flight("已取消", "月结", "已付款", 1), "¥  1230", "2016-05-02 10:45",
         hex("#FF0000"), false, false, 149},
    };
    for (const Case &c : cases) {
        const OrderCard card = flightCard(c.order, c.rows);
        EXPECT_EQ(card.amount, c.amount) << c.name;
        EXPECT_EQ(card.stateColor, c.state) << c.name;
        // Flight cards carry a badge even when it is hidden. The check has to stop the test here,
        // because the next line dereferences it.
        ASSERT_TRUE(card.badge) << c.name;
        EXPECT_EQ(card.badge->visible, c.badge) << c.name;
        EXPECT_EQ(!card.actions.isEmpty(), c.action) << c.name;
        EXPECT_EQ(card.height, c.height) << c.name;
        EXPECT_EQ(card.lines.first().value, "F1") << c.name;
        EXPECT_EQ(card.lines.first().icon.value_or(""), "icon_yingong") << c.name;
        EXPECT_EQ(card.lines.last().caption, "乘机人") << c.name;
        EXPECT_EQ(card.lines.last().aside.value_or(""), c.date) << c.name;
        // One line for the order number, one for each segment and one for the passengers.
        EXPECT_EQ(card.lines.size(), 2 + c.order.pathModelArr.size()) << c.name;
    }
    // Without a second argument the card follows the rules of the orders tab, including its pay
    // button.
    const OrderCard two = flightCard(flight("原始", "网上支付", "未付款", 2));
    EXPECT_EQ(two.lines[1].caption, "第1段");
    EXPECT_EQ(two.lines[2].lead.value_or(""), "05-12 08:00");
    ASSERT_EQ(two.actions.size(), 1);
    EXPECT_EQ(two.actions[0].title, "立即支付");
}

TEST(OrderCardTest, hotelCardsOfTheOrdersTabAndTheApprovalLists)
{
    const OrderCard tab = hotelCard(hotel());
    EXPECT_EQ(tab.state, "提前离店");
    EXPECT_EQ(tab.stateColor, QColor(255, 0, 0));
    EXPECT_EQ(tab.amount, "¥ 358.0");
    EXPECT_EQ(captions(tab), (QStringList{"订  单  号", "酒       店", "入住信息", "入  住  人"}));
    EXPECT_EQ(values(tab), (QStringList{"H1", "锦江饭店", "05-12至05-14 (共2晚/1间)", "李四"}));
    EXPECT_EQ(tab.lines[0].icon.value_or(""), "icon_yingong");
    EXPECT_EQ(tab.lines[3].aside.value_or(""), "2016-05-01 09:30");
    // Hotel cards have no badge at all, unlike flight cards, where a hidden one is present.
    EXPECT_FALSE(tab.badge);
    EXPECT_TRUE(tab.actions.isEmpty());
    EXPECT_EQ(tab.height, 174);

    struct Case
    {
        bool approved;
        std::optional<QString> aside;
    };
    // Approval cards reuse the four values of the tab but put the time of the order where the
    // state stood. Only the approved list adds the approval state beside the guest; the other
    // leaves text and colour unset, which is not the same as empty.
    for (const Case &c : {Case{false, std::nullopt}, Case{true, "未审批"}}) {
        const OrderCard card = hotelApprovalCard(hotel(), c.approved);
        EXPECT_EQ(card.state, "2016-05-01 09:30");
        EXPECT_EQ(values(card), values(tab));
        EXPECT_FALSE(card.lines[0].icon);
        EXPECT_EQ(card.lines[3].aside, c.aside);
        EXPECT_EQ(card.lines[3].asideColor, c.approved ? std::optional<QColor>(QColor(255, 0, 0)) : std::nullopt);
        EXPECT_EQ(card.height, 174);
    }
}

TEST(OrderCardTest, trainCardsShowTheirPayStateAndButton)
{
    const auto train = [](const char *states, const char *pay, const char *payment) {
        return Train_OrderListModel::from(QJsonObject{{"TR_STATES", states},
                                                      {"TR_PAY_STATES", pay},
                                                      {"TR_PAY_MENTT", payment},
                                                      {"TR_CODE", "T1"},
                                                      {"TR_FDATE", "2016-05-12 08:00"},
                                                      {"TR_FNAME", "北京南"},
                                                      {"TR_TNAME", "上海虹桥"},
                                                      {"Train_Passenger_Count", "2"},
                                                      {"TR_SHOULD_FEE", "553"},
                                                      {"TR_ADD_TIME", "2016-05-01 09:30:00"}});
    };
    struct Case
    {
        const char *name;
        Train_OrderListModel order;
        bool badge, button;
        QString title;
        int height;
    };
    const Case cases[] = {
        {"unpaid", train("原始订单", "未支付", "网上支付"), false, true, "立即支付", 174},
        {"prepaid", train("原始订单", "未支付", "预付款"), false, true, "预付款支付", 174},
        {"paid", train("已出票", "已支付", "预付款"), true, false, "", 149},
        {"invalid", train("无效订单", "未支付", "网上支付"), false, false, "", 149},
    };
    for (const Case &c : cases) {
        const OrderCard card = trainCard(c.order);
        EXPECT_EQ(card.badge->visible, c.badge) << c.name;
        // A train card has its one action even when nothing can be paid; visible decides whether
        // it is shown. Flight cards leave the list empty instead, so testing for an empty list
        // would not work here.
        ASSERT_EQ(card.actions.size(), 1) << c.name;
        EXPECT_EQ(card.actions[0].visible, c.button) << c.name;
        // A hidden button has an empty title, as the paid and invalid rows expect.
        EXPECT_EQ(card.actions[0].title, c.title) << c.name;
        EXPECT_EQ(card.height, c.height) << c.name;
        EXPECT_EQ(card.amount, "¥ 553.0") << c.name;
        // The record names no passengers, so the last line has an empty value but still carries
        // the time as its aside.
        EXPECT_EQ(values(card), (QStringList{"T1", "北京南-上海虹桥 (2张)", ""})) << c.name;
        EXPECT_EQ(card.lines[1].lead.value_or(""), "05-12") << c.name;
        EXPECT_EQ(card.lines[2].aside.value_or(""), "2016-05-01 09:30") << c.name;
    }
}

TEST(OrderCardTest, flightApprovalCardsShowTheStateOnlyInTheApprovedList)
{
    const ApprovalModel order = ApprovalModel::from({{"ORDER_SAIL",
                                                      "0,北京,上海,3,4,2016-05-12 08:00,6,7,8,CA1,Y|"
                                                      "0,上海,广州,3,4,2016-05-14 09:00,6,7,8,MU2,Y"},
                                                     {"ORDER_ACCEPTDATE", "2016-05-01 09:30:00"},
                                                     {"ORDER_SHOULD_FEE", "1230"},
                                                     {"ORDER_ID", "F1"},
                                                     {"ORDER_PE", "张三"},
                                                     {"ORDER_CHECKSTATES", "未审批"}});
    struct Case
    {
        bool approved;
        std::optional<QString> aside;
        std::optional<QColor> colour;
    };
    // The approved list shows the translated label 审核中 in blue, not the stored 未审批. In the other
    // list both the text and its colour stay unset.
    for (const Case &c : {Case{false, std::nullopt, std::nullopt}, Case{true, "审核中", hex("#079ceb")}}) {
        const OrderCard card = flightApprovalCard(order, c.approved);
        EXPECT_EQ(card.state, "2016-05-01 09:30");
        EXPECT_EQ(card.amount, "¥  1230.0");
        EXPECT_EQ(captions(card), (QStringList{"订单号", "第1段", "第2段", "乘机人"}));
        EXPECT_EQ(values(card).first(), "F1");
        EXPECT_EQ(values(card).last(), "张三");
        EXPECT_FALSE(card.lines.first().icon);
        EXPECT_EQ(card.lines.last().aside, c.aside);
        EXPECT_EQ(card.lines.last().asideColor, c.colour);
        // The height is the same in both lists: 119 + 2 × 28 = 175. The state beside the passenger
        // takes no extra room.
        EXPECT_EQ(card.height, 175);
    }
}
