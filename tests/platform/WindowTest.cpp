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

    EXPECT_EQ(log,
              QStringList({"second:didLoad", "first:willDisappear", "first:didDisappear", "second:willAppear",
                           "second:didAppear"}));
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowTest, LayerShowsOnlyWhileOneOfItsWidgetsIsShown)
{
    QWidget *layer = window->overlayLayer();
    auto *popup = new QWidget(layer);
    EXPECT_FALSE(layer->isVisible());

    popup->show();
    EXPECT_TRUE(layer->isVisible());
    popup->hide();
    EXPECT_FALSE(layer->isVisible());

    popup->show();
    delete popup;
    EXPECT_FALSE(layer->isVisible());
}

} // namespace
