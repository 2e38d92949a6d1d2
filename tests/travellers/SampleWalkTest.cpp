/*
 * Walks through the passenger pages in one long test against a sample service that remembers
 * changes: a temporary passenger is added, another edited, two deleted, and then a colleague is
 * added to the frequent list and one is viewed. The steps depend on each other, because every
 * expected name list and tapped row position follows from what the earlier steps saved. Lists are
 * read only after the awaited reply, since the pages refill them from the service.
 */
#include "TravellersFixture.h"

#include "support/SampleServiceScreenTest.h"

#include "SampleService.h"

#include "travellers/AP_AddUserName.h"
#include "travellers/LookUpViewController.h"
#include "travellers/ModifyPassenger.h"
#include "travellers/commonPassengerCardVC.h"
#include "travellers/commonPassengerVC.h"
#include "travellers/temporaryPassengerVC.h"

#include "platform/Settings.h"
#include "ui/Button.h"

using namespace testing_support;

namespace {

// "旅客信息" as a person walks it against the sample service's own data.
class TravellersSampleWalk : public SampleServiceScreenTest
{
protected:
    static QStringList names(commonPassengerVC *page)
    {
        QStringList list;
        for (const auto &passenger : page->PassengerArr)
            list.append(passenger->USER_NAME);
        return list;
    }
};

TEST_F(TravellersSampleWalk, addDeleteEditAndViewPassengers)
{
    auto *page = new commonPassengerVC;
    ASSERT_TRUE(waitForReplies("Get_Temp_Passenger_Data", [&] { show(page); }));
    EXPECT_EQ(names(page), QStringList({"周敏", "吴刚"}));

    // A new temporary traveller.
    tap(page->addBtn);
    auto *form = waitForTop<AP_AddUserName>();
    ASSERT_NE(form, nullptr);
    // Values are matched to the form's rows by position, with the name in row 1 and the phone in
    // row 6. The form must have at least eight rows, and a change in their order means reordering
    // this list.
    const QStringList values{"护照", "王小明", "E99887766", "2031-01-01", "", "", "13700000000", ""};
    for (int row = 0; row < values.size(); ++row)
        form->mainArr[row].insert("detailText", values.at(row));
    ASSERT_TRUE(waitForReplies(
        "Get_Temp_Passenger_Data", [&] { form->saveUser(); }, 2));
    ASSERT_TRUE(waitForTop<commonPassengerVC>());
    EXPECT_EQ(names(page), QStringList({"周敏", "吴刚", "王小明"}));

    // Edit the first one and look at its documents.
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    auto *editor = waitForTop<temporaryPassengerVC>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tapRow(editor->MyTabelView, {0, 1}));
    auto *documents = waitForTop<commonPassengerCardVC>();
    ASSERT_NE(documents, nullptr);
    ASSERT_TRUE(waitUntil([&] { return documents->isListLoaded(); }));
    EXPECT_EQ(documents->dataArr.size(), 2);
    // The documents page lies on top of the editor and has to be popped before the editor saves
    // and returns to the list.
    navigation->popViewControllerAnimated(false);
    editor->NameFieldDidChange(303, "zm@example.com");
    ASSERT_TRUE(waitForReplies(
        "Get_Temp_Passenger_Data", [&] { editor->rightItem(); }, 1));
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(page->PassengerArr.first()->USER_EMAIL, "zm@example.com");

    // Delete two at once.
    page->selectBtnClick();
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 2}));
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 1}));
    ASSERT_TRUE(waitForReplies("Delete_TempUser", [&] { tap(page->addBtn); }));
    EXPECT_EQ(names(page), QStringList{"周敏"});

    // Frequent passengers: colleagues found by name, then one viewed.
    ASSERT_TRUE(waitForReplies("Get_Org_Passenger_Data", [&] { tap(page->segment->btnTitleSource.at(1)); }));
    EXPECT_EQ(names(page), QStringList({"李雷", "韩梅梅", "陈静"}));
    // On the frequent passengers' tab the same button opens the look-up page, not the form for a
    // new traveller.
    tap(page->addBtn);
    auto *lookUp = waitForTop<LookUpViewController>();
    ASSERT_NE(lookUp, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !lookUp->mainDataArray.isEmpty(); }));
    lookUp->userNameString = "zxy";
    ASSERT_TRUE(waitForReplies("Get_Org_User_Data", [&] { tap(lookUp->btn); }));
    ASSERT_EQ(lookUp->mainDataArray.size(), 1);
    ASSERT_TRUE(tapRow(lookUp->mainTableView, {0, 0}));
    ASSERT_TRUE(waitForReplies("Choose_AddOrSubtract_OrgLinkMan", [&] { lookUp->saveReturn(); }));
    // The new colleague turns up third and not last, so the position comes from the reloaded list
    // and not from appending.
    EXPECT_EQ(names(page), QStringList({"李雷", "韩梅梅", "张晓燕", "陈静"}));

    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    auto *detail = waitForTop<ModifyPassenger>();
    ASSERT_NE(detail, nullptr);
    // value(4) yields an empty object when there are fewer than five rows, so a short list fails
    // the comparison instead of crashing.
    EXPECT_EQ(detail->mainDataArray.value(4).value("subTitle").toString(), "CA1234567890/CA");
}

} // namespace
