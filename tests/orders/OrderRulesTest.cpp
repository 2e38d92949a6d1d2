#include "orders/OrderRules.h"
#include "orders/ApprovalModel.h"
#include "orders/FlightOrderList.h"
#include "orders/Hotel_OrderListModel.h"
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

orderModel flight(const QString &states, const QString &payType, const QString &payState, int segments)
{
    QStringList sail;
    for (int i = 0; i < segments; ++i)
        sail << QStringLiteral("0,北京,上海,3,4,2016-05-12 08:00,6,7,8,CA123%1,Y").arg(i);
    QJsonObject element{{"ORDER_STATES", states}, {"ORDER_SUBPMTYPE", payType}, {"ORDER_PAYSTATIS", payState}};
    if (segments > 0)
        element.insert("ORDER_SAIL", sail.join('|'));
    return orderModel::from(element);
}

} // namespace

TEST(FlightOrderRules, stateColoursOfTheOrdersTabTestContainmentInOrder)
{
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
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "网上支付", "未付款", 2)), 202);
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "月结", "未付款", 2)), 177);
    EXPECT_EQ(flightOrderRowHeight(flight("原始订单", "易宝支付,企业", "未付款", 1)), 174); // containment
    EXPECT_FALSE(flightPayRule("已出票,退票申请中", "网上支付", "未付款"));
    EXPECT_EQ(flightOrderRowHeight(flight("已出票", "月结", "已付款", 0)), 121);
    EXPECT_EQ(flightOrderRowHeight(flight("原始", "网上支付", "未付款", 0)), 146);
}

TEST(FlightOrderRules, payStatusAreaComparesWholeTexts)
{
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
    const SegmentLine second = segmentLine(two.pathModelArr[1], 1);
    EXPECT_EQ(second.number, "第2段");
    EXPECT_EQ(second.date, "05-12 08:00");
    EXPECT_EQ(second.route, "北京-上海  CA1231  (Y舱)");

    EXPECT_TRUE(orderModel::from({{"ORDER_ID", "x"}}).pathModelArr.isEmpty());
    EXPECT_EQ(orderModel::from({{"ORDER_SAIL", ""}}).pathModelArr, QStringList{""});
    const SegmentLine empty = segmentLine("", 0);
    EXPECT_EQ(empty.number, "第1段");
    EXPECT_EQ(empty.date, "");
    EXPECT_EQ(empty.route, "-    (舱)");
    EXPECT_EQ(first16("2016-05"), "2016-05");
}

TEST(FlightOrderRules, amounts)
{
    EXPECT_EQ(flightAmount("1230"), "¥  1230.0");
    EXPECT_EQ(approvalAmount("1234.5"), "¥  1234.5");
    EXPECT_EQ(rebookedAmount("580.00"), "¥  580.00");
    EXPECT_EQ(hotelAmount("358"), "¥ 358.0");
    EXPECT_EQ(hotelAmount("358.26"), "¥ 358.3");
    EXPECT_EQ(trainAmount("1024.5"), "¥ 1024.5");
    EXPECT_EQ(flightAmount("abc"), "¥  0.0");
}

TEST(HotelOrderRules, coloursStayTextAndNature)
{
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
    EXPECT_EQ(hotelTripNatureImage("1"), "icon_yingong");
    EXPECT_EQ(hotelTripNatureImage(""), "icon_yinsi");
    EXPECT_EQ(hotelTripNatureImage("2"), "icon_yinsi");
}

TEST(HotelOrderRules, theListRecordKeepsNoCardData)
{
    for (const char *key : {"HO_CARD_NO", "HO_CARD_NUMBER", "HO_CCV", "HO_MONTH", "HO_YEAR"})
        EXPECT_FALSE(Hotel_OrderListModel::fields().hasKey(QString::fromLatin1(key))) << key;
    EXPECT_EQ(Hotel_OrderListModel::fields().size(), 79);
}

TEST(TrainOrderRules, stateTextTellsAbsentFromEmptyPassengerStates)
{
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
    EXPECT_EQ(trainOrderStateColor("已出票", "已退票"), hex("#18A145"));
    EXPECT_EQ(trainOrderStateColor("已出票", ""), hex("#fd8231"));
    EXPECT_EQ(trainOrderStateColor("无效订单", ""), hex("#6d6d6d"));
    EXPECT_EQ(trainOrderStateColor("出票失败", ""), hex("#FD8231"));

    const auto order = [](const char *states, const char *pay, const char *payment) {
        return Train_OrderListModel::from({{"TR_STATES", states}, {"TR_PAY_STATES", pay}, {"TR_PAY_MENTT", payment}});
    };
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
        if (c.status)
            EXPECT_EQ(s.statusImage, QString::fromUtf8(c.image));
        if (c.button)
            EXPECT_EQ(s.buttonTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(trainOrderRowHeight(c.o), c.h);
    }
}

TEST(ApprovalRules, stateLabelsAndHeights)
{
    EXPECT_EQ(flightApprovalState("未审批").text, "审核中");
    EXPECT_EQ(flightApprovalState("未审核").color, hex("#079ceb"));
    EXPECT_EQ(flightApprovalState("否决").text, "否决");
    EXPECT_EQ(flightApprovalState("否决").color, standardRed());
    EXPECT_EQ(flightApprovalState("未通过").color, standardRed());
    EXPECT_EQ(flightApprovalState("通过").color, hex("#18A145"));
    EXPECT_EQ(hotelApprovalStateColor("未审批"), standardRed());
    EXPECT_EQ(hotelApprovalStateColor("通过"), hex("#18A145"));
    ApprovalModel two = ApprovalModel::from({{"ORDER_SAIL", "a|b"}});
    EXPECT_EQ(approvalRowHeight(two), 175);
    EXPECT_EQ(approvalRowHeight(ApprovalModel::from({{"ORDER_SAIL", "a"}})), 147);
    EXPECT_EQ(approvalRowHeight(ApprovalModel::from({})), 119);
}

TEST(DetailHeaderRules, flightOrderPages)
{
    const HeaderLook look = flightOrderHeader("已出票,退票申请中", "未付款", "月结", "", "F1");
    EXPECT_EQ(look.statusColor, hex("#18A145"));
    EXPECT_EQ(look.payColor, hex("#FF0000"));
    EXPECT_EQ(look.payTypeImage, "icon_yuejie");
    EXPECT_EQ(look.natureImage, "icon_yinsi");
    EXPECT_EQ(look.number, "F1");
    EXPECT_EQ(flightOrderHeader("原始", "已支付", "网上支付", "因公", "F").payColor, hex("#18A145"));
    EXPECT_EQ(flightOrderHeader("原始", "已支付", "网上支付", "因公", "F").payTypeImage, "icon_zaixianzhifu");
    EXPECT_EQ(flightOrderHeader("原始", "", "网上支付,月结", "因公", "F").payTypeImage, "icon_yuejie");
    EXPECT_EQ(flightOrderHeader("已取消", "", "", "", "").statusColor, hex("#6d6d6d"));
}

TEST(DetailHeaderRules, applicationPagesReadThePaymentTypeIdentifier)
{
    const QString online = "ba096167-e5a4-4c34-8135-1f601855c9e2";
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
    EXPECT_EQ(look.natureImage, "icon_yingong");
    EXPECT_EQ(look.number, "T1");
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
    FlightOrderList list(true);
    EXPECT_TRUE(list.takePage({order("A", "已出票"), order("B", "已取消"), order("C", "原始")}, 5));
    EXPECT_TRUE(list.takePage({order("D", "已出票"), order("E", "已出票")}, 5));
    QStringList ids;
    for (int i = 0; i < list.count(); ++i)
        ids << list.at(i)->ORDER_ID;
    EXPECT_EQ(ids, (QStringList{"A", "C", "D", "E", "B"}));
    EXPECT_FALSE(list.takePage({order("F", "已出票")}, 5));
    EXPECT_EQ(list.at(5), nullptr);
    EXPECT_EQ(list.rowHeight(5), 0);

    FlightOrderList filtered(false);
    filtered.takePage({order("A", "已出票"), order("B", "已取消"), order("C", "原始")}, 3);
    EXPECT_EQ(filtered.at(1)->ORDER_ID, "B");
}
