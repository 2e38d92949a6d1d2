/*
 * Checks which widget gets a tap when a label or image lies over a button. The fixture's button
 * spans 300 by 60, and over() places a view within it, so the view's centre is also a point of the
 * button. under() then asks the window which widget is hit there, and taps counts the clicks that
 * reach the button.
 */
#include "PlatformFixture.h"

#include "platform/ImageView.h"
#include "platform/Touches.h"

#include <QLabel>
#include <QPushButton>

namespace platform::testing {
namespace {

class TouchesTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        button = new QPushButton(window.get());
        button->setGeometry(0, 0, 300, 60);
        QObject::connect(button, &QPushButton::clicked, [this] { ++taps; });
        button->show();
    }

    template <class View>
    View *over(View *view)
    {
        view->setGeometry(20, 10, 100, 40);
        view->show();
        return view;
    }
    // childAt() passes over widgets that let the mouse through, so the answer is the view itself
    // if it keeps its touches and the button if it does not.
    QWidget *under(QWidget *view) const { return window->childAt(view->mapTo(window.get(), view->rect().center())); }

    QPushButton *button = nullptr;
    int taps = 0;
};

TEST_F(TouchesTest, aTapOnALabelOrAnImageReachesWhatIsUnderIt)
{
    auto *label = over(new QLabel("¥ 868起", window.get()));
    EXPECT_EQ(under(label), button);
    testing_support::touch(label);
    EXPECT_EQ(taps, 1);
    // The image takes the same place next, so the label is cleared away first.
    label->hide();

    auto *image = over(new ImageView(window.get()));
    image->setImageNamed("icon_expand");
    EXPECT_EQ(under(image), button);
    testing_support::touch(image);
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchesTest, interactiveLabelsKeepTheirTouches)
{
    auto *link = new QLabel(R"(<a href="tel:10086">10086</a>)", window.get());
    auto *selectable = new QLabel("可复制", window.get());
    selectable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *marked = new QLabel("自己处理", window.get());
    Touches::setInteractive(marked);
    // Three separate reasons to keep touches: a link in the text, selectable text, and an explicit
    // mark.
    for (QLabel *label : {link, selectable, marked}) {
        over(label);
        EXPECT_EQ(under(label), label) << label->text().toStdString();
        label->hide();
    }

    // The mark is taken back while the label is hidden, and over() shows it again before the
    // check.
    Touches::setInteractive(marked, false);
    over(marked);
    EXPECT_EQ(under(marked), button);
}

TEST_F(TouchesTest, aLabelThatComesToShowALinkTakesTouchesWhenShownAgain)
{
    auto *label = over(new QLabel("客服电话", window.get()));
    EXPECT_EQ(under(label), button);
    label->hide();
    // The text changes between two shows, so what was decided at the first show must not stick.
    label->setText(R"(<a href="tel:10086">客服电话</a>)");
    label->show();
    EXPECT_EQ(under(label), label);
}

} // namespace
} // namespace platform::testing
