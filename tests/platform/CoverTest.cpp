/*
 * Checks the cover laid over a window and the activity overlay shown the same way: where touches
 * land, what counts as a tap, where panels sit and what remains after removal. Most cover tests
 * start from showWithPanel, which puts one panel in the middle. Both pointers in the fixture are
 * guarded, so they turn null once the widgets are deleted. Removal finishes in the event loop, so
 * tests call runDeferred before they look for what is gone.
 */
#include "PlatformFixture.h"

#include "platform/ActivityIndicator.h"
#include "platform/Cover.h"
#include "platform/ProgressOverlay.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace platform;
using namespace platform::testing;

namespace {

class CoverTest : public PlatformTest
{
protected:
    void TearDown() override
    {
        // The pointer is null when the test showed no cover or the cover has already been deleted,
        // so remove is called just on one that still exists.
        if (cover)
            cover->remove();
        PlatformTest::TearDown();
    }

    Cover *showWithPanel()
    {
        cover = Cover::show();
        panel = new QWidget;
        cover->addCentered(panel, QSize(200, 100));
        return cover;
    }

    QPointer<Cover> cover;
    QPointer<QWidget> panel;
};

TEST_F(CoverTest, TakesTouchesEverywhereButOnItsPanels)
{
    auto *below = new QPushButton(window.get());
    below->setGeometry(window->rect());
    // The button fills the window beneath the cover, so there is something that would take the
    // touches if the cover let them through.
    below->stackUnder(window->presentationLayer()); // where the root's view lives
    below->show();
    showWithPanel();

    EXPECT_EQ(window->childAt(QPoint(5, 5)), cover.data());
    EXPECT_EQ(window->childAt(window->rect().bottomRight()), cover.data());
    EXPECT_EQ(window->childAt(window->rect().center()), panel.data());
}

TEST_F(CoverTest, ReportsTapsOnTheBareCoverOnly)
{
    showWithPanel();
    QSignalSpy tapped(cover.data(), &Cover::tapped);

    // A plain widget ignores the click and Qt passes it on to the parent, the cover. The cover
    // must therefore tell a click handed up from its panel from one made on itself.
    QTest::mouseClick(panel, Qt::LeftButton); // left unhandled by the panel
    EXPECT_EQ(tapped.count(), 0);
    QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tapped.count(), 1);
}

TEST_F(CoverTest, OnlyAFingerThatStaysPutTaps)
{
    using testing_support::Pointer;
    showWithPanel();
    const QPoint bare(5, 5);
    // The panel is centred, so this point lies on it and a path from here starts on the panel.
    const QPoint centre = cover->rect().center();
    struct Case
    {
        const char *name;
        QList<QPoint> path;
        Pointer pointer;
        bool taps;
    };
    // An offset of (4, 2) still taps and one of (7, 0) does not, so the limit lies between them.
    // The swipe that comes back ends where it began, so comparing the first and last points is not
    // enough: the farthest point of the path counts.
    const Case cases[] = {
        {"a tap", {bare}, Pointer::Mouse, true},
        {"a tap by touch", {bare}, Pointer::Touch, true},
        {"a tap that wobbles within the slop", {bare, bare + QPoint(3, 2), bare + QPoint(4, 2)}, Pointer::Touch, true},
        {"a sideways swipe", {bare, bare + QPoint(60, 0), bare + QPoint(200, 4)}, Pointer::Mouse, false},
        {"a sideways swipe by touch", {bare, bare + QPoint(60, 0), bare + QPoint(200, 4)}, Pointer::Touch, false},
        {"a swipe that comes back", {bare, bare + QPoint(80, 0), bare}, Pointer::Touch, false},
        {"a swipe just past the slop", {bare, bare + QPoint(7, 0)}, Pointer::Mouse, false},
        {"a swipe from a panel onto the cover", {centre, bare}, Pointer::Touch, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each path starts again from zero, so the taps of earlier cases do not add
        // up.
        QSignalSpy tapped(cover.data(), &Cover::tapped);
        testing_support::drag(cover, c.path, c.pointer);
        EXPECT_EQ(tapped.count(), c.taps ? 1 : 0);
    }
}

TEST_F(CoverTest, RemovingTakesThePanelsAlongAndFreesTheLayer)
{
    showWithPanel();
    EXPECT_TRUE(window->overlayLayer()->isVisible());

    // Nothing but the cover is removed. The panel has to go with it, and the layer has to hide
    // itself, or it would stay over the window with nothing in it.
    cover->remove();
    runDeferred();

    EXPECT_FALSE(window->overlayLayer()->isVisible());
    EXPECT_TRUE(cover.isNull());
    EXPECT_TRUE(panel.isNull());
}

TEST_F(CoverTest, NothingWithoutAKeyWindow)
{
    window.reset();
    EXPECT_EQ(Cover::show(), nullptr);
}

// QRect::center rounds down for even sizes, so centring by halves of the sizes can miss by a
// point. The panel is tried at 200 by 100 and at 201 by 101, and the second call on the same panel
// must resize it and move it.
TEST_F(CoverTest, PanelCentreIsTheCoversWhateverTheParityOfTheSizes)
{
    showWithPanel();
    EXPECT_EQ(panel->geometry().center(), cover->rect().center());
    cover->addCentered(panel, QSize(201, 101));
    EXPECT_EQ(panel->size(), QSize(201, 101));
    EXPECT_EQ(panel->geometry().center(), cover->rect().center());
}

TEST_F(CoverTest, CanFillAHostOfItsOwnWithoutAKeyWindow)
{
    // Without the window there is no key window to fall back on, so the cover can take its size
    // and parent from the host alone.
    window.reset();
    QWidget host;
    host.resize(300, 500);
    QPointer<Cover> inside = Cover::showIn(&host);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->parentWidget(), &host);
    EXPECT_EQ(inside->geometry(), host.rect());
    EXPECT_EQ(inside->color(), Cover::defaultColor());
    EXPECT_EQ(Cover::showIn(nullptr), nullptr);
}

TEST_F(CoverTest, TheActivityOverlayIsAFainterCoverThatIsRemovedTheSameWay)
{
    QPointer<ProgressOverlay> overlay = ProgressOverlay::show(QStringLiteral("x"));
    ASSERT_TRUE(overlay);
    // An alpha of 26 out of 255 is about a tenth of full black.
    EXPECT_EQ(overlay->color(), QColor(0, 0, 0, 26));
    EXPECT_EQ(overlay->geometry(), window->rect());
    QWidget *atCentre = window->childAt(window->rect().center());
    ASSERT_TRUE(atCentre);
    // The widget at the centre may be the panel or something inside it, so the test asks just that
    // it belongs to the overlay.
    EXPECT_TRUE(overlay->isAncestorOf(atCentre));

    ProgressOverlay::hide(false);
    runDeferred();
    EXPECT_TRUE(overlay.isNull());
    EXPECT_FALSE(window->overlayLayer()->isVisible());
}

// Each showing, the first or a later one, puts its own text and a turning
// spinner in the panel at the centre, and its hide leaves nothing behind.
TEST_F(CoverTest, EveryShowingOfTheActivityOverlayHasItsTextAndIsGoneAtItsHide)
{
    // The first text comes back as the third, so a showing is also tested after one with another
    // text.
    for (const QString &text :
         {QStringLiteral("加载中..."), QStringLiteral("正在提交订单"), QStringLiteral("加载中...")}) {
        QPointer<ProgressOverlay> overlay = ProgressOverlay::show(text);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->detailText(), text);
        // This local hides the fixture's member of the same name, which stays null here because
        // showWithPanel is not called.
        QWidget *panel = overlay->findChild<QWidget *>(QStringLiteral("progressPanel"));
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->geometry().center(), overlay->rect().center());
        auto *label = panel->findChild<QLabel *>();
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->isVisible());
        // The label must be at least as wide as its text asks for, or the text would be cut off.
        EXPECT_LE(label->sizeHint().width(), label->width());
        auto *spinner = panel->findChild<ActivityIndicator *>();
        ASSERT_TRUE(spinner);
        EXPECT_TRUE(spinner->isVisible());
        EXPECT_TRUE(spinner->isAnimating());

        ProgressOverlay::hide(false);
        runDeferred();
        EXPECT_TRUE(overlay.isNull());
        EXPECT_FALSE(ProgressOverlay::current());
        EXPECT_FALSE(window->overlayLayer()->isVisible());
    }
}

// No part of an overlay is kept for the next one: its hide leaves no widget.
TEST_F(CoverTest, NothingOfTheActivityOverlayOutlivesItsHide)
{
    ASSERT_TRUE(ProgressOverlay::show(QStringLiteral("加载中...")));
    ProgressOverlay::hide(false);
    runDeferred();
    // Goes through the application's whole list of widgets, so a panel kept without a parent or
    // under another one would be found too.
    for (QWidget *widget : QApplication::allWidgets())
        EXPECT_NE(widget->objectName(), QStringLiteral("progressPanel"));
}

// The panel under the spinner and the text is dark, with rounded corners.
TEST_F(CoverTest, TheActivityOverlaysPanelIsDarkWithRoundedCorners)
{
    QPointer<ProgressOverlay> overlay = ProgressOverlay::show(QStringLiteral("加载中..."));
    ASSERT_TRUE(overlay);
    QWidget *panel = overlay->findChild<QWidget *>(QStringLiteral("progressPanel"));
    ASSERT_TRUE(panel);
    const QImage image = window->grab().toImage();
    // The panel's geometry is relative to the overlay and the image shows the window, so the
    // rectangle is moved by the overlay's place in the window.
    const QRect drawn = panel->geometry().translated(overlay->mapTo(window.get(), QPoint()));
    const auto lightness = [&](QPoint at) { return image.pixelColor(at).lightness(); };
    // Ten points along and three down from the corner is far enough in to miss the rounding, so
    // this pixel gives the panel's own darkness. The two points compared with it below are the
    // cut-off corner and a spot outside the panel.
    const int inside = lightness(drawn.topLeft() + QPoint(10, 3));
    EXPECT_LT(inside, 60);
    EXPECT_GT(lightness(drawn.topLeft()), inside + 60); // the corner is cut off
    EXPECT_GT(lightness(drawn.topLeft() - QPoint(3, 3)), inside + 60);
    ProgressOverlay::hide(false);
}

} // namespace
