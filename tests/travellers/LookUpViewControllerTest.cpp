/*
 * Drives the look-up page against a fake service whose replies are queued under an action name.
 * The fixture pushes the page and waits for its first load. Each page test then searches, ticks
 * rows or saves, and reads back the requests sent, the tick marks and the arrays the page emits. A
 * reply is queued before the tap or push that requests it, and a request is counted from the
 * opening load onwards, so the first search is request two. The result record and the model's key
 * mapping are also checked on plain JSON.
 */
#include "TravellersFixture.h"

#include "travellers/LookUpViewController.h"
#include "travellers/LookUpViewControllerCell.h"
#include "travellers/OrgPassengerModel.h"

#include "platform/ImageView.h"
#include "platform/SearchBar.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QImage>

using namespace testing_support;

namespace {

// Documents are separated by "|" and their fields by commas. The first has nine fields, the second
// stops after the number, so a test can tell which of the two was read.
const QString Packed = "0,李雷,身份证,110101199001011234,2035-01-01,x,y,男,1990-01-01|0,李雷,护照,E1";

class LookUpTest : public TravellersTest
{
protected:
    // The picks, the heading and the signal connection are set before the push, because the push
    // starts the first load and the marks are worked out from that reply. An ordinary controller
    // is shown first so the page has something beneath it. Returns once the reply has come in.
    LookUpViewController *open(const QJsonObject &firstReply, const QJsonArray &chosen = {},
                               const QString &title = "新增常用旅客")
    {
        show(new platform::ViewController);
        auto *page = new LookUpViewController;
        page->pushUserArray = chosen;
        page->headerTitle = title;
        QObject::connect(page, &LookUpViewController::lookUpBlock,
                         [this](const QJsonArray &result) { returned.append(result); });
        service().queue("App", "Get_Org_User_Data", firstReply);
        waitForReplies("Get_Org_User_Data", [&] { push(page); });
        return page;
    }

    // Sets the search text on the page directly instead of typing it, so the path from the text
    // field is not covered here. Returns after the reply to the tap has arrived.
    void search(LookUpViewController *page, const QString &text, const QJsonObject &reply)
    {
        service().queue("App", "Get_Org_User_Data", reply);
        page->userNameString = text;
        waitForReplies("Get_Org_User_Data", [&] { tap(page->btn); });
    }

    static QStringList uids(const QJsonArray &result)
    {
        QStringList ids;
        for (const QJsonValue &v : result)
            ids.append(v.toObject().value("IP_UID").toString());
        return ids;
    }

    // Gains one entry per emission of the page's signal, so a size of 1 shows that a save answered
    // exactly once.
    QList<QJsonArray> returned;
};

// Only E2 holds documents. The order E1, E2, E3 is the order that marks and results are compared
// against.
const QJsonArray Everyone{employee("E1", "韩梅梅"), employee("E2", "李雷", Packed), employee("E3", "王五")};

// The search button sits on white: its word is drawn in the bar's blue.
TEST_F(LookUpTest, theSearchButtonsWordShowsOnItsWhiteGround)
{
    open(listReply("Sys_Link_User_Data", Everyone));
    QWidget *button = widgetReadAs(window.get(), "搜索");
    ASSERT_NE(button, nullptr);
    // Asks for a minimum number of blue pixels and not for an exact picture, since glyphs are
    // drawn differently from one machine to another.
    EXPECT_GT(bluePixels(button->grab().toImage()), 20);
}

// A pick may name its person by IP_UID or by USER_UID. The marks run parallel to the listed
// people, so picks E3 and E1 give "1", "0", "1". "GONE" matches nobody listed and drops out of the
// result, which follows the list order, not the order of the picks.
TEST_F(LookUpTest, loadsEveryoneAndMarksTheChosenByEitherKey)
{
    LookUpViewController *page =
        open(listReply("Sys_Link_User_Data", Everyone),
             {QJsonObject{{"IP_UID", "E3"}}, QJsonObject{{"USER_UID", "E1"}}, QJsonObject{{"USER_UID", "GONE"}}});
    const FakeService::Received request = awaited("Get_Org_User_Data");
    EXPECT_EQ(request.params(), QJsonObject({{"DATA", ""}}));
    EXPECT_EQ(request.body.value("Version").toString(), "2.0.0");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_EQ(page->isOpenArray, QStringList({"1", "0", "1"}));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    page->saveReturn();
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(uids(returned.first()), QStringList({"E1", "E3"}));
}

// Counting the fields of the first packed document from one, the third and fourth become type and
// number, the fifth the use day, the eighth the sex and the ninth the birthday. The passport in
// second place does not appear in the result.
TEST_F(LookUpTest, theResultCarriesTheDocumentFieldsOfTheFirstDocument)
{
    open(listReply("Sys_Link_User_Data", Everyone));
    const QJsonObject withDocument =
        LookUpViewController::resultFor(net::recordFrom<AP_User_NameModel>(employee("E2", "李雷", Packed)));
    EXPECT_EQ(withDocument.value("IP_PECLASS").toString(), "身份证");
    EXPECT_EQ(withDocument.value("IP_PENO").toString(), "110101199001011234");
    EXPECT_EQ(withDocument.value("IP_USEDAY").toString(), "2035-01-01");
    EXPECT_EQ(withDocument.value("IP_SEX").toString(), "男");
    EXPECT_EQ(withDocument.value("IP_BIRTHDAY").toString(), "1990-01-01");
    EXPECT_EQ(withDocument.value("IP_PENAME").toString(), "李雷");
    EXPECT_EQ(withDocument.value("user_ORG").toString(), "研发部");
    EXPECT_EQ(withDocument.value("IP_COUNTRY").toString(), "");
    // Pins the whole key set: a key added or lost changes the count even when no line above names
    // it.
    EXPECT_EQ(withDocument.size(), 19);

    // Without documents the use day, sex and birthday keys are left out altogether. These are
    // tested with contains(), because value() on a missing key also reads as an empty string and
    // could not show the difference.
    const QJsonObject without =
        LookUpViewController::resultFor(net::recordFrom<AP_User_NameModel>(employee("E1", "韩梅梅")));
    EXPECT_EQ(without.value("IP_PECLASS").toString(), "");
    EXPECT_EQ(without.value("IP_PENO").toString(), "");
    EXPECT_FALSE(without.contains("IP_USEDAY"));
    EXPECT_FALSE(without.contains("IP_SEX"));
    EXPECT_FALSE(without.contains("IP_BIRTHDAY"));
    EXPECT_EQ(without.value("IP_GUID").toString(), "");
}

// Marks used to follow only the opener's list, so "确定" after a search dropped earlier picks.
TEST_F(LookUpTest, picksSurviveSearchesAndComeBackInFirstListedOrder)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone), {QJsonObject{{"IP_UID", "E3"}}});
    // Each person is a section of their own, so {1, 0} is the second person, E2. The tap adds to
    // E3, which the opener had chosen.
    ASSERT_TRUE(tapRow(page->mainTableView, {1, 0}));
    EXPECT_EQ(page->isOpenArray, QStringList({"0", "1", "1"}));

    search(page, "赵", listReply("Sys_Link_User_Data", {employee("E9", "赵七"), employee("E3", "王五")}));
    EXPECT_EQ(awaited("Get_Org_User_Data", 2).params(), QJsonObject({{"DATA", "赵"}}));
    // E9 is new and unmarked, while E3 keeps its mark although it now stands in a different
    // position. The two taps below therefore tick E9 and untick E3.
    EXPECT_EQ(page->isOpenArray, QStringList({"0", "1"}));
    ASSERT_TRUE(tapRow(page->mainTableView, {0, 0}));
    ASSERT_TRUE(tapRow(page->mainTableView, {1, 0}));

    // A refused search empties the list but not the picks. Saving still returns E2, which was last
    // listed two searches ago, and E9, in the order they first appeared.
    search(page, "无", FakeService::reply({}, "0", "失败"));
    EXPECT_TRUE(page->mainDataArray.isEmpty());
    page->saveReturn();
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(uids(returned.first()), QStringList({"E2", "E9"}));
}

// The reply for "韩" is delayed, so the later search for "王" is answered first. When the older
// reply arrives afterwards it must not replace the newer list.
TEST_F(LookUpTest, aStaleSearchReplyIsDropped)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone));
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E1", "韩梅梅")}), 300);
    page->searchFor("韩");
    search(page, "王", listReply("Sys_Link_User_Data", {employee("E3", "王五")}));
    // Three replies are the opening load and both searches. Checking before the late one is in
    // would pass without testing anything.
    ASSERT_TRUE(waitForReplyCount("Get_Org_User_Data", 3));
    ASSERT_EQ(page->mainDataArray.size(), 1);
    EXPECT_EQ(page->mainDataArray.first().USER_UID, "E3");
}

// A successful reply with no rows is not a failure: the picture appears, but the search bar stays
// so that another search can be made. Clearing the text is enough to send a request with empty
// DATA, without a tap on the button.
TEST_F(LookUpTest, anEmptySearchShowsThePictureButKeepsTheSearch)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone));
    search(page, "无人", listReply("Sys_Link_User_Data", {}));
    EXPECT_FALSE(page->backImage->isHidden());
    EXPECT_FALSE(page->search->isHidden());
    EXPECT_FALSE(page->isNoInformation());
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", Everyone));
    waitForReplies("Get_Org_User_Data", [&] { page->search->textDidChange(""); });
    EXPECT_EQ(awaited("Get_Org_User_Data", 3).params(), QJsonObject({{"DATA", ""}}));
    EXPECT_TRUE(page->backImage->isHidden());
}

// A refusal of the opening load hides the search bar as well, unlike a refused search later on,
// which leaves the page usable. The loading overlay has to go in either case.
TEST_F(LookUpTest, aFailedFirstLoadLeavesOnlyAWayOut)
{
    LookUpViewController *page = open(FakeService::reply({}, "0", "无权限"));
    EXPECT_TRUE(page->isNoInformation());
    EXPECT_TRUE(page->search->isHidden());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(LookUpTest, rowsShowDepartmentOrNationalityAndTheDocument)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone));
    auto *row = qobject_cast<LookUpViewControllerCell *>(cellAt(page->mainTableView, {1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GJ->text(), "研发部");
    EXPECT_EQ(row->type->text(), "身份证");
    // The last four characters are masked: 18 characters keep their first 14.
    EXPECT_EQ(row->type_NO->text(), "11010119900101****");
    auto *none = qobject_cast<LookUpViewControllerCell *>(cellAt(page->mainTableView, {0, 0}));
    EXPECT_EQ(none->type->text(), "暂无证件信息");

    LookUpViewControllerCell cell;
    // The same traveller under this heading gets the passport wording and an empty number, since
    // the first document is an identity card.
    cell.headerTitle = "查找乘机人";
    cell.setModel(net::recordFrom<AP_User_NameModel>(employee("E2", "李雷", Packed)));
    EXPECT_EQ(cell.type->text(), "暂无护照信息");
    EXPECT_EQ(cell.type_NO->text(), "");
}

// The JSON keys differ from the field names, for example IP_UID fills USER_UID and IP_COUNTRY
// fills USER_GJ. Writing the model back must give the very same keys, and an entry that uses the
// field name USER_UID as its key is not read.
TEST(OrgPassengerModelMapping, readsAndWritesTheLookUpsKeys)
{
    const QJsonObject entry{{"IP_UID", "E2"},
                            {"IP_PENAME", "李雷"},
                            {"IP_COUNTRY", "中国"},
                            {"user_Phone", "139"},
                            {"user_NO", "007"},
                            {"user_ORG", "研发部"},
                            {"user_ORGID", "ORG-1"},
                            {"user_email", "l@c.cn"},
                            {"IP_PECLASS", "护照"},
                            {"IP_PENO", "E1"},
                            {"Sys_User_NO", "0,a,护照,E1"},
                            {"Sys_User_Mileage", "m"},
                            {"USER_CONSTCENTERNAME", "研发中心"}};
    const OrgPassengerModel model = net::recordFrom<OrgPassengerModel>(entry);
    EXPECT_EQ(model.USER_UID, "E2");
    EXPECT_EQ(model.USER_NAME, "李雷");
    EXPECT_EQ(model.USER_GJ, "中国");
    EXPECT_EQ(model.USER_ORGNAME, "研发部");
    EXPECT_EQ(net::dictionaryFrom(model), entry);
    EXPECT_TRUE(net::recordFrom<OrgPassengerModel>(QJsonObject{{"USER_UID", "X"}}).USER_UID.isEmpty());
}

TEST_F(LookUpTest, aRefusedSearchSaysSoAndDrawsOnlyRowsThatCanBeTicked)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone));
    // Shows that a third row was really drawn, so the missing cell after the refusal means that
    // rows were taken away.
    ASSERT_NE(page->mainTableView->cellForRowAtIndexPath({2, 0}), nullptr);
    service().queue("App", "Get_Org_User_Data", FakeService::reply({}, "0", "查询太频繁"));
    // Types into the field itself, which covers the way from the text field to the request's DATA.
    type(page->search->textField(), "li");
    ASSERT_TRUE(waitForReplies("Get_Org_User_Data", [&] { tap(page->btn); }));
    EXPECT_EQ(service().last("Get_Org_User_Data")->params(), QJsonObject({{"DATA", "li"}}));
    EXPECT_EQ(shownAlert(), "查询太频繁|");
    EXPECT_EQ(page->mainTableView->numberOfSections(), 0);
    EXPECT_EQ(page->mainTableView->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// Both searches are pending at once, with the older reply due first. Its arrival must not remove
// the loading overlay, which belongs to the newer search and goes only with the third reply.
TEST_F(LookUpTest, anOlderSearchsReplyLeavesTheOverlayToTheNewerSearch)
{
    LookUpViewController *page = open(listReply("Sys_Link_User_Data", Everyone));
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E2", "旧")}), 50);
    service().queue("App", "Get_Org_User_Data", listReply("Sys_Link_User_Data", {employee("E3", "新")}), 800);
    type(page->search->textField(), "old");
    tap(page->btn);
    type(page->search->textField(), "new");
    tap(page->btn);
    ASSERT_TRUE(waitForReplyCount("Get_Org_User_Data", 2));
    EXPECT_TRUE(LoadAnimation::isLoadAnimationShown());
    ASSERT_TRUE(waitForReplyCount("Get_Org_User_Data", 3));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(page->mainTableView->numberOfSections(), 1);
}

} // namespace
