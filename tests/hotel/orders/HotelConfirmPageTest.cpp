/*
 * Drives the confirmation page the way a user does, against replies queued in a fake service. The
 * fixture's open() queues the load reply, builds the ordinary or the agreement controller, fills
 * in its inputs and shows it, and the page then sends its load request by itself. Tests find the
 * parts by the text they read as, tap them, and check the requests sent, the alerts, the breakdown
 * panel and the page that ends up on top. A reply has to be queued before the action that asks for
 * it.
 */
#include "hotel/booking/DetailsOfChargesView.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/HeaderLabelText.h"
#include "hotel/booking/LocationController.h"
#include "hotel/booking/footPriceBtn.h"
#include "hotel/orders/Get_ConfirmOrder.h"
#include "hotel/orders/HotelConfirmOrderController.h"
#include "hotel/orders/OrderCompletion.h"
#include "hotel/search/failImage.h"

#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"

#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// The stay runs over three nights, matching the three entries that open() puts in each price list.
// The total of 1797.5 has a fraction on purpose: the footer and the agreement breakdown cut it,
// the ordinary breakdown keeps it.
QJsonObject cachedRet()
{
    return {{"Hotel_Order",
             QJsonObject{{"HO_HOTEL_NAME", "广州花园酒店"},
                         {"HO_IN_DATE", "2026-12-30 00:00:00"},
                         {"HO_OUT_DATE", "2027-01-02 00:00:00"},
                         {"HO_ROOM_NAME", "高级大床房"},
                         {"HO_CHUANG_NAME", "大床"},
                         {"HO_ROOM_COUNT", "2"},
                         {"HO_OUT_DATETIME", "2026-12-30 18:00"},
                         {"HO_CARD_NAME", "王芳"},
                         {"HO_CONTENT", "客户拜访"},
                         {"HO_TRAVELNO", "63103"},
                         {"HO_TOTAL_FEE", "1797.5"},
                         {"HO_ONE_SUMFEE", "299.56"},
                         {"HO_ZC", "双早"}}},
            {"Hotel_PassengerList",
             QJsonArray{QJsonObject{{"HP_USER_NAME", "王芳"}, {"HP_USER_ORG", "市场部"}},
                        QJsonObject{{"HP_USER_NAME", "李雷"}, {"HP_USER_ORG", "研发部"}}}},
            {"Sys_Order_Check_Ex", QJsonArray{QJsonObject{{"CHECKEX_INDEX", "1"}, {"CHECKEX_USER_NAME", "李经理"}}}},
            {"Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "华南区"}, {"CHECK_CONTENT", "请尽快审批"}}}};
}

// One variant of the page with the service functions it calls. Tests queue replies and look up
// requests under these two names.
struct Kind
{
    const char *name;
    bool agreement;
    QString load;
    QString create;
};

const Kind kKinds[] = {
    {"ordinary", false, "Get_Cache_Data", "Create_Order_Data"},
    {"agreement", true, "Get_Cache_Data_Sign", "Create_Order_Data_Sign"},
};

class HotelConfirmPageTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        // Stored before a page opens, because this is the value that the load and the creation
        // both send as CODE.
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
        // The submitted page asks for the order as it opens; these tests do not look at it.
        service().setDefault("HotelApp", "Get_Order_Info", ret(QJsonObject{}));
    }

    // The defaults give a page with all seven sections. An empty reply object means the standard
    // cached order, so an empty answer cannot be tested through this argument; wrap it with ret()
    // instead.
    HotelConfirmOrderController *open(const Kind &kind, const QJsonObject &reply = {}, const QString &rule = "担保规则",
                                      int G_OR_S = 1, int Is_Check = 1)
    {
        service().queue("HotelApp", kind.load, reply.isEmpty() ? ret(cachedRet()) : reply);
        // The agreement page is handled through the ordinary controller's type, so the helpers
        // below serve both.
        HotelConfirmOrderController *page = kind.agreement ? new Get_ConfirmOrder : new HotelConfirmOrderController;
        page->X = "113.3";
        page->Y = "23.1";
        page->NAME = "广州花园酒店";
        page->GUID = "H1";
        page->tel = "13800138000";
        page->G_OR_S = G_OR_S;
        page->Is_Check = Is_Check;
        page->isVerificationDB = rule;
        page->dayPriceDataArr =
            QJsonArray{QJsonObject{{"RatePlan_Price", "299.5"}}, QJsonObject{{"RatePlan_Price", "299.5"}},
                       QJsonObject{{"RatePlan_Price", "299.5"}}};
        DaysListModel night;
        night.HR_DATE = "2026-12-30 00:00:00";
        night.HR_AMOUNT = "260";
        page->daysListArray = {night, night, night};
        // The page is shown inside the callback, so the wait covers a request sent while it opens.
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(waitForReplies(kind.load, [&] { show(page); }));
        return page;
    }

    // The page's parts as a user finds them: by what they read as, or by kind.
    static platform::TableView *table(HotelConfirmOrderController *page)
    {
        return partReadAs<platform::TableView>(page->view(), "确认订单表");
    }
    static FillHeaderView *header(HotelConfirmOrderController *page)
    {
        return page->view()->findChild<FillHeaderView *>();
    }
    static footPriceBtn *total(HotelConfirmOrderController *page)
    {
        return partReadAs<footPriceBtn>(page->view(), "总金额");
    }
    static QPushButton *submit(HotelConfirmOrderController *page)
    {
        return partReadAs<QPushButton>(page->view(), "提交订单");
    }
    // Found through the total button, so that button has to exist even when it is hidden.
    static QWidget *footer(HotelConfirmOrderController *page) { return total(page)->parentWidget(); }
    // Null until the breakdown has been opened for the first time, which is how a test tells that
    // nothing was built.
    static DetailsOfChargesView *breakdown(HotelConfirmOrderController *page)
    {
        return page->view()->findChild<DetailsOfChargesView *>();
    }
    static failImage *noData(HotelConfirmOrderController *page) { return page->view()->findChild<failImage *>(); }

    // Brings the row into view before asking for its cell, so tests can name rows far down. The
    // table stays scrolled afterwards, and a test that then looks at the top has to scroll back.
    static platform::TableViewCell *cell(HotelConfirmOrderController *page, int section, int row)
    {
        table(page)->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::Middle, false);
        return table(page)->cellForRowAtIndexPath({section, row});
    }
};

TEST_F(HotelConfirmPageTest, loadsTheCachedOrderUnderTheSearchCode)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        service().clear();
        HotelConfirmOrderController *page = open(kind);
        const auto request = service().last(kind.load);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, "HotelApp");
        EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
        // The whole object is compared, so an extra parameter would fail as well as a missing one.
        EXPECT_EQ(request->params(), (QJsonObject{{"CODE", "HQ9"}}));
        EXPECT_EQ(page->title(), "确认订单");
        EXPECT_EQ(header(page)->hotelName->text(), "广州花园酒店");
        EXPECT_EQ(header(page)->roomType->text(), "高级大床房");
        // This label carries the bed text from HO_CHUANG_NAME. The text in HO_ZC appears in the
        // breakdown instead.
        EXPECT_EQ(header(page)->breakfast->text(), "大床");
        EXPECT_EQ(total(page)->price->text(), "总金额¥ 1797");
        EXPECT_EQ(ui::LoadingScope::openCount(), 0);
        EXPECT_FALSE(noData(page)->isVisibleTo(page->view()));
    }
}

TEST_F(HotelConfirmPageTest, theHeaderShowsCalendarDaysInTheDeviceZone)
{
    // One zone lies on each side of UTC. Were the stored midnight taken as UTC, New York would
    // show 29 December. The zone is set before the page opens, so its texts are made under it.
    for (const char *zone : {"America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        DeviceTimeZone device(zone);
        HotelConfirmOrderController *page = open(kKinds[0]);
        EXPECT_EQ(header(page)->checkTimer->text(), "12月30日(周三)");
        EXPECT_EQ(header(page)->leaveTimer->text(), "1月02日(周六)");
        EXPECT_EQ(header(page)->numberDay->text(), "共3晚");
    }
}

TEST_F(HotelConfirmPageTest, rowsShowTheOrderGuestsAndApprovers)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    // Asserted because the section numbers below hold only when guarantee and approval are both
    // present.
    ASSERT_EQ(table(page)->numberOfSections(), 7);
    EXPECT_EQ(cell(page, 0, 0)->detailTextLabel()->text(), "2间");
    EXPECT_EQ(cell(page, 2, 0)->detailTextLabel()->text(), "13800138000");
    EXPECT_EQ(cell(page, 3, 0)->detailTextLabel()->text(), "2026-12-30 18:00");
    EXPECT_EQ(cell(page, 4, 0)->textLabel()->text(), "担保信息");
    EXPECT_EQ(cell(page, 5, 1)->textLabel()->text(), "1级审批人");
    EXPECT_EQ(cell(page, 5, 1)->detailTextLabel()->text(), "李经理");
    EXPECT_EQ(table(page)->numberOfRowsInSection(1), 2);
    // The cells above were reached by scrolling down; the headers of the first sections are looked
    // up from the top again.
    table(page)->setContentOffset(QPointF(0, 0));
    auto *guests = table(page)->headerViewForSection(1);
    ASSERT_TRUE(guests);
    EXPECT_EQ(guests->findChild<QLabel *>("guestCount")->text(), "X 2");
    auto *rules = qobject_cast<HeaderLabelText *>(table(page)->headerViewForSection(0));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->header->text(), "担保规则");
    EXPECT_TRUE(rules->header->isVisibleTo(rules));
    EXPECT_EQ(page->heightForHeaderInSection(table(page), 5), 44) << "the approval header";
}

TEST_F(HotelConfirmPageTest, aFailedLoadShowsNoDataAndHidesWhatTheVariantSays)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The reply still holds a complete order and FAG "1", so it is the Error alone that fails
        // the load.
        HotelConfirmOrderController *page = open(kind, ret(cachedRet(), "1", "缓存已过期"));
        EXPECT_TRUE(noData(page)->isVisibleTo(page->view()));
        EXPECT_FALSE(table(page)->isVisibleTo(page->view()));
        EXPECT_FALSE(submit(page)->isVisibleTo(page->view()));
        EXPECT_FALSE(total(page)->isVisibleTo(page->view()));
        // The agreement page hides the whole footer. The ordinary page keeps the footer and hides
        // the total and the submit button in it.
        EXPECT_EQ(footer(page)->isVisibleTo(page->view()), !kind.agreement);
        EXPECT_TRUE(alertText().isEmpty()) << "silent";
        touch(total(page)); // where the total was
        // Null, not merely closed: the touch did not even create the panel.
        EXPECT_FALSE(breakdown(page)) << "nothing to break down";
    }
    // The ordinary page never reads "FAG".
    HotelConfirmOrderController *page = open(kKinds[0], ret(cachedRet(), "0"));
    EXPECT_FALSE(noData(page)->isVisibleTo(page->view()));
}

TEST_F(HotelConfirmPageTest, thePriceButtonOpensAndClosesTheBreakdown)
{
    struct Case
    {
        const Kind &kind;
        QString numberPrice, price, type;
    };
    // The amounts come from HO_ONE_SUMFEE 299.56 and HO_TOTAL_FEE 1797.5. The ordinary page rounds
    // the first to 299.6 and keeps the second as it is, while the agreement page cuts them to 299
    // and 1797. Only the agreement page names a hotel type.
    const Case cases[] = {{kKinds[0], "¥ 299.6", "¥ 1797.5", ""}, {kKinds[1], "¥ 299", "¥ 1797", "自签酒店"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name);
        HotelConfirmOrderController *page = open(c.kind);
        // The button is selected while the breakdown is closed and unselected while it is open, so
        // the two flags have to change together.
        EXPECT_TRUE(total(page)->isSelected());
        ASSERT_TRUE(tapNamed(page->view(), "总金额"));
        ASSERT_TRUE(breakdown(page));
        EXPECT_TRUE(breakdown(page)->isOpen());
        EXPECT_FALSE(total(page)->isSelected());
        EXPECT_EQ(breakdown(page)->numberPrice, c.numberPrice);
        EXPECT_EQ(breakdown(page)->price->text(), c.price);
        EXPECT_EQ(breakdown(page)->type, c.type);
        EXPECT_EQ(breakdown(page)->day, 3);
        EXPECT_EQ(breakdown(page)->numberRoom, "X 2间");
        EXPECT_EQ(breakdown(page)->startDate, "2026-12-30");
        EXPECT_EQ(breakdown(page)->endDate, "2027-01-02");
        EXPECT_EQ(breakdown(page)->breakfast, "双早");
        EXPECT_EQ(breakdown(page)->mainTableView->numberOfRowsInSection(0), 3);
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the panel. That has to be the footer's top, with neither gap nor overlap.
        EXPECT_EQ(breakdown(page)->geometry().bottom() + 1, footer(page)->y()) << "meets the footer";
        ASSERT_TRUE(tapNamed(page->view(), "总金额"));
        EXPECT_FALSE(breakdown(page)->isOpen());
        EXPECT_TRUE(total(page)->isSelected());
    }
}

// The cover and leaving the page close it too, and the next tap opens it again.
TEST_F(HotelConfirmPageTest, theBreakdownClosesByItsCoverAndWhenThePageLeaves)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    ASSERT_TRUE(breakdown(page) && breakdown(page)->isOpen());
    QWidget *cover = widgetReadAs(page->view(), "关闭费用明细");
    ASSERT_TRUE(cover);
    tap(cover);
    // Closing by the cover has to set the button back too. The next tap on the total then opens
    // the panel instead of closing it a second time.
    EXPECT_FALSE(breakdown(page)->isOpen());
    EXPECT_TRUE(total(page)->isSelected());
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    EXPECT_TRUE(breakdown(page)->isOpen());

    // Opening another page closes the breakdown, so it is not still open when the user comes back.
    ASSERT_TRUE(tapNamed(page->view(), "酒店详情"));
    ASSERT_TRUE(waitForTop<LocationController>());
    EXPECT_FALSE(breakdown(page)->isOpen());
    EXPECT_TRUE(total(page)->isSelected());
}

TEST_F(HotelConfirmPageTest, creatingOpensTheSubmittedPageOnceAndNeverAgain)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        service().clear();
        HotelConfirmOrderController *page = open(kind);
        // The delay keeps the first request unanswered while the second tap arrives.
        service().queue("HotelApp", kind.create, ret(QJsonObject{{"DATA", "G-1"}}), 300);
        ASSERT_TRUE(waitForReplies(kind.create, [&] {
            tapNamed(page->view(), "提交订单");
            tapNamed(page->view(), "提交订单"); // in flight: sends nothing
        }));
        EXPECT_EQ(service().count(kind.create), 1);
        const auto request = service().last(kind.create);
        // Unlike the load request, the creation sends no Version.
        EXPECT_FALSE(request->body.contains("Version"));
        EXPECT_EQ(request->params(), (QJsonObject{{"CODE", "HQ9"}}));
        auto *done = waitForTop<OrderCompletion>();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->ordNumber, "G-1");
        EXPECT_EQ(done->isSuccess, 1);
        navigation->popViewControllerAnimated(false);
        EXPECT_EQ(topPage(), page);
        // After a success the button stays disabled even when the user returns to this page, which
        // keeps the same cached order from being created twice. A failure enables it again, as the
        // next test shows.
        EXPECT_FALSE(submit(page)->isEnabled());
        tapNamed(page->view(), "提交订单");
        EXPECT_EQ(service().count(kind.create), 1);
    }
}

TEST_F(HotelConfirmPageTest, aFailedCreationSaysWhyAndLetsTheUserTryAgain)
{
    struct Case
    {
        const char *name;
        QJsonObject reply;
        QString alert;
    };
    const Case cases[] = {
        {"FAG 0 with DATA", ret(QJsonObject{{"DATA", "房间已满"}}, "0"), "房间已满"},
        {"FAG 0, nothing said", ret(QJsonObject{{"DATA", ""}}, "0"), "添加订单失败，请稍后重试！"},
        {"FAG 2", ret(QJsonObject{{"DATA", ""}}, "2", "供应商处理中"), "供应商处理中"},
    };
    // One page goes through all the failures, so each round also proves that the previous one left
    // the button usable.
    HotelConfirmOrderController *page = open(kKinds[0]);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service().queue("HotelApp", "Create_Order_Data", c.reply);
        ASSERT_TRUE(waitForReplies("Create_Order_Data", [&] { tapNamed(page->view(), "提交订单"); }));
        EXPECT_EQ(nextAlertTitle(), c.alert);
        // Clears this round's alert, so the next round reads its own.
        platform::Alert::dismissAll();
        EXPECT_TRUE(submit(page)->isEnabled());
        EXPECT_EQ(topPage(), page);
    }
    // A dropped request has no reply to quote, so the network text appears. The loading indicator
    // has to go away on this path too.
    service().queueDrop("HotelApp", "Create_Order_Data");
    ASSERT_TRUE(waitForReplies("Create_Order_Data", [&] { tapNamed(page->view(), "提交订单"); }));
    EXPECT_EQ(nextAlertTitle(), "网络异常，请稍后重试");
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
}

TEST_F(HotelConfirmPageTest, textRowsWithATextOpenReadOnly)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    // The texts are the last section, whichever optional sections come before it.
    const int texts = table(page)->numberOfSections() - 1;
    ASSERT_TRUE(tapRow(table(page), {texts, 1})); // "差旅授权号"
    // This row has a number to show, yet tapping it opens nothing.
    EXPECT_EQ(topPage(), page);
    ASSERT_TRUE(tapRow(table(page), {texts, 2}));
    auto *text = waitForTop<AP_TextEditingTwo>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->title(), "差旅事项");
    // contentText is the placeholder and theTextContent the order's own matter, so the two must
    // not be swapped.
    EXPECT_EQ(text->contentText(), "请输入事项");
    EXPECT_EQ(text->theTextContent(), "客户拜访");
    EXPECT_FALSE(text->isEdg());
}

TEST_F(HotelConfirmPageTest, theHeaderOpensTheHotelsDetailPage)
{
    HotelConfirmOrderController *page = open(kKinds[1]);
    ASSERT_TRUE(tapNamed(page->view(), "酒店详情"));
    auto *web = waitForTop<LocationController>();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->type, "详情");
    // This is the GUID set on the page in open(); the cached order carries none.
    EXPECT_EQ(web->GUID, "H1");
}

} // namespace
