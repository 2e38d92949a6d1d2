#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "train/TrainListViewController.h"
#include "train/TrainTicketsViewController.h"
#include "train/train_numViewController.h"

#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QDir>

using namespace testing_support;

namespace {

// The train search walked against the sample service, as scripts/run shows it.
class TrainWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        platform::Screen::setSize(GetParam().width(), GetParam().height());
        window->resize(GetParam());
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 8), QTime(9, 0)));
    }
    void TearDown() override
    {
        platform::Clock::reset();
        SampleServiceScreenTest::TearDown();
    }
    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    void grab(const QString &name)
    {
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(),
                      QDir(dir).filePath(QStringLiteral("train-%1-%2.png").arg(name).arg(GetParam().width())));
    }
};

TEST_P(TrainWalkTest, SearchToTheListSortFilterNextDayAndStops)
{
    auto *page = show(new TrainTicketsViewController);
    grab("search");
    ASSERT_TRUE(waitForReplies("Query_Tarin_Data", [&] { tap(page->searchButton()); }));
    auto *list = waitForTop<TrainListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->trainModelArr.size(), 10);
    EXPECT_TRUE(list->trainModelArr.last().isSoldOut());
    grab("list");

    ASSERT_TRUE(waitForReplies("Query_Tarin_Data", [&] { tap(list->priceSortButton()); }));
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    EXPECT_LE(list->trainModelArr.first().price.toDouble(), list->trainModelArr.value(1).price.toDouble());

    tap(list->filterButton());
    AP_MZSiftTableView *panel = list->footerView();
    panel->selectCompanyDataSource = {"GC-高铁/城际"};
    grab("filter");
    ASSERT_TRUE(waitForReplies("Get_Tarin_Data", [&] { panel->selectFinishClick(); }));
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    for (const TrainListModel &train : list->trainModelArr)
        EXPECT_TRUE(train.number.startsWith('G') || train.number.startsWith('C')) << train.number.toStdString();

    ASSERT_TRUE(waitForReplies("Query_Tarin_NOrP_Data", [&] { tap(list->nextDayButton()); }));
    EXPECT_EQ(list->dateButton()->title(ui::Button::Normal), "05月09日 周日");
    ASSERT_FALSE(list->trainModelArr.isEmpty());
    grab("nextday");

    auto *stops = new train_numViewController;
    stops->setTrain_shiftStr(list->trainModelArr.first().number);
    ASSERT_TRUE(waitForReplies("Query_Tarin_Code", [&] { push(stops); }));
    EXPECT_GE(stops->wayToSiteModelArr.size(), 3);
    grab("stops");
}

INSTANTIATE_TEST_SUITE_P(Screens, TrainWalkTest, testing::Values(QSize(375, 667), QSize(414, 896)),
                         [](const auto &info) { return QStringLiteral("w%1").arg(info.param.width()).toStdString(); });

} // namespace
