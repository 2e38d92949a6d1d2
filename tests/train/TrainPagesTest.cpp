/*
 * Drives the train search form, the list of trains, its filter panel and the stops page on a real
 * window against a fake service. Replies are queued before the tap or show() that sends the query,
 * then the test waits for the reply and checks the recorded parameters, the widgets and the saved
 * files. The clock is fixed, because dates in captions and the limit on earlier days depend on
 * today. The "strCode" of one list reply is sent back as "CODE" by later filter queries, so the
 * tests give replies different codes to tell them apart.
 */
#include "train/TrainListViewController.h"
#include "train/TrainSearchForm.h"
#include "train/TrainTicketsViewController.h"
#include "train/train_numViewController.h"
#include "train/train_shiftTableViewCell.h"

#include "support/AccessibilityAudit.h"
#include "support/ScreenTest.h"

#include "pickers/AP_MZSiftTableView.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/CalendarHomeViewController.h"

#include "platform/Clock.h"
#include "platform/Documents.h"
#include "platform/ImageView.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/LoadingScope.h"
#include "ui/TableViewPop.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>

namespace {

class TrainPagesTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Today is Saturday, 8 May 2027, for these tests; the dates and weekdays expected below
        // are counted from it.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 8), QTime(9, 0)));
        signIn("U-7");
    }
    void TearDown() override
    {
        // The fixed time is set through static calls and would outlast the fixture, so it is
        // undone before the base class tears down.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // Without a seat the "name" key is left out, and the list then treats the train as sold out.
    static QJsonObject train(const QString &number, const QString &seat = {})
    {
        QJsonObject out{{"number", number}, {"trainName", "高铁"}, {"F_time", "07:00"}, {"duration", "270"}};
        if (!seat.isEmpty())
            out.insert("name", seat);
        return out;
    }
    static QJsonObject trains(const QString &code, const QJsonArray &list)
    {
        return ret(QJsonObject{{"strCode", code}, {"Train_App", list}});
    }
    static QStringList numbers(const TrainListViewController *page)
    {
        QStringList out;
        for (const TrainListModel &t : page->trainModelArr)
            out << t.number;
        return out;
    }
    // Returns null when the first reply does not come, so callers assert on the page before they
    // use it. The default date is the fixed today.
    TrainListViewController *openList(const QJsonObject &reply, const QString &fDate = "2027年05月08日 周六")
    {
        // Queued before the page exists, because showing the page sends the first query.
        service().queue("TrainApp", "Query_Tarin_Data", reply);
        auto *page = new TrainListViewController;
        // The first 11 characters are the date without its weekday: "2027年05月08日" out of
        // "2027年05月08日 周六". The type "2" with order "1" is the starting point that the sort test
        // moves on from.
        page->setParameterDict(
            {{"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", fDate.left(11)}, {"DescType", "2"}, {"Desc", "1"}});
        page->setF_date(fDate);
        if (!waitForReplies("Query_Tarin_Data", [&] { show(page); }))
            return nullptr;
        return page;
    }
};

TEST_F(TrainPagesTest, SearchOpensTheDaysListAndRecordsTheSearch)
{
    // The first saved route fills the form, which is why "广州" is expected before anything is
    // tapped; the second is there to be tapped.
    platform::Documents::writePropertyList("trainTicketsCity.plist", QVariantList{"广州--北京", "北京--上海"});
    auto *page = show(new TrainTicketsViewController);
    EXPECT_EQ(page->title(), "查询火车票");
    EXPECT_EQ(page->departureButton()->title(ui::Button::Normal), "广州");
    EXPECT_EQ(page->dateButton()->title(ui::Button::Normal), "2027年05月08日 周六");
    ASSERT_TRUE(testing_support::tapNamed(page->view(), "北京--上海"));
    EXPECT_EQ(page->departureButton()->title(ui::Button::Normal), "北京");

    service().queue("TrainApp", "Query_Tarin_Data", trains("TQ1", {}));
    // The inner assertion leaves only the lambda, so the outer one is needed to stop the test.
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "搜索")); }));
    auto *list = waitForTop<TrainListViewController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "2/6 北京至上海");
    // The date goes out as 2027-05-08, although the form shows it in Chinese with the weekday.
    const QJsonObject expected{
        {"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"DescType", "2"}, {"Desc", "1"}};
    EXPECT_EQ(service().last("Query_Tarin_Data")->params(), expected);
    EXPECT_EQ(list->dateButton()->title(ui::Button::Normal), "05月08日 周六");
    // The route just searched moves to the front, and since it was already saved the list stays at
    // two entries.
    EXPECT_EQ(platform::Documents::readArray("trainTicketsCity.plist")->value(0).toString(), "北京--上海");
    EXPECT_EQ(platform::Documents::readArray("trainTicketsCity.plist")->size(), 2);
    // The reply's code is written to disk, which makes the saved file a way to see which reply was
    // accepted.
    EXPECT_EQ(platform::Documents::readText("trainStrCode.sql"), "TQ1");
}

// A recent route is grey text straight on the page's gradient, not a white bar of black text.
TEST_F(TrainPagesTest, RecentRoutesShowGreyOnTheBackground)
{
    platform::Documents::writePropertyList("trainTicketsCity.plist", QVariantList{"北京--上海"});
    auto *page = show(new TrainTicketsViewController);
    QLabel *label = nullptr;
    // The visibility check passes over hidden labels with the same text, which would give no
    // pixels to look at.
    for (QLabel *candidate : page->view()->findChildren<QLabel *>())
        if (candidate->text() == "北京--上海" && candidate->isVisible())
            label = candidate;
    ASSERT_NE(label, nullptr);
    const QImage shot = window->grab().toImage();
    // The picture is of the whole window, so the label's corner is mapped to window coordinates
    // first.
    const QRect row(label->mapTo(window.get(), QPoint(0, 0)), label->size());
    // Starts at the brightest grey and keeps the lowest value found, which belongs to the core of
    // the letters and not to their soft edges.
    int darkest = 255;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    // 0x6d is 109, so anything from 101 to 117 passes; black text would come out far below that.
    EXPECT_NEAR(darkest, 0x6d, 8);
    // Beside the text the gradient shows through.
    const QColor beside = shot.pixelColor(row.left() + 4, row.center().y());
    // On a white bar red would be 255 and equal to blue, so both checks would fail.
    EXPECT_LT(beside.red(), 230) << beside.name().toStdString();
    EXPECT_GT(beside.blue(), beside.red() + 30) << beside.name().toStdString();
}

// Each value button is read by its caption, then by the value just picked.
TEST_F(TrainPagesTest, SearchButtonsAreReadByTheirCaptionThenByTheirValue)
{
    auto *page = show(new TrainTicketsViewController);
    // A pick counts as done once the search page is on top again; the button's text is read after
    // that.
    const auto backOnPage = [&] { return testing_support::waitUntil([&] { return topPage() == page; }); };
    struct Case
    {
        QString caption;
        std::function<void()> pick;
        QString heard;
    };
    // The rows run in order on one page, and each goes through a different way of choosing: a
    // pushed picker, a pushed calendar and a pop-up list.
    const Case cases[] = {
        {"出发站",
         [&] {
             auto *picker = waitForTop<AddressPickerDemo>();
             ASSERT_NE(picker, nullptr);
             // The choice is handed to the picker directly, without tapping through its own list.
             picker->addressPicker(nullptr, "广州");
             ASSERT_TRUE(backOnPage());
         },
         "广州"},
        {"出发日期",
         [&] {
             auto *calendar = waitForTop<CalendarHomeViewController>();
             ASSERT_NE(calendar, nullptr);
             // Walks months as sections and days as items. Cells with the empty style are ruled
             // out before the date is compared, and the match is passed on as the index path
             // {month, day cell}.
             for (int s = 0; s < calendar->calendarMonth.size(); ++s)
                 for (int i = 0; i < calendar->calendarMonth[s].size(); ++i)
                     if (calendar->calendarMonth[s][i]->style != DayStyleEmpty
                         && calendar->calendarMonth[s][i]->date() == QDate(2027, 5, 10))
                         calendar->didSelectItemAtIndexPath(calendar->collectionView(), {s, i});
             ASSERT_TRUE(backOnPage());
         },
         "2027年05月10日 周一"},
        {"订票性质",
         [&] {
             // The pop-up is looked for in the whole window, not in the page's view. Its row is
             // found by text, so the order of the choices may change.
             auto *pop = window->findChild<TableViewPop *>();
             ASSERT_NE(pop, nullptr);
             ASSERT_TRUE(testing_support::tapRow(pop->dataTableView(), {0, int(pop->dataSource().indexOf("因私"))}));
         },
         "因私"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Finding the button by its caption is part of the check: the picked value must go into
        // the description and leave the name alone.
        auto *button = testing_support::shownReadAs<ui::Button>(page->view(), c.caption);
        ASSERT_NE(button, nullptr);
        testing_support::tap(button);
        c.pick();
        EXPECT_EQ(testing_support::accessibleText(button, QAccessible::Description), c.heard);
    }
}

TEST_F(TrainPagesTest, ListPutsSoldOutLastAndRefusesThem)
{
    auto *page = openList(trains("TQ1", {train("G1", "二等座"), train("G3"), train("G5", "一等座")}));
    ASSERT_NE(page, nullptr);
    // G3 has no seat and drops to the end, while G1 and G5 keep the order of the reply.
    EXPECT_EQ(numbers(page), (QStringList{"G1", "G5", "G3"}));
    EXPECT_FALSE(page->noDataView()->isVisible());
    // Each train is a section with one row, so {2, 0} is the third train, the sold-out G3.
    ASSERT_TRUE(testing_support::tapRow(page->table(), {2, 0}));
    EXPECT_EQ(nextAlertTitle(), "该车票已售罄,请重新选择!");
}

TEST_F(TrainPagesTest, ListWithoutRetShowsNoData)
{
    // This reply has no "RET" at all, which must end in an empty list and the no-data view.
    auto *page = openList({{"FAG", "0"}, {"Error", "x"}});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->trainModelArr.isEmpty());
    EXPECT_TRUE(page->noDataView()->isVisible());
}

TEST_F(TrainPagesTest, DayBeforeTodayIsRefusedAndSendsNothing)
{
    auto *page = openList(trains("TQ1", {}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(testing_support::tapNamed(page->view(), "前一天"));
    EXPECT_EQ(nextAlertMessage(), "无法选择当前日期的前一天数据");
    // The one query is the one that opened the page; the refused tap added none.
    EXPECT_EQ(service().count("Query_Tarin_Data"), 1);
}

TEST_F(TrainPagesTest, OnlyTheLatestDaysReplyCounts)
{
    auto *page = openList(trains("TQ1", {}));
    ASSERT_NE(page, nullptr);
    // The next day's reply is held; the day after answers first.
    service().queue("TrainApp", "Query_Tarin_Data", trains("TQ2", {train("G9", "二等座")}), 400);
    // Not held back, so this reply to the second tap overtakes the first one.
    service().queue("TrainApp", "Query_Tarin_Data", trains("TQ3", {train("G1", "二等座")}));
    // Waiting for two replies matters: the late one must have arrived before the checks, or they
    // would pass without testing it.
    ASSERT_TRUE(waitForReplies(
        "Query_Tarin_Data",
        [&] {
            EXPECT_TRUE(testing_support::tapNamed(page->view(), "后一天"));
            EXPECT_TRUE(testing_support::tapNamed(page->view(), "后一天"));
        },
        2));
    // Two taps from the 8th lead to the 10th, so the second tap counts on from the first even
    // though no reply has come yet.
    EXPECT_EQ(service().last("Query_Tarin_Data")->params().value("DATE").toString(), "2027-05-10");
    EXPECT_EQ(page->dateButton()->title(ui::Button::Normal), "05月10日 周一");
    EXPECT_EQ(testing_support::widgetReadAs(page->view(), "出发日期"), page->dateButton());
    EXPECT_EQ(testing_support::accessibleText(page->dateButton(), QAccessible::Description), "05月10日 周一");
    // G9 from the late reply must not replace G1, and the code saved on disk must not fall back to
    // TQ2 either.
    EXPECT_EQ(numbers(page), QStringList{"G1"});
    EXPECT_EQ(platform::Documents::readText("trainStrCode.sql"), "TQ3");
}

TEST_F(TrainPagesTest, SortPressesQueryInTheCurrentMode)
{
    auto *page = openList(trains("TQ1", {}));
    ASSERT_NE(page, nullptr);
    // A default reply, not a queued one, because two queries follow.
    service().setDefault("TrainApp", "Query_Tarin_Data", trains("TQ2", {}));
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "价格排序")); }));
    // Pressing the price sort changes the type to "4" and starts with order "1".
    EXPECT_EQ(service().last("Query_Tarin_Data")->params().value("DescType").toString(), "4");
    EXPECT_EQ(service().last("Query_Tarin_Data")->params().value("Desc").toString(), "1");
    ASSERT_TRUE(
        waitForReplies("Query_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "时间排序")); }));
    // Back on time the type is "2" again, and the order is now "2", because the list had opened
    // with "1".
    EXPECT_EQ(service().last("Query_Tarin_Data")->params().value("DescType").toString(), "2");
    EXPECT_EQ(service().last("Query_Tarin_Data")->params().value("Desc").toString(), "2");
}

TEST_F(TrainPagesTest, TheListLetsGoOnlyOfItsOwnOverlay)
{
    // Another request's overlay, up before the list loads.
    ui::LoadingScope elsewhere;
    // The delay keeps the reply away long enough to count the overlays while the query is still
    // running.
    service().queue("TrainApp", "Query_Tarin_Data", trains("TQ1", {train("G1", "二等座")}), 200);
    auto *page = new TrainListViewController;
    page->setParameterDict(
        {{"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"DescType", "2"}, {"Desc", "1"}});
    page->setF_date("2027年05月08日 周六");
    ASSERT_TRUE(waitForReplies("Query_Tarin_Data", [&] {
        show(page);
        // One scope is the test's own and the other belongs to the list, which opens it as soon as
        // it is shown.
        EXPECT_EQ(ui::LoadingScope::openCount(), 2);
    }));
    EXPECT_EQ(numbers(page), QStringList{"G1"});
    // The list has closed its own scope; the animation stays up because the other one is still
    // open.
    EXPECT_EQ(ui::LoadingScope::openCount(), 1);
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    // Ending the last open scope is what takes the animation down.
    elsewhere.end();
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(TrainPagesTest, StopsOfATrain)
{
    // The first stop has no arrival time and the last no departure time, as at the two ends of a
    // line.
    const QJsonArray stops{QJsonObject{{"stationno", "01"}, {"name", "北京南"}, {"starttime", "07:00"}},
                           QJsonObject{{"stationno", "02"}, {"name", "上海虹桥"}, {"arrtime", "11:30"}}};
    service().queue("TrainApp", "Query_Tarin_Code", ret(QJsonObject{{"Train_Station", stops}}, "0"));
    auto *page = new train_numViewController;
    page->setTrain_shiftStr("G1");
    ASSERT_TRUE(waitForReplies("Query_Tarin_Code", [&] { show(page); }));
    EXPECT_EQ(page->title(), "G1");
    EXPECT_EQ(service().last("Query_Tarin_Code")->params(), (QJsonObject{{"Train_No", "G1"}}));
    ASSERT_EQ(page->wayToSiteModelArr.size(), 2);
    EXPECT_FALSE(page->noDataView()->isVisible());
    // Each stop is its own row of five columns, a fifth of the width each.
    struct Column
    {
        // A pointer to member names the label, so one loop can check the five columns in both
        // cells.
        QLabel *train_shiftTableViewCell::*label;
        QString first;
        QString second;
    };
    // A field missing from the reply shows as an empty text, as the arrival of the first stop
    // does.
    const Column columns[] = {
        {&train_shiftTableViewCell::train_numLab, "01", "02"},
        {&train_shiftTableViewCell::train_stationLab, "北京南", "上海虹桥"},
        {&train_shiftTableViewCell::train_arriveLab, "", "11:30"},
        {&train_shiftTableViewCell::train_goLab, "07:00", ""},
        {&train_shiftTableViewCell::train_stayLab, "", ""},
    };
    // The cast gives null for a missing cell or one of another class, so both are asserted before
    // use.
    auto *first = dynamic_cast<train_shiftTableViewCell *>(page->table()->cellForRowAtIndexPath({0, 0}));
    auto *second = dynamic_cast<train_shiftTableViewCell *>(page->table()->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((first->*columns[i].label)->text(), columns[i].first);
        EXPECT_EQ((second->*columns[i].label)->text(), columns[i].second);
        // Column i starts at 75 times i, so the last one begins at 300 and the row fills 375.
        EXPECT_EQ((first->*columns[i].label)->geometry(), QRect(75 * i, 0, 75, 44));
    }

    // The dropped reply stands for a failed connection, which must show the no-data view just as
    // an empty answer would.
    service().queueDrop("TrainApp", "Query_Tarin_Code");
    auto *none = new train_numViewController;
    none->setTrain_shiftStr("G3");
    ASSERT_TRUE(waitForReplies("Query_Tarin_Code", [&] { push(none); }));
    EXPECT_TRUE(none->noDataView()->isVisible());
}

TEST_F(TrainPagesTest, FilterKeepsItsTicksThroughPriceSortAndNextDay)
{
    auto *page = openList(trains("TQ1", {}));
    ASSERT_NE(page, nullptr);
    // The two filtered operations answer with different codes, so the "CODE" of the next request
    // tells which reply it came from.
    service().setDefault("TrainApp", "Get_Tarin_Data", trains("TQ2", {}));
    service().setDefault("TrainApp", "Query_Tarin_NOrP_Data", trains("TQ3", {}));
    EXPECT_TRUE(testing_support::tapNamed(page->view(), "筛选"));
    AP_MZSiftTableView *panel = page->footerView();
    // These are the panel's starting values, checked before anything is ticked: the first tab, its
    // caption, the second train type and the stored preference.
    EXPECT_EQ(panel->intr, 1);
    EXPECT_EQ(panel->datebtnone->text(), "开始时段");
    EXPECT_EQ(panel->companyDataSource.value(1), "GC-高铁/城际");
    EXPECT_EQ(platform::Preferences::standard().stringForKey("self.footerView"), "0");
    // Reset first, then ticks: the confirmed ticks alone decide the mode.
    ASSERT_TRUE(testing_support::tapNamed(panel, "重置"));
    ASSERT_TRUE(testing_support::tapNamed(panel, "06:00-12:00"));
    ASSERT_TRUE(testing_support::tapNamed(panel, "车次类型"));
    ASSERT_TRUE(testing_support::tapNamed(panel, "D-动车"));
    ASSERT_TRUE(waitForReplies("Get_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(panel, "确定")); }));
    // "CODE" is TQ1 from the opening reply. The ticked "06:00-12:00" goes out as "S_TIME" "2", the
    // untouched arrival time stays empty, and "D-动车" is sent without its letter and dash.
    const QJsonObject filtered{{"CODE", "TQ1"}, {"S_TIME", "2"}, {"E_TIME", ""}, {"TYPE", "动车"}, {"Desc", "1"}};
    EXPECT_EQ(service().last("Get_Tarin_Data")->params(), filtered);

    ASSERT_TRUE(
        waitForReplies("Get_Tarin_Data", [&] { ASSERT_TRUE(testing_support::tapNamed(page->view(), "价格排序")); }));
    // With a filter on, the price sort stays with the filter operation and is expressed as "Desc"
    // "3". The code is now TQ2, taken from the filter's own reply.
    EXPECT_EQ(service().last("Get_Tarin_Data")->params().value("Desc").toString(), "3");
    EXPECT_EQ(service().last("Get_Tarin_Data")->params().value("CODE").toString(), "TQ2");

    ASSERT_TRUE(waitForReplies("Query_Tarin_NOrP_Data",
                               [&] { EXPECT_TRUE(testing_support::tapNamed(page->view(), "后一天")); }));
    // Changing the day uses a third operation, which carries the ticks, the price sort as type "4"
    // with order "1", and the new date all at once.
    const QJsonObject nextDay{{"CODE", "TQ2"}, {"S_TIME", "2"},   {"E_TIME", ""},        {"TYPE", "动车"},
                              {"Desc", "1"},   {"DescType", "4"}, {"DATE", "2027-05-09"}};
    EXPECT_EQ(service().last("Query_Tarin_NOrP_Data")->params(), nextDay);
}

// While the filter panel is up over the lower half of the list, a reader
// hears the panel and the rows it leaves in view, not the rows and the bar
// it lies over (all but a point's line of it); all of them again once it goes.
TEST_F(TrainPagesTest, AReaderHearsTheOpenFilterPanelAndNotWhatItLiesOver)
{
    // Twelve trains make the list long enough to run under the panel, so some rows can be covered
    // while others stay in view.
    QJsonArray list;
    for (int i = 1; i <= 12; ++i) {
        QJsonObject row = train(QStringLiteral("G%1").arg(i));
        row.insert("F_name", "北京南");
        row.insert("T_name", "上海虹桥");
        list.append(row);
    }
    auto *page = openList(trains("TQ1", list));
    ASSERT_NE(page, nullptr);
    // Reads the names afresh on each call, so the same lambda serves before, during and after the
    // panel is up.
    const auto heard = [&] { return testing_support::accessibleNames(page->view()); };
    // Counts the train rows by their spoken name, such as "高铁 G7"; other names on the page do not
    // match.
    const auto rows = [](const QStringList &names) { return names.filter(QRegularExpression("^高铁 G\\d+$")).size(); };
    const QStringList before = heard();
    // Makes sure the sort button can be heard at first; otherwise its absence below would prove
    // nothing.
    ASSERT_TRUE(before.contains("价格排序"));

    ASSERT_TRUE(testing_support::tapNamed(page->view(), "筛选"));
    ASSERT_TRUE(page->footerView()->isVisible());
    EXPECT_EQ(testing_support::accessibilityProblems(page->view()), QStringList());
    const QStringList open = heard();
    EXPECT_FALSE(open.contains("价格排序"));
    EXPECT_TRUE(open.contains("开始时段"));
    // Some rows must remain and some must go, so neither hiding the whole list nor hiding none of
    // it passes.
    EXPECT_GT(rows(open), 0);
    EXPECT_LT(rows(open), rows(before));

    ASSERT_TRUE(testing_support::tapNamed(page->footerView(), "取消"));
    // The panel may take a moment to go away, so the names are read again only once it is hidden.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !page->footerView()->isVisible(); }));
    // The complete lists are compared, so a name lost, added or moved while the panel was up would
    // show.
    EXPECT_EQ(heard(), before);
}

} // namespace
