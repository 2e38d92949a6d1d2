/*
 * Checks the thin thumb that stands in for desktop scroll bars on scroll areas, text edits and
 * tables. The tests scroll a view, find the indicator inside its viewport, and check its geometry,
 * its drawn colour and its visibility. Fading is driven by firing the indicator's own timer by
 * hand, so no test waits out the real delay. Views are built inside the fixture's window and
 * settled with the deferred-work helper before they are measured.
 */
#include "PlatformFixture.h"
#include "TableFixture.h"

#include "platform/Animations.h"
#include "platform/ScrollIndicator.h"
#include "platform/Timer.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace platform::testing {
namespace {

// The indicator is a direct child of the viewport. Searching only direct children keeps an
// indicator of a nested scrolling view from being returned, and the result is null when there is
// none.
ScrollIndicator *indicatorOf(QAbstractScrollArea *area)
{
    return area->viewport()->findChild<ScrollIndicator *>(QString(), Qt::FindDirectChildrenOnly);
}

// The wait after the last movement, while it runs.
Timer *lingerOf(ScrollIndicator *indicator)
{
    // More than one timer may hang below the indicator, so the one still valid is taken. Null
    // means that no wait is running.
    for (Timer *timer : indicator->findChildren<Timer *>())
        if (timer->isValid())
            return timer;
    return nullptr;
}

class ScrollIndicatorTest : public PlatformTest
{
protected:
    void TearDown() override
    {
        // The fading test switches animations on and may stop early at a failed ASSERT, so they
        // are switched off here in any case.
        Animations::setEnabled(false);
        PlatformTest::TearDown();
    }

    // A page as the app's pages are: white under a style sheet of its own.
    QWidget *page()
    {
        auto *page = new QWidget(window.get());
        page->setStyleSheet(QStringLiteral("QWidget { background: white; }"));
        page->setGeometry(0, 0, 375, 500);
        page->show();
        return page;
    }

    QScrollArea *scrollArea(QWidget *parent, int contentHeight)
    {
        auto *area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        // The content follows the viewport's width, so its width shows whether a scroll bar takes
        // any space.
        area->setWidgetResizable(true);
        auto *content = new QWidget;
        content->setMinimumHeight(contentHeight);
        area->setWidget(content);
        area->setGeometry(0, 0, 375, 500);
        area->show();
        // Lets the layout and the scroll range settle before a test reads them.
        runDeferred();
        return area;
    }

    TableView *table(QWidget *parent, const QList<int> &rows, qreal rowHeight)
    {
        // All tables share this one source. A second call changes the rows under an earlier table,
        // so callers delete the old table first.
        source.rows = rows;
        source.rowHeight = [rowHeight](const IndexPath &) { return rowHeight; };
        auto *table = new TableView(TableView::Style::Plain, parent);
        table->setGeometry(0, 0, 375, 500);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->show();
        runDeferred();
        return table;
    }

    TableSource source;
};

TEST_F(ScrollIndicatorTest, OverflowingContentKeepsTheWholeWidthAndTheThumbLiesOverItWhileItScrolls)
{
    QScrollArea *area = scrollArea(window.get(), 1000);
    QWidget *content = area->widget();

    EXPECT_EQ(content->width(), 375);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    ScrollIndicator *indicator = indicatorOf(area);
    ASSERT_TRUE(indicator);
    EXPECT_FALSE(indicator->isVisible()); // none at rest
    EXPECT_TRUE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Jumping to the maximum counts as scrolling and also puts the thumb at the bottom of its
    // track.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_TRUE(indicator->isVisible());
    // Half of the 1000-high content fits in the 500-high viewport, so the thumb is 500 * 500 /
    // 1000 = 250 high. At the end of the range it starts at 500 - 250 = 250. It keeps 2 pixels
    // from the right edge.
    EXPECT_EQ(indicator->geometry(), QRect(375 - ScrollIndicator::Width - 2, 250, ScrollIndicator::Width, 250));
    area->resize(414, 500);
    EXPECT_EQ(content->width(), 414);
    // QRect::right() is the last column inside the rectangle, hence the extra 1: with a width of
    // 414 and a margin of 2 it is 411.
    EXPECT_EQ(indicator->geometry().right(), 414 - 2 - 1);

    // Content of 100 fits again, so a thumb that was showing goes away without another scroll.
    content->setMinimumHeight(100);
    runDeferred();
    EXPECT_FALSE(indicator->isVisible());
}

TEST_F(ScrollIndicatorTest, NoScrollingViewShowsADesktopScrollBar)
{
    auto *text = new QTextEdit(window.get());
    text->setPlainText(QString("一行\n").repeated(200));
    // Even a view that asks for a permanent scroll bar must not show one.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setGeometry(0, 0, 300, 200);
    text->show();
    runDeferred();

    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
    // Only the frame on both sides is taken from the width, nothing for a bar.
    EXPECT_EQ(text->viewport()->width(), 300 - 2 * text->frameWidth());
    ASSERT_TRUE(indicatorOf(text));
    text->verticalScrollBar()->setValue(100);
    EXPECT_TRUE(indicatorOf(text)->isVisible());
}

TEST_F(ScrollIndicatorTest, TheThumbIsDarkAndTranslucentOverWhiteRowsUnderAPageStyleSheet)
{
    // Each case pairs a way to build a view with its own way to scroll, since a table is moved by
    // its content offset and a scroll area by its scroll bar value.
    const struct
    {
        const char *view;
        std::function<QAbstractScrollArea *(QWidget *)> make;
        std::function<void(QAbstractScrollArea *)> scroll;
    } cases[] = {
        {"a scroll area", [this](QWidget *parent) { return scrollArea(parent, 1000); },
         [](QAbstractScrollArea *area) { area->verticalScrollBar()->setValue(100); }},
        {"a table", [this](QWidget *parent) { return table(parent, {40}, 44); },
         [](QAbstractScrollArea *area) { static_cast<TableView *>(area)->setContentOffset(QPointF(0, 100)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        QWidget *white = page();
        QAbstractScrollArea *area = c.make(white);
        c.scroll(area);
        ScrollIndicator *indicator = indicatorOf(area);
        ASSERT_TRUE(indicator);
        ASSERT_TRUE(indicator->isVisible());

        const QImage shot = area->grab().toImage();
        const QPoint middle = indicator->geometry().center();
        const QColor thumb = shot.pixelColor(middle);
        // Twenty pixels to the left is clear of the thumb, so this samples the bare row or page.
        const QColor beside = shot.pixelColor(middle - QPoint(20, 0));
        EXPECT_EQ(beside, QColor(Qt::white));
        // Black at about 40 % over white: a mid grey, neither white nor solid black.
        EXPECT_GE(qGray(thumb.rgb()), 120);
        // Black at 40 % over white gives 255 * 0.6 = 153, about the middle of the allowed band of
        // 120 to 180.
        EXPECT_LE(qGray(thumb.rgb()), 180);
        EXPECT_EQ(thumb.red(), thumb.blue()); // no colour of its own
        // Takes the view inside it along, so the next case starts with an empty window and a free
        // table source.
        delete white;
    }
}

TEST_F(ScrollIndicatorTest, TheThumbFadesAMomentAfterTheScrollingStops)
{
    // Both modes must end hidden with opacity 0. Only the animated one passes through a visible,
    // half-faded state.
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "instant");
        Animations::setEnabled(animated);
        QScrollArea *area = scrollArea(window.get(), 2000);
        ScrollIndicator *indicator = indicatorOf(area);
        ASSERT_TRUE(indicator);
        area->verticalScrollBar()->setValue(50);
        ASSERT_TRUE(indicator->isVisible());
        EXPECT_EQ(indicator->opacity(), 1.0);

        // Scrolling on waits anew: the first wait ends without effect.
        QPointer<Timer> first = lingerOf(indicator);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->intervalMs(), int(ScrollIndicator::LingerSeconds * 1000));
        // A further movement while the first wait runs must start the wait again.
        area->verticalScrollBar()->setValue(60);
        // Fired by hand after the newer scroll, the old timer must not begin the fade.
        first->fire();
        EXPECT_TRUE(indicator->isVisible());
        EXPECT_EQ(indicator->opacity(), 1.0);

        // Looked up again, because the running wait may now be another timer object.
        Timer *linger = lingerOf(indicator);
        ASSERT_TRUE(linger);
        linger->fire();
        if (animated) {
            EXPECT_TRUE(indicator->isVisible()); // still fading
            EXPECT_TRUE(testing_support::waitUntil([&] { return indicator->opacity() < 1.0; }));
        }
        // Polled in both modes, so the test does not depend on how long the fade takes.
        EXPECT_TRUE(testing_support::waitUntil([&] { return indicator->isHidden(); }));
        EXPECT_EQ(indicator->opacity(), 0.0);

        // The next scroll brings it back whole.
        area->verticalScrollBar()->setValue(70);
        EXPECT_TRUE(indicator->isVisible());
        EXPECT_EQ(indicator->opacity(), 1.0);
        delete area;
    }
}

TEST_F(ScrollIndicatorTest, NoThumbOnAViewWhoseContentFits)
{
    // The viewports are 500 high.
    const struct
    {
        // Names the case in failure messages.
        const char *content;
        int rows;
        qreal rowHeight;
    } cases[] = {
        {"shorter", 5, 44},
        {"an exact fit", 10, 50},
        {"half a point over", 10, 50.05},
        {"one point over, from rounding", 10, 50.1},
    };
    // The heights are 5 * 44 = 220, 10 * 50 = 500, 10 * 50.05 = 500.5 and 10 * 50.1 = 501. An
    // excess of up to one point still counts as fitting.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        TableView *list = table(window.get(), {c.rows}, c.rowHeight);
        // Moving away and back would wake a thumb if the table took its content for overflowing.
        list->setContentOffset(QPointF(0, 10));
        list->setContentOffset(QPointF(0, 0));
        EXPECT_FALSE(indicatorOf(list)->isVisible());
        delete list;

        // Widget heights are whole pixels, so the fractional total is rounded; the last case gives
        // 501, one pixel of scroll range.
        QScrollArea *area = scrollArea(window.get(), int(std::round(c.rows * c.rowHeight)));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(0);
        EXPECT_FALSE(indicatorOf(area)->isVisible());
        delete area;
    }
}

} // namespace
} // namespace platform::testing
