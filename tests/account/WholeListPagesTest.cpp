/*
 * Tests the add forms and the list pages of two lists that are saved whole: adding or deleting one
 * element sends the complete array again under the list's key. The tests are parameterized by
 * Kind, so the same steps run against both lists. Replies are queued before the action that asks
 * for them; afterwards the tests look at the alert, the page on top and the requests the fake
 * service received. A form may save only once its list has loaded, because what it sends is that
 * list plus the new element.
 */
#include "ProfileFixture.h"

#include "account/AddMileageViewController.h"
#include "account/CardViewController.h"
#include "account/CertificateViewController.h"
#include "account/addCardViewController.h"

#include "net/NetworkStatus.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

// One of the two lists the service keeps whole, and how to fill its add form.
struct Kind
{
    const char *name;
    QString loadName, saveName, listKey, userKey;
    QJsonArray stored;
    std::function<WholeListViewController *()> makeList;
    std::function<WholeListFormViewController *()> makeAdd;
    // Tag of the field that openAdd fills with validNumber and that is read back after a refusal.
    int numberTag;
    QString validNumber;
};

// Two stored elements are enough to tell the cases apart: an add must send three, a delete must
// send the one that is left.
const Kind Documents{
    "documents",
    "Get_Sys_User_NO_List",
    "Save_Sys_User_NO",
    "Sys_User_NO",
    "USER_ID",
    {QJsonObject{{"USERNO_TYPE", "身份证"}, {"USERNO_NAME", "陈思远"}, {"USERNO_NO", "110101198805120017"}},
     QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NAME", "CHEN"}, {"USERNO_NO", "E12345678"}}},
    [] { return new CertificateViewController; },
    [] { return new addCardViewController; },
    CertificateFormViewController::NumberTag,
    "110101199001010011"};

const Kind MileageCards{"mileageCards",
                        "Get_Sys_User_Mileage_List",
                        "Save_Sys_User_Mileage",
                        "Sys_User_Mileage",
                        "UM_USERID",
                        {QJsonObject{{"UM_TYPE", "中国国航"}, {"UM_NO", "CA008812345"}},
                         QJsonObject{{"UM_TYPE", "东方航空"}, {"UM_NO", "MU6601239876"}}},
                        [] { return new CardViewController; },
                        [] { return new AddMileageViewController; },
                        11,
                        "HU123"};

class WholeListTest : public ProfileTest
{
protected:
    // Opens the add form on the stored list and types only the number. The other inputs keep what
    // the form starts with, which is enough for the save to be sent.
    WholeListFormViewController *openAdd(const Kind &kind)
    {
        WholeListFormViewController *form =
            ProfileTest::openForm(kind.makeAdd(), kind.loadName, kind.listKey, kind.stored);
        form->fieldWithTag(kind.numberTag)->setText(kind.validNumber);
        return form;
    }
};

struct SaveRow
{
    const char *name;
    QByteArray body; // empty: no reply
    bool networkDown;
    QString alert;
};

class RefusedSave : public WholeListTest, public testing::WithParamInterface<std::tuple<Kind, SaveRow>>
{};

// A refusal must cost the user nothing: the form stays on top, the typed number is still there,
// and a second attempt works from the list as it was loaded.
TEST_P(RefusedSave, keepsTheFormItsInputAndTheListUnchanged)
{
    const auto &[kind, row] = GetParam();
    WholeListFormViewController *form = openAdd(kind);
    // Tested before the body, because the networkDown row has an empty body too and would
    // otherwise be run as a dropped connection.
    if (row.networkDown)
        NetworkStatus::shared().setIsReachable(false);
    else if (row.body.isEmpty())
        service().queueDrop("App", kind.saveName);
    else
        service().queueRaw("App", kind.saveName, row.body);

    form->rightItem();

    EXPECT_EQ(nextAlertTitle(), row.alert);
    EXPECT_EQ(topPage(), form);
    EXPECT_EQ(form->fieldWithTag(kind.numberTag)->text(), kind.validNumber);

    // Trying again appends once, not twice.
    NetworkStatus::shared().setIsReachable(true);
    service().clear(); // drops a lost connection may still have queued
    service().queue("App", kind.saveName, ret({}));
    // The refusal's alert is put away so that the retry starts with none showing.
    platform::Alert::dismissAll();
    form->rightItem();
    const FakeService::Received retry = awaited(kind.saveName);
    // With two stored elements the retry must send three. A form that had kept the element of the
    // refused attempt would send four.
    EXPECT_EQ(retry.params().value(kind.listKey).toArray().size(), kind.stored.size() + 1);
    EXPECT_TRUE(waitUntil([&] { return topPage() != form; }));
}

// Two kinds times five rows give ten tests, named like documents_noReply. The service's error text
// is shown when there is one, even with FAG "1"; an empty text, a lost reply and a dead network
// share the general message.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSave,
    testing::Combine(testing::Values(Documents, MileageCards),
                     testing::Values(SaveRow{"refusedWithText", R"({"FAG":"0","Error":"保存失败:号码重复","RET":{}})",
                                             false, "保存失败:号码重复"},
                                     SaveRow{"refusedSilently", R"({"FAG":"0","Error":"","RET":{}})", false,
                                             "提交异常,请重试"},
                                     SaveRow{"errorDespiteSuccess", R"({"FAG":"1","Error":"会话已过期","RET":{}})",
                                             false, "会话已过期"},
                                     SaveRow{"noReply", "", false, "提交异常,请重试"},
                                     SaveRow{"networkDown", "", true, "提交异常,请重试"})),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

class ListNotLoaded : public WholeListTest, public testing::WithParamInterface<Kind>
{};

// Saving without a loaded list would replace the stored elements with the new one alone, so the
// form refuses. The refused save also starts the load again, which makes a later attempt possible.
TEST_P(ListNotLoaded, failedLoadRefusesTheSaveAndLoadsAgain)
{
    const Kind &kind = GetParam();
    service().queueRaw("App", kind.loadName, R"({"FAG":"0","Error":"服务繁忙","RET":{}})");
    // The queued failure answers the first load; the default answers the one that the refused save
    // starts.
    service().setDefault("App", kind.loadName, listReply(kind.listKey, kind.stored));
    WholeListFormViewController *form = pushed(kind.makeAdd());
    awaited(kind.loadName);
    // The failed reply has to be handled before the save is tried, or this would test a load still
    // under way, as slowLoadRefusesTheSave does.
    ASSERT_TRUE(waitForIdleNetwork());
    form->fieldWithTag(kind.numberTag)->setText(kind.validNumber);

    form->rightItem();

    EXPECT_EQ(nextAlertTitle(), "保存异常!");
    EXPECT_TRUE(waitUntil([&] { return form->isListLoaded(); }));
    // One load from opening the form and one from the refused save.
    EXPECT_EQ(service().count(kind.loadName), 2);
    EXPECT_EQ(service().count(kind.saveName), 0);
}

TEST_P(ListNotLoaded, slowLoadRefusesTheSave)
{
    const Kind &kind = GetParam();
    // The delay keeps the load running while rightItem is called.
    service().queue("App", kind.loadName, listReply(kind.listKey, kind.stored), 1500);
    WholeListFormViewController *form = pushed(kind.makeAdd());
    form->fieldWithTag(kind.numberTag)->setText(kind.validNumber);

    form->rightItem();

    EXPECT_EQ(nextAlertTitle(), "保存异常!");
    EXPECT_TRUE(waitUntil([&] { return form->isListLoaded(); }));
    EXPECT_EQ(service().count(kind.loadName), 1); // the one under way is awaited, not repeated
    EXPECT_EQ(service().count(kind.saveName), 0);
}

struct DeleteRow
{
    const char *name;
    QByteArray body; // empty: no reply
    QString alert;
};

class RefusedDelete : public WholeListTest, public testing::WithParamInterface<std::tuple<Kind, DeleteRow>>
{};

// The deletion counts only once the service accepts it, so after a refusal the page must still
// show both elements.
TEST_P(RefusedDelete, keepsTheElementOnTheList)
{
    const auto &[kind, row] = GetParam();
    service().setDefault("App", kind.loadName, listReply(kind.listKey, kind.stored));
    WholeListViewController *list = pushed(kind.makeList());
    ASSERT_TRUE(waitUntil([&] { return list->isListLoaded(); }));
    if (row.body.isEmpty())
        service().queueDrop("App", kind.saveName);
    else
        service().queueRaw("App", kind.saveName, row.body);

    list->deleteAt(0);

    EXPECT_EQ(nextAlertTitle(), row.alert);
    // The table has one section per element, so two sections mean that nothing was removed.
    EXPECT_EQ(list->tableView->numberOfSections(), kind.stored.size());
    // The request holds what would remain after deleting index 0, namely the element at index 1
    // with the user key that withUser is given.
    EXPECT_EQ(awaited(kind.saveName).params(),
              QJsonObject({{kind.listKey, QJsonArray{withUser(kind.stored.at(1).toObject(), kind.userKey)}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedDelete,
    testing::Combine(testing::Values(Documents, MileageCards),
                     testing::Values(DeleteRow{"refused", R"({"FAG":"0","Error":"删除失败","RET":{}})", "删除失败"},
                                     DeleteRow{"refusedSilently", R"({"FAG":"0","Error":"","RET":{}})",
                                               "删除错误,请重试"},
                                     DeleteRow{"noReply", "", "删除错误,请重试"})),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

INSTANTIATE_TEST_SUITE_P(Kinds, ListNotLoaded, testing::Values(Documents, MileageCards),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
