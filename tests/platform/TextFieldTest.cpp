/*
 * Checks how a text field takes, refuses, trims and announces edits, and how a page moves up so
 * that the field being edited clears the keyboard. The fixture puts two fields on the test window
 * and leaves the focus on the second, so a test decides for itself when the first begins editing.
 * Keys arrive as key events and pastes through insert(), while hooks and signals write into local
 * variables that the test then compares. The limits and the lift sum run as tables of rows.
 */
#include "PlatformFixture.h"

#include "platform/KeyboardAvoidance.h"
#include "platform/TextField.h"

#include <QApplication>
#include <QTest>

using namespace platform;
using namespace platform::testing;

namespace {

class TextFieldTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        field = new TextField(window.get());
        field->setGeometry(10, 10, 200, 30);
        field->show();
        other = new TextField(window.get());
        other->setGeometry(10, 50, 200, 30);
        other->show();
        QApplication::setActiveWindow(window.get());
        // A later field->setFocus() has to be a real change of focus, because the test of begin,
        // return and end expects a "begin" from it.
        other->setFocus(); // the window's first field took the focus as it became active
    }

    // Types each character as its own key, as a keyboard does.
    void typeKeys(const QString &text)
    {
        field->setFocus();
        // The character travels as the event's text under Key_unknown, so one without a key code
        // of its own, such as 中, can be typed too. A character outside the basic plane would go as
        // two events, one for each half.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    TextField *field = nullptr;
    TextField *other = nullptr;
};

TEST_F(TextFieldTest, refusedKeysLeaveTheTextAsItWas)
{
    QStringList asked;
    field->shouldChangeCharacters = [&](int start, int length, const QString &replacement) {
        asked << QStringLiteral("%1,%2,%3").arg(start).arg(length).arg(replacement);
        return replacement != QStringLiteral("-") && replacement != QStringLiteral("中");
    };

    typeKeys(QStringLiteral("A-1中"));

    EXPECT_EQ(field->text(), QStringLiteral("A1"));
    // The hook gets the place, the length replaced and the new text. "A" goes in at 0; "-" is
    // asked about at 1 and refused, so "1" is asked about at 1 again and "中" at 2.
    EXPECT_EQ(asked, QStringList({"0,0,A", "1,0,-", "1,0,1", "2,0,中"}));
}

TEST_F(TextFieldTest, aRefusedPasteLeavesTheTextAndTheHookSeesTheOldText)
{
    field->setText(QStringLiteral("A1"));
    QString before;
    field->shouldChangeCharacters = [&](int, int, const QString &replacement) {
        // Read inside the hook, while the edit is still being decided: the text must not yet show
        // any of the paste.
        before = field->textBeforeChange();
        return replacement != QStringLiteral("B-2");
    };

    // A refusal covers the inserted text as a whole, so neither the "B" nor the "2" of it may stay
    // behind.
    field->insert(QStringLiteral("B-2"));
    EXPECT_EQ(field->text(), QStringLiteral("A1"));
    EXPECT_EQ(before, QStringLiteral("A1"));

    // The refused paste must also leave the cursor at the end, or "B2" would not land behind "A1".
    field->insert(QStringLiteral("B2"));
    EXPECT_EQ(field->text(), QStringLiteral("A1B2"));
}

// One row of the limits table: typed goes in key by key, then pasted in one insert, and expected
// is the text after both. A maximum of 0 sets no limit, as "1a2-3" keeps all three digits.
struct LimitRow
{
    const char *name;
    bool digitsOnly;
    int maximum;
    QString typed;
    QString pasted;
    QString expected;
};

class TextFieldLimits : public TextFieldTest, public ::testing::WithParamInterface<LimitRow>
{};

TEST_P(TextFieldLimits, dropWhatTheFieldDoesNotTake)
{
    const LimitRow &row = GetParam();
    if (row.digitsOnly)
        field->setCharacterFilter([](QChar c) { return c.isDigit(); });
    field->setMaximumLength(row.maximum);
    QStringList changes;
    // Connected once the limits are set, so the list holds what the typing and the paste below
    // announce.
    QObject::connect(field, &TextField::didChange, [&](const QString &text) { changes << text; });

    typeKeys(row.typed);
    field->insert(row.pasted);

    EXPECT_EQ(field->text(), row.expected);
    ASSERT_FALSE(row.expected.isEmpty() && !changes.isEmpty());
    // The last announcement has to carry the text after filtering and cutting, not the raw input.
    if (!changes.isEmpty()) {
        EXPECT_EQ(changes.last(), row.expected);
    }
}

// In the last row "1x2" leaves "12", and "3y45" is filtered to "345" before it is cut to the two
// places left, giving "1234". Cutting first would take "3y" and end at "123".
INSTANTIATE_TEST_SUITE_P(Table, TextFieldLimits,
                         ::testing::Values(LimitRow{"filterDropsKeys", true, 0, "1a2-3", "", "123"},
                                           LimitRow{"filterKeepsTheRestOfAPaste", true, 0, "", "1a2b", "12"},
                                           LimitRow{"maximumStopsKeys", false, 3, "abcd", "", "abc"},
                                           LimitRow{"maximumCutsAPaste", false, 4, "ab", "cdef", "abcd"},
                                           LimitRow{"bothTogether", true, 4, "1x2", "3y45", "1234"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextFieldTest, programTextIsNotAskedAndIsTheBaseOfTheNextEdit)
{
    int asked = 0;
    field->shouldChangeCharacters = [&](int start, int length, const QString &) {
        ++asked;
        EXPECT_EQ(start, 3);
        EXPECT_EQ(length, 0);
        return true;
    };
    field->setText(QStringLiteral("abc"));
    EXPECT_EQ(asked, 0);

    // The focus is taken before the cursor is placed, so the setFocus() in typeKeys changes
    // nothing. The key then goes in at 3, behind "abc", with nothing selected, which is the 3 and
    // 0 the hook expects.
    field->setFocus();
    field->end(false);
    typeKeys(QStringLiteral("d"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(field->text(), QStringLiteral("abcd"));
}

TEST_F(TextFieldTest, aRefusedBeginKeepsTheFieldFromEditing)
{
    int began = 0;
    field->shouldBeginEditing = [] { return false; };
    QObject::connect(field, &TextField::didBeginEditing, [&] { ++began; });

    field->setFocus();
    // Pending events run before the check, so it holds whether the focus is given up inside
    // setFocus() or by a queued call.
    QCoreApplication::processEvents();

    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(began, 0);
}

TEST_F(TextFieldTest, beginEndAndReturnAreAnnounced)
{
    QStringList events;
    QObject::connect(field, &TextField::didBeginEditing, [&] { events << "begin"; });
    QObject::connect(field, &TextField::didEndEditing, [&] { events << "end"; });
    field->shouldReturn = [&] {
        events << "return";
        return true;
    };

    field->setFocus();
    // The hook answers true, so Return also ends the editing: it is asked first, and the end is
    // announced after it.
    QTest::keyClick(field, Qt::Key_Return);

    EXPECT_EQ(events, QStringList({"begin", "return", "end"}));
    EXPECT_FALSE(field->hasFocus());
}

// One row of the lift sum. The line a field must not pass is screenHeight less KeyboardHeight less
// gap; the lift is how far fieldBottom lies below that line, or 0 if it does not.
struct LiftRow
{
    const char *name;
    int fieldBottom;
    int screenHeight;
    int gap;
    int expected;
};

class KeyboardLift : public ::testing::TestWithParam<LiftRow>
{};

TEST_P(KeyboardLift, clearsTheKeyboardWithTheGap)
{
    const LiftRow &row = GetParam();
    EXPECT_EQ(KeyboardAvoidance::liftFor(row.fieldBottom, row.screenHeight, row.gap), row.expected);
}

// With a KeyboardHeight of 216 the line is at 667 - 216 - 10 = 441. A bottom of 441 just touches
// it and needs no lift, while 600 needs 600 - 441 = 159. A gap of 50 moves the line to 401, so 441
// then needs 40.
INSTANTIATE_TEST_SUITE_P(Table, KeyboardLift,
                         ::testing::Values(LiftRow{"aboveTheKeyboard", 400, 667, 10, 0},
                                           LiftRow{"justClear", 441, 667, 10, 0},
                                           LiftRow{"underTheKeyboard", 600, 667, 10, 159},
                                           LiftRow{"widerGap", 441, 667, 50, 40}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextFieldTest, theViewMovesUpWhileAFieldUnderTheKeyboardIsEdited)
{
    QWidget *page = new QWidget(window.get());
    page->setGeometry(0, 0, 375, 667);
    auto *low = new TextField(page);
    low->setGeometry(10, 560, 200, 40);
    auto *high = new TextField(page);
    high->setGeometry(10, 100, 200, 40);
    page->show();
    KeyboardAvoidance avoidance(page, 667);

    // The bottom of low is 560 + 40 = 600, so the page goes to y = -159.
    avoidance.fieldBeganEditing(low);
    EXPECT_EQ(page->y(), -(600 - (667 - KeyboardHeight - 10)));
    // Moving straight to another field, with no end of editing between, works the lift out afresh:
    // high ends at 140, well above the line, so the page comes back down.
    avoidance.fieldBeganEditing(high);
    EXPECT_EQ(page->y(), 0);
    // Lifts the page once more, so that editingEnded() has a shift to undo.
    avoidance.fieldBeganEditing(low);
    avoidance.editingEnded();
    EXPECT_EQ(page->y(), 0);
    EXPECT_EQ(avoidance.lift(), 0);
}

TEST_F(TextFieldTest, theFieldBottomCanBeMeasuredInItsContainer)
{
    QWidget *page = new QWidget(window.get());
    page->setGeometry(0, 0, 375, 667);
    auto *panel = new QWidget(page);
    panel->setGeometry(0, 300, 375, 300);
    auto *inside = new TextField(panel);
    inside->setGeometry(10, 200, 200, 40);
    page->show();
    // The height is given as 0, yet the sums expected below count with 667, so 0 does not stand
    // for a screen without height.
    KeyboardAvoidance avoidance(page, 0);
    avoidance.setGap(50);
    // Measured in the page, the field would end at 300 + 240 = 540 and need a lift. This function
    // measures in the panel instead, and the lift has to follow its answer.
    avoidance.setFieldBottom([](QWidget *f) { return f->y() + f->height(); });

    avoidance.fieldBeganEditing(inside); // 240 in the panel: clear of 667 - 216 - 50
    EXPECT_EQ(page->y(), 0);
    // Now 380 + 40 = 420 lies 19 below the line at 401, so the page goes to y = -19.
    inside->move(10, 380);
    avoidance.fieldBeganEditing(inside);
    EXPECT_EQ(page->y(), -(420 - (667 - KeyboardHeight - 50)));
}
} // namespace

namespace {

// Out of editing, a text wider than the field ends in "…"; while edited it is whole.
TEST_F(TextFieldTest, aLongTextEndsInAnEllipsisUntilItIsEdited)
{
    const QString mail = QStringLiteral("chensiyuan@sample-company.example");
    field->setText(mail);
    // Half of the text's own width is too narrow in whatever font the machine has, so the text has
    // to be cut.
    const int room = field->fontMetrics().horizontalAdvance(mail) / 2;
    field->resize(room, 30);
    ASSERT_FALSE(field->hasFocus());
    EXPECT_TRUE(field->shownText().startsWith(QStringLiteral("chen")));
    EXPECT_TRUE(field->shownText().endsWith(QStringLiteral("…")));
    EXPECT_LT(field->fontMetrics().horizontalAdvance(field->shownText()), room);
    // The cut is for display alone: text() must keep the whole string, or leaving a field would
    // lose input.
    EXPECT_EQ(field->text(), mail);

    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->shownText(), mail);
    // Takes the field out of editing again, where a text may be shortened; one that fits must get
    // no "…".
    other->setFocus();
    field->setText(QStringLiteral("short"));
    EXPECT_EQ(field->shownText(), "short");
}

} // namespace
