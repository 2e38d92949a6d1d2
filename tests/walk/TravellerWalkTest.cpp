/*
 * Walks the add-traveller path end to end: the picker loads its list, its add button opens a form,
 * the form is filled in and saved, and the picker is on top again with one more row. Steps that
 * later ones build on use ASSERT, which ends the test at once, while the closing checks use
 * EXPECT.
 */
#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "travellers/AP_AddUserName.h"
#include "travellers/AP_User_NameTableViewController.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/paymentView.h"

using namespace testing_support;

namespace {

// A temporary traveller added from the traveller picker, typed key by key as
// a person would, against the sample service.
class TravellerWalkTest : public SampleServiceScreenTest
{};

TEST_F(TravellerWalkTest, aTemporaryTravellerTypedInThePickerJoinsItsList)
{
    show(new platform::ViewController);
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = "请选择乘机人";
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] { push(picker); }));
    // Serves twice, as the old count and as the index of the row added at the end: with 3 rows at
    // the start, the list has to reach 4 and the new row is row 3.
    const int before = picker->tableView->numberOfRowsInSection(0);

    tap(picker->addButton);
    auto *form = waitForTop<AP_AddUserName>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapRow(form->mainTableView, {0, 0}));
    ASSERT_NE(form->popView, nullptr);
    ASSERT_TRUE(tapRow(form->popView->dataTableView(), {0, 0})); // 身份证
    type(form->view()->findChild<platform::TextField *>("field101"), "LI LEI");
    type(form->view()->findChild<platform::TextField *>("field102"), "110101199003071234");
    type(form->view()->findChild<platform::TextField *>("field106"), "13912345678");
    // The tap that saves runs inside the wait, and a failure prints the alert's text.
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] { EXPECT_TRUE(tapRightBarButton(form)); }))
        << alertText().toStdString();
    EXPECT_EQ(alertText(), "");
    ASSERT_TRUE(waitUntil([&] { return topPage() == picker; }));
    ASSERT_TRUE(waitUntil([&] { return picker->tableView->numberOfRowsInSection(0) == before + 1; }));
    EXPECT_EQ(picker->arrayData.last().USER_NAME, "LI LEI");
    EXPECT_EQ(picker->arrayData.last().Sys_User_NO.section(',', 3, 3), "110101199003071234");
    EXPECT_TRUE(tapRow(picker->tableView, {0, before}));
}

} // namespace
