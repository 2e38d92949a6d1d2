/*
 * Drives the text entry, remark and read-only pages with simulated clicks and keys. A test builds
 * a page, gives it its values and a callback, puts it on a navigation stack above a bare root
 * page, then edits and leaves. Results are read from the list the callback appends to, from the
 * text area's text and colour, and from the stack size, which is 1 again once the page has gone.
 * Two parameterised suites run the same steps over tables of pages and starting texts.
 */
#include "support/ScreenTest.h"

#include "ui/AP_SixText.h"
#include "ui/AP_TextEditingFour.h"
#include "ui/AP_TextEditingThree.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/AP_TextEditingViewController.h"
#include "ui/AP__NineTextViewController.h"
#include "ui/readMassageViewController.h"
#include "ui/writeViewController.h"

#include "platform/BarButtonItem.h"
#include "platform/Dialler.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/TextView.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>

namespace {

using Delivered = QStringList;

class TextScreensTest : public ScreenTest
{
protected:
    // The base set-up runs first because the window used here comes from it. Qt gives keyboard
    // focus only to widgets in an active window, and the pages follow focus to begin and end
    // editing, hence the activation.
    void SetUp() override
    {
        ScreenTest::SetUp();
        navigation = new platform::NavigationController(new platform::ViewController);
        window->setRootViewController(navigation);
        QApplication::setActiveWindow(window.get());
    }

    // The dial handler is static and outlives a test. The read screen's handler captures a local
    // list by reference, so it must be cleared before another test can dial.
    void TearDown() override
    {
        platform::Dialler::setHandler({});
        ScreenTest::TearDown();
    }

    // Pushes without animation and returns the page under its own type, so a test can create, push
    // and keep it in one expression.
    template <typename Page>
    Page *push(Page *page)
    {
        navigation->pushViewController(page, false);
        return page;
    }

    // The click goes to the viewport because that is the child through which a Qt scroll area
    // receives its mouse events.
    static void beginEditing(platform::TextView *text)
    {
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Sends the click straight to the page's root view, halfway across and 5 pixels above the
    // lower edge; in a 375 by 667 view that is (187, 662).
    static void tapBackground(platform::ViewController *page)
    {
        QWidget *root = page->view();
        QTest::mouseClick(root, Qt::LeftButton, {}, QPoint(root->width() / 2, root->height() - 5));
    }

    // The page needs at least one left item, since constFirst() must not be called on an empty
    // list.
    static void pressLeft(platform::ViewController *page)
    {
        page->navigationItem().leftBarButtonItems().constFirst()->trigger();
    }

    // A tap that finds no button is recorded as a failure, but the test goes on to its remaining
    // checks.
    static void pressRight(platform::ViewController *page) { EXPECT_TRUE(testing_support::tapRightBarButton(page)); }

    // The colour the text area's text is drawn in, and the one its page gives text.
    static QColor drawnIn(platform::TextView *text) { return text->palette().color(QPalette::Text); }
    // Read from the parent because the text area's own palette turns light while a placeholder
    // shows and so cannot serve as the reference.
    static QColor textColour(platform::TextView *text) { return text->parentWidget()->palette().color(QPalette::Text); }

    static inline const QColor Placeholder{0xa4, 0xa4, 0xa4};

    platform::NavigationController *navigation = nullptr;
};

// The pages with a fixed title and placeholder, each with its own callback.
struct Twin
{
    // Becomes the end of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char *name;
    QString title;
    QString placeholder;
    // Whether a click on the page outside the text ends editing.
    bool tapEnds;
    // Whether Return ends editing; if not, it puts a line break in the text.
    bool returnEnds;
    // Builds a new page on each call. The callback keeps a reference to the list, so the list has
    // to exist whenever the page delivers.
    std::function<ui::TextEditingPage *(Delivered &, const QString &content)> make;
};

// Taking the callback as a member pointer lets pages whose callback members differ in class and
// name share one factory. Each instantiation is an ordinary function that fits Twin::make.
// Callback and content are both set before the page is pushed.
template <typename Page, auto Callback>
ui::TextEditingPage *makeTwin(Delivered &delivered, const QString &content)
{
    auto *page = new Page;
    page->*Callback = [&delivered](const QString &text) { delivered << text; };
    page->setTheTextContent(content);
    return page;
}

// Mobile is the one row with both flags false, so it alone takes the other branch in the Return
// and tap tests.
const Twin Twins[] = {
    {"Three", "给服务商留言", "请输入留言", true, true, makeTwin<AP_TextEditingThree, &AP_TextEditingThree::blockText>},
    {"Four", "差旅事项", "请输入事项", true, true, makeTwin<AP_TextEditingFour, &AP_TextEditingFour::blockText>},
    {"Mobile", "联系人手机", "请输入手机号", false, false,
     makeTwin<AP_TextEditingViewController, &AP_TextEditingViewController::blockText>},
    {"Nine", "未选最低票价原因", "请输入原因", true, true,
     makeTwin<AP__NineTextViewController, &AP__NineTextViewController::blockNineText>},
};

class TwinPages : public TextScreensTest, public ::testing::WithParamInterface<Twin>
{};

// The placeholder is real content of the text area, drawn light, so text() returns it until
// editing begins. It must therefore be removed on begin, or it would be delivered as if typed.
TEST_P(TwinPages, PlaceholderShowsForAnEmptyValueClearsOnBeginAndComesBackEmpty)
{
    const Twin &twin = GetParam();
    Delivered delivered;
    ui::TextEditingPage *page = push(twin.make(delivered, QString()));
    EXPECT_EQ(page->title(), twin.title);
    EXPECT_EQ(page->textView()->text(), twin.placeholder);
    EXPECT_EQ(drawnIn(page->textView()), Placeholder);

    beginEditing(page->textView());
    EXPECT_TRUE(page->isEditing());
    EXPECT_EQ(page->textView()->text(), QString());
    EXPECT_EQ(drawnIn(page->textView()), textColour(page->textView()));
    // Nothing was typed, so the delivery has to be an empty string and not the placeholder.
    page->hideKeyBoard();
    EXPECT_EQ(delivered, Delivered({""}));

    // A second round on the same page shows that typing starts from empty text again: "am" arrives
    // without any placeholder in front, as a second entry in the list.
    beginEditing(page->textView());
    QTest::keyClicks(page->textView(), QStringLiteral("am"));
    page->hideKeyBoard();
    EXPECT_EQ(delivered, Delivered({"", "am"}));
}

// Neither round types anything. Each end of editing still delivers, changed or not, so two rounds
// leave the same value in the list twice.
TEST_P(TwinPages, GivenValueIsShownAndEveryEndOfEditingDeliversTheText)
{
    Delivered delivered;
    ui::TextEditingPage *page = push(GetParam().make(delivered, QStringLiteral("已有内容")));
    EXPECT_EQ(page->textView()->text(), QStringLiteral("已有内容"));

    for (int round = 0; round < 2; ++round) {
        beginEditing(page->textView());
        page->hideKeyBoard();
    }
    EXPECT_EQ(delivered, Delivered({"已有内容", "已有内容"}));
}

// Where Return ends editing, the key is swallowed: the text stays "ab" with no line break, and
// "ab" is delivered. Otherwise the text becomes "ab\n", editing goes on and nothing has been
// delivered yet.
TEST_P(TwinPages, LineBreakKeyEndsEditingWherePageSaysSo)
{
    const Twin &twin = GetParam();
    Delivered delivered;
    ui::TextEditingPage *page = push(twin.make(delivered, QString()));
    beginEditing(page->textView());
    QTest::keyClicks(page->textView(), QStringLiteral("ab"));
    QTest::keyClick(page->textView(), Qt::Key_Return);

    if (twin.returnEnds) {
        EXPECT_FALSE(page->isEditing());
        EXPECT_EQ(delivered, Delivered({"ab"}));
        EXPECT_EQ(page->textView()->text(), QStringLiteral("ab"));
    } else {
        EXPECT_TRUE(page->isEditing());
        EXPECT_TRUE(delivered.isEmpty());
        EXPECT_EQ(page->textView()->text(), QStringLiteral("ab\n"));
    }
}

// Covers both settings: with tapEnds the click ends editing and causes one delivery, without it
// the page keeps editing and the list stays empty.
TEST_P(TwinPages, TapOnThePageEndsEditingWherePageSaysSo)
{
    const Twin &twin = GetParam();
    Delivered delivered;
    ui::TextEditingPage *page = push(twin.make(delivered, QString()));
    beginEditing(page->textView());
    tapBackground(page);
    EXPECT_EQ(page->isEditing(), !twin.tapEnds);
    EXPECT_EQ(delivered.size(), twin.tapEnds ? 1 : 0);
}

// The caller gets "" in place of the old value, and just once. The text is thus emptied before the
// end of editing delivers it, an order that must hold or the old text would go out.
TEST_P(TwinPages, BackWhileEditingEmptiesAndDeliversEmptyText)
{
    Delivered delivered;
    ui::TextEditingPage *page = push(GetParam().make(delivered, QStringLiteral("旧的")));
    beginEditing(page->textView());
    pressLeft(page);
    EXPECT_EQ(delivered, Delivered({""}));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// Leaving by the right button ends the editing still under way, and that delivers "xy". A separate
// delivery by the button itself would show up as a second entry.
TEST_P(TwinPages, SaveLeavesWithTheLastDeliveredText)
{
    Delivered delivered;
    ui::TextEditingPage *page = push(GetParam().make(delivered, QString()));
    beginEditing(page->textView());
    QTest::keyClicks(page->textView(), QStringLiteral("xy"));
    pressRight(page);
    EXPECT_EQ(delivered, Delivered({"xy"}));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// The suite prefix is empty, so a test is named after its row alone, as in
// TwinPages.SaveLeavesWithTheLastDeliveredText/Three.
INSTANTIATE_TEST_SUITE_P(, TwinPages, ::testing::ValuesIn(Twins),
                         [](const ::testing::TestParamInfo<Twin> &info) { return info.param.name; });

// Here blockText is a signal, connected rather than assigned, and the placeholder is passed in
// through setContentText(). Return with nothing typed delivers "" and leaves the area empty; the
// placeholder does not come back.
TEST_F(TextScreensTest, EditingTwoWithPlaceholderShowsItAndGivesBackEmpty)
{
    Delivered delivered;
    auto *page = new AP_TextEditingTwo;
    page->setTitle(QStringLiteral("备注"));
    page->setContentText(QStringLiteral("请输入留言"));
    page->setIsEdg(true);
    QObject::connect(page, &AP_TextEditingTwo::blockText, [&delivered](const QString &text) { delivered << text; });
    push(page);
    EXPECT_EQ(page->textView()->text(), QStringLiteral("请输入留言"));

    beginEditing(page->textView());
    EXPECT_EQ(page->textView()->text(), QString());
    QTest::keyClick(page->textView(), Qt::Key_Return);
    EXPECT_EQ(delivered, Delivered({""}));
    EXPECT_EQ(page->textView()->text(), QString());
}

// The scroll area fills the page until editing begins, then gives up exactly the keyboard's
// height, so that the text can be scrolled clear of the keys.
TEST_F(TextScreensTest, EditingTwoKeepsItsTextAboveTheKeyboard)
{
    auto *page = new AP_TextEditingTwo;
    page->setIsEdg(true);
    push(page);
    auto *scroll = page->view()->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->height(), page->view()->height());

    beginEditing(page->textView());

    EXPECT_EQ(scroll->height(), page->view()->height() - platform::KeyboardHeight);
}

// Its area is taller than the page, as the phone's bouncing page is, and
// shows no desktop scroll bar along the page's edge for it.
TEST_F(TextScreensTest, EditingTwoShowsNoScrollBar)
{
    auto *page = push(new AP_TextEditingTwo);
    auto *scroll = page->view()->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    QCoreApplication::processEvents(); // the area lays its bars out once shown
    EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisibleTo(page->view()));
}

// setIsEdg() is left uncalled, which keeps the page read-only. Clicking, typing, tapping the
// background and going back are each tried, and none may start editing or emit blockText.
TEST_F(TextScreensTest, DisplayOnlyTwoNeverEditsNorCallsBack)
{
    int calls = 0;
    auto *page = new AP_TextEditingTwo;
    page->setContentText(QString());
    page->setTheTextContent(QStringLiteral("酒店含早餐"));
    QObject::connect(page, &AP_TextEditingTwo::blockText, [&calls] { ++calls; });
    push(page);

    beginEditing(page->textView());
    QTest::keyClicks(page->textView(), QStringLiteral("x"));
    tapBackground(page);
    pressLeft(page);
    EXPECT_FALSE(page->isEditing());
    EXPECT_EQ(calls, 0);
}

// Unlike the pages in the Twins table, this one starts with no placeholder, and its back button
// delivers what was typed instead of emptying it. The callback can be set after the push because
// it is first needed when editing ends.
TEST_F(TextScreensTest, ContactMobilePageDeliversTextAndItsBackKeepsIt)
{
    Delivered delivered;
    auto *page = push(new AP_SixText);
    page->blockSixText = [&delivered](const QString &text) { delivered << text; };
    EXPECT_EQ(page->title(), QStringLiteral("联系人手机"));
    EXPECT_EQ(page->textView()->text(), QString());

    beginEditing(page->textView());
    QTest::keyClicks(page->textView(), QStringLiteral("13800138000"));
    pressLeft(page);
    EXPECT_EQ(delivered, Delivered({"13800138000"}));
}

// The page is shown directly in the window, not pushed, so that the test can delete it without a
// navigation stack still holding it. The callback must stay silent, as it would otherwise run out
// of a page that is being destroyed.
TEST_F(TextScreensTest, PageDestroyedWhileEditingCallsNothing)
{
    int calls = 0;
    auto *page = new AP_TextEditingThree;
    page->blockText = [&calls](const QString &) { ++calls; };
    page->view()->setParent(window.get());
    page->view()->setGeometry(window->rect());
    page->view()->show();
    beginEditing(page->textView());
    // Without editing under way the deletion would prove nothing, so the test stops here if the
    // click did not start it.
    ASSERT_TRUE(page->isEditing());

    delete page; // its text area loses focus as it dies
    EXPECT_EQ(calls, 0);
}

// One visit to the write screen: seleString goes in, shown is what the area holds on opening,
// tapIn says whether the area is clicked before typed is entered, and delivered is what confirming
// must hand back.
struct WriteCase
{
    const char *name;
    QString seleString;
    QString shown;
    bool tapIn;
    QString typed;
    QString delivered;
};

class WriteScreen : public TextScreensTest, public ::testing::WithParamInterface<WriteCase>
{};

TEST_P(WriteScreen, ConfirmHandsBackOnceAndLeaves)
{
    const WriteCase &c = GetParam();
    Delivered delivered;
    auto *page = new writeViewController;
    page->titleStr = QStringLiteral("留言");
    page->seleString = c.seleString;
    QObject::connect(page, &writeViewController::writeBlock, [&delivered](const QString &text) { delivered << text; });
    push(page);
    EXPECT_EQ(page->title(), QStringLiteral("留言"));
    EXPECT_EQ(page->textView()->text(), c.shown);

    if (c.tapIn)
        beginEditing(page->textView());
    // The click may have set the cursor near the start of the text; moving it to the end makes
    // typing append, so "靠窗座位" becomes "靠窗座位, thanks".
    page->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(page->textView(), c.typed);
    testing_support::tap(page->keepWriteBtn()->customView());

    EXPECT_EQ(delivered, Delivered({c.delivered}));
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// The two placeholders differ when left untouched: the message one is replaced on screen by
// another wording and handed back as "", while the remark one is shown as it is and handed back as
// its own text. Once clicked, both clear, so only typed text is delivered.
INSTANTIATE_TEST_SUITE_P(
    , WriteScreen,
    ::testing::Values(WriteCase{"MessagePlaceholderUntouched", "请输入留言", "请输入编辑内容", false, "", ""},
                      WriteCase{"MessagePlaceholderTapped", "请输入留言", "请输入编辑内容", true, "soon", "soon"},
                      WriteCase{"RemarkPlaceholderUntouched", "请填写备注", "请填写备注", false, "", "请填写备注"},
                      WriteCase{"RemarkPlaceholderTapped", "请填写备注", "请填写备注", true, "", ""},
                      WriteCase{"ExistingText", "靠窗座位", "靠窗座位", true, ", thanks", "靠窗座位, thanks"}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return info.param.name; });

// A placeholder is drawn light so it never passes for a remark; what is typed,
// or was given, is drawn in the text colour.
TEST_F(TextScreensTest, WriteScreenDrawsItsPlaceholdersLightAndTextInTheTextColour)
{
    for (const QString &start : {QStringLiteral("请填写备注"), QStringLiteral("请输入留言")}) {
        SCOPED_TRACE(start.toStdString());
        auto *page = new writeViewController;
        page->seleString = start;
        push(page);
        platform::TextView *text = page->textView();
        EXPECT_EQ(drawnIn(text), Placeholder);
        // If the text colour were the placeholder's grey, the later comparison with it could not
        // tell the two states apart.
        EXPECT_NE(textColour(text), Placeholder);

        beginEditing(text);
        QTest::keyClicks(text, QStringLiteral("aisle"));
        EXPECT_EQ(text->text(), QStringLiteral("aisle"));
        EXPECT_EQ(drawnIn(text), textColour(text));
        // Takes the page off again so that the next starting text also opens directly above the
        // root page.
        navigation->popViewControllerAnimated(false);
    }

    auto *given = new writeViewController;
    given->seleString = QStringLiteral("靠窗座位");
    push(given);
    EXPECT_EQ(drawnIn(given->textView()), textColour(given->textView()));
}

// Three pages are stacked on one another, one per case. The first shows that the colour changes as
// soon as editing begins, before a key is pressed.
TEST_F(TextScreensTest, EditingTwoDrawsItsPlaceholderLightAndAGivenTextInTheTextColour)
{
    auto *empty = new AP_TextEditingTwo;
    empty->setContentText(QStringLiteral("请输入留言"));
    empty->setIsEdg(true);
    push(empty);
    EXPECT_EQ(drawnIn(empty->textView()), Placeholder);
    beginEditing(empty->textView());
    EXPECT_EQ(drawnIn(empty->textView()), textColour(empty->textView()));

    // The fill-in pages hand their row's text over, the placeholder included.
    auto *handedBack = new AP_TextEditingTwo;
    // A given text equal to contentText counts as the placeholder and is drawn light; the last
    // page's text differs from it and gets the text colour.
    handedBack->setContentText(QStringLiteral("请输入留言"));
    handedBack->setTheTextContent(QStringLiteral("请输入留言"));
    push(handedBack);
    EXPECT_EQ(drawnIn(handedBack->textView()), Placeholder);

    auto *given = new AP_TextEditingTwo;
    given->setContentText(QStringLiteral("请输入留言"));
    given->setTheTextContent(QStringLiteral("酒店含早餐"));
    push(given);
    EXPECT_EQ(drawnIn(given->textView()), textColour(given->textView()));
}

// Confirming with nothing connected to writeBlock still leaves the page. Going back leaves too,
// but must not emit the signal even though a receiver is connected.
TEST_F(TextScreensTest, WriteScreenLeavesWithoutCallbackWhenNoneIsSetOrOnBack)
{
    auto *silent = push(new writeViewController);
    testing_support::tap(silent->keepWriteBtn()->customView());
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    int calls = 0;
    auto *page = push(new writeViewController);
    QObject::connect(page, &writeViewController::writeBlock, [&calls] { ++calls; });
    pressLeft(page);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(calls, 0);
}

// The number is recognised inside running text, and a click on it passes the handler the digits
// alone, prefixed with "tel:".
TEST_F(TextScreensTest, ReadScreenCannotBeEditedAndDialsATappedNumber)
{
    QStringList dialled;
    platform::Dialler::setHandler([&dialled](const QString &address) { dialled << address; });
    auto *page = new readMassageViewController;
    page->titleStr = QStringLiteral("审批备注");
    page->seleString = QStringLiteral("请联系 13800138000 确认");
    push(page);
    EXPECT_EQ(page->title(), QStringLiteral("审批备注"));
    EXPECT_FALSE(page->textView()->isEditable());

    platform::TextView *text = page->textView();
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_EQ(text->text(), QStringLiteral("请联系 13800138000 确认"));

    // Finds the pixel to click from the text: the number starts at index 4, so position 6 lies
    // between "13" and "8", well inside it. cursorRect() answers in viewport coordinates, which is
    // why the click goes to the viewport.
    QTextCursor cursor(text->document());
    cursor.setPosition(int(text->toPlainText().indexOf(QStringLiteral("1380"))) + 2);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(cursor).center());
    EXPECT_EQ(dialled, QStringList({"tel:13800138000"}));
}

} // namespace
