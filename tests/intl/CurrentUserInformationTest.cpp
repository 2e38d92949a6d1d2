/*
 * Drives the applicant's contact page through a real navigation stack: open() pushes it on a root
 * page, the tests type into its fields or tap its rows, and the page answers through
 * userInformationBlock. The fixture stores that answer, so a test can tell a save from a page that
 * was merely left. The navTitle given before the push decides between the editable and the
 * read-only form.
 */
#include "intl/CurrentUserInformation.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/NoNavViewController.h"

#include <QLabel>

#include <optional>

namespace {

class CurrentUserInformationTest : public ScreenTest
{
protected:
    // The dictionary, the title and the connection are all in place before push(), so the page has
    // its data when it comes on screen.
    CurrentUserInformation *open(const QJsonObject &applicant, const QString &navTitle = {})
    {
        show(new NoNavViewController);
        auto *page = new CurrentUserInformation;
        page->currentUserDic = applicant;
        page->navTitle = navTitle;
        QObject::connect(page, &CurrentUserInformation::userInformationBlock,
                         [this](const QJsonObject &returned) { saved = returned; });
        return push(page);
    }
    // Finds a text field by its accessible text and skips hidden ones. Returns nullptr when none
    // matches, so callers check the result before they use it.
    static platform::TextField *field(CurrentUserInformation *page, const QString &label)
    {
        for (auto *field : page->mainTableView->findChildren<platform::TextField *>())
            if (field->isVisible() && testing_support::accessibleText(field) == label)
                return field;
        return nullptr;
    }
    void save(CurrentUserInformation *page)
    {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(page->navigationItem().rightBarButtonItems().size(), 1);
        EXPECT_EQ(page->navigationItem().rightBarButtonItems().constFirst()->title(), "保存");
        page->navigationItem().rightBarButtonItems().constFirst()->trigger();
    }

    // Stays empty until the page emits its signal, which keeps "nothing returned" apart from an
    // empty dictionary.
    std::optional<QJsonObject> saved;
};

// Holds two keys outside the seven contact keys, IP_UID and user_ORG, and lacks user_TX,
// user_other and user_tel. A save has to drop the former and fill in the latter.
const QJsonObject kApplicant{{"IP_PENAME", "陈思远"}, {"user_Phone", "13800138000"},
                             {"user_YB", "100020"},   {"IP_UID", "U-1"},
                             {"user_ORG", "市场部"},  {"user_email", "chen@example.com"}};

TEST_F(CurrentUserInformationTest, TheSaveHandsBackExactlyTheSevenContactKeys)
{
    auto *page = open(kApplicant);
    EXPECT_EQ(page->title(), "申请人信息");
    auto *phone = field(page, "申请人手机");
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->text(), "13800138000");
    EXPECT_EQ(phone->placeholderText(), "请输入");
    auto *tel = field(page, "申请人电话");
    ASSERT_NE(tel, nullptr);
    EXPECT_EQ(tel->text(), "");
    // A long address shows from its start.
    EXPECT_EQ(field(page, "邮箱")->cursorPosition(), 0);

    // The new number is still being typed when the save comes.
    phone->clear();
    testing_support::type(phone, "13912345678");
    testing_support::tap(testing_support::widgetReadAs(page->mainTableView, "清除邮编"));
    save(page);

    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->keys(),
              QStringList({"IP_PENAME", "user_Phone", "user_TX", "user_YB", "user_email", "user_other", "user_tel"}));
    EXPECT_EQ(saved->value("user_Phone").toString(), "13912345678");
    EXPECT_EQ(saved->value("user_YB"), QJsonValue(""));
    EXPECT_EQ(saved->value("user_tel"), QJsonValue(""));
    EXPECT_EQ(saved->value("IP_PENAME").toString(), "陈思远");
    // The edits go into the returned dictionary; the one the page was given keeps its old phone
    // and postcode.
    EXPECT_EQ(page->currentUserDic, kApplicant);
    // The page pops itself after a save, leaving the root alone on the stack; the pop may take a
    // moment, hence the wait.
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(CurrentUserInformationTest, ReadOnlyShowsValuesWithoutASave)
{
    // A navTitle of "2" switches to read-only, yet the title on screen stays the same as in the
    // editable form.
    auto *page = open(kApplicant, "2");
    EXPECT_EQ(page->title(), "申请人信息");
    EXPECT_TRUE(page->navigationItem().rightBarButtonItems().isEmpty());
    EXPECT_TRUE(page->mainTableView->findChildren<platform::TextField *>().isEmpty());
    // The contact values have a section each, with one row: section 4 is the postcode and section
    // 6 the other requirements.
    auto *cell = page->mainTableView->cellForRowAtIndexPath({4, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "邮编");
    EXPECT_EQ(cell->detailTextLabel()->text(), "100020");
    auto *other = page->mainTableView->cellForRowAtIndexPath({6, 0});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->textLabel()->text(), "其它要求");
    EXPECT_EQ(other->detailTextLabel()->text(), "");
    testing_support::tapRow(page->mainTableView, {1, 0});
    // Still the root and this page: tapping a read-only row opened nothing.
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_FALSE(saved);
}

TEST_F(CurrentUserInformationTest, LeavingByTheBackButtonReturnsNothing)
{
    auto *page = open(kApplicant);
    auto *phone = field(page, "申请人手机");
    ASSERT_NE(phone, nullptr);
    testing_support::type(phone, "0");
    // Popping from outside stands for the back button. The typed digit is dropped, because the
    // signal belongs to the save button alone.
    navigation->popViewControllerAnimated(false);
    EXPECT_FALSE(saved);
}

} // namespace
