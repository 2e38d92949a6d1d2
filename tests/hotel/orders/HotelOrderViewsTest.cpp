/*
 * Checks the order views as a user sees them: the nightly prices, the guest page, the message page
 * and three reusable cells. Each test fills a real widget with a model, lets Qt process its events
 * where layout or reloading matters, and then reads back texts, colours and geometry. The fixture
 * comes from ScreenTest, which supplies the navigation stack used by the page tests.
 */
#include "hotel/orders/DetailedCell.h"
#include "hotel/orders/ExaminationCell.h"
#include "hotel/orders/Hotel_PassengerViewController.h"
#include "hotel/orders/MessageController.h"
#include "hotel/orders/OrderListCellTableViewCell.h"
#include "hotel/orders/PriceDay_View.h"

#include "platform/Dialler.h"
#include "platform/TableView.h"
#include "platform/TextView.h"
#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

class HotelOrderViewsTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        // Handlers set by a test capture its local variables by reference. Replacing the handler
        // here keeps a later call from writing into a list that no longer exists.
        platform::Dialler::setHandler({});
        ScreenTest::TearDown();
    }
};

// The room count is fixed at "2", which is why every row below reads "X 2间".
PriceDay_Model night(const QString &date, const QString &price, const QString &amount)
{
    PriceDay_Model n;
    n.HOPD_DATE = date;
    n.HOPD_PRICE = price;
    n.HOPD_ROOM_NUM = "2";
    n.HOPD_AMOUNT = amount;
    return n;
}

TEST_F(HotelOrderViewsTest, TheNightsShowAsTheServiceListsThem)
{
    PriceDay_View view(QRect(0, 0, 375, 667));
    view.show();
    // The nights are deliberately out of date order, so a view that sorted them would fail. Each
    // night carries the amount 478, and the total is expected to show 478 once, not the sum of the
    // three.
    view.setMainDataArray({night("2026-12-12 00:00:00", "120", "478"), night("2026-12-11 00:00:00", "119.5", "478"),
                           night("2026-12-13", "118", "478")});
    QCoreApplication::processEvents();
    ASSERT_EQ(view.mainTableView->numberOfRowsInSection(0), 3);
    const struct
    {
        int row;
        QString date, price;
    } rows[] = {{0, "2026-12-12", "¥ 120"}, {1, "2026-12-11", "¥ 119.5"}, {2, "2026-12-13", "¥ 118"}};
    // The time of day is cut from the date, while a date that came without one is shown as it is.
    // Prices keep their own decimals: "119.5" is not padded.
    for (const auto &r : rows) {
        auto *cell = view.mainTableView->cellForRowAtIndexPath({0, r.row});
        ASSERT_TRUE(cell);
        EXPECT_TRUE(widgetReadAs(cell, r.date));
        EXPECT_TRUE(widgetReadAs(cell, r.price));
        EXPECT_TRUE(widgetReadAs(cell, "X 2间"));
    }
    EXPECT_EQ(view.detailedPrice->text(), "¥ 478");
    EXPECT_TRUE(widgetReadAs(&view, "费用明细"));
    EXPECT_TRUE(widgetReadAs(&view, "前台现付"));

    // An empty list must clear what the previous one left behind, the total included.
    view.setMainDataArray({});
    QCoreApplication::processEvents();
    EXPECT_EQ(view.mainTableView->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(view.detailedPrice->text().isEmpty());
}

TEST_F(HotelOrderViewsTest, TheGuestPageShowsTheGuestAndCallsThem)
{
    QStringList dialled;
    // Collects the addresses in place of a real call, so the exact text handed to the dialler can
    // be compared.
    platform::Dialler::setHandler([&](const QString &address) { dialled << address; });
    auto *page = new Hotel_PassengerViewController;
    page->seleModel.HP_USER_NAME = "李娜";
    page->seleModel.HP_USER_ORG = "市场部";
    page->seleModel.HP_USER_PHONE = "139 0013 9000";
    page->seleModel.HP_USER_COUNTRY = "中国";
    show(page);
    EXPECT_EQ(page->title(), "入住人信息");
    EXPECT_EQ(page->passengerTabel()->numberOfRowsInSection(0), 5);
    // 成本中心 and 项目编号 are expected although the model has no value set for them: their rows stay, so
    // the table has five.
    for (const char *text : {"李娜", "市场部", "成本中心", "项目编号", "手机号", "139 0013 9000", "国籍", "中国"})
        EXPECT_TRUE(widgetReadAs(page->view(), QString::fromUtf8(text))) << text;
    tap(qobject_cast<QPushButton *>(widgetReadAs(page->view(), "拨打电话")));
    // The page shows the number with its spaces, but the dialled address has them removed.
    EXPECT_EQ(dialled, QStringList{"tel:13900139000"});
}

TEST_F(HotelOrderViewsTest, TheMessagePageShowsItsTextAndCallsBackOnLeaving)
{
    // A page underneath is needed so that the message page can be popped again.
    show(new platform::ViewController);
    auto *page = new MessageController;
    page->titleName = "差旅事项";
    page->messageStr = "赴上海参加年度客户大会";
    int left = 0;
    page->block = [&] { ++left; };
    push(page);
    EXPECT_EQ(page->title(), "差旅事项");
    EXPECT_EQ(page->message()->toPlainText(), "赴上海参加年度客户大会");
    EXPECT_TRUE(page->message()->isReadOnly());
    navigation->popViewControllerAnimated(false);
    // Exactly one call: a callback run both on popping and on destruction would count 2 if both
    // happened by now.
    EXPECT_EQ(left, 1);
}

// The same days, weekdays and nights wherever the phone is.
TEST_F(HotelOrderViewsTest, TheHeadRowReadsCalendarDates)
{
    for (const char *zone : {"Asia/Shanghai", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        // Set before the cell is built and filled, so that its dates are read under this zone, and
        // renewed on each pass of the loop.
        DeviceTimeZone device(zone);
        OrderListCellTableViewCell cell;
        Hotel_OrderModel order;
        order.HO_HOTEL_NAME = "上海浦东香格里拉";
        order.HO_ROOM_NAME = "高级大床房";
        // One date has a time and the other has none. Only 58 hours lie between them, two full
        // days and ten hours, yet the cell must show 3 nights because calendar days are counted.
        order.HO_IN_DATE = "2016-12-30 14:00:00";
        order.HO_OUT_DATE = "2017-01-02";
        cell.setOrderModel(order);
        EXPECT_EQ(cell.startDate->text(), "12月30日");
        EXPECT_EQ(cell.startWeek->text(), "(周五)");
        EXPECT_EQ(cell.endDate->text(), "01月02日");
        EXPECT_EQ(cell.endWeek->text(), "(周一)");
        EXPECT_EQ(cell.numberDay->text(), "(3晚)");
        EXPECT_EQ(cell.roomType->text(), "高级大床房");
    }
}

TEST_F(HotelOrderViewsTest, TheStateRowNotesAnOrderInProcessing)
{
    DetailedCell cell;
    Hotel_OrderModel order;
    order.HO_TOTAL_FEE = "1078.50";
    order.HO_STATES = "未确认";
    cell.setOrderModel(order);
    EXPECT_EQ(cell.describe->text(), "您的订单信息正在处理中,请耐心等待!");
    EXPECT_TRUE(cell.dingdan->styleSheet().contains("#6d6d6d"));
    EXPECT_EQ(cell.price->text(), "¥ 1078.50");
    order.HO_STATES = "已取消";
    // The same cell is filled a second time, as a table does when it reuses rows, so the note and
    // the grey of the first state must not linger.
    cell.setOrderModel(order);
    EXPECT_TRUE(cell.describe->text().isEmpty());
    EXPECT_TRUE(cell.dingdan->styleSheet().contains("#079ceb"));
    // The fit of the price depends on real geometry, so the cell gets a size and is shown before
    // it is measured. 70 is the height the detail rows give this state.
    cell.resize(375, 70);
    cell.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(textFits(cell.price));
}

TEST_F(HotelOrderViewsTest, AReusedStepRowShowsItsBadgeAgain)
{
    ExaminationCell cell;
    cell.resize(375, 44);
    cell.show();
    cell.isNO->clear();
    // Qt sends no resize event when the size is unchanged, so the height moves by one pixel to
    // force a new layout with the empty badge.
    cell.resize(375, 45);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell.isNO->isHidden());
    cell.isNO->setText("已通过");
    cell.resize(375, 44);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell.isNO->isVisible());
    // In a row of 375 by 44 the badge ends at 360, leaving 15 on the right, and its height of 24
    // leaves 10 above and below.
    EXPECT_EQ(cell.isNO->geometry(), QRect(310, 10, 50, 24));
    EXPECT_EQ(cell.date->geometry().x(), 150);
}

} // namespace
