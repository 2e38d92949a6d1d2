/*
 * Drives the pull-down refresh control and the load-more footer of one table with simulated drags,
 * taps and direct calls. Both callbacks only count, so neither control finishes by itself: it
 * stays busy until a test calls its end method. That is what lets the tests show that a second
 * gesture during a running refresh or load starts nothing new.
 */
#include "TableFixture.h"

#include "platform/LoadMoreFooter.h"
#include "platform/RefreshControl.h"

using namespace platform;
using namespace platform::testing;

namespace {

class PullControlsTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        refresh = new RefreshControl;
        refresh->onRefresh = [this] { ++refreshes; };
        footer = new LoadMoreFooter;
        footer->onLoadMore = [this] { ++loads; };
        table->setRefreshControl(refresh);
        table->setLoadMoreFooter(footer);
    }

    void scrollToTheEnd()
    {
        // Each drag moves the finger 500 up, and two in a row carry a 30-row list to its end.
        drag(QPoint(100, 600), QPoint(100, 100));
        drag(QPoint(100, 600), QPoint(100, 100));
    }

    RefreshControl *refresh = nullptr;
    LoadMoreFooter *footer = nullptr;
    int refreshes = 0;
    int loads = 0;
};

TEST_F(PullControlsTest, PullingPastTheThresholdRefreshesOnce)
{
    load({30});
    QStringList titles;
    // Titles are collected at each state change, so the list shows the order of states and not
    // just the last one.
    QObject::connect(refresh, &RefreshControl::stateChanged, [&] { titles.append(refresh->title()); });

    drag(QPoint(100, 100), QPoint(100, 100 + 2 * RefreshControl::Threshold + 20));

    // The release title comes first, while the finger is past the threshold, and the loading title
    // follows.
    EXPECT_EQ(titles, QStringList({"释放更新", "加载中..."}));
    EXPECT_EQ(refreshes, 1);
    // The offset stays negative by one threshold while refreshing, which keeps the control in
    // view.
    EXPECT_EQ(table->contentOffset().y(), -RefreshControl::Threshold);

    // Neither another pull nor a direct call starts a second refresh while the first is running.
    drag(QPoint(100, 100), QPoint(100, 400));
    refresh->beginRefreshing();
    EXPECT_EQ(refreshes, 1);

    refresh->endRefreshing();
    EXPECT_EQ(refresh->title(), QStringLiteral("下拉刷新"));
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST_F(PullControlsTest, AShortPullSpringsBackWithoutRefreshing)
{
    load({30});

    // A pull of 50 stays short of the threshold.
    drag(QPoint(100, 100), QPoint(100, 150));

    EXPECT_EQ(refresh->state(), RefreshControl::State::Idle);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST_F(PullControlsTest, BeginRefreshingShowsTheControl)
{
    load({30});
    refresh->setTitle(QStringLiteral("正在刷新"), RefreshControl::State::Refreshing);

    refresh->beginRefreshing();

    EXPECT_EQ(refresh->title(), QStringLiteral("正在刷新"));
    EXPECT_EQ(table->contentOffset().y(), -RefreshControl::Threshold);
    EXPECT_TRUE(refresh->isVisible());
}

TEST_F(PullControlsTest, ScrollingToTheBottomLoadsMoreOnceUntilEnded)
{
    load({30});

    scrollToTheEnd();
    // The second scroll finds the footer still loading, so the count stays at 1.
    scrollToTheEnd();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->title(), QStringLiteral("加载中..."));

    footer->endLoadingMore();
    EXPECT_EQ(footer->title(), QStringLiteral("点击或上拉加载更多"));
    // Ten more rows move the end further down, as a finished load would, before the next scroll.
    source.rows = {40};
    table->reloadData();
    scrollToTheEnd();
    EXPECT_EQ(loads, 2);
}

TEST_F(PullControlsTest, TappingTheFooterLoadsMore)
{
    load({2});

    QTest::mouseClick(footer, Qt::LeftButton);

    EXPECT_EQ(loads, 1);
    // The tap leaves no entry in the table source's log.
    EXPECT_TRUE(source.log.isEmpty());
}

TEST_F(PullControlsTest, NoMoreDataOffersNothingUntilReset)
{
    load({30});
    footer->setNoMoreData(true);
    EXPECT_EQ(footer->title(), QStringLiteral("没有更多数据了"));

    scrollToTheEnd();
    // With no more data, a direct trigger is ignored too, and ending a load does not bring the
    // footer back to idle.
    footer->triggerLoadMore();
    footer->endLoadingMore();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(footer->state(), LoadMoreFooter::State::NoMoreData);

    footer->setNoMoreData(false);
    footer->triggerLoadMore();
    EXPECT_EQ(loads, 1);
}

TEST_F(PullControlsTest, NoLoadMoreWhileRefreshing)
{
    load({30});
    refresh->beginRefreshing();

    scrollToTheEnd();

    EXPECT_EQ(loads, 0);
    // The one refresh comes from beginRefreshing(), which runs the callback just as a pull does.
    EXPECT_EQ(refreshes, 1);
}

// A list shorter than the screen still pulls up past its end, as on the phone.
TEST_F(PullControlsTest, PullingUpAShortListLoadsMore)
{
    load({2});

    drag(QPoint(100, 400), QPoint(100, 200));

    EXPECT_EQ(loads, 1);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(PullControlsTest, PullingDownAShortListDoesNotLoadMore)
{
    load({2});

    // Two rows leave the footer near the top of the screen, but a downward drag of 200 must count
    // for the refresh alone.
    drag(QPoint(100, 100), QPoint(100, 300));

    EXPECT_EQ(loads, 0);
    EXPECT_EQ(refreshes, 1);
}

} // namespace
