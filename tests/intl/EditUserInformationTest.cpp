/*
 * Exercises the traveller editor in its three modes: adding through AddUserViewController,
 * editing, and viewing. The helpers push a page, tap a row, pick from the list or the date wheel
 * that opens over it, and press the confirm button. Choices and typed text gather in the page's
 * rows, and reach the caller through a signal on confirming. The fixture records that dictionary,
 * so a test can also prove that nothing came back. The clock is fixed because an empty date row
 * starts its wheel at today.
 */
#include "intl/EditUserInformation.h"
#include "intl/AddUserViewController.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/Cover.h"
#include "platform/Dialler.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "travellers/AP_UserHeaderView.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/NoNavViewController.h"
#include "ui/modifyUserCell.h"
#include "ui/paymentView.h"

#include <QLabel>
#include <QPushButton>

#include <optional>

using Row = intl::TravellerRows::Row;

namespace {

// A complete record except for IP_SEX, so choosing a sex has to add a key and not just replace
// one. IP_UID and user_NO are there to show that an edit carries them through.
const QJsonObject kTraveller{{"IP_UID", "E-0101"},          {"IP_PENAME", "LI LEI"},     {"IP_PECLASS", "护照"},
                             {"IP_PENO", "E10203040"},      {"IP_USEDAY", "2031-06-30"}, {"UC_BIRTHDAY", "1980-06-15"},
                             {"user_Phone", "13700001111"}, {"user_ORG", "研发部"},      {"user_NO", "0101"}};

class EditUserInformationTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Today is 2027-03-10 for these tests; the empty birthday case below expects exactly that
        // day.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The fixed time is shared by the whole process, so it is given back before the next test
        // runs.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    // The title picks the mode: kEditTitle opens the editor, while "乘机人信息" opens the page for
    // viewing. It has to be set before the push, along with the dictionary.
    EditUserInformation *openEditor(const QString &title, const QJsonObject &traveller = kTraveller)
    {
        show(new NoNavViewController);
        auto *page = new EditUserInformation;
        page->navTitle = title;
        page->userDict = traveller;
        QObject::connect(page, &EditUserInformation::editUserBlock,
                         [this](const QJsonObject &returned) { handedBack = returned; });
        return push(page);
    }
    // The page is an EditUserInformation as well, so the helpers below work on it, but it reports
    // through addUserBlock instead of editUserBlock.
    AddUserViewController *openAdder()
    {
        show(new NoNavViewController);
        auto *page = new AddUserViewController;
        QObject::connect(page, &AddUserViewController::addUserBlock,
                         [this](const QJsonObject &returned) { handedBack = returned; });
        return push(page);
    }
    // Looks among visible fields by accessible text. In view mode the rows hold no text fields, so
    // this would return nullptr there.
    static platform::TextField *field(EditUserInformation *page, const QString &label)
    {
        for (auto *field : page->mainTableView->findChildren<platform::TextField *>())
            if (field->isVisible() && testing_support::accessibleText(field) == label)
                return field;
        return nullptr;
    }
    static void confirm(EditUserInformation *page)
    {
        ASSERT_EQ(page->navigationItem().rightBarButtonItems().size(), 1);
        EXPECT_EQ(page->navigationItem().rightBarButtonItems().constFirst()->title(), "确定");
        page->navigationItem().rightBarButtonItems().constFirst()->trigger();
    }
    // Goes the way a user does: tap the row, find the choice in the list that opens, tap it there.
    // The position comes from the list's own data, so a reordered list doesn't break the tests.
    static void choose(EditUserInformation *page, int row, const QString &choice)
    {
        ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, row}));
        ASSERT_TRUE(page->popView);
        const int index = int(page->popView->dataSource().indexOf(choice));
        // indexOf() gives -1 for a choice that isn't offered; stopping here avoids tapping a row
        // that doesn't exist.
        ASSERT_GE(index, 0);
        ASSERT_TRUE(testing_support::tapRow(page->popView->dataTableView(), {0, index}));
    }
    static QPushButton *wheelButton(EditUserInformation *page, const QString &name)
    {
        // beiShanView exists just while the wheel is open, so a closed wheel yields nullptr
        // instead of a crash.
        if (!page->beiShanView)
            return nullptr;
        for (QPushButton *button : page->beiShanView->findChildren<QPushButton *>())
            if (button->accessibleName() == name)
                return button;
        return nullptr;
    }

    // Empty until one of the two signals arrives; both the adding and the editing page write here.
    std::optional<QJsonObject> handedBack;
};

TEST_F(EditUserInformationTest, AddingAtOnceHandsBackNineEmptyKeys)
{
    auto *page = openAdder();
    EXPECT_EQ(page->title(), "添加乘机人信息");
    EXPECT_EQ(page->mode(), EditUserInformation::Mode::Add);
    // A new traveller has no header, as there is no name, department or number to show yet.
    EXPECT_EQ(page->header, nullptr);
    EXPECT_EQ(field(page, "姓名")->placeholderText(), "请输入姓名");
    confirm(page);
    ASSERT_TRUE(handedBack);
    // Untouched rows still come back as keys with empty texts, so the receiver needn't check for
    // missing ones. IP_UID is absent because the traveller was typed in and not picked from
    // existing records.
    EXPECT_EQ(handedBack->size(), 9);
    EXPECT_FALSE(handedBack->contains("IP_UID"));
    for (const QJsonValue &value : *handedBack)
        EXPECT_EQ(value, QJsonValue(""));
    // Confirming an empty form is accepted: no warning appears and the page closes.
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(EditUserInformationTest, EditingWritesTheRowsIntoTheGivenDictionaryOnly)
{
    auto *page = openEditor(EditUserInformation::kEditTitle);
    EXPECT_EQ(page->title(), "编辑乘机人信息");
    ASSERT_TRUE(page->header);
    EXPECT_EQ(page->header->name->text(), "LI LEI");
    EXPECT_EQ(page->header->org->text(), "研发部");
    EXPECT_TRUE(page->header->btn->isVisible());
    EXPECT_EQ(field(page, "证件编号")->text(), "E10203040");

    auto *name = field(page, "姓名");
    name->clear();
    testing_support::type(name, "LI LEI JR");
    // The header takes over the new name when the field ends editing, so the focus has to go
    // before the header is read.
    name->resignFirstResponder();
    EXPECT_EQ(page->header->name->text(), "LI LEI JR");
    // This field isn't asked to end its editing, so the test also covers a number typed just
    // before other rows are tapped.
    auto *phone = field(page, "电话");
    phone->clear();
    testing_support::type(phone, "13811112222");
    choose(page, Row::Sex, "女");
    choose(page, Row::DocumentType, "港澳通行证");
    // The header still calls the number held when the page opened.
    QStringList dialled;
    platform::Dialler::setHandler([&](const QString &address) { dialled.append(address); });
    ASSERT_TRUE(testing_support::tapNamed(page->header, "拨打电话"));
    // The phone row already reads 13811112222 here, yet the button dials 13700001111.
    EXPECT_EQ(dialled, QStringList({"tel:13700001111"}));

    confirm(page);
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(handedBack->value("IP_PENAME").toString(), "LI LEI JR");
    EXPECT_EQ(handedBack->value("user_Phone").toString(), "13811112222");
    EXPECT_EQ(handedBack->value("IP_SEX").toString(), "女");
    EXPECT_EQ(handedBack->value("IP_PECLASS").toString(), "港澳通行证");
    // The rest of the given dictionary survives the edit: the result is the old record with the
    // rows written over it, not a new one built from the rows.
    EXPECT_EQ(handedBack->value("IP_UID").toString(), "E-0101");
    EXPECT_EQ(handedBack->value("user_NO").toString(), "0101");
    EXPECT_EQ(handedBack->value("user_ORG").toString(), "研发部");
}

TEST_F(EditUserInformationTest, LeavingWithoutConfirmingKeepsEverything)
{
    auto *page = openEditor(EditUserInformation::kEditTitle);
    // Both kinds of change are made, a typed one and a chosen one, to show that neither leaves the
    // page without a confirm.
    testing_support::type(field(page, "国籍"), "JP");
    choose(page, Row::Sex, "男");
    navigation->popViewControllerAnimated(false);
    EXPECT_FALSE(handedBack);
}

TEST_F(EditUserInformationTest, TheWheelStartsAtTheRowsDay)
{
    struct Case
    {
        const char *what;
        int row;
        QString held;
        QDate shown;
        QString confirmed;
    };
    // A filled row opens the wheel at its own day. The empty birthday opens it at the fixed today,
    // and confirming without a turn writes 2027-03-10 into a row that was blank.
    const Case cases[] = {
        {"birthday", Row::Birthday, "1980-06-15", QDate(1980, 6, 15), "1980-06-15"},
        {"validity", Row::Validity, "2031-06-30", QDate(2031, 6, 30), "2031-06-30"},
        {"empty birthday", Row::Birthday, "", QDate(2027, 3, 10), "2027-03-10"},
    };
    for (const Case &c : cases) {
        QJsonObject traveller = kTraveller;
        // The key is looked up from the row number, so one loop serves both date rows and can
        // blank either of them.
        traveller.insert(intl::TravellerRows::rows().at(c.row).key, c.held);
        auto *page = openEditor(EditUserInformation::kEditTitle, traveller);
        ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, c.row})) << c.what;
        ASSERT_TRUE(page->beiShanView) << c.what;
        auto *wheel = page->beiShanView->findChild<ui::DateWheel *>("dateWheel");
        ASSERT_NE(wheel, nullptr) << c.what;
        EXPECT_EQ(wheel->date(), c.shown) << c.what;
        testing_support::tap(wheelButton(page, "确定"));
        // Confirming removes the wheel as well as storing its day.
        EXPECT_FALSE(page->beiShanView) << c.what;
        EXPECT_EQ(page->rows().value(c.row), c.confirmed) << c.what;
    }
}

TEST_F(EditUserInformationTest, CancellingTheWheelOrTheListChangesNothing)
{
    auto *page = openEditor(EditUserInformation::kEditTitle);
    ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, Row::Birthday}));
    page->beiShanView->findChild<ui::DateWheel *>("dateWheel")->setDate(QDate(2000, 1, 1));
    // pinStr follows the wheel while it turns, before anything is confirmed. The row keeps its own
    // value, which is why cancelling needs no undoing.
    EXPECT_EQ(page->pinStr, "2000-01-01");
    testing_support::tap(wheelButton(page, "取消"));
    EXPECT_FALSE(page->beiShanView);
    EXPECT_EQ(page->rows().value(Row::Birthday), "1980-06-15");

    ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, Row::DocumentType}));
    ASSERT_TRUE(page->popView);
    EXPECT_EQ(page->popView->title_1()->text(), "请选择证件类型");
    // The list opens with the held value selected, so a user sees what a cancel will keep.
    EXPECT_EQ(page->popView->seleStr(), "护照");
    ASSERT_TRUE(testing_support::tapNamed(page->popView, "取消"));
    // Cancelling takes the backdrop away too; left in place it would go on covering the table.
    EXPECT_FALSE(page->ChooseBackTableView);
    EXPECT_EQ(page->rows().value(Row::DocumentType), "护照");
}

TEST_F(EditUserInformationTest, ViewModeOnlyShowsWithTheNumberMasked)
{
    auto *page = openEditor("乘机人信息");
    EXPECT_EQ(page->title(), "乘机人信息");
    // A title other than the edit title leads to View, which has no confirm button, no call button
    // and no text fields.
    EXPECT_EQ(page->mode(), EditUserInformation::Mode::View);
    EXPECT_TRUE(page->navigationItem().rightBarButtonItems().isEmpty());
    ASSERT_TRUE(page->header);
    EXPECT_FALSE(page->header->btn->isVisible());
    EXPECT_TRUE(page->mainTableView->findChildren<platform::TextField *>().isEmpty());
    auto *number = page->mainTableView->cellForRowAtIndexPath({0, Row::DocumentNumber});
    ASSERT_NE(number, nullptr);
    // The last four characters are covered, so E10203040 shows as E1020****. The editor shows the
    // same number in full.
    EXPECT_EQ(number->detailTextLabel()->text(), "E1020****");
    EXPECT_EQ(page->mainTableView->cellForRowAtIndexPath({0, Row::Name})->detailTextLabel()->text(), "LI LEI");
    // The taps do reach the rows, as tapRow() returns true; it is the page that opens neither list
    // nor wheel.
    ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, Row::Sex}));
    ASSERT_TRUE(testing_support::tapRow(page->mainTableView, {0, Row::Birthday}));
    EXPECT_FALSE(page->popView);
    EXPECT_FALSE(page->beiShanView);
}

TEST_F(EditUserInformationTest, EmptyChoiceRowsAskForAChoice)
{
    auto *page = openAdder();
    auto *sex = qobject_cast<modifyUserCell *>(page->mainTableView->cellForRowAtIndexPath({0, Row::Sex}));
    ASSERT_NE(sex, nullptr);
    EXPECT_EQ(sex->leftLabel()->text(), "性别");
    // The prompt stands in for the empty value on screen only; the dictionary handed back has an
    // empty text there.
    EXPECT_EQ(sex->rightLabel()->text(), "请选择");
    choose(page, Row::Sex, "女");
    // The cell is fetched again because the choice may have reloaded the row, and the earlier
    // pointer may no longer be the cell on show.
    sex = qobject_cast<modifyUserCell *>(page->mainTableView->cellForRowAtIndexPath({0, Row::Sex}));
    EXPECT_EQ(sex->rightLabel()->text(), "女");
    EXPECT_FALSE(page->ChooseBackTableView);
}

} // namespace
