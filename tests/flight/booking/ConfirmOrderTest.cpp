/*
 * Drives the order confirmation page against a fake service, from reading back the saved order to
 * submitting it. The answer to Get_Order_Data is turned into a list of sections, which the tests
 * compare by kind, by row text and by cell. A tap on confirm sends ConKey_Right_Data; without
 * similar trips Add_Order_Data follows at once, otherwise a warning stands in between and its
 * buttons decide. An accepted submission opens the result page with the returned code. The confirm
 * button's enabled state guards this chain against a second tap, so many tests check it or set it
 * by hand.
 */
#include "BookingFixture.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "flight/booking/AP_MakeSureOrderViewController.h"
#include "flight/booking/AP_MakeSureTheOrder.h"
#include "flight/booking/AP_PriceTableViewCell.h"
#include "flight/booking/SimilarStroke.h"
#include "flight/booking/SimilarStrokeCell.h"

#include <QGraphicsDropShadowEffect>

#include "net/DataBase.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/Settings.h"
#include "platform/TableView.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

using Kind = ConfirmSection::Kind;

// The last argument is the insurance text: one part per leg between bars, each part with three
// comma-separated fields.
QJsonObject traveller(const QString &name, const QString &bx)
{
    return {{"PE_NAME", name},
            {"PE_CLASS", "身份证"},
            {"PE_NO", "110101198805120017"},
            {"PE_Org_Name", "市场部"},
            {"PE_BX_CONTENT", bx}};
}

// Extends the fixture's plain leg with the "h7" field. The third and fourth arguments are the two
// taxes, followed by the service fee.
QJsonObject seat(const QString &key, const QString &price, const QString &f13, const QString &f14, const QString &fee)
{
    QJsonObject leg = BookingTest::leg(key, price, f13, f14, fee);
    leg.insert("h7", "Y");
    return leg;
}

// The defaults describe one leg and two insured travellers on a monthly account, with one
// approver. Tests pass just the part they vary.
QJsonObject savedOrder(const QJsonArray &seats = {seat("CA1501", "1000", "50", "10", "20")},
                       const QJsonArray &travellers = {traveller("陈思远", "国航,1,30"),
                                                       traveller("李明", "国航,1,30")},
                       const QJsonObject &orderFields = {})
{
    QJsonObject order{{"ORDER_SUBPMTYPE", "月结"}, {"ORDER_CONTENT", "靠窗"}, {"ORDER_TRAVELNO", "T-88"}};
    // insert() replaces a key that exists and adds one that doesn't, so a test can both change the
    // order's fields and bring in new ones such as the reason.
    for (auto it = orderFields.begin(); it != orderFields.end(); ++it)
        order.insert(it.key(), it.value());
    return {{"Sys_Passengers", travellers},
            {"Sys_Order", order},
            {"Obj_H_Seat", seats},
            {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", "13800138000"}}}},
            {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "市场部"}, {"CHECK_CONTENT", "请尽快审批"}}},
            {"Sys_Order_Check_Ex", QJsonArray{QJsonObject{{"CHECKEX_INDEX", "1"}, {"CHECKEX_USER_NAME", "王建国"}}}}};
}

class ConfirmOrderTest : public BookingTest
{
protected:
    // Shows the page with a reply and returns it once answered. The display settings are given
    // before the page is shown, as the sections are built from the answer that showing it brings.
    AP_MakeSureOrderViewController *open(const QJsonObject &reply = ret(savedOrder()), int isShowBx = 1)
    {
        service().queue("App", "Get_Order_Data", reply);
        auto *page = new AP_MakeSureOrderViewController;
        page->setIs_Show_BX(isShowBx);
        page->setIsShowArray({net::recordFrom<AP_Get_OrderModel>(QJsonObject{{"Is_Check", "1"}})});
        page->setShowWriteArray(net::recordFrom<AP_IsShowIsWriteModel>(
            QJsonObject{{"Is_Show_Order_Content", "1"}, {"Is_Write_TRAVELCONTENT", "1"}}));
        EXPECT_TRUE(waitForReplies("Get_Order_Data", [&] { show(page); }));
        return page;
    }

    // An empty message stands for no similar trips; otherwise trips are separated by bars and
    // their fields by commas.
    static QJsonObject trips(const QString &message) { return ret(QJsonObject{{"Message", message}}); }
    // A "Fag" other than "1" makes the submission fail even though the reply itself is good.
    // "R-77" is the code the result page continues with.
    static QJsonObject submitted(const QString &fag = "1")
    {
        return ret(QJsonObject{{"Sys_Ret", QJsonObject{{"Fag", fag}, {"RetContent", "R-77"}}}});
    }

    // Gives the order of the sections, which also fixes the section numbers used in the index
    // paths.
    static QList<Kind> kinds(const AP_MakeSureOrderViewController *page)
    {
        QList<Kind> list;
        for (const ConfirmSection &section : page->mainDataArray)
            list << section.kind;
        return list;
    }
    // Joins the rows of the sections into one flat list, so it shows texts and order but not where
    // a section ends; kinds() covers that.
    static QStringList titles(const AP_MakeSureOrderViewController *page)
    {
        QStringList list;
        for (const ConfirmSection &section : page->mainDataArray)
            for (const ConfirmRow &row : section.rows)
                list << row.title + "=" + row.subTitle;
        return list;
    }
};

// "S-9" is the search code from the base fixture, and it is the one parameter sent.
TEST_F(ConfirmOrderTest, theSavedOrderIsReadBackByTheSearchCode)
{
    auto *page = open();
    const auto request = service().last("Get_Order_Data");
    EXPECT_EQ(request->params(), (QJsonObject{{"DATA", "S-9"}}));
    EXPECT_FALSE(request->body.contains("Version"));
    EXPECT_EQ(page->title(), "5/6 确认订单");
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_TRUE(page->backViewfooter->isVisible());
    // With insurance shown, one leg makes a traveller row 90 high and two legs 110; without it the
    // row is 70.
    EXPECT_EQ(page->travellerRowHeight(), 90);
}

TEST_F(ConfirmOrderTest, theTaxesOfEveryTravellerCountBothFees)
{
    auto *page = open();
    ASSERT_TRUE(page->saved);
    // One leg of ¥1000 with taxes 50 + 10 and a fee of 20, two travellers insured for 30 each.
    auto *cell = qobject_cast<AP_PriceTableViewCell *>(page->mainTabview->cellForRowAtIndexPath({2, 0}));
    // Stops here if section 2 isn't the price, as the labels below are read through this pointer.
    ASSERT_NE(cell, nullptr);
    // Each amount is taken per traveller: tickets 1000 x 2 = 2000, taxes (50 + 10) x 2 = 120,
    // insurance 30 x 2 = 60 and fees 20 x 2 = 40, which add up to 2220.
    EXPECT_EQ(cell->whatTicket->text(), "¥2000.0");
    EXPECT_EQ(cell->whatInfrastructureOrFuel->text(), "¥120.0");
    EXPECT_EQ(cell->whatBoatIdea->text(), "¥60.0");
    EXPECT_EQ(cell->whatServiceFee->text(), "¥40.0");
    EXPECT_EQ(cell->whatTotalAmount->text(), "¥2220.0");
}

TEST_F(ConfirmOrderTest, travellerRowsShowTheMaskedDocumentAndTheCopiesOfEachLeg)
{
    // Two legs and two insurance parts, so the row has one button for each direction. The copies
    // differ to show that each button reads its own part.
    auto *page =
        open(ret(savedOrder({seat("CA1501", "1000", "50", "10", "20"), seat("CA1502", "900", "50", "10", "20")},
                            {traveller("陈思远", "航意险,1,30|航意险,2,60")})));
    auto *row = qobject_cast<AP_User_NameTableViewCell *>(page->mainTabview->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->text(), "陈思远");
    EXPECT_EQ(row->department->text(), "市场部");
    EXPECT_EQ(row->typeNumber->text(), "身份证");
    // The first 14 of the 18 characters stay and the last four are masked.
    EXPECT_EQ(row->typeNo->text(), "11010119880512****");
    EXPECT_TRUE(row->deleter->isHidden());
    EXPECT_EQ(row->insurance->currentTitle(), " 国航航意险 1份X30元▼");
    // The last field is the amount for the leg: 60 for 2 copies, shown as 30 for one copy.
    EXPECT_EQ(row->returnTrip->currentTitle(), " 国航航意险 2份X30元▼");
    EXPECT_FALSE(row->returnTrip->isHidden());
    // The tags differ between outward and return leg, so the two buttons of a row can be told
    // apart.
    EXPECT_EQ(row->insurance->property("tag").toInt(), 9300);
    EXPECT_EQ(row->returnTrip->property("tag").toInt(), 9400);
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTabview, {1, 0}), 110);
}

TEST_F(ConfirmOrderTest, withoutInsuranceTheTravellerRowsAreShortAndPlain)
{
    // The 0 turns off the display of insurance; the travellers in the saved order are still
    // insured.
    auto *page = open(ret(savedOrder()), 0);
    auto *row = qobject_cast<AP_User_NameTableViewCell *>(page->mainTabview->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->insurance->isHidden());
    EXPECT_TRUE(row->casualty->isHidden());
    EXPECT_EQ(page->heightForRowAtIndexPath(page->mainTabview, {1, 0}), 70);
    // The insurance still counts in the price.
    auto *price = qobject_cast<AP_PriceTableViewCell *>(page->mainTabview->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->whatBoatIdea->text(), "¥60.0");
}

TEST_F(ConfirmOrderTest, insuranceTakesTheLastFieldOfTheFirstTwoLegs)
{
    struct Case
    {
        QString bx;
        double amount;
    };
    // The amounts are added as they stand, not multiplied by the copies: "国航,1,30|国航,2,60" gives
    // 30 + 60 = 90. A third leg is ignored, so three times 30 gives 60. An empty text or an amount
    // that isn't a number counts as 0.
    for (const Case &c : QList<Case>{
             {"国航,1,30", 30}, {"国航,1,30|国航,2,60", 90}, {"a,1,30|b,1,30|c,1,30", 60}, {"", 0}, {"国航,1,abc", 0}})
        EXPECT_EQ(ConfirmOrderSections::insuranceAmount(c.bx), c.amount) << c.bx.toStdString();
}

TEST_F(ConfirmOrderTest, aBusinessTripListsApprovalMessageReasonsAuthorisationAndPayment)
{
    // The field "ORDER_NSAILTYPE" brings in the reason section, which the default order doesn't
    // have. The second leg makes it a return trip.
    auto *page =
        open(ret(savedOrder({seat("CA1501", "1000", "50", "10", "20"), seat("CA1502", "900", "50", "10", "20")},
                            {traveller("陈思远", "国航,1,30|国航,1,30")}, {{"ORDER_NSAILTYPE", "会议安排"}})));
    EXPECT_EQ(kinds(page),
              (QList<Kind>{Kind::Legs, Kind::Travellers, Kind::Price, Kind::Contact, Kind::Approval, Kind::Message,
                           Kind::Reason, Kind::Authorisation, Kind::Payment}));
    // Legs, travellers and price add no texts here, so the list begins with the contact, section
    // 3.
    EXPECT_EQ(titles(page),
              (QStringList{"联系人手机=13800138000", "审批部门=市场部", "1级审批人=王建国", "给审批部门留言=请尽快审批",
                           "订单备注=靠窗", "差旅事项说明=", "未接受舱位限制原因=会议安排", "差旅授权号=T-88",
                           "支付方式=月结"}));
    EXPECT_EQ(page->travellerRowHeight(), 110);
    // Section 4 is the approval here, and its header is 44 high.
    EXPECT_EQ(page->heightForHeaderInSection(page->mainTabview, 4), 44);
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_wangfan_wangfan");
}

// The department decides whether approval is shown. The approver is still in the reply, but
// without a department name he isn't listed either.
TEST_F(ConfirmOrderTest, withoutAnApprovalDepartmentTheMessageSectionTakesTheApprovalHeader)
{
    QJsonObject order = savedOrder();
    // Replaces the whole object, so the department name is gone and not merely empty.
    order.insert("Sys_Order_Check", QJsonObject{{"CHECK_CONTENT", ""}});
    order.remove("Sys_Order_Link");
    auto *page = open(ret(order));
    EXPECT_EQ(kinds(page),
              (QList<Kind>{Kind::Legs, Kind::Travellers, Kind::Price, Kind::Contact, Kind::Message, Kind::Authorisation,
                           Kind::Payment}));
    // The contact row stays with an empty number when the reply has no contact.
    EXPECT_EQ(titles(page),
              (QStringList{"联系人手机=", "给审批部门留言=", "订单备注=靠窗", "差旅事项说明=", "差旅授权号=T-88",
                           "支付方式=月结"}));
    // With the approval gone the message has moved up to section 4, and it must bring the header
    // of 44 with it.
    EXPECT_EQ(page->heightForHeaderInSection(page->mainTabview, 4), 44);
}

TEST_F(ConfirmOrderTest, aPrivateTripPaysOnlineAndAKeyCustomerHasNoAuthorisationNumber)
{
    // The private label, the customer list and the stored user number are in place before open(),
    // because they decide which sections are built.
    prefs().setString("publiLabel", "1");
    platform::Settings::set("specialCustomers", "63045=notitle,keyCustomer");
    // The stored number has to equal the one in the customer list above; that match makes the user
    // a key customer.
    DataBase().senderWithKeepCatalogue("UserNumber.sql", QStringLiteral("63045"));
    auto *page = open(ret(savedOrder()), 0);
    EXPECT_EQ(kinds(page),
              (QList<Kind>{Kind::Legs, Kind::Travellers, Kind::Price, Kind::Contact, Kind::Remarks, Kind::Payment}));
    // The saved order says "月结", but a private trip shows online payment regardless. Remarks stand
    // in place of approval and message, and there is no authorisation number.
    EXPECT_EQ(titles(page),
              (QStringList{"联系人手机=13800138000", "订单备注=靠窗", "差旅事项说明=", "支付方式=网上支付"}));
    EXPECT_EQ(page->travellerRowHeight(), 70);
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_dancheng_fanhui");
}

TEST_F(ConfirmOrderTest, anOrderWithoutLegsCannotBeConfirmed)
{
    // The first reply is good but has no legs, the second has a failed status. Both must end in
    // the same alert and an empty page.
    for (const QJsonObject &reply : {ret(savedOrder({})), ret(QJsonObject{}, "0")}) {
        auto *page = open(reply);
        EXPECT_EQ(nextAlertTitle(), "数据异常，请稍后重试！");
        // The bottom bar stays hidden, so there is no confirm button to tap.
        EXPECT_FALSE(page->backViewfooter->isVisible());
        EXPECT_TRUE(page->backImage->isVisible());
        EXPECT_EQ(page->mainTabview->numberOfSections(), 0);
        // Clears the alert so that the second round can't read the one left by the first.
        platform::Alert::dismissAll();
    }
}

TEST_F(ConfirmOrderTest, reasonAndPaymentCaptionsAreRed)
{
    auto *page = open(ret(savedOrder({seat("CA1501", "1000", "50", "10", "20")}, {traveller("陈思远", "")},
                                     {{"ORDER_NSAILTYPE", "会议安排"}})));
    const auto captionColor = [&](int section) {
        // The list is scrolled first, without animation, so that the section's cell exists when it
        // is asked for on the next line. A missing cell yields an empty name, which fails the
        // comparison instead of crashing.
        page->mainTabview->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        platform::TableViewCell *cell = page->mainTabview->cellForRowAtIndexPath({section, 0});
        return cell ? cell->textLabel()->palette().color(QPalette::WindowText).name() : QString();
    };
    EXPECT_EQ(captionColor(3), "#6d6d6d"); // the contact
    EXPECT_EQ(captionColor(6), "#ff0000"); // the reason
    EXPECT_EQ(captionColor(8), "#ff0000"); // the payment
}

TEST_F(ConfirmOrderTest, aReasonRowOpensItsTextToReadOnly)
{
    auto *page = open(ret(savedOrder({seat("CA1501", "1000", "50", "10", "20")}, {traveller("陈思远", "")},
                                     {{"ORDER_NSAILTYPE", "会议安排"}})));
    // Section 6 is the reason: legs, travellers, price, contact, approval and message come before
    // it.
    ASSERT_TRUE(tapRow(page->mainTabview, {6, 0}));
    auto *text = waitForTop<AP_TextEditingTwo>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->title(), "未接受舱位限制原因");
    EXPECT_EQ(text->theTextContent(), "会议安排");
    EXPECT_FALSE(text->isEdg());
}

struct NatureCase
{
    const char *name;
    // The stored label that marks a trip as private or business; it is set before the page opens.
    QString publiLabel;
    QString type;
};

class SubmitTest : public ConfirmOrderTest, public testing::WithParamInterface<NatureCase>
{};

// Walks through the shortest way to an order: one tap, an empty similar trip answer, the
// submission and the result page.
TEST_P(SubmitTest, withoutSimilarTripsTheOrderIsSubmittedAndTheResultShown)
{
    prefs().setString("publiLabel", GetParam().publiLabel);
    auto *page = open();
    // Both replies are queued before the tap, because the empty message sends the page straight on
    // to the submission.
    service().queue("App", "ConKey_Right_Data", trips(""));
    service().queue("App", "Add_Order_Data", submitted());
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    EXPECT_EQ(service().last("ConKey_Right_Data")->params(), (QJsonObject{{"Code", "S-9"}}));
    EXPECT_EQ(service().last("Add_Order_Data")->params(), (QJsonObject{{"CODE", "S-9"}, {"TYPE", GetParam().type}}));
    auto *result = waitForTop<AP_MakeSureTheOrder>();
    ASSERT_NE(result, nullptr);
    // The "RetContent" of the submission becomes the result page's code, and type "1" selects its
    // success form.
    EXPECT_EQ(result->code, "R-77");
    EXPECT_EQ(result->type, "1");
    EXPECT_TRUE(page->_next->isEnabled());
    // The result page lists the orders of the submission's code.
    ASSERT_TRUE(waitForReplyCount("Get_Order_List", 1));
    EXPECT_EQ(service().last("Get_Order_List")->params(), (QJsonObject{{"CODE", "R-77"}}));
}

// The two numberings are crossed: label "1", private, is sent as TYPE "2", and label "0",
// business, as TYPE "1".
INSTANTIATE_TEST_SUITE_P(Natures, SubmitTest,
                         testing::Values(NatureCase{"private", "1", "2"}, NatureCase{"business", "0", "1"}),
                         [](const testing::TestParamInfo<NatureCase> &info) { return std::string(info.param.name); });

// A check that can't be made doesn't hold up the order. The three rounds are a bad status, an
// error text and a dropped connection; the first two carry a trip, so a page that read it
// regardless would show the warning.
TEST_F(ConfirmOrderTest, aFailedSimilarTripCheckCountsAsPassed)
{
    auto *page = open();
    for (int i = 0; i < 3; ++i) {
        if (i == 0)
            service().queue("App", "ConKey_Right_Data", ret(QJsonObject{{"Message", "a,b,c"}}, "0"));
        else if (i == 1)
            service().queue("App", "ConKey_Right_Data", ret(QJsonObject{{"Message", "a,b,c"}}, "1", "服务异常"));
        else
            service().queueDrop("App", "ConKey_Right_Data");
        // Lets the submission fail on purpose: the page then stays on top and can be used for the
        // next round.
        service().queue("App", "Add_Order_Data", submitted("0"));
        ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] {
            // A failed submission leaves the button disabled, so each round has to enable it again
            // by hand.
            page->_next->setEnabled(true);
            tapNamed(window.get(), "确认预定");
        })) << i;
        EXPECT_EQ(page->similarStroke, nullptr);
        platform::Alert::dismissAll();
    }
}

TEST_F(ConfirmOrderTest, theWarningListsEachTripAndIsSizedByTheirCount)
{
    struct Case
    {
        QString message;
        int height;
    };
    auto *page = open();
    // A warning is 80 high plus 60 for each trip: 140 for one and 200 for two.
    for (const Case &c : QList<Case>{{"北京-上海,03-01 CA1501,陈思远", 140},
                                     {"北京-上海,03-01 CA1501,陈思远|上海-北京,03-05 CA1502,陈思远,李明", 200}}) {
        service().queue("App", "ConKey_Right_Data", trips(c.message));
        ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
        ASSERT_TRUE(page->similarStroke);
        EXPECT_EQ(page->similarStroke->height(), c.height);
        // The warning is 100 narrower than the page, which is 375 wide.
        EXPECT_EQ(page->similarStroke->width(), 375 - 100);
        EXPECT_EQ(page->similarStroke->mainArray(), c.message.split('|'));
        auto *row =
            qobject_cast<SimilarStrokeCell *>(page->similarStroke->mainTableView->cellForRowAtIndexPath({0, 0}));
        ASSERT_NE(row, nullptr);
        // The first two fields are joined without a separator, and what follows the second comma
        // is the list of people.
        EXPECT_EQ(row->trip->text(), "北京-上海03-01 CA1501");
        EXPECT_EQ(row->people->text(), "陈思远");
        // Confirm stays disabled while the warning is open and comes back when it is cancelled.
        EXPECT_FALSE(page->_next->isEnabled());
        ASSERT_TRUE(tapNamed(window.get(), "取消"));
        EXPECT_EQ(page->similarStroke, nullptr);
        EXPECT_TRUE(page->_next->isEnabled());
    }
    EXPECT_EQ(service().count("Add_Order_Data"), 0);
    // The argument is a height, not a count. Twenty trips would need 20 x 60 + 80 = 1280, so the
    // height stops at the page's 667 less 100.
    EXPECT_EQ(page->similarStrokeHeight(20 * 60 + 80)->height(), 667 - 100);
}

TEST_F(ConfirmOrderTest, aTapOnTheCoverSubmitsNothingAndDetermineSubmits)
{
    auto *page = open();
    service().queue("App", "ConKey_Right_Data", trips("北京-上海,03-01 CA1501,陈思远"));
    ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    ASSERT_NE(page->backblackView(), nullptr);
    // The point near the corner lies outside the warning, so the click reaches the cover. That
    // closes the warning just as its cancel button does.
    QTest::mouseClick(page->backblackView(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(page->similarStroke, nullptr);
    EXPECT_TRUE(page->_next->isEnabled());

    // Closing the warning ends the attempt, so the next tap on confirm asks for similar trips
    // afresh and needs its own reply.
    service().queue("App", "ConKey_Right_Data", trips("北京-上海,03-01 CA1501,陈思远"));
    ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    service().queue("App", "Add_Order_Data", submitted());
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { tapNamed(window.get(), "确定"); }));
    // Counts over both rounds: one order shows that the closed warning sent nothing.
    EXPECT_EQ(service().count("Add_Order_Data"), 1);
    EXPECT_NE(waitForTop<AP_MakeSureTheOrder>(), nullptr);
}

// The cover must tell a tap from a swipe, or a finger sliding past the warning would throw it
// away.
TEST_F(ConfirmOrderTest, aSwipeAcrossTheCoverKeepsTheWarningAndATapClosesIt)
{
    auto *page = open();
    service().queue("App", "ConKey_Right_Data", trips("北京-上海,03-01 CA1501,陈思远"));
    ASSERT_TRUE(waitForReplies("ConKey_Right_Data", [&] { tapNamed(window.get(), "确认预定"); }));
    platform::Cover *cover = page->backblackView();
    ASSERT_NE(cover, nullptr);
    // Sideways along the dim band above the warning.
    drag(cover, {{10, 40}, {120, 42}, {360, 44}}, Pointer::Touch);
    ASSERT_NE(page->similarStroke, nullptr);
    EXPECT_TRUE(page->similarStroke->isVisible());
    EXPECT_TRUE(cover->isVisible());
    EXPECT_FALSE(page->_next->isEnabled());

    // A single point is pressed and released in the same place, which makes it a tap.
    drag(cover, {{10, 40}}, Pointer::Touch);
    EXPECT_EQ(page->similarStroke, nullptr);
    EXPECT_TRUE(page->_next->isEnabled());
    EXPECT_EQ(service().count("Add_Order_Data"), 0);
}

TEST_F(ConfirmOrderTest, aHeldCheckAndThreeTapsMakeOneOrder)
{
    open();
    // The last argument holds back the answer, so the second and third taps fall while the first
    // check is still under way.
    service().queue("App", "ConKey_Right_Data", trips(""), 300);
    service().queue("App", "Add_Order_Data", submitted());
    ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] {
        for (int i = 0; i < 3; ++i)
            tapNamed(window.get(), "确认预定");
    }));
    // The first tap disables confirm before any answer arrives, so the later taps start no check
    // of their own and one order is made.
    EXPECT_EQ(service().count("ConKey_Right_Data"), 1);
    EXPECT_EQ(service().count("Add_Order_Data"), 1);
}

// Both ways of failing are covered: a refusing "Fag" in a good reply and a bad status. The button
// stays disabled afterwards, unlike after a cancelled warning.
TEST_F(ConfirmOrderTest, aFailedSubmissionKeepsConfirmDisabled)
{
    auto *page = open();
    for (const QJsonObject &reply : {submitted("0"), ret(QJsonObject{}, "0")}) {
        service().queue("App", "ConKey_Right_Data", trips(""));
        service().queue("App", "Add_Order_Data", reply);
        // Undoes the disabled state the previous round left behind, which would swallow this
        // round's tap.
        page->_next->setEnabled(true);
        ASSERT_TRUE(waitForReplies("Add_Order_Data", [&] { tapNamed(window.get(), "确认预定"); }));
        EXPECT_EQ(nextAlertTitle(), "添加失败，请稍候再试！");
        EXPECT_FALSE(page->_next->isEnabled());
        EXPECT_EQ(topPage(), page);
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
        platform::Alert::dismissAll();
    }
}

} // namespace

TEST_F(ConfirmOrderTest, theBottomBarCastsAShadowAndTheWarningsImageStandsClearOfItsTitle)
{
    auto *page = open();
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(page->backViewfooter->graphicsEffect());
    ASSERT_TRUE(shadow);
    // An alpha of 204 out of 255 is black at 80 percent.
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 204));
    EXPECT_EQ(shadow->offset(), QPointF(1, 1));

    // The warning is built alone, without page or cover, because just the layout of its title is
    // measured.
    SimilarStroke warning(QRect(0, 0, 300, 240));
    // Without an image the gap measured below would mean nothing.
    ASSERT_FALSE(warning.title->currentImage().isNull());
    // Counts the free pixels between image and title. right() is the image's last pixel, so 1 is
    // taken off the difference.
    EXPECT_EQ(warning.title->titleRect().left() - warning.title->imageRect().right() - 1, 7);
}
