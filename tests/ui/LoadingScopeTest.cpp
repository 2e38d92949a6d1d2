/*
 * Checks that open ui::LoadingScope objects share one overlay, which stays up until the last of
 * them ends. whileLoading and endingLoading tie a scope to a net::ReplyHandler, so the overlay
 * comes down when the handler runs or when its last copy is destroyed. LoadAnimationTesting works
 * on the overlay directly, past the scopes' count, for cleaning up and for taking it down under an
 * open scope.
 */
#include "support/ScreenTest.h"

#include "LoadAnimationTesting.h"
#include "ui/LoadAnimation.h"
#include "ui/LoadingScope.h"

#include "net/Reply.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LoadingScopeTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        LoadAnimationTesting::hide();
        ScreenTest::TearDown();
    }
};

TEST_F(LoadingScopeTest, TheOverlayStaysUntilTheLastScopeEnds)
{
    auto first = std::make_unique<ui::LoadingScope>();
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    {
        ui::LoadingScope second;
        EXPECT_EQ(ui::LoadingScope::openCount(), 2);
    }
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    first->end();
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // The destructor follows an explicit end(), and the count must stay at 0 instead of dropping a
    // second time.
    first.reset(); // ending twice takes nothing from another scope
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
}

TEST_F(LoadingScopeTest, AScopeShowsTheOverlayAgainWhenSomethingElseTookItDown)
{
    ui::LoadingScope first;
    // Leaves first open with no overlay on screen. The next scope raises the count from 1 to 2, so
    // showing only on the step from 0 to 1 would fail here.
    LoadAnimationTesting::hide();
    ui::LoadingScope second;
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(LoadingScopeTest, TheHandlerRunsWithTheOverlayGone)
{
    // Starts as true so that a handler that is never run fails the check too.
    bool shownInside = true;
    net::ReplyHandler handler =
        ui::whileLoading([&](const net::Reply &) { shownInside = LoadAnimation::isLoadAnimationShown(); });
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    handler(net::Reply::answered(FakeService::reply()));
    EXPECT_FALSE(shownInside);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(LoadingScopeTest, AHandlerDroppedUnrunTakesTheOverlayDown)
{
    {
        net::ReplyHandler handler = ui::whileLoading([](const net::Reply &) {});
        // Both copies share one scope, so the overlay can go only once the closing brace has
        // destroyed the two of them.
        net::ReplyHandler copy = handler;
        EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    }
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(LoadingScopeTest, APageGoneBeforeItsReplyLeavesNoOverlay)
{
    service().queue("App", "Get_User", FakeService::reply(), 400);
    auto page = std::make_unique<QObject>();
    bool called = false;
    net::Operation op;
    op.funName = "Get_User";
    net::send(op, page.get(), ui::whileLoading([&](const net::Reply &) { called = true; }));
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    // Waits until the service has the request, so the page is destroyed while the reply is still
    // outstanding.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !service().requests().isEmpty(); }));
    page.reset();
    // The page is the context given to send; once it is gone the handler is dropped without a
    // call, and that ends its scope.
    EXPECT_TRUE(testing_support::waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    EXPECT_FALSE(called);
}

TEST_F(LoadingScopeTest, AChainKeepsOneOverlayUpAcrossItsRequests)
{
    auto scope = std::make_shared<ui::LoadingScope>();
    net::ReplyHandler last = ui::endingLoading(scope, [](const net::Reply &) {});
    // From here the handler holds the only reference, so the overlay now depends on it alone. A
    // failed reply must end the scope just as an answered one does.
    scope.reset();
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    last(net::Reply::failed(net::Reply::Outcome::Timeout));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

} // namespace
