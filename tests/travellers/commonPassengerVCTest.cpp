/*
 * Drives the passenger page through its two segments, temporary and frequent, each loaded by its
 * own request into the shared PassengerArr. The bottom button adds in normal mode and deletes in
 * edit mode, and its title follows both mode and segment. Temporary passengers are deleted by
 * sending the chosen ids, whereas each change to the frequent ones sends the ids of the whole
 * remaining list. Hence the tests on failed loads, late replies and refused saves: a wrong list on
 * screen would become the stored one. Replies are queued before the action that asks for them.
 */
#include "TravellersFixture.h"

#include "travellers/AP_AddUserName.h"
#include "travellers/LookUpViewController.h"
#include "travellers/ModifyPassenger.h"
#include "travellers/commonPassengerCell.h"
#include "travellers/commonPassengerVC.h"
#include "travellers/temporaryPassengerVC.h"

#include "platform/BarButtonItem.h"
#include "platform/Images.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QToolButton>

using namespace testing_support;

namespace {

// One packed document. The cell text uses the third field as the type and the fourth as the
// number; the fifth is the expiry.
const QString IdCard = "0,陈思远,身份证,110101198805120017,2036-05-12";

class PassengerPageTest : public TravellersTest
{
protected:
    commonPassengerVC *open(const QJsonArray &temporary)
    {
        // Queued before the page is shown, because showing it starts the load.
        service().queue("App", "Get_Temp_Passenger_Data", listReply("Sys_Link_User_Data", temporary));
        auto *page = new commonPassengerVC;
        waitForReplies("Get_Temp_Passenger_Data", [&] { show(page); });
        return page;
    }

    void toFrequent(commonPassengerVC *page, const QJsonObject &reply)
    {
        service().queue("App", "Get_Org_Passenger_Data", reply);
        // Button 1 is the frequent segment and button 0 the temporary one. The call returns once
        // the reply to the frequent load has come.
        waitForReplies("Get_Org_Passenger_Data", [&] { tap(page->segment->btnTitleSource.at(1)); });
    }

    // The title is returned with its two leading spaces, so the expected texts include them.
    static QString addTitle(commonPassengerVC *page) { return page->addBtn->title(ui::Button::Normal); }
};

TEST_F(PassengerPageTest, listsTheTemporaryPassengersWithTheirFirstDocument)
{
    // T1 has two documents, of which only the first is shown. The document of T2 ends after its
    // type and so has no number.
    commonPassengerVC *page = open(
        {passengerEntry("T1", "王五", IdCard + "|0,王五,护照,E1234567"), passengerEntry("T2", "赵六", "0,赵六,护照")});

    const FakeService::Received request = awaited("Get_Temp_Passenger_Data");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    // The request has no parameters; Right_ID alone says whose passengers are wanted.
    EXPECT_EQ(request.params(), QJsonObject());
    EXPECT_FALSE(request.body.contains("Version"));
    EXPECT_EQ(page->title(), "旅客信息");
    ASSERT_EQ(page->commonPassengerTab->numberOfRowsInSection(0), 2);
    auto *first = qobject_cast<commonPassengerCell *>(cellAt(page->commonPassengerTab, {0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameLab->text(), "王五");
    EXPECT_EQ(first->departmentLab->text(), "财务部");
    // The last four characters are hidden: 18 characters become the first 14 and four stars.
    EXPECT_EQ(first->certificateLab->text(), "身份证  11010119880512****");
    EXPECT_FALSE(page->isNoDataShown());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(addTitle(page), "  新增临时旅客");
}

TEST(commonPassengerCellText, masksTypeAndNumberOfTheFirstDocumentOnly)
{
    // A document without a number reads the same as no document. "E1234567" keeps "E123" and hides
    // the rest, the four characters of "JG01" are hidden entirely, and "E1", shorter than the
    // mask, gives the type followed directly by the stars. Anything after the first "|" is
    // ignored.
    const struct
    {
        const char *packed;
        const char *shown;
    } cases[] = {
        {"", "证件  无"},
        {"0,王五,护照", "证件  无"},
        {"0,王五,护照,E1", "护照****"},
        {"0,王五,身份证,110101198805120017", "身份证  11010119880512****"},
        {"0,王五,护照,E1234567,2030-01-01|0,王五,身份证,1234", "护照  E123****"},
        {"0,王五,军官证,JG01|0,x,y,z,w", "军官证  ****"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(commonPassengerCell::certificateText(QString::fromUtf8(c.packed)), QString::fromUtf8(c.shown))
            << c.packed;
}

TEST_F(PassengerPageTest, emptyOrMissingListShowsTheNoDataPicture)
{
    service().queueDrop("App", "Get_Temp_Passenger_Data");
    // Built by hand because open() would queue a list, and here the connection is dropped. A load
    // without an answer has to end like an empty one, with the picture shown and the animation
    // gone.
    auto *page = new commonPassengerVC;
    waitForReplies("Get_Temp_Passenger_Data", [&] { show(page); });
    EXPECT_EQ(page->commonPassengerTab->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(page->isNoDataShown());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(PassengerPageTest, deletesChosenTemporaryPassengersInTheOrderChosen)
{
    commonPassengerVC *page = open({passengerEntry("A", "甲"), passengerEntry("B", "乙"), passengerEntry("C", "丙")});
    page->selectBtnClick();
    EXPECT_EQ(page->selectBtn->title(), "取消");
    EXPECT_EQ(addTitle(page), "  删除");
    // Row 1 is tapped before row 0, so the request must read "B,A" and not follow the table's
    // order.
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 1}));
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    ASSERT_EQ(page->deleteArray.size(), 2);

    service().queue("App", "Delete_TempUser", FakeService::reply());
    waitForReplies("Delete_TempUser", [&] { tap(page->addBtn); });

    EXPECT_EQ(awaited("Delete_TempUser").params(), QJsonObject({{"TempUsers", "B,A"}}));
    EXPECT_FALSE(awaited("Delete_TempUser").body.contains("Version"));
    ASSERT_EQ(page->PassengerArr.size(), 1);
    EXPECT_EQ(page->PassengerArr.first()->USER_UID, "C");
    // C is left and the page stays in edit mode with the choice cleared, so a further deletion
    // starts from nothing.
    EXPECT_TRUE(page->commonPassengerTab->isEditing());
    EXPECT_TRUE(page->deleteArray.isEmpty());
    // Still only the load from opening: after an accepted deletion the rows are removed on the
    // page without asking for the list again.
    EXPECT_EQ(service().count("Get_Temp_Passenger_Data"), 1);
}

// The bottom bar deletes in edit mode: it says so and shows no add sign.
TEST_F(PassengerPageTest, theDeleteBarShowsNoAddSign)
{
    commonPassengerVC *page = open({passengerEntry("A", "甲")});
    EXPECT_EQ(platform::Images::nameOf(page->addBtn->currentImage()), "icon_certificate_add");
    QToolButton *edit = nullptr;
    // Found by its visible text, as a user would find it. The text changes with the mode, so the
    // button is looked up again below as "取消".
    for (auto *button : window->findChildren<QToolButton *>())
        if (button->isVisible() && button->text() == "删除")
            edit = button;
    ASSERT_NE(edit, nullptr);
    tap(edit);
    EXPECT_EQ(addTitle(page), "  删除");
    EXPECT_TRUE(page->addBtn->currentImage().isNull());

    for (auto *button : window->findChildren<QToolButton *>())
        if (button->isVisible() && button->text() == "取消")
            edit = button;
    tap(edit);
    EXPECT_EQ(addTitle(page), "  新增临时旅客");
    EXPECT_EQ(platform::Images::nameOf(page->addBtn->currentImage()), "icon_certificate_add");
}

TEST_F(PassengerPageTest, deletingWithoutAChoiceAsksForOneAndSendsNothing)
{
    commonPassengerVC *page = open({passengerEntry("A", "甲")});
    page->selectBtnClick();
    tap(page->addBtn);
    EXPECT_EQ(nextAlertTitle(), "温馨提示");
    EXPECT_EQ(nextAlertMessage(), "请选择要删除的旅客");
    // The page must stop before the request, since there are no ids to send.
    EXPECT_EQ(service().count("Delete_TempUser"), 0);
    EXPECT_EQ(page->PassengerArr.size(), 1);
}

TEST_F(PassengerPageTest, deletingEveryFrequentPassengerSendsAnEmptyWholeList)
{
    commonPassengerVC *page = open({});
    toFrequent(page, listReply("Sys_Link_User_Data", {passengerEntry("F1", "甲"), passengerEntry("F2", "乙")}));
    EXPECT_EQ(addTitle(page), "  新增常用旅客");
    page->selectBtnClick();
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 1}));

    service().queue("App", "Choose_AddOrSubtract_OrgLinkMan", FakeService::reply());
    waitForReplies("Choose_AddOrSubtract_OrgLinkMan", [&] { tap(page->addBtn); });

    // The request lists who stays, not who goes. With both rows deleted that is an empty text, and
    // it still has to be sent or the service would keep F1 and F2.
    EXPECT_EQ(awaited("Choose_AddOrSubtract_OrgLinkMan").params(), QJsonObject({{"linkMan_uids", ""}}));
    EXPECT_FALSE(page->commonPassengerTab->isEditing());
    EXPECT_TRUE(page->isNoDataShown());
    EXPECT_EQ(page->selectBtn->title(), "删除");
    EXPECT_EQ(addTitle(page), "  新增常用旅客");
}

TEST_F(PassengerPageTest, removingOneFrequentPassengerSendsTheRest)
{
    commonPassengerVC *page = open({});
    toFrequent(page,
               listReply("Sys_Link_User_Data",
                         {passengerEntry("F1", "甲"), passengerEntry("F2", "乙"), passengerEntry("F3", "丙")}));
    page->selectBtnClick();
    // Only F2 is chosen, so the other two are sent, in their list order: "F1,F3".
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 1}));
    service().queue("App", "Choose_AddOrSubtract_OrgLinkMan", FakeService::reply());
    waitForReplies("Choose_AddOrSubtract_OrgLinkMan", [&] { tap(page->addBtn); });
    EXPECT_EQ(awaited("Choose_AddOrSubtract_OrgLinkMan").params(), QJsonObject({{"linkMan_uids", "F1,F3"}}));
}

// A refused deletion used to look done: the rows stayed gone from the screen.
TEST_F(PassengerPageTest, refusedDeletionSaysWhyAndShowsWhatTheServiceKept)
{
    // The service's own words win, whether the flag is "0" or "1"; the page's own text appears
    // only when the refusal is silent.
    const struct
    {
        QJsonObject reply;
        const char *message;
    } cases[] = {
        {FakeService::reply({}, "0", "该旅客有未完成订单"), "该旅客有未完成订单"},
        {FakeService::reply({}, "0", ""), "删除错误,请重试"},
        {FakeService::reply({}, "1", "稍后再试"), "稍后再试"},
    };
    for (const auto &c : cases) {
        commonPassengerVC *page = open({passengerEntry("A", "甲"), passengerEntry("B", "乙")});
        page->selectBtnClick();
        ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
        service().queue("App", "Delete_TempUser", c.reply);
        // Answers the reload that follows a refusal. It still holds both passengers, so a row
        // taken off the screen too early has to come back.
        service().queue("App", "Get_Temp_Passenger_Data",
                        listReply("Sys_Link_User_Data", {passengerEntry("A", "甲"), passengerEntry("B", "乙")}));
        // Waits for the reload and not for the deletion, because the list is only settled after
        // the second reply.
        waitForReplies("Get_Temp_Passenger_Data", [&] { tap(page->addBtn); });
        EXPECT_EQ(shownAlert(), QString("温馨提示|") + QString::fromUtf8(c.message));
        EXPECT_EQ(page->PassengerArr.size(), 2);
        EXPECT_FALSE(page->commonPassengerTab->isEditing());
        // Each pass needs its own alert; one left open would satisfy the next shownAlert with the
        // wrong message.
        dismissAlert();
    }
}

// After a refused frequent load an add used to replace the service's list with the picks.
TEST_F(PassengerPageTest, addingFrequentPassengersWaitsForAListTheServiceGave)
{
    commonPassengerVC *page = open({});
    toFrequent(page, FakeService::reply({}, "0", "繁忙"));
    EXPECT_FALSE(page->isFrequentListLoaded());

    service().queue("App", "Get_Org_Passenger_Data", listReply("Sys_Link_User_Data", {passengerEntry("F1", "甲")}));
    // With no loaded list the button loads again instead of opening the look-up, so the same page
    // stays on top. Only the next tap leads on.
    waitForReplies("Get_Org_Passenger_Data", [&] { tap(page->addBtn); });
    EXPECT_EQ(topPage(), page);
    EXPECT_TRUE(page->isFrequentListLoaded());

    service().setDefault("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {}));
    tap(page->addBtn);
    auto *lookUp = waitForTop<LookUpViewController>();
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lookUp->headerTitle, "新增常用旅客");
    // The look-up starts from the current frequent passengers. Its answer replaces the whole list,
    // so anyone not handed over here would be lost.
    ASSERT_EQ(lookUp->pushUserArray.size(), 1);
    EXPECT_EQ(lookUp->pushUserArray.at(0).toObject().value("USER_UID").toString(), "F1");
}

TEST_F(PassengerPageTest, theBottomButtonWaitsWhileASegmentLoadsAndOnlyTheLatestLoadApplies)
{
    commonPassengerVC *page = open({passengerEntry("T1", "临")});
    // This reply is delayed, so that the taps that follow happen while the frequent list is still
    // on its way.
    service().queue("App", "Get_Org_Passenger_Data", listReply("Sys_Link_User_Data", {passengerEntry("F1", "常")}),
                    300);
    tap(page->segment->btnTitleSource.at(1));
    EXPECT_TRUE(page->isLoading());
    // Ignored during the load: the page on top does not change.
    tap(page->addBtn);
    EXPECT_EQ(topPage(), page);

    service().queue("App", "Get_Temp_Passenger_Data", listReply("Sys_Link_User_Data", {passengerEntry("T9", "新")}));
    tap(page->segment->btnTitleSource.at(0));
    // Lets the late frequent reply arrive before anything is checked. Otherwise the test could
    // pass just because F1 had not yet had the chance to overwrite T9.
    ASSERT_TRUE(waitForReplyCount("Get_Org_Passenger_Data", 1));
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    ASSERT_EQ(page->PassengerArr.size(), 1);
    EXPECT_EQ(page->PassengerArr.first()->USER_UID, "T9");
    EXPECT_EQ(addTitle(page), "  新增临时旅客");
}

TEST_F(PassengerPageTest, theLookUpsAnswerReplacesTheFrequentListAndIsSentWhole)
{
    commonPassengerVC *page = open({});
    toFrequent(page, listReply("Sys_Link_User_Data", {passengerEntry("F1", "甲")}));
    // The look-up uses its own keys: IP_UID, IP_PENAME and user_ORG end up as USER_UID, USER_NAME
    // and USER_ORGNAME in PassengerArr.
    const QJsonArray picked{
        QJsonObject{{"IP_UID", "E2"}, {"IP_PENAME", "李雷"}, {"user_ORG", "研发部"}, {"Sys_User_NO", IdCard}},
        QJsonObject{{"IP_UID", "E1"}, {"IP_PENAME", "韩梅梅"}, {"user_ORG", "市场部"}}};
    service().queue("App", "Choose_AddOrSubtract_OrgLinkMan", FakeService::reply());
    waitForReplies("Choose_AddOrSubtract_OrgLinkMan", [&] { page->lookedUp(picked); });
    // The picks are sent in the order given, and F1 is gone because the answer replaces the list
    // and does not add to it.
    EXPECT_EQ(awaited("Choose_AddOrSubtract_OrgLinkMan").params(), QJsonObject({{"linkMan_uids", "E2,E1"}}));
    ASSERT_EQ(page->PassengerArr.size(), 2);
    EXPECT_EQ(page->PassengerArr.at(0)->USER_NAME, "李雷");
    EXPECT_EQ(page->PassengerArr.at(0)->USER_ORGNAME, "研发部");

    service().queue("App", "Choose_AddOrSubtract_OrgLinkMan", FakeService::reply());
    waitForReplies("Choose_AddOrSubtract_OrgLinkMan", [&] { page->lookedUp({}); });
    // Asks for the second request; with the default count this would return the first one, holding
    // "E2,E1". An empty answer is valid and clears the list.
    EXPECT_EQ(awaited("Choose_AddOrSubtract_OrgLinkMan", 2).params(), QJsonObject({{"linkMan_uids", ""}}));
    EXPECT_TRUE(page->isNoDataShown());
}

TEST_F(PassengerPageTest, refusedLookUpSaveSaysSoAndReloads)
{
    commonPassengerVC *page = open({});
    toFrequent(page, listReply("Sys_Link_User_Data", {passengerEntry("F1", "甲")}));
    service().queue("App", "Choose_AddOrSubtract_OrgLinkMan", FakeService::reply({}, "0", ""));
    // Queued for the reload after the refusal, which must bring F1 back in place of the pick E1
    // that was not saved.
    service().queue("App", "Get_Org_Passenger_Data", listReply("Sys_Link_User_Data", {passengerEntry("F1", "甲")}));
    waitForReplies("Get_Org_Passenger_Data", [&] { page->lookedUp({QJsonObject{{"IP_UID", "E1"}}}); });
    EXPECT_EQ(shownAlert(), "温馨提示|提交异常,请重试");
    ASSERT_EQ(page->PassengerArr.size(), 1);
    EXPECT_EQ(page->PassengerArr.first()->USER_UID, "F1");
}

TEST_F(PassengerPageTest, rowsOpenTheEditorOrTheDetailAndTheAddButtonTheForm)
{
    commonPassengerVC *page = open({passengerEntry("T1", "临")});
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    auto *editor = waitForTop<temporaryPassengerVC>();
    ASSERT_NE(editor, nullptr);
    // Compares the model itself, not its fields: the editor works on the very object held in the
    // list.
    EXPECT_EQ(editor->model, page->PassengerArr.first());

    // Coming back to the page loads the list again, so the reply has to be ready before the pop.
    service().queue("App", "Get_Temp_Passenger_Data", listReply("Sys_Link_User_Data", {passengerEntry("T1", "临")}));
    waitForReplies("Get_Temp_Passenger_Data", [&] { navigation->popViewControllerAnimated(false); });

    tap(page->addBtn);
    ASSERT_NE(waitForTop<AP_AddUserName>(), nullptr);
    navigation->popViewControllerAnimated(false);
    // The third load, after opening the page and returning from the editor. It is awaited here so
    // that it is over before the segment changes.
    waitForReplyCount("Get_Temp_Passenger_Data", 3);

    toFrequent(page, listReply("Sys_Link_User_Data", {passengerEntry("F1", "常")}));
    // The same tap on a frequent passenger opens a different page than on a temporary one.
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 0}));
    auto *detail = waitForTop<ModifyPassenger>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->model->USER_UID, "F1");
}

} // namespace
