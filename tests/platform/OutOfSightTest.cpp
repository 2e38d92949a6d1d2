#include "PlatformFixture.h"

#include "platform/Accessibility.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollArea>

namespace platform::testing {
namespace {

class OutOfSightTest : public PlatformTest
{
protected:
    // A page the size of the window, as a screen's view is.
    QWidget *page()
    {
        auto *page = new QWidget(window.get());
        page->setGeometry(window->rect());
        page->show();
        return page;
    }
};

// How a reader finds a button: whether its parent's reading tells of it,
// whether it reads as off the screen, and whether a press reaches it.
struct Heard
{
    bool toldOf = false;
    bool offscreen = false;
    bool pressed = false;

    friend bool operator==(const Heard &, const Heard &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Heard &heard)
    {
        return out << "{toldOf " << heard.toldOf << ", offscreen " << heard.offscreen << ", pressed " << heard.pressed
                   << "}";
    }
};

Heard heard(QPushButton *button)
{
    Heard heard;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(button->parentWidget());
    heard.toldOf = parent && parent->indexOfChild(read) >= 0;
    heard.offscreen = read->state().offscreen;
    const QMetaObject::Connection press =
        QObject::connect(button, &QPushButton::clicked, button, [&heard] { heard.pressed = true; });
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QObject::disconnect(press);
    return heard;
}

struct SightCase
{
    const char *name;
    // Puts the button in its place on the page.
    std::function<QPushButton *(QWidget *page)> place;
    bool inSight;
};

void PrintTo(const SightCase &sight, std::ostream *out)
{
    *out << sight.name;
}

class Sight : public OutOfSightTest, public ::testing::WithParamInterface<SightCase>
{};

// A card of the page, 355 points wide, and a button on it at x.
QPushButton *onACard(QWidget *parent, int x)
{
    auto *card = new QWidget(parent);
    card->setGeometry(10, 100, 355, 200);
    card->show();
    auto *button = new QPushButton(QStringLiteral("返回日期"), card);
    button->setGeometry(x, 50, 100, 44);
    button->show();
    return button;
}

// A scrolled view over a page of content three screens high.
QWidget *scrolledContent(QWidget *page)
{
    auto *scroll = new QScrollArea(page);
    scroll->setGeometry(page->rect());
    auto *content = new QWidget;
    content->resize(page->width(), 3 * page->height());
    scroll->setWidget(content);
    scroll->show();
    return content;
}

// Nothing its parents leave out of view up to its window is read as showing
// or pressed by a reader; what a scrolled view holds beyond its view is, as
// a reader scrolls to it.
TEST_P(Sight, aReaderHearsAndPressesOnlyWhatIsInSight)
{
    QPushButton *button = GetParam().place(page());
    const bool inSight = GetParam().inSight;
    EXPECT_EQ(Accessibility::isOutOfSight(button), !inSight);
    EXPECT_EQ(heard(button), (Heard{inSight, !inSight, inSight}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sight,
    ::testing::Values(SightCase{"onItsCard", [](QWidget *page) { return onACard(page, 200); }, true},
                      SightCase{"slidAScreensWidthOutOfItsCard", [](QWidget *page) { return onACard(page, 200 + 375); },
                                false},
                      SightCase{"slidLeftOutOfItsCard", [](QWidget *page) { return onACard(page, -120); }, false},
                      SightCase{"outOfTheWindowOnAWideStrip",
                                [](QWidget *page) {
                                    auto *strip = new QWidget(page);
                                    strip->setGeometry(0, 100, 3 * page->width(), 44);
                                    strip->show();
                                    auto *button = new QPushButton(QStringLiteral("行政区"), strip);
                                    button->setGeometry(page->width() + 20, 0, 100, 44);
                                    button->show();
                                    return button;
                                },
                                false},
                      SightCase{"pastAScrolledViewsEnd",
                                [](QWidget *page) {
                                    QPushButton *button = onACard(scrolledContent(page), 200);
                                    button->parentWidget()->move(10, 1500); // its card two screens down
                                    return button;
                                },
                                true},
                      SightCase{"slidOutOfItsCardInAScrolledView",
                                [](QWidget *page) { return onACard(scrolledContent(page), 200 + 375); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A part slid out and back, as a one-way search and a return one slide the
// return date, is heard and pressed again once back in sight.
TEST_F(OutOfSightTest, aPartSlidBackIntoSightIsHeardAgain)
{
    QPushButton *button = onACard(page(), 200 + 375);
    EXPECT_EQ(heard(button), (Heard{false, true, false}));
    button->move(200, 50);
    EXPECT_EQ(heard(button), (Heard{true, false, true}));
}

} // namespace
} // namespace platform::testing
