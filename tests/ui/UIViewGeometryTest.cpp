/*
 * Checks the arithmetic that moves and resizes widgets, then the alerts and the approval header
 * built on the same platform layer. The geometry tests are tables of a starting frame and the
 * frame expected after one call. The alert tests read the latest alert back through
 * platform::Alert::last(). The header tests change the global screen size before building the
 * header, and put it back afterwards.
 */
#include "support/ScreenTest.h"

#include "platform/Screen.h"

#include "ui/UIViewGeometry.h"

#include "platform/Alert.h"
#include "platform/MainQueue.h"
#include "support/TestHelpers.h"

#include <QLabel>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FitCase
{
    QRectF frame;
    QSizeF target;
    QSizeF expected;
};

class FitInSize : public ::testing::TestWithParam<FitCase>
{};

// Only the size may change; the fitted frame keeps its top left corner.
TEST_P(FitInSize, ShrinksProportionallyAndKeepsTheOrigin)
{
    const FitCase c = GetParam();
    const QRectF fitted = ui::fitInSize(c.frame, c.target);
    EXPECT_EQ(fitted.size(), c.expected);
    EXPECT_EQ(fitted.topLeft(), c.frame.topLeft());
}

// One factor serves both sides: 200 by 100 is halved to 100 by 50, and 100 by 300 is cut to a
// third. A frame that already fits, such as 40 by 20, is not enlarged. Zero sides stay zero, so
// the factor must not come from dividing by them.
INSTANTIATE_TEST_SUITE_P(Frames, FitInSize,
                         ::testing::Values(FitCase{{5, 7, 200, 100}, {100, 100}, {100, 50}},
                                           FitCase{{0, 0, 100, 100}, {100, 100}, {100, 100}},
                                           FitCase{{0, 0, 0, 0}, {100, 100}, {0, 0}},
                                           FitCase{{0, 0, 100, 300}, {100, 100}, {100.0 / 3, 100}},
                                           FitCase{{0, 0, 40, 20}, {100, 100}, {40, 20}},
                                           FitCase{{0, 0, 0, 300}, {100, 100}, {0, 100}}));

struct EditCase
{
    const char *name;
    QRect start;
    std::function<void(QWidget *)> edit;
    QRect expected;
};

// Each row applies one setter to a fresh widget and compares the whole geometry, so an unwanted
// change to another side is caught as well.
class FrameEdits : public ::testing::TestWithParam<EditCase>
{};

TEST_P(FrameEdits, KeepWhatTheyDoNotName)
{
    QWidget view;
    view.setGeometry(GetParam().start);
    GetParam().edit(&view);
    EXPECT_EQ(view.geometry(), GetParam().expected);
}

// setRight and setBottom move the view without resizing it: right edge 100 less width 50 gives x
// 50, bottom edge 100 less height 30 gives y 70.
INSTANTIATE_TEST_SUITE_P(
    Setters, FrameEdits,
    ::testing::Values(
        EditCase{"setRight", {10, 10, 50, 30}, [](QWidget *v) { ui::setRight(v, 100); }, {50, 10, 50, 30}},
        EditCase{"setBottom", {10, 10, 50, 30}, [](QWidget *v) { ui::setBottom(v, 100); }, {10, 70, 50, 30}},
        EditCase{"setWidth", {10, 20, 30, 40}, [](QWidget *v) { ui::setWidth(v, 60); }, {10, 20, 60, 40}},
        EditCase{"setTop", {10, 20, 30, 40}, [](QWidget *v) { ui::setTop(v, 5); }, {10, 5, 30, 40}},
        EditCase{"setOrigin", {10, 20, 30, 40}, [](QWidget *v) { ui::setOrigin(v, QPoint(1, 2)); }, {1, 2, 30, 40}},
        EditCase{"setSize", {10, 20, 30, 40}, [](QWidget *v) { ui::setSize(v, QSize(7, 8)); }, {10, 20, 7, 8}},
        EditCase{"moveBy", {10, 20, 30, 40}, [](QWidget *v) { ui::moveBy(v, QPoint(3, -2)); }, {13, 18, 30, 40}},
        EditCase{"scaleBy", {10, 20, 30, 40}, [](QWidget *v) { ui::scaleBy(v, 0.5); }, {10, 20, 15, 20}},
        EditCase{
            "fitInSize", {10, 20, 200, 100}, [](QWidget *v) { ui::fitInSize(v, QSize(100, 100)); }, {10, 20, 100, 50}}),
    [](const ::testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

// Edges are position plus size, so 50 + 50 gives 100. QRect::right() and bottom() would give one
// less.
TEST(ViewGeometry, CornersFollowTheFrame)
{
    QWidget view;
    view.setGeometry(50, 70, 50, 30);
    EXPECT_EQ(ui::bottomRight(&view), QPoint(100, 100));
    EXPECT_EQ(ui::bottomLeft(&view), QPoint(50, 100));
    EXPECT_EQ(ui::topRight(&view), QPoint(100, 70));
}

// A null view is a valid argument: setters do nothing and getters return zero values.
TEST(ViewGeometry, NullViewReadsEmptyAndIgnoresSetters)
{
    ui::setRight(nullptr, 10);
    ui::fitInSize(nullptr, QSize(1, 1));
    EXPECT_EQ(ui::right(nullptr), 0);
    EXPECT_EQ(ui::size(nullptr), QSize(0, 0));
}

class ShowAlertView : public ScreenTest
{};

// An empty button list is replaced by a single confirm button. Pressing it dismisses the alert,
// after which last() is null.
TEST_F(ShowAlertView, WithoutButtonsShowsOneConfirmButton)
{
    platform::Alert::show(QStringLiteral("敬请期待"), QString(), {});
    platform::Alert *alert = platform::Alert::last();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("敬请期待"));
    EXPECT_EQ(alert->message(), QString());
    EXPECT_EQ(alert->buttons(), QStringList{QStringLiteral("确定")});

    alert->press(0);
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

TEST_F(ShowAlertView, FromABackgroundThreadShowsOnTheMainThread)
{
    bool shownOnMain = false;
    platform::Alert::setObserver([&](platform::Alert *) { shownOnMain = platform::MainQueue::isMainThread(); });
    std::unique_ptr<QThread> worker(QThread::create(
        [] { platform::Alert::show(QStringLiteral("网络连接异常"), QStringLiteral("请稍后再试"), {}); }));
    // The main thread is blocked in wait(), so show() must return on the worker without waiting
    // for the alert to appear.
    worker->start();
    worker->wait();

    ASSERT_TRUE(testing_support::waitUntil([] { return platform::Alert::last() != nullptr; }));
    // The observer is static and captures a local variable by reference, so it is removed before
    // the test returns.
    platform::Alert::setObserver({});
    EXPECT_TRUE(shownOnMain);
    EXPECT_EQ(testing_support::lastAlertText(), QStringLiteral("网络连接异常|请稍后再试"));
}

struct HeaderCase
{
    int screenWidth;
    int labelX;
};

class ApprovalHeader : public ::testing::TestWithParam<HeaderCase>
{
protected:
    // The screen size is global and would otherwise carry over into later tests.
    void TearDown() override { platform::Screen::setSize(375, 667); }
};

// The screen size has to be set before the header is built. The caller owns the returned widget.
TEST_P(ApprovalHeader, PlacesTheTitleAfterTheIcon)
{
    platform::Screen::setSize(GetParam().screenWidth, 736);
    std::unique_ptr<QWidget> header(ui::header());
    auto *title = header->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("审批信息"));
    EXPECT_EQ(title->x(), GetParam().labelX);
    EXPECT_EQ(header->width(), GetParam().screenWidth);
}

// On the wider screen the position grows in proportion, 48 * 414 / 375 being about 53; on the
// narrower one it stays 48 and does not shrink.
INSTANTIATE_TEST_SUITE_P(Screens, ApprovalHeader,
                         ::testing::Values(HeaderCase{375, 48}, HeaderCase{414, 53}, HeaderCase{320, 48}));

} // namespace
