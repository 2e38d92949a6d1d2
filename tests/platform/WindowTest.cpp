/*
 * Checks the window's side of the controllers' life and its overlay layer. Setting a root
 * controller loads its view, and showing the window makes it appear; the log tells the order. The
 * overlay layer follows its child widgets, both in whether it is visible and in how they are
 * stacked.
 */
#include "PlatformFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

class WindowTest : public PlatformTest
{};

TEST_F(WindowTest, IsKeyAndScreenSized)
{
    EXPECT_EQ(Window::keyWindow(), window.get());
    EXPECT_EQ(window->size(), Screen::bounds().size());
}

TEST_F(WindowTest, RootAppearsOnlyOnceTheWindowShows)
{
    Window hidden;
    auto *root = controller(QStringLiteral("root"));

    hidden.setRootViewController(root);
    // The root is loaded at once but gets no appearance hooks, since nothing is on screen yet.
    EXPECT_EQ(log, QStringList({"root:didLoad"}));
    hidden.makeKeyAndVisible();

    EXPECT_EQ(log, QStringList({"root:didLoad", "root:willAppear", "root:didAppear"}));
    EXPECT_EQ(root->view()->geometry(), hidden.rect());
}

TEST_F(WindowTest, ReplacedRootLeavesTheScreenAndIsDeleted)
{
    QPointer<RecordingController> first = controller(QStringLiteral("first"));
    window->setRootViewController(first);
    log.clear();

    window->setRootViewController(controller(QStringLiteral("second")));
    runDeferred();

    // The new root loads before the old one leaves, and the old one has gone completely before the
    // new one appears. A presentation differs: there the two take turns.
    EXPECT_EQ(log,
              QStringList({"second:didLoad", "first:willDisappear", "first:didDisappear", "second:willAppear",
                           "second:didAppear"}));
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowTest, LayerShowsOnlyWhileOneOfItsWidgetsIsShown)
{
    QWidget *layer = window->overlayLayer();
    auto *popup = new QWidget(layer);
    // A child that exists but was never shown does not count.
    EXPECT_FALSE(layer->isVisible());

    popup->show();
    EXPECT_TRUE(layer->isVisible());
    popup->hide();
    EXPECT_FALSE(layer->isVisible());

    popup->show();
    // Deleted while still shown: the layer has to notice the loss of the widget without a call to
    // hide().
    delete popup;
    EXPECT_FALSE(layer->isVisible());
}

// The views kept on top stay above what comes or is raised after them, the
// one that joined last uppermost, and the layer lets one go as it goes.
TEST_F(WindowTest, ViewsKeptOnTopStayAboveTheLayersOthersInTheOrderTheyJoined)
{
    QWidget *layer = window->overlayLayer();
    const auto shown = [layer] {
        auto *view = new QWidget(layer);
        // Each view fills the layer, so the one hit at the centre is the topmost.
        view->setGeometry(layer->rect());
        view->show();
        return view;
    };
    QWidget *first = shown();
    window->keepOnTop(first);
    QWidget *second = shown();
    window->keepOnTop(second);
    QWidget *later = shown();
    // Neither raise may win: first joined before second and stays below it, and later never
    // joined.
    first->raise();
    later->raise();

    const QPoint centre = layer->rect().center();
    EXPECT_EQ(layer->childAt(centre), second);
    delete second;
    // With second gone, first is on top, although later was raised after it.
    EXPECT_EQ(layer->childAt(centre), first);
    QWidget *after = shown();
    EXPECT_EQ(layer->childAt(centre), first);
    // Qt keeps children in stacking order, lowest first, so a smaller index means further down.
    EXPECT_LT(layer->children().indexOf(later), layer->children().indexOf(first));
    EXPECT_LT(layer->children().indexOf(after), layer->children().indexOf(first));
}

} // namespace
