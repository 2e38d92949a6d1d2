#include "PlatformFixture.h"

#include "platform/ScrollIndicator.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace platform::testing {
namespace {

class ScrollIndicatorTest : public PlatformTest
{};

ScrollIndicator *indicatorOf(QAbstractScrollArea *area)
{
    return area->viewport()->findChild<ScrollIndicator *>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(ScrollIndicatorTest, overflowingContentKeepsTheWholeWidthAndAnIndicatorLiesOverIt)
{
    auto *area = new QScrollArea(window.get());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setMinimumHeight(1000);
    area->setWidget(content);
    area->setGeometry(0, 0, 375, 500);
    area->show();
    runDeferred();

    EXPECT_EQ(content->width(), 375);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    ScrollIndicator *indicator = indicatorOf(area);
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(indicator->geometry(), QRect(375 - ScrollIndicator::Width - 2, 0, ScrollIndicator::Width, 250));

    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_EQ(indicator->geometry().bottom(), 499);
    area->resize(414, 500);
    EXPECT_EQ(content->width(), 414);
    EXPECT_EQ(indicator->geometry().right(), 414 - 2 - 1);

    content->setMinimumHeight(100);
    runDeferred();
    EXPECT_FALSE(indicator->isVisible());
}

TEST_F(ScrollIndicatorTest, noScrollingViewShowsADesktopScrollBar)
{
    auto *text = new QTextEdit(window.get());
    text->setPlainText(QString("一行\n").repeated(200));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setGeometry(0, 0, 300, 200);
    text->show();
    runDeferred();

    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
    EXPECT_EQ(text->viewport()->width(), 300 - 2 * text->frameWidth());
    ASSERT_TRUE(indicatorOf(text));
    EXPECT_TRUE(indicatorOf(text)->isVisible());
}

} // namespace
} // namespace platform::testing
