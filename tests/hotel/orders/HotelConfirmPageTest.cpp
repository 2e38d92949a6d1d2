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

using namespace testing_support;

namespace {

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
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
        // The submitted page asks for the order as it opens; these tests do not look at it.
        service().setDefault("HotelApp", "Get_Order_Info", ret(QJsonObject{}));
    }

    HotelConfirmOrderController *open(const Kind &kind, const QJsonObject &reply = {}, const QString &rule = "担保规则",
                                      int G_OR_S = 1, int Is_Check = 1)
    {
        service().queue("HotelApp", kind.load, reply.isEmpty() ? ret(cachedRet()) : reply);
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
        EXPECT_TRUE(waitForReplies(kind.load, [&] { show(page); }));
        return page;
    }

    static platform::TableViewCell *cell(HotelConfirmOrderController *page, int section, int row)
    {
        page->mainTableView->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::Middle, false);
        return page->mainTableView->cellForRowAtIndexPath({section, row});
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
        EXPECT_EQ(request->params(), (QJsonObject{{"CODE", "HQ9"}}));
        EXPECT_EQ(page->title(), "确认订单");
        EXPECT_EQ(page->fillHeader->hotelName->text(), "广州花园酒店");
        EXPECT_EQ(page->fillHeader->roomType->text(), "高级大床房");
        EXPECT_EQ(page->fillHeader->breakfast->text(), "大床");
        EXPECT_EQ(page->footerPrice->price->text(), "总金额¥ 1797");
        EXPECT_EQ(ui::LoadingScope::openCount(), 0);
        EXPECT_FALSE(page->back->isVisibleTo(page->view()));
    }
}

TEST_F(HotelConfirmPageTest, theHeaderShowsCalendarDaysInTheDeviceZone)
{
    for (const char *zone : {"America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        DeviceTimeZone device(zone);
        HotelConfirmOrderController *page = open(kKinds[0]);
        EXPECT_EQ(page->fillHeader->checkTimer->text(), "12月30日(周三)");
        EXPECT_EQ(page->fillHeader->leaveTimer->text(), "1月02日(周六)");
        EXPECT_EQ(page->fillHeader->numberDay->text(), "共3晚");
    }
}

TEST_F(HotelConfirmPageTest, rowsShowTheOrderGuestsAndApprovers)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    ASSERT_EQ(page->mainTableView->numberOfSections(), 7);
    EXPECT_EQ(cell(page, 0, 0)->detailTextLabel()->text(), "2间");
    EXPECT_EQ(cell(page, 2, 0)->detailTextLabel()->text(), "13800138000");
    EXPECT_EQ(cell(page, 3, 0)->detailTextLabel()->text(), "2026-12-30 18:00");
    EXPECT_EQ(cell(page, 4, 0)->textLabel()->text(), "担保信息");
    EXPECT_EQ(cell(page, 5, 1)->textLabel()->text(), "1级审批人");
    EXPECT_EQ(cell(page, 5, 1)->detailTextLabel()->text(), "李经理");
    EXPECT_EQ(page->mainTableView->numberOfRowsInSection(1), 2);
    page->mainTableView->setContentOffset(QPointF(0, 0));
    auto *guests = page->mainTableView->headerViewForSection(1);
    ASSERT_TRUE(guests);
    EXPECT_EQ(guests->findChild<QLabel *>("guestCount")->text(), "X 2");
    auto *rules = qobject_cast<HeaderLabelText *>(page->mainTableView->headerViewForSection(0));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->header->text(), "担保规则");
    EXPECT_TRUE(rules->header->isVisibleTo(rules));
    EXPECT_EQ(page->heightForHeaderInSection(page->mainTableView, 5), 44) << "the approval header";
}

TEST_F(HotelConfirmPageTest, aFailedLoadShowsNoDataAndHidesWhatTheVariantSays)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        HotelConfirmOrderController *page = open(kind, ret(cachedRet(), "1", "缓存已过期"));
        EXPECT_TRUE(page->back->isVisibleTo(page->view()));
        EXPECT_FALSE(page->mainTableView->isVisibleTo(page->view()));
        EXPECT_FALSE(page->next->isVisibleTo(page->view()));
        EXPECT_FALSE(page->footerPrice->isVisibleTo(page->view()));
        EXPECT_EQ(page->footerView->isVisibleTo(page->view()), !kind.agreement);
        EXPECT_TRUE(alertText().isEmpty()) << "silent";
        tap(page->footerPrice);
        EXPECT_FALSE(page->priceView) << "nothing to break down";
    }
    // The ordinary page never reads "FAG".
    HotelConfirmOrderController *page = open(kKinds[0], ret(cachedRet(), "0"));
    EXPECT_FALSE(page->back->isVisibleTo(page->view()));
}

TEST_F(HotelConfirmPageTest, thePriceButtonOpensAndClosesTheBreakdown)
{
    struct Case
    {
        const Kind &kind;
        QString numberPrice, price, type;
    };
    const Case cases[] = {{kKinds[0], "¥ 299.6", "¥ 1797.5", ""}, {kKinds[1], "¥ 299", "¥ 1797", "自签酒店"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name);
        HotelConfirmOrderController *page = open(c.kind);
        EXPECT_TRUE(page->footerPrice->isSelected());
        ASSERT_TRUE(tapNamed(page->view(), "总金额"));
        ASSERT_TRUE(page->priceView);
        EXPECT_TRUE(page->priceView->isOpen());
        EXPECT_FALSE(page->footerPrice->isSelected());
        EXPECT_EQ(page->priceView->numberPrice, c.numberPrice);
        EXPECT_EQ(page->priceView->price->text(), c.price);
        EXPECT_EQ(page->priceView->type, c.type);
        EXPECT_EQ(page->priceView->day, 3);
        EXPECT_EQ(page->priceView->numberRoom, "X 2间");
        EXPECT_EQ(page->priceView->startDate, "2026-12-30");
        EXPECT_EQ(page->priceView->endDate, "2027-01-02");
        EXPECT_EQ(page->priceView->breakfast, "双早");
        EXPECT_EQ(page->priceView->mainTableView->numberOfRowsInSection(0), 3);
        EXPECT_EQ(page->priceView->geometry().bottom() + 1, page->footerView->y()) << "meets the footer";
        ASSERT_TRUE(tapNamed(page->view(), "总金额"));
        EXPECT_FALSE(page->priceView->isOpen());
        EXPECT_TRUE(page->footerPrice->isSelected());
    }
}

// The cover and leaving the page close it too, and the next tap opens it again.
TEST_F(HotelConfirmPageTest, theBreakdownClosesByItsCoverAndWhenThePageLeaves)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    ASSERT_TRUE(page->priceView && page->priceView->isOpen());
    QWidget *cover = widgetReadAs(page->view(), "关闭费用明细");
    ASSERT_TRUE(cover);
    tap(cover);
    EXPECT_FALSE(page->priceView->isOpen());
    EXPECT_TRUE(page->footerPrice->isSelected());
    ASSERT_TRUE(tapNamed(page->view(), "总金额"));
    EXPECT_TRUE(page->priceView->isOpen());

    ASSERT_TRUE(tapNamed(page->view(), "酒店详情"));
    ASSERT_TRUE(waitForTop<LocationController>());
    EXPECT_FALSE(page->priceView->isOpen());
    EXPECT_TRUE(page->footerPrice->isSelected());
}

TEST_F(HotelConfirmPageTest, creatingOpensTheSubmittedPageOnceAndNeverAgain)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        service().clear();
        HotelConfirmOrderController *page = open(kind);
        service().queue("HotelApp", kind.create, ret(QJsonObject{{"DATA", "G-1"}}), 300);
        ASSERT_TRUE(waitForReplies(kind.create, [&] {
            tapNamed(page->view(), "提交订单");
            tapNamed(page->view(), "提交订单"); // in flight: sends nothing
        }));
        EXPECT_EQ(service().count(kind.create), 1);
        const auto request = service().last(kind.create);
        EXPECT_FALSE(request->body.contains("Version"));
        EXPECT_EQ(request->params(), (QJsonObject{{"CODE", "HQ9"}}));
        auto *done = waitForTop<OrderCompletion>();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->ordNumber, "G-1");
        EXPECT_EQ(done->isSuccess, 1);
        navigation->popViewControllerAnimated(false);
        EXPECT_EQ(topPage(), page);
        EXPECT_FALSE(page->next->isEnabled());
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
    HotelConfirmOrderController *page = open(kKinds[0]);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service().queue("HotelApp", "Create_Order_Data", c.reply);
        ASSERT_TRUE(waitForReplies("Create_Order_Data", [&] { tapNamed(page->view(), "提交订单"); }));
        EXPECT_EQ(nextAlertTitle(), c.alert);
        platform::Alert::dismissAll();
        EXPECT_TRUE(page->next->isEnabled());
        EXPECT_EQ(topPage(), page);
    }
    service().queueDrop("HotelApp", "Create_Order_Data");
    ASSERT_TRUE(waitForReplies("Create_Order_Data", [&] { tapNamed(page->view(), "提交订单"); }));
    EXPECT_EQ(nextAlertTitle(), "网络异常，请稍后重试");
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
}

TEST_F(HotelConfirmPageTest, textRowsWithATextOpenReadOnly)
{
    HotelConfirmOrderController *page = open(kKinds[0]);
    const int texts = page->mainTableView->numberOfSections() - 1;
    ASSERT_TRUE(tapRow(page->mainTableView, {texts, 1})); // "差旅授权号"
    EXPECT_EQ(topPage(), page);
    ASSERT_TRUE(tapRow(page->mainTableView, {texts, 2}));
    auto *text = waitForTop<AP_TextEditingTwo>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->title(), "差旅事项");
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
    EXPECT_EQ(web->GUID, "H1");
}

} // namespace
