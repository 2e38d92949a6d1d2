/*
 * Checks the order header cell: how a leg record turns into label texts, how the leg row colours
 * its band, what a tap on the rules caption does with each kind of reply, and how the airline logo
 * is loaded. Each test starts from one shown cell and, where it needs a record, builds it from
 * JSON and hands it to setModel. The labels are read straight after that call, whereas logos and
 * rules come over the network, so those tests prepare the service first and then wait. Several
 * tests give the same cell a second record, because nothing of the first may remain.
 */
#include "BookingFixture.h"

#include "flight/booking/AP_Get_OrderHeaderTableViewCell.h"
#include "flight/search/FlightListRows.h"

#include "platform/ColorView.h"
#include "platform/Images.h"
#include "platform/RichText.h"
#include "platform/ViewController.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/servseView.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// Samples the top left pixel, which is enough for the one-colour logos served here. A null pixmap
// gives an invalid colour, so a missing logo fails the comparison and no pixel of an empty image
// is read.
QColor colorOf(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(0, 0);
}

class OrderHeaderCellTest : public BookingTest
{
protected:
    AP_Get_OrderHeaderTableViewCell *cell = nullptr;

    void SetUp() override
    {
        BookingTest::SetUp();
        prefs().setString("AFewJourney", "2");
        auto *page = new platform::ViewController;
        // The page goes on screen first because its view is the parent handed to the cell.
        show(page);
        cell = new AP_Get_OrderHeaderTableViewCell(QString(), page->view());
        cell->setGeometry(0, 0, 375, 180);
        // A child added to a parent that is already visible stays hidden in Qt until it is shown
        // itself.
        cell->show();
    }

    // A complete record for a Y class leg from 北京 to 上海. A test passes just the fields it is
    // about, and the rest keep these values.
    static AP_Obj_H_SeatListModel legRecord(const QJsonObject &changes = {})
    {
        QJsonObject dict{{"起飞日期", "2027-03-01"},
                         {"CA", "MU"},
                         {"a2", "东方航空"},
                         {"KEY", "MU5101"},
                         {"p3", "北京"},
                         {"p33", "上海"},
                         {"f3", "08:00"},
                         {"f5", "10:15"},
                         {"f6", "135"},
                         {"p1", "首都机场"},
                         {"f10", "T2"},
                         {"p11", "虹桥机场"},
                         {"f11", "T1"},
                         {"价格", "1359"},
                         {"f13", "50"},
                         {"f14", "0"},
                         {"h7", "Y"},
                         {"h1", "0"},
                         {"Service_Money_Fee", "30"},
                         {"h9", "TGX-Y"}};
        // QJsonObject::insert replaces the value of a key that is present, so a change overrides
        // the default and a new key is added.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            dict.insert(it.key(), it.value());
        return AP_Obj_H_SeatListModel::initWithDict(dict);
    }
};

TEST_F(OrderHeaderCellTest, aRecordFillsEveryLabel)
{
    cell->setModel(legRecord());
    // The weekday is worked out from the date, as the record carries none; 2027-03-01 is a Monday.
    EXPECT_EQ(cell->detailYearDate->text(), "2027-03-01 周一");
    EXPECT_EQ(cell->planNameLabel->currentTitle(), "东方航空MU5101");
    EXPECT_EQ(cell->goCityLabel->text(), "北京");
    EXPECT_EQ(cell->arriveCityLabel->text(), "上海");
    EXPECT_EQ(cell->goCityDate->text(), "08:00");
    EXPECT_EQ(cell->arriveCityDate->text(), "10:15");
    EXPECT_EQ(cell->goAirport->text(), "首都机场T2");
    EXPECT_EQ(cell->toAirport->text(), "虹桥机场T1");
    // f6 holds minutes: 135 is 2 * 60 + 15.
    EXPECT_EQ(cell->timer->text(), "2小时15分");
    // The fare gets one decimal even when the record holds a whole number, while the tax below
    // stays whole.
    EXPECT_EQ(cell->farePlan->text(), "¥1359.0");
    EXPECT_EQ(cell->taxPlan->text(), "¥50");
    EXPECT_EQ(cell->tankAirport->text(), "Y舱(全价)");
    EXPECT_EQ(cell->articlePlan->text(), "机建/燃油");
    EXPECT_EQ(cell->change->text(), "退改签规则▼");
    // The fee line is matched in pieces, so markup between the caption and the amount does not
    // matter.
    EXPECT_TRUE(cell->servicePlan->text().contains("服务费 "));
    EXPECT_TRUE(cell->servicePlan->text().contains("¥ 30"));
}

TEST_F(OrderHeaderCellTest, figuresFollowTheirFields)
{
    // Pairs the changed fields with a pointer to the one label they affect, so a single loop can
    // check different labels.
    struct Case
    {
        QJsonObject fields;
        QLabel *AP_Get_OrderHeaderTableViewCell::*label;
        QString shown;
    };
    // The tax is the sum of f13 and f14, 50 + 70 = 120. For h1 an empty value, 0 and 100, with or
    // without a decimal, read as full fare, and other values such as 7.5 or 85 are printed
    // unscaled before 折. A date with slashes appears as it came, with no weekday.
    const QList<Case> cases{
        {{{"f6", "45"}}, &AP_Get_OrderHeaderTableViewCell::timer, "0小时45分"},
        {{{"f13", "50"}, {"f14", "70"}}, &AP_Get_OrderHeaderTableViewCell::taxPlan, "¥120"},
        {{{"h1", "7.5"}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(7.5折)"},
        {{{"h1", ""}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(全价)"},
        {{{"h1", "0"}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(全价)"},
        {{{"h1", "100"}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(全价)"},
        {{{"h1", "100.0"}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(全价)"},
        {{{"h1", "85"}}, &AP_Get_OrderHeaderTableViewCell::tankAirport, "Y舱(85折)"},
        {{{"起飞日期", "2027/03/01"}}, &AP_Get_OrderHeaderTableViewCell::detailYearDate, "2027/03/01"},
    };
    for (const Case &c : cases) {
        cell->setModel(legRecord(c.fields));
        EXPECT_EQ((cell->*c.label)->text(), c.shown) << c.shown.toStdString();
    }
    // A fee below one shows as zero, so 0.5 gives the same text as an empty or zero fee.
    for (const QString fee : {"0", "", "0.5"})
        EXPECT_EQ(AP_Get_OrderHeaderTableViewCell::serviceFeeAmount(fee), "¥ 0") << fee.toStdString();
    EXPECT_EQ(AP_Get_OrderHeaderTableViewCell::serviceFeeAmount("30"), "¥ 30");
}

TEST_F(OrderHeaderCellTest, theReturnRowIsMarkedOnAnOrangeBand)
{
    // Row 1 comes first, so going back to row 0 proves that the text and band colour are set again
    // and not just left at their defaults.
    cell->setLegRow(1);
    EXPECT_EQ(cell->detailPLabel->text(), "返");
    EXPECT_TRUE(cell->detailPLabel->styleSheet().contains("#fd8231"));
    EXPECT_EQ(cell->headerView->color(), QColor("#ffdcc5"));
    cell->setLegRow(0);
    EXPECT_EQ(cell->detailPLabel->text(), "去");
    EXPECT_EQ(cell->headerView->color(), QColor("#d7edfb"));
}

TEST_F(OrderHeaderCellTest, rulesOpenWhenTheErrorIsEmptyWhateverTheFlag)
{
    // The reply differs in its flag alone. Both rounds must open the rules, so the flag cannot be
    // what decides.
    for (const QString fag : {"1", "0"}) {
        cell->setModel(legRecord());
        cell->setDataSource("TGX-Y");
        // Queued before the tap, since the tap sends the request at once.
        service().queue("App", "Get_TGX_Data",
                        ret(QJsonObject{{"TGX_Data", QJsonObject{{"t0", "退"}, {"t1", "改"}, {"t2", "签"}}}}, fag));
        ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cell, "退改签规则▼"); }));
        EXPECT_EQ(service().last("Get_TGX_Data")->params(),
                  (QJsonObject{{"CODE", "S-9"}, {"H9", "TGX-Y"}, {"NO", "2"}}));
        // This request leaves out the Version field altogether, so its absence from the body is
        // part of the contract.
        EXPECT_FALSE(service().last("Get_TGX_Data")->body.contains("Version"));
        auto *rules = window->findChild<servseView *>();
        ASSERT_NE(rules, nullptr) << fag.toStdString();
        // t0, t1 and t2 land under the refund, change and endorsement headings in that order.
        EXPECT_EQ(rules->dataSource(), "\n退票规定:\n退\n\n更改规定:\n改\n\n签转条件:\n签");
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
        ASSERT_TRUE(tapNamed(window.get(), "关闭"));
        // The old sheet must be gone before the next round, or findChild would find it and the
        // check would pass without a new one.
        waitUntil([&] { return window->findChild<servseView *>() == nullptr; });
    }
}

TEST_F(OrderHeaderCellTest, anErrorOrNoReplyOnlyHidesTheOverlay)
{
    cell->setDataSource("TGX-Y");
    // The reply has the successful flag and even rule data, but its error text alone keeps the
    // sheet closed.
    service().queue("App", "Get_TGX_Data", ret(QJsonObject{{"TGX_Data", QJsonObject{{"t0", "退"}}}}, "1", "无规则"));
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cell, "退改签规则▼"); }));
    EXPECT_EQ(window->findChild<servseView *>(), nullptr);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());

    // The connection is dropped here, so no reply arrives to end the loading; the overlay must
    // still go away.
    service().queueDrop("App", "Get_TGX_Data");
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(cell, "退改签规则▼"); }));
    EXPECT_EQ(window->findChild<servseView *>(), nullptr);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(OrderHeaderCellTest, theLogoComesFromTheServiceByEncodedAirlineCode)
{
    // The code becomes part of a path, so a space in it has to be escaped as %20.
    EXPECT_EQ(FlightListRows::logoUrl("M U").path(QUrl::FullyEncoded), "/Images/Img/Air/M%20U.png");
    service().serveFile("/Images/Img/Air/MU.png", pngBytes(Qt::green), "image/png");
    cell->setModel(legRecord());
    EXPECT_EQ(cell->planNameLabel->currentTitle(), "东方航空MU5101"); // the labels do not wait for it
    // The logo is fetched after setModel returns, so the test polls for it.
    ASSERT_TRUE(waitUntil([&] { return !cell->planNameLabel->currentImage().isNull(); }));
    EXPECT_EQ(colorOf(cell->planNameLabel->currentImage()), QColor(Qt::green));
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/MU.png"), 1);

    // A second leg of the same airline takes it from the cache at once.
    cell->setModel(legRecord({{"KEY", "MU5102"}}));
    // There is no wait before this check: the image has to be in place when setModel returns, and
    // the request count below stays at one.
    EXPECT_EQ(colorOf(cell->planNameLabel->currentImage()), QColor(Qt::green));
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/MU.png"), 1);
}

TEST_F(OrderHeaderCellTest, aReusedCellNeverShowsTheEarlierAirlinesLogo)
{
    service().serveFile("/Images/Img/Air/HU.png", pngBytes(Qt::red), "image/png");
    service().serveFile("/Images/Img/Air/3U.png", pngBytes(Qt::blue), "image/png");
    cell->setModel(legRecord({{"CA", "HU"}}));
    ASSERT_TRUE(waitUntil([&] { return !cell->planNameLabel->currentImage().isNull(); }));
    EXPECT_EQ(colorOf(cell->planNameLabel->currentImage()), QColor(Qt::red));

    // An airline without a logo: no image at once, and none when its download fails.
    cell->setModel(legRecord({{"CA", "ZH"}}));
    // Read before any event runs, so the red HU logo must have been cleared by setModel itself and
    // not by the failed download.
    EXPECT_TRUE(cell->planNameLabel->currentImage().isNull());
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_TRUE(cell->planNameLabel->currentImage().isNull());

    // A logo arriving after the row moved on to another airline is dropped.
    cell->setModel(legRecord({{"CA", "3U"}}));
    // The second record follows with no event loop between, so the 3U download is still open when
    // the row changes airline.
    cell->setModel(legRecord({{"CA", "ZH"}}));
    ASSERT_TRUE(waitForIdleNetwork());
    // Proves that the 3U logo was really requested; without this the empty image below could mean
    // that nothing was loaded.
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/3U.png"), 1);
    EXPECT_TRUE(cell->planNameLabel->currentImage().isNull());
}

} // namespace
