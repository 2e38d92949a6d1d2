/*
 * Checks flight rows, cabin rows, the stop-over box and the filter panel as widgets, without the
 * list page that uses them. Row tests build a record from a stock flight with some keys changed,
 * set it on a cell, then read its labels or tap a part. Panel tests put the panel in a plain host
 * widget, tap its rows by name and compare the selection lists with the ticks. Choices come back
 * through callbacks or the notification centre, so those are hooked up before the tap.
 */
#include "FlightFixture.h"

#include "flight/search/AP_SearchTableViewCell.h"
#include "flight/search/AP_ShippingSpaceNewCell.h"
#include "flight/search/FlightListRows.h"
#include "flight/search/Flight_StopView.h"
#include "pickers/AP_MZSiftTableView.h"
#include "pickers/AP_MZSiftTableViewCell.h"

#include "platform/ImageView.h"
#include "platform/NotificationCenter.h"
#include "platform/Settings.h"
#include "platform/TableView.h"
#include "ui/Button.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// Starts from the stock flight CA1501 and lays the given keys over it; insert replaces a value
// whose key is already there. The keys are those of the JSON, such as 价格, so a change passes
// through the same mapping as a service reply.
AP_SearchControllerModel record(const QJsonObject &changes)
{
    QJsonObject element = FlightTest::flight("CA1501");
    for (auto it = changes.begin(); it != changes.end(); ++it)
        element.insert(it.key(), it.value());
    return AP_SearchControllerModel::initWithDict(element);
}

} // namespace

struct RowCase
{
    const char *key;
    const char *value;
    FlightRowTexts expected;
};

TEST(FlightRowTexts, readTheRecordsRules)
{
    const auto t = FlightListRows::textsOf(record({}));
    EXPECT_EQ(t.startAirport, "首都T3");
    EXPECT_EQ(t.endAirport, "虹桥T2");
    EXPECT_EQ(t.duration, "2小时15分");
    EXPECT_EQ(t.price, "¥980.0");
    EXPECT_EQ(t.discount, "全价");
    EXPECT_EQ(t.seats, "");
    EXPECT_EQ(t.line, "国航CA1501  Y舱 | 机型330 | 有餐食");
    EXPECT_FALSE(t.stops);

    // A discount of 8.5 gets 折 appended, while 100.0 is no discount and reads 全价.
    EXPECT_EQ(FlightListRows::textsOf(record({{"h1", "8.5"}})).discount, "8.5折");
    EXPECT_EQ(FlightListRows::textsOf(record({{"h1", "100.0"}})).discount, "全价");
    EXPECT_EQ(FlightListRows::textsOf(record({{"h6", "3"}})).seats, "(3张)");
    // f6 counts minutes and is split by sixty. Neither part is dropped when it is zero: 60 gives
    // 1小时0分 and 45 gives 0小时45分.
    EXPECT_EQ(FlightListRows::textsOf(record({{"f6", "60"}})).duration, "1小时0分");
    EXPECT_EQ(FlightListRows::textsOf(record({{"f6", "45"}})).duration, "0小时45分");
    EXPECT_EQ(FlightListRows::textsOf(record({{"价格", "1130"}})).price, "¥1130.0");
    EXPECT_TRUE(FlightListRows::textsOf(record({{"f12", "0"}})).line.endsWith("无餐食"));
    EXPECT_TRUE(FlightListRows::textsOf(record({{"f9", "1"}})).stops);
    // A record with nothing filled in must still give texts: missing minutes count as zero and a
    // missing meal mark reads as 无餐食.
    const auto bare = FlightListRows::textsOf(AP_SearchControllerModel{});
    EXPECT_EQ(bare.duration, "0小时0分");
    EXPECT_TRUE(bare.line.endsWith("无餐食"));
    EXPECT_FALSE(bare.stops);
}

TEST(FlightRowTexts, logoAddressEncodesTheCode)
{
    // The service address is a global setting; without the reset at the end, later tests would
    // build their addresses on this one.
    platform::Settings::set("service", "http://127.0.0.1:1/");
    EXPECT_EQ(FlightListRows::logoUrl("MU").toString(), "http://127.0.0.1:1/Images/Img/Air/MU.png");
    // The airline code is encoded as a single path segment: / becomes %2F and ? becomes %3F, so
    // the whole code stays part of the file name instead of opening a folder or a query.
    EXPECT_EQ(FlightListRows::logoUrl("../x?y").toString(QUrl::FullyEncoded),
              "http://127.0.0.1:1/Images/Img/Air/..%2Fx%3Fy.png");
    platform::Settings::reset();
}

TEST(FlightRows, outOfRangeSectionsGiveNothing)
{
    FlightListRows rows;
    // With one record, section 0 is the sole valid one. Beyond either end the answer is a null
    // pointer, so callers have to test it before use.
    rows.replace({record({})});
    EXPECT_NE(rows.record(0), nullptr);
    EXPECT_EQ(rows.record(1), nullptr);
    EXPECT_EQ(rows.record(-1), nullptr);
}

class FlightCellTest : public FlightTest
{};

TEST_F(FlightCellTest, stopMarkCallsBackWithFlightNumberAndDate)
{
    AP_SearchTableViewCell cell;
    QString number, date;
    cell.searchBlock = [&](const QString &n, const QString &d) { number = n, date = d; };
    cell.setModel(record({{"f9", "1"}}));
    // Set after the model and still handed over, so the row reads the date when its mark is
    // tapped, not when the flight is set.
    cell.date = "2027-03-01";
    EXPECT_FALSE(cell.journeyTime->isHidden());
    tap(partReadAs<ui::Button>(&cell, "经停"));
    EXPECT_EQ(number, "CA1501");
    EXPECT_EQ(date, "2027-03-01");
    // The same cell gets a flight without stops, so a mark shown for the earlier flight has to be
    // hidden again.
    cell.setModel(record({{"f9", "0"}}));
    EXPECT_TRUE(cell.journeyTime->isHidden());
}

TEST_F(FlightCellTest, aReusedRowDropsTheLateLogoOfItsEarlierFlight)
{
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // Both logos are the same red square, so the picture cannot tell which one arrived; the test
    // compares imgUrl for that.
    service().serveFile("/Images/Img/Air/CA.png", png, "image/png");
    service().serveFile("/Images/Img/Air/MU.png", png, "image/png");

    AP_SearchTableViewCell cell;
    cell.setModel(record({{"CA", "CA"}}));
    // Reuse comes while the CA logo may still be loading, and the old picture has to be gone at
    // once.
    cell.prepareForReuse();
    EXPECT_TRUE(cell.airlinesImage->image().isNull());
    cell.setModel(record({{"CA", "MU"}}));
    ASSERT_TRUE(waitUntil([&] { return !cell.airlinesImage->image().isNull(); }));
    // Letting the network go idle gives a late CA reply its chance to land before the address is
    // checked.
    waitForIdleNetwork();
    EXPECT_EQ(cell.imgUrl(), FlightListRows::logoUrl("MU"));

    // A second row of the same airline takes the logo from memory at once.
    AP_SearchTableViewCell other;
    other.setModel(record({{"CA", "MU"}}));
    EXPECT_FALSE(other.airlinesImage->image().isNull());
    EXPECT_EQ(service().fileRequests("/Images/Img/Air/MU.png"), 1);
}

TEST_F(FlightCellTest, cabinRowShowsItsFareAndMarks)
{
    AP_ShippingSpaceNewCell cell;
    cell.resize(365, 63);
    cell.setModel(record({{"h6", "3"}, {"节省", "20"}, {"d_ENCOURAGE_FEE", "10"}, {"h7", "Y1"}}));
    EXPECT_EQ(cell.reservation->text(), "¥980.0");
    EXPECT_EQ(cell.remaining->text(), "(3张)");
    // The cabin shown and the cabin handed on differ: the label takes Y1 from h7, while
    // choice().SEAT stays Y.
    EXPECT_EQ(cell.number->text(), "Y1舱");
    EXPECT_FALSE(cell.jiang->isHidden());
    EXPECT_FALSE(cell.sheng->isHidden());
    EXPECT_LT(cell.jiang->y(), cell.sheng->y());
    EXPECT_EQ(cell.choice().SEAT, "Y");

    // Setting a plain flight on the same cell must clear the seat text and hide both marks, or
    // they would carry over from the flight before.
    cell.setModel(record({}));
    EXPECT_EQ(cell.remaining->text(), "");
    EXPECT_TRUE(cell.jiang->isHidden());
    EXPECT_TRUE(cell.sheng->isHidden());
}

TEST_F(FlightCellTest, bookButtonPostsForTheOutboundLegAndCallsBackForTheReturnLeg)
{
    AP_ShippingSpaceNewCell cell;
    cell.setModel(record({}));
    int posted = 0;
    QVariantMap info;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(&owner, "AP_FillInTheOrderTableViewController",
                                                              [&](const platform::Notification &n) {
                                                                  ++posted;
                                                                  info = n.userInfo;
                                                              });
    // returnJourney decides where a choice goes: "1" posts it as a notification, "2" hands it to
    // new_block. The value travels on as NO in both cases, and posted staying at 1 after the
    // second tap shows that the return leg posts nothing.
    cell.returnJourney = "1";
    tap(partReadAs<QPushButton>(&cell, "¥980.0"));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(info.value("NO").toString(), "1");
    EXPECT_EQ(info.value("SEAT").toString(), "Y");
    EXPECT_EQ(info.value("H9").toString(), "R-CA1501");

    std::optional<CabinChoice> handed;
    cell.returnJourney = "2";
    cell.new_block = [&](const CabinChoice &choice) { handed = choice; };
    tap(partReadAs<QPushButton>(&cell, "¥980.0"));
    EXPECT_EQ(posted, 1);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->NO, "2");
    EXPECT_EQ(handed->price_POP.KEY, "CA1501");
}

TEST_F(FlightCellTest, stopOverLinesBeyondTheBoxScroll)
{
    // The text is split at commas and each & turns into a full-width colon. The trailing comma
    // leaves an empty last entry, so six stops give seven lines.
    auto *stops = Flight_StopView::showLines(Flight_StopView::linesOf("a&1,b&2,c&3,d&4,e&5,f&6,"));
    ASSERT_EQ(stops->mainArray.size(), 7);
    EXPECT_EQ(stops->mainArray.first(), "a：1");
    EXPECT_EQ(stops->mainArray.last(), "");
    runQueued();
    EXPECT_TRUE(stops->tableView->isScrollEnabled());
    EXPECT_GT(stops->tableView->contentSize().height(), stops->tableView->viewport()->height());
    // The content is taller than its box, so the last line must be reachable by scrolling; row 6
    // is the empty entry.
    stops->tableView->scrollToRowAtIndexPath({0, 6}, platform::TableView::ScrollPosition::Bottom, false);
    EXPECT_NE(stops->tableView->cellForRowAtIndexPath({0, 6}), nullptr);
    ASSERT_TRUE(tapNamed(stops, "确定"));
}

// --- Filter panel ---

class FilterPanelTest : public FlightTest
{
protected:
    void SetUp() override
    {
        FlightTest::SetUp();
        host.resize(375, 603);
        // The host owns the panel as its parent and deletes it, so the tests never do.
        panel = new AP_MZSiftTableView(&host);
        panel->resize(375, 400);
        panel->dateDataSource = {"不限", "上午(06-12点)", "下午(12-18点)", "下午(18-24点)"};
        panel->placeDataSource = {"不限舱位", "经济舱", "公务舱", "头等舱"};
        // Row 0 of each source is the "any" row. imageArray has no entry for it, so the code for
        // row 1, 东方航空, is at index 0.
        panel->companyDataSource = {"不限航空公司", "东方航空", "中国国航"};
        panel->imageArray = {"MU", "CA"};
        panel->show();
        host.show();
    }

    // Opened again, as the list's 筛选 does after the panel slid away.
    void reopen()
    {
        panel->presentView();
        panel->show();
        // 203 is the host's height of 603 less the panel's 400, which puts the panel against the
        // bottom edge.
        panel->setGeometry(0, 203, 375, 400);
    }

    // Lists the ticked titles in row order, not in the order they were picked. A row for which the
    // table gives no cell is passed over.
    QStringList ticked()
    {
        QStringList out;
        for (int r = 0; r < panel->tableView->numberOfRowsInSection(0); ++r) {
            auto *cell = qobject_cast<AP_MZSiftTableViewCell *>(panel->tableView->cellForRowAtIndexPath({0, r}));
            if (cell && cell->isTicked())
                out << cell->title();
        }
        return out;
    }

    QWidget host;
    AP_MZSiftTableView *panel = nullptr;
};

TEST_F(FilterPanelTest, ticksFollowTheWorkingSelection)
{
    // Type 1 shows the cabins and type 2 the airlines. The queued work has to run before the rows
    // are read.
    panel->setTableViewType(1);
    runQueued();
    EXPECT_EQ(ticked(), QStringList{"不限舱位"});
    ASSERT_TRUE(tapNamed(panel, "经济舱"));
    ASSERT_TRUE(tapNamed(panel, "公务舱"));
    EXPECT_EQ(panel->selectPlaceDataSource, (QStringList{"经济舱", "公务舱"}));
    EXPECT_EQ(ticked(), (QStringList{"经济舱", "公务舱"}));
    ASSERT_TRUE(tapNamed(panel, "经济舱"));
    EXPECT_EQ(panel->selectPlaceDataSource, QStringList{"公务舱"});
    // Taking away the last cabin leaves the list empty, and an empty list is what ticks 不限舱位; that
    // title is not stored in the list itself.
    ASSERT_TRUE(tapNamed(panel, "公务舱"));
    EXPECT_TRUE(panel->selectPlaceDataSource.isEmpty());
    EXPECT_EQ(ticked(), QStringList{"不限舱位"});

    ASSERT_TRUE(tapNamed(panel, "头等舱"));
    ASSERT_TRUE(tapNamed(panel, "不限舱位"));
    EXPECT_TRUE(panel->selectPlaceDataSource.isEmpty());
    EXPECT_EQ(ticked(), QStringList{"不限舱位"});
}

TEST_F(FilterPanelTest, aTextThatIsNoRowTicksNothing)
{
    // This name is not among the panel's airlines. The selection is therefore not empty, so the
    // "any" row stays unticked too.
    panel->selectCompanyDataSource = {"国际航空"};
    panel->setTableViewType(2);
    runQueued();
    EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(FilterPanelTest, resetThenConfirmHandsEmptySelectionsAndTwo)
{
    panel->selectDateDataSource = {"上午(06-12点)"};
    int btnNum = -1;
    // Both results start with values the panel should not hand over, so the checks below also
    // prove that the callback ran.
    QStringList dates{"x"};
    panel->selectFinish = [&](QStringList &d, QStringList &, QStringList &, int n) { dates = d, btnNum = n; };
    int dismissed = 0;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, "dismissView", [&](const platform::Notification &) { ++dismissed; }, panel);
    ASSERT_TRUE(tapNamed(panel, "重置"));
    ASSERT_TRUE(tapNamed(panel, "确定"));
    EXPECT_EQ(btnNum, 2);
    EXPECT_TRUE(dates.isEmpty());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(panel->btnNum, 0);

    EXPECT_FALSE(panel->isVisible()); // slid away under the page, and not heard there
    reopen();
    // With both set to zero, the next confirm hands 0 instead of 2 and posts no dismissView, so
    // the count stays at one.
    panel->resume = panel->select = 0;
    ASSERT_TRUE(tapNamed(panel, "确定"));
    EXPECT_EQ(btnNum, 0);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(FilterPanelTest, rowsHearOnlyTheirOwnPanel)
{
    panel->setTableViewType(1);
    runQueued();
    ASSERT_TRUE(tapNamed(panel, "经济舱"));
    AP_MZSiftTableView other(&host);
    // The notification names the other panel as its sender. Rows that ignored the sender would
    // lose their tick here.
    platform::NotificationCenter::defaultCenter().postNotification("cancelAllSelectState", &other);
    EXPECT_EQ(ticked(), QStringList{"经济舱"});
}

// A reader hears the panel as drawn: its bar of buttons, the columns, the rows.
TEST_F(FilterPanelTest, readsTopToBottomAsDrawn)
{
    QStringList heard;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(panel);
    for (int i = 0; i < read->childCount(); ++i) {
        QAccessibleInterface *part = read->child(i);
        if (part->state().invisible)
            continue;
        if (part->childCount() == 0)
            heard << part->text(QAccessible::Name);
        // A part with children is read through them, one level down, so a column or row inside a
        // container is heard in its place.
        for (int j = 0; j < part->childCount(); ++j)
            heard << part->child(j)->text(QAccessible::Name);
    }
    // The first six names are the three buttons and the three columns; the rows that follow are
    // left out of the comparison.
    EXPECT_EQ(heard.mid(0, 6), (QStringList{"取消", "重置", "确定", "起飞时段", "舱位", "航空公司"}));
}

TEST_F(FilterPanelTest, cancelKeepsTheConfirmedSelection)
{
    panel->selectPlaceDataSource = {"经济舱"};
    ASSERT_TRUE(tapNamed(panel, "确定"));
    reopen();
    // The pick goes into the working list, selectPlaceDataSource. Confirming had copied that list
    // to selectPlaceData, and cancel must leave the copy as it was.
    panel->selectPlaceDataSource.append("头等舱");
    ASSERT_TRUE(tapNamed(panel, "取消"));
    EXPECT_EQ(panel->selectPlaceData, QStringList{"经济舱"});
    EXPECT_EQ(panel->cancel, 1);
}
