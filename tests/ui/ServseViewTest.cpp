/*
 * Tests servseView, a pop-up that shows rules text in a panel over a cover. The fixture lays a
 * button over the whole window, beneath the pop-up, and counts the clicks that reach it, which
 * shows whether the cover holds taps back and lets them through again after closing. As closing
 * hides first and deletes later, the tests check both moments, with deleteLaterNow between them.
 */
#include "support/ScreenTest.h"

#include "ui/servseView.h"

#include "platform/Cover.h"
#include "platform/TextView.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace {

class ServseViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        below = new QPushButton(window.get());
        below->setGeometry(window->rect());
        below->show();
        // Puts the button under its siblings, so whatever the window lays over it gets the taps
        // first.
        below->lower(); // where the page under a pop-up lives
        QObject::connect(below, &QPushButton::clicked, [this] { ++belowTaps; });
    }

    // A tap where the user's finger lands: on whatever is on top there.
    void tapWindowAt(const QPoint &point)
    {
        // mouseClick delivers to the widget it is given, whatever lies above it, so the topmost
        // widget is looked up first and the point mapped into its coordinates.
        QWidget *target = window->childAt(point);
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window.get(), point));
    }

    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPushButton *below = nullptr;
    int belowTaps = 0;
};

TEST_F(ServseViewTest, RulesTextHasThreeBlocksAfterALeadingLineBreak)
{
    EXPECT_EQ(servseView::rulesText(QStringLiteral("起飞前2小时收取20%"), QStringLiteral("免费更改一次"),
                                    QStringLiteral("不得签转")),
              QStringLiteral("\n退票规定:\n起飞前2小时收取20%\n\n更改规定:\n免费更改一次\n\n签转条件:\n不得签转"));
}

TEST_F(ServseViewTest, ShowsTheTextOverACoverThatHoldsBackTaps)
{
    QPointer<servseView> pop = servseView::popView();
    pop->setDataSource(QStringLiteral("暂无退改签规定"));

    ASSERT_TRUE(pop->corver());
    EXPECT_TRUE(pop->corver()->isVisible());
    EXPECT_EQ(pop->corver()->geometry(), window->rect());
    // An alpha of 77 out of 255 is about 30 percent black.
    EXPECT_EQ(pop->corver()->color(), QColor(0, 0, 0, 77));
    EXPECT_EQ(pop->popTableView()->geometry().center(), window->rect().center());
    EXPECT_EQ(pop->dataTextView()->text(), QStringLiteral("暂无退改签规定"));

    tapWindowAt(QPoint(5, 5));
    EXPECT_EQ(belowTaps, 0);
    EXPECT_TRUE(pop->corver() && pop->corver()->isVisible());
}

TEST_F(ServseViewTest, TextCanBeScrolledButNeverEdited)
{
    QPointer<servseView> pop = servseView::popView();
    QString longText;
    for (int line = 0; line < 80; ++line)
        longText += QStringLiteral("第%1条\n").arg(line);
    pop->setDataSource(longText);
    platform::TextView *text = pop->dataTextView();
    // A click gives keyboard focus only in an active window, so this lets the text view take focus
    // before a key is sent.
    QApplication::setActiveWindow(window.get());

    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_EQ(text->text(), longText);
    // The bar is hidden, yet its range is above 0: the 80 lines overflow the view and can still be
    // scrolled.
    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
}

TEST_F(ServseViewTest, CloseButtonRemovesCoverPanelAndPopUp)
{
    QPointer<servseView> pop = servseView::popView();
    // Taken before the tap, because the pop-up's own accessors give null once it has closed.
    QPointer<platform::Cover> cover = pop->corver();
    QPointer<QWidget> panel = pop->popTableView();
    testing_support::tap(pop->cancelBtn());

    // The cover is hidden but not yet deleted here, so reading it is still valid; after
    // deleteLaterNow all three pointers must be null.
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(pop->corver());
    EXPECT_FALSE(pop->dataTextView());
    EXPECT_FALSE(window->overlayLayer()->isVisible());
    deleteLaterNow();
    EXPECT_TRUE(cover.isNull());
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(pop.isNull());

    tapWindowAt(QPoint(5, 5));
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(ServseViewTest, AdoptedPopUpTakesItsCoverAlongWhenItsOwnerGoes)
{
    auto owner = std::make_unique<QWidget>();
    servseView *pop = servseView::popView();
    // The cover belongs to the window's side, so deleting the owner reaches it only through the
    // pop-up's destruction. Without that it would stay behind and block the page.
    pop->setParent(owner.get());
    QPointer<platform::Cover> cover = pop->corver();
    owner.reset();
    deleteLaterNow();
    EXPECT_TRUE(cover.isNull());
}

} // namespace
