/*
 * Drives alerts and sheets through showing, stacking, answering and dismissal, and checks what
 * reaches the callback. Most tests show an alert over the fixture's window, press a button by
 * index, click or key, then look at the reported index and at which alert is still last. The
 * keyboard tests add a page whose line edit holds the focus, to prove that keys stay away from it
 * while an alert is up. Closing takes effect at once, whereas the alert's deletion is checked only
 * after deferred work has run.
 */
#include "PlatformFixture.h"

#include "platform/Cover.h"

#include "support/TestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace platform::testing;

namespace {

class AlertTest : public PlatformTest
{};

TEST_F(AlertTest, ShowsOverTheKeyWindow)
{
    Alert *alert = Alert::show(QStringLiteral("温馨提示"), QStringLiteral("网络异常"), {QStringLiteral("确定")});

    EXPECT_EQ(alert->title(), QStringLiteral("温馨提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("网络异常"));
    EXPECT_EQ(alert->buttons(), QStringList{QStringLiteral("确定")});
    EXPECT_FALSE(alert->isSheet());
    EXPECT_EQ(alert->parentWidget(), window->overlayLayer());
    EXPECT_EQ(alert->geometry(), window->rect());
    EXPECT_TRUE(alert->button(0)->isVisible());
    EXPECT_EQ(Alert::last(), alert);
}

TEST_F(AlertTest, WithoutButtonsOffersOk)
{
    // An empty button list yields one button at index 0; the tests below that pass no buttons rely
    // on it when they press 0.
    EXPECT_EQ(Alert::show(QStringLiteral("敬请期待"), {}, {})->buttons(), QStringList{QStringLiteral("确定")});
}

TEST_F(AlertTest, TapClosesThenReportsTheIndex)
{
    int pressed = -1;
    bool closedBeforeReport = false;
    // QPointer turns null when the alert is destroyed, so its deletion can be checked without
    // touching a dangling pointer.
    QPointer<Alert> alert =
        Alert::show({}, QStringLiteral("确认退出?"), {QStringLiteral("取消"), QStringLiteral("确定")}, [&](int index) {
            pressed = index;
            // Sampled inside the callback because the order matters: looked at after the click,
            // the list would be empty whether closing came before or after the report.
            closedBeforeReport = Alert::visible().isEmpty();
        });

    QTest::mouseClick(alert->button(1), Qt::LeftButton);
    runDeferred();

    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(closedBeforeReport);
    EXPECT_TRUE(alert.isNull());
    EXPECT_FALSE(window->overlayLayer()->isVisible());
}

TEST_F(AlertTest, IgnoresMissingButtonsAndRepeatedPresses)
{
    QList<int> reported;
    Alert *alert = Alert::show({}, QStringLiteral("已提交"), {}, [&](int index) { reported.append(index); });

    // With the single default button only index 0 is valid; -1 and 1 lie just outside on either
    // side and must leave the alert open.
    alert->press(-1);
    alert->press(1);
    EXPECT_EQ(Alert::last(), alert);
    alert->press(0);
    // No deferred work runs between the two presses, so the closed alert still has to exist here
    // and must swallow the second one.
    alert->press(0);

    EXPECT_EQ(reported, QList<int>{0});
}

TEST_F(AlertTest, ObserverSeesEveryAlert)
{
    QList<Alert *> seen;
    Alert::setObserver([&](Alert *alert) { seen.append(alert); });

    Alert *first = Alert::show({}, QStringLiteral("一"), {});
    Alert *second = Alert::showSheet({}, {QStringLiteral("拍照")}, QStringLiteral("取消"));

    EXPECT_EQ(seen, QList<Alert *>({first, second}));
}

TEST_F(AlertTest, LaterAlertStacksAboveEarlier)
{
    Alert *first = Alert::show({}, QStringLiteral("一"), {});
    Alert *second = Alert::show({}, QStringLiteral("二"), {});
    const QPoint centre = window->rect().center();

    // childAt returns the deepest widget at the point, which may be a label or button inside the
    // alert, hence the ancestor check.
    QWidget *hit = window->overlayLayer()->childAt(centre);
    EXPECT_TRUE(hit == second || second->isAncestorOf(hit));
    EXPECT_EQ(Alert::last(), second);

    second->press(0);
    EXPECT_EQ(Alert::last(), first);
}

// Whatever is shown or raised after an alert, on the window itself (a
// calendar's pop-up) or on its overlay layer (a cover, a picker), goes
// under it: an alert is answered before anything else.
TEST_F(AlertTest, StaysAboveWhatComesOrIsRaisedAfterIt)
{
    Alert *alert = Alert::show(QStringLiteral("您的账号已在别处登录"), {}, {});
    auto *popUp = new QWidget(window.get());
    popUp->setGeometry(100, 300, 175, 57);
    popUp->show();
    popUp->raise();
    Cover *cover = Cover::show();
    auto *picker = new QWidget(window->overlayLayer());
    picker->setGeometry(window->rect());
    picker->show();
    picker->raise();

    // Each centre is mapped to window coordinates first, since the three widgets have different
    // parents.
    for (QWidget *under : {popUp, static_cast<QWidget *>(cover), picker}) {
        QWidget *hit = window->childAt(under->mapTo(window.get(), under->rect().center()));
        EXPECT_TRUE(hit == alert || alert->isAncestorOf(hit)) << under->metaObject()->className();
    }
    // Qt stacks siblings in child-list order, later ones on top, and raise() moves a widget to the
    // end. A lower index therefore means the pop-up was put back under the presentation layer.
    EXPECT_LT(window->children().indexOf(popUp), window->children().indexOf(window->presentationLayer()));

    alert->press(0);
    // With the alert gone, the picker is hit and not the pop-up: it fills the window and was
    // raised last on the layer above.
    EXPECT_EQ(window->childAt(popUp->mapTo(window.get(), popUp->rect().center())), picker);
}

TEST_F(AlertTest, SheetPutsCancelLast)
{
    int pressed = -1;
    Alert *sheet = Alert::showSheet(QStringLiteral("选择证件"), {QStringLiteral("身份证"), QStringLiteral("护照")},
                                    QStringLiteral("取消"), [&](int index) { pressed = index; });

    EXPECT_TRUE(sheet->isSheet());
    EXPECT_EQ(sheet->buttons(), QStringList({"身份证", "护照", "取消"}));
    EXPECT_EQ(sheet->cancelIndex(), 2);
    // Both positions are mapped to the sheet, so they compare correctly even if the buttons sit in
    // different containers.
    EXPECT_GT(sheet->button(2)->mapTo(sheet, QPoint(0, 0)).y(), sheet->button(1)->mapTo(sheet, QPoint(0, 0)).y());

    QTest::mouseClick(sheet->button(2), Qt::LeftButton);
    EXPECT_EQ(pressed, 2);
}

TEST_F(AlertTest, SheetWithoutCancelHasNoCancelIndex)
{
    EXPECT_EQ(Alert::showSheet({}, {QStringLiteral("拨打电话")}, {})->cancelIndex(), -1);
}

TEST_F(AlertTest, DismissAllClosesWithoutReporting)
{
    bool reported = false;
    // Both callbacks set the same flag, so a report from either the alert or the sheet would be
    // noticed.
    Alert::show({}, QStringLiteral("一"), {}, [&](int) { reported = true; });
    Alert::showSheet({}, {QStringLiteral("二")}, QStringLiteral("取消"), [&](int) { reported = true; });

    Alert::dismissAll();

    EXPECT_TRUE(Alert::visible().isEmpty());
    EXPECT_FALSE(reported);
}

// A page with a field that has the keyboard, as the login page has.
class AlertKeyboardTest : public AlertTest
{
protected:
    void SetUp() override
    {
        AlertTest::SetUp();
        page = controller("page");
        window->setRootViewController(page);
        field = new QLineEdit(page->view());
        field->setGeometry(10, 100, 200, 30);
        field->show();
        window->activateWindow();
        field->setFocus();
        // Window activation can arrive late, so focus is waited for. A fatal failure in SetUp
        // keeps the test body from running without the focus it depends on.
        ASSERT_TRUE(testing_support::waitUntil([&] { return QApplication::focusWidget() == field; }));
    }

    // What a person types goes to the focus widget, whatever it is.
    static void typeKey(Qt::Key key, const QString &text = {})
    {
        // Looked up afresh for every key, because showing or closing an alert moves the focus.
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, Qt::NoModifier);
        Q_UNUSED(text);
    }

    RecordingController *page = nullptr;
    QLineEdit *field = nullptr;
};

TEST_F(AlertKeyboardTest, KeysGoToTheAlertAndNotToThePageBelow)
{
    // Proves the field really receives keys beforehand; otherwise its unchanged text further down
    // would show nothing.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    ASSERT_EQ(field->text(), "ab");

    int pressed = -1;
    Alert::show(QStringLiteral("网络连接异常"), {}, {}, [&](int index) { pressed = index; });
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    typeKey(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(pressed, -1);
    EXPECT_NE(Alert::last(), nullptr);

    typeKey(Qt::Key_Return);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(Alert::last(), nullptr);

    // Closed, the page has its keyboard back, where it was.
    QTest::keyClicks(QApplication::focusWidget(), "c");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(AlertKeyboardTest, ReturnPressesTheDefaultButton)
{
    struct Case
    {
        bool sheet;
        QStringList buttons;
        QString cancel;
        int expected;
    };
    // In each case the default is the last button: 1 of two, 0 of one, and for the sheet 2, as
    // cancel follows the choices at 0 and 1.
    const Case cases[] = {
        {false, {"取消", "确定"}, {}, 1},
        {false, {"确定"}, {}, 0},
        {true, {"拍照", "相册"}, "取消", 2},
    };
    for (const Case &c : cases) {
        int pressed = -1;
        const auto done = [&](int index) { pressed = index; };
        if (c.sheet)
            Alert::showSheet({}, c.buttons, c.cancel, done);
        else
            Alert::show(QStringLiteral("提示"), {}, c.buttons, done);
        // Key_Enter is the keypad's key, while the neighbouring tests send Key_Return; both have
        // to press the default button.
        typeKey(Qt::Key_Enter);
        EXPECT_EQ(pressed, c.expected) << c.buttons.join(',').toStdString();
        EXPECT_EQ(Alert::last(), nullptr);
    }
}

TEST_F(AlertKeyboardTest, EscapeCancelsASheetAndTheNewestAlertTakesTheKeys)
{
    int first = -1, second = -1;
    Alert::show(QStringLiteral("一"), {}, {}, [&](int index) { first = index; });
    Alert::showSheet({}, {"拍照"}, "取消", [&](int index) { second = index; });
    // The sheet holds its one choice at 0 and cancel at 1, so Escape reports 1 and the alert
    // beneath stays unanswered. The next key then goes to that alert.
    typeKey(Qt::Key_Escape);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, -1);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(field->text(), "");
}

TEST_F(AlertTest, ALongWordWrapsInsideThePanel)
{
    // One word with no place to break it, as an address or a code in a service's message.
    const QString word = QStringLiteral("ORDERNUMBER20261217ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ");
    Alert *alert = Alert::show(word, word, {});
    QTemporaryDir dir;
    // The picture is for looking at and is not compared. Unless the environment variable names a
    // directory, it goes to a temporary one that is removed when the test ends.
    testing_support::grabToPng(alert, qEnvironmentVariable("CORPTRAVEL_PNG_DIR", dir.path()) + "/alert-long-word.png");
    for (const char *name : {"title", "message"}) {
        SCOPED_TRACE(name);
        QLabel *label = alert->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->height(), 2 * label->fontMetrics().height());

        // Inked inside, blank at both edges: nothing is cut off.
        const QImage image = label->parentWidget()->grab(label->geometry()).toImage();
        // A column counts as inked if any pixel is darker than grey level 160 of 255, which relies
        // on dark text over a light panel.
        const auto inked = [&](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 160)
                    return true;
            return false;
        };
        int inkedColumns = 0;
        for (int x = 0; x < image.width(); ++x)
            inkedColumns += inked(x) ? 1 : 0;
        // Keeps a blank label from passing the edge checks: an image 200 pixels wide needs at
        // least 101 inked columns.
        EXPECT_GT(inkedColumns, image.width() / 2);
        EXPECT_FALSE(inked(0));
        EXPECT_FALSE(inked(image.width() - 1));
    }
}

TEST(AlertWithoutWindowTest, StandsAloneAtScreenSize)
{
    // The case depends on there being no key window, which is why it uses plain TEST and sets the
    // screen size itself.
    ASSERT_EQ(Window::keyWindow(), nullptr);
    Screen::setSize(Screen::DefaultWidth, Screen::DefaultHeight);
    int pressed = -1;

    Alert *alert = Alert::show({}, QStringLiteral("网络异常"), {}, [&](int index) { pressed = index; });

    EXPECT_TRUE(alert->isWindow());
    EXPECT_EQ(alert->size(), Screen::bounds().size());
    alert->press(0);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(Alert::last(), nullptr);
    runDeferred();
}

} // namespace
