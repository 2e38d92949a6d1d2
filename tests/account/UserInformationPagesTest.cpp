/*
 * Checks the personal data page and its one-field editors for name, mobile and email against a
 * fake service. The data page loads the user record with Get_User when it shows, maps it into
 * three row arrays and a head picture, and opens an editor or a pop-up from a tapped row. The
 * editors load the same record to fill their field and send back just the user's id and the
 * changed value with Save_Sys_User. Replies have to be set up before the page is pushed, since
 * pushing starts the load. The parameterized tables cover missing values, refusals and dropped
 * connections.
 */
#include "ProfileFixture.h"

#include "account/CardViewController.h"
#include "account/CertificateViewController.h"
#include "account/EmailViewController.h"
#include "account/InformationNameViewController.h"
#include "account/PhoneViewController.h"
#include "account/UserInformationViewController.h"

#include "net/NetworkStatus.h"
#include "platform/BarButtonItem.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

// Builds a Get_User reply. Documents and cards are put in even when empty, while Sys_Org and ENAME
// are left out altogether unless given, so a test can tell an absent key from an empty or null
// value.
QJsonObject userRet(const QJsonObject &user, const QJsonArray &documents = {}, const QJsonArray &cards = {},
                    const QJsonValue &org = QJsonValue::Undefined, const QJsonValue &ename = QJsonValue::Undefined)
{
    QJsonObject ret{{"Sys_User", user}, {"Sys_User_NO", documents}, {"Sys_User_Mileage", cards}};
    if (!org.isUndefined())
        ret.insert("Sys_Org", org);
    if (!ename.isUndefined())
        ret.insert("ENAME", ename);
    return FakeService::reply(ret);
}

// The sex is stored as a code: "2" is shown as 女 and "1" as 男.
const QJsonObject SampleUser{{"USER_UID", "U-1001"},
                             {"USER_NAME", "陈思远"},
                             {"USER_SEX", "2"},
                             {"USER_PHONE", "13800138000"},
                             {"USER_EMAIL", "chen@sample.example"}};

class UserInformationTest : public ProfileTest
{
protected:
    UserInformationViewController *open(const QJsonObject &reply)
    {
        service().setDefault("App", "Get_User", reply);
        auto *page = pushed(new UserInformationViewController);
        // The first array serves as the sign that the load has ended. It is filled after a dropped
        // connection too, with blanks, so this wait also works for the noReply row.
        EXPECT_TRUE(waitUntil([&] { return !page->tabOneArr.isEmpty(); }));
        return page;
    }
};

// Leaving clears the three arrays and the picture, so coming back has to fetch again: the second
// Get_User is the proof.
TEST_F(UserInformationTest, fetchesTheRecordEachTimeItShowsAndForgetsItWhenItLeaves)
{
    UserInformationViewController *page = open(userRet(SampleUser));
    const FakeService::Received request = awaited("Get_User");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_EQ(request.params(), QJsonObject());

    navigation->pushViewController(new platform::ViewController, false);
    EXPECT_TRUE(page->tabOneArr.isEmpty());
    EXPECT_TRUE(page->tabTwoArr.isEmpty());
    EXPECT_TRUE(page->tabThreeArr.isEmpty());
    EXPECT_EQ(page->headPicture(), "");
    navigation->popViewControllerAnimated(false);

    awaited("Get_User", 2);
}

struct ValuesRow
{
    const char *name;
    QJsonObject reply; // empty: the connection drops
    QStringList one, two, three;
    QString picture;
};

class UserInformationValues : public UserInformationTest, public testing::WithParamInterface<ValuesRow>
{};

TEST_P(UserInformationValues, areMappedInRowOrder)
{
    const ValuesRow &row = GetParam();
    // The drop is queued before open(), because open() pushes the page and so sends the request.
    if (row.reply.isEmpty())
        service().queueDrop("App", "Get_User");
    UserInformationViewController *page = open(row.reply);

    EXPECT_EQ(page->tabOneArr, row.one);
    EXPECT_EQ(page->tabTwoArr, row.two);
    EXPECT_EQ(page->tabThreeArr, row.three);
    EXPECT_EQ(page->headPicture(), row.picture);
}

// The full row shows just the first document, with its last four characters masked: E12345678
// becomes E1234****, while the short E123 stays whole. A missing or null name, phone or email
// becomes a blank, a missing document or card its label, and a missing or empty department 无. An
// unknown sex code such as "0" is shown as it came. The picture is user_man for 男 and user_woman
// in the other rows, even when no sex is known.
INSTANTIATE_TEST_SUITE_P(
    Table, UserInformationValues,
    testing::Values(
        ValuesRow{"full",
                  userRet(SampleUser, {QJsonObject{{"USERNO_NO", "E12345678"}}, QJsonObject{{"USERNO_NO", "X"}}},
                          {QJsonObject{{"UM_NO", "CA008812345"}}}, QJsonObject{{"O_NAME", "市场部"}, {"O_NO", "003"}},
                          "CHEN/SIYUAN"),
                  {"陈思远", "女"},
                  {"E1234****", "13800138000", "chen@sample.example", "CA008812345"},
                  {"CHEN/SIYUAN", "市场部", "003"},
                  "user_woman"},
        ValuesRow{"sparse",
                  userRet(QJsonObject{{"USER_NAME", "王"}, {"USER_SEX", "1"}, {"USER_EMAIL", QJsonValue::Null}},
                          {QJsonObject{{"USERNO_NO", "E123"}}}, {}, QJsonObject{{"O_NAME", ""}}),
                  {"王", "男"},
                  {"E123", " ", " ", "里程卡"},
                  {" ", "无", "无"},
                  "user_man"},
        ValuesRow{"sexAsText",
                  userRet(QJsonObject{{"USER_SEX", "男"}}),
                  {" ", "男"},
                  {"证件", " ", " ", "里程卡"},
                  {" ", "无", "无"},
                  "user_man"},
        ValuesRow{"unknownSex",
                  userRet(QJsonObject{{"USER_SEX", "0"}}),
                  {" ", "0"},
                  {"证件", " ", " ", "里程卡"},
                  {" ", "无", "无"},
                  "user_woman"},
        ValuesRow{"noReply", {}, {" ", " "}, {"证件", " ", " ", "里程卡"}, {" ", "无", "无"}, "user_woman"}),
    [](const auto &info) { return std::string(info.param.name); });

// The pick is sent as the text 男, not as the code "1" that a loaded record may hold. DATA "1" in
// the reply confirms the change.
TEST_F(UserInformationTest, pickedSexIsSavedAndShown)
{
    UserInformationViewController *page = open(userRet(SampleUser));
    service().queue("App", "Save_Sys_User", ret({{"DATA", "1"}}));

    ASSERT_TRUE(tapRow(page->tableView, {1, 1}));
    pick("男");

    EXPECT_EQ(awaited("Save_Sys_User").params(),
              QJsonObject({{"Sys_User", QJsonObject{{"USER_UID", UserId}, {"USER_SEX", "男"}}}}));
    EXPECT_EQ(page->gender, "男");
    // The reply has to be handled before these checks, since a refusal would put the old value
    // back and raise an alert.
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(page->tabOneArr.value(1), "男");
    EXPECT_EQ(page->headPicture(), "user_man");
    EXPECT_EQ(lastAlert(), nullptr);
}

struct SexReplyRow
{
    const char *name;
    QByteArray body; // empty: no reply
    QString alert;
};

class RefusedSex : public UserInformationTest, public testing::WithParamInterface<SexReplyRow>
{};

// The picked value appears before the service has agreed. When the save fails, the row returns
// from 男 to the loaded 女 and an alert gives the reason.
TEST_P(RefusedSex, putsTheRowBackAndSaysWhy)
{
    UserInformationViewController *page = open(userRet(SampleUser));
    if (GetParam().body.isEmpty())
        service().queueDrop("App", "Save_Sys_User");
    else
        service().queueRaw("App", "Save_Sys_User", GetParam().body);

    ASSERT_TRUE(tapRow(page->tableView, {1, 1}));
    pick("男");
    EXPECT_EQ(page->tabOneArr.value(1), "男"); // shown at once

    // Waiting for the alert comes first: the old value is expected back only once the failure has
    // been handled.
    EXPECT_EQ(nextAlertTitle(), GetParam().alert);
    EXPECT_EQ(page->tabOneArr.value(1), "女");
}

// FAG "1" alone is not success: with DATA "0" the save counts as failed. A refusal shows the
// service's own Error text; the other two rows show the general message.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSex,
    testing::Values(SexReplyRow{"notChanged", R"({"FAG":"1","Error":"","RET":{"DATA":"0"}})", "提交异常,请重试"},
                    SexReplyRow{"refused", R"({"FAG":"0","Error":"无权修改","RET":{}})", "无权修改"},
                    SexReplyRow{"noReply", "", "提交异常,请重试"}),
    [](const auto &info) { return std::string(info.param.name); });

struct TapRow
{
    const char *name;
    // Section, then row. Section 1 holds name and sex; section 2 holds document, mobile, email and
    // mileage card, in the order of tabTwoArr.
    platform::IndexPath row;
    const char *opens; // empty: nothing
};

class UserInformationTap : public UserInformationTest, public testing::WithParamInterface<TapRow>
{};

TEST_P(UserInformationTap, opensItsEditor)
{
    UserInformationViewController *page = open(userRet(SampleUser));

    ASSERT_TRUE(tapRow(page->tableView, GetParam().row));

    const QString opens = GetParam().opens;
    // An unchanged top page counts as an empty name. className() gives the nearest class that has
    // Q_OBJECT, so an editor without that macro would be reported under its base class.
    EXPECT_EQ(topPage() == page ? QString() : QString(topPage()->metaObject()->className()), opens);
}

INSTANTIATE_TEST_SUITE_P(Table, UserInformationTap,
                         testing::Values(TapRow{"name", {1, 0}, "InformationNameViewController"},
                                         TapRow{"document", {2, 0}, "CertificateViewController"},
                                         TapRow{"mobile", {2, 1}, "PhoneViewController"},
                                         TapRow{"email", {2, 2}, "EmailViewController"},
                                         TapRow{"mileageCard", {2, 3}, "CardViewController"},
                                         TapRow{"headPicture", {0, 0}, ""}, TapRow{"company", {3, 0}, ""},
                                         TapRow{"number", {3, 2}, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// The page is the root of its own navigation stack, presented over another page. With
// leftViewPersent set, its left item dismisses that whole stack instead of popping one page.
TEST_F(UserInformationTest, openedFromTheSideMenuItsLeftItemClosesTheWholeStack)
{
    service().setDefault("App", "Get_User", userRet(SampleUser));
    auto *root = show(new platform::ViewController);
    auto *page = new UserInformationViewController;
    page->leftViewPersent = "头像";
    root->presentViewController(new platform::NavigationController(page), false);
    ASSERT_NE(root->presentedViewController(), nullptr);

    platform::BarButtonItem *left = page->navigationItem().leftBarButtonItems().value(0);
    // value(0) gives a null pointer for an empty list, so this check must come before the item is
    // used.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->imageName(), "ico_left_white_max");
    left->trigger();

    EXPECT_TRUE(waitUntil([&] { return root->presentedViewController() == nullptr; }));
}

// Here leftViewPersent is left unset, and the left item has the other image.
TEST_F(UserInformationTest, pushedItKeepsTheStandardBackButton)
{
    service().setDefault("App", "Get_User", userRet(SampleUser));
    auto *page = pushed(new UserInformationViewController);

    EXPECT_EQ(page->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_fanhui");
}

// The one-field editors.
struct EditorKind
{
    const char *name;
    // A factory rather than a page, so that each test gets a fresh one to push.
    std::function<UserFieldEditorViewController *()> make;
    QString title, key, stored;
};

// The last column must match SampleUser, as the tests wait for the field to show that value.
const EditorKind Editors[] = {
    {"name", [] { return new InformationNameViewController; }, "修改姓名", "USER_NAME", "陈思远"},
    {"mobile", [] { return new PhoneViewController; }, "修改手机号", "USER_PHONE", "13800138000"},
    {"email", [] { return new EmailViewController; }, "修改邮箱", "USER_EMAIL", "chen@sample.example"},
};

class UserFieldEditor : public ProfileTest, public testing::WithParamInterface<EditorKind>
{
protected:
    // Queues one Get_User reply before the push. A delay keeps the field empty long enough for a
    // test to type first.
    UserFieldEditorViewController *open(int getUserDelayMs = 0)
    {
        service().queue("App", "Get_User", userRet(SampleUser), getUserDelayMs);
        return pushed(GetParam().make());
    }
};

// "x@y 1" is neither a phone number nor a plain address, yet all three editors send it unchanged,
// the space included. A successful save closes the page.
TEST_P(UserFieldEditor, startsWithTheStoredValueAndSavesTheNewOne)
{
    UserFieldEditorViewController *page = open();
    EXPECT_EQ(page->title(), GetParam().title);
    // The load must have filled the field before the new text replaces it.
    ASSERT_TRUE(waitUntil([&] { return page->textField->text() == GetParam().stored; }));
    service().queue("App", "Save_Sys_User", ret({}));

    page->textField->setText("x@y 1");
    tap(page->sureBtn);

    EXPECT_EQ(awaited("Save_Sys_User").params(),
              QJsonObject({{"Sys_User", QJsonObject{{"USER_UID", UserId}, {GetParam().key, "x@y 1"}}}}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != page; }));
}

TEST_P(UserFieldEditor, emptyFieldIsNotSent)
{
    UserFieldEditorViewController *page = open();
    awaited("Get_User");
    // The stored value has to arrive before clear(), so that the field is emptied after the load
    // and not ahead of it.
    ASSERT_TRUE(waitForIdleNetwork());

    page->textField->clear();
    tap(page->sureBtn);

    EXPECT_EQ(nextAlertTitle(), "输入不能为空!");
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count("Save_Sys_User"), 0);
}

// The reply comes 300 ms late, after the typing, and must not overwrite it. The text goes in as
// key presses because QLineEdit::setText() emits no textEdited().
TEST_P(UserFieldEditor, typingBeforeTheValueArrivesIsKept)
{
    UserFieldEditorViewController *page = open(300);

    typeText(page->textField, "新值");
    awaited("Get_User");
    ASSERT_TRUE(waitForIdleNetwork());

    EXPECT_EQ(page->textField->text(), "新值");
}

// Doesn't use open(), which would queue a good reply. A failed load raises no alert, unlike a
// failed save.
TEST_P(UserFieldEditor, withoutAReplyTheFieldStaysEmptyAndNothingIsSaid)
{
    service().queueDrop("App", "Get_User");
    UserFieldEditorViewController *page = pushed(GetParam().make());
    awaited("Get_User");
    ASSERT_TRUE(waitForIdleNetwork());

    EXPECT_EQ(page->textField->text(), "");
    EXPECT_EQ(alertText(), "");
}

struct EditorReplyRow
{
    const char *name;
    QByteArray body; // empty: no reply
    // Takes precedence over body: when set, no reply is prepared for the save.
    bool networkDown;
    QString alert;
};

INSTANTIATE_TEST_SUITE_P(Editors, UserFieldEditor, testing::ValuesIn(Editors),
                         [](const auto &info) { return std::string(info.param.name); });

class EditorRefusal : public ProfileTest, public testing::WithParamInterface<std::tuple<EditorKind, EditorReplyRow>>
{};

TEST_P(EditorRefusal, keepsThePageAndTheInput)
{
    const auto &[kind, row] = GetParam();
    // The load is answered normally in all rows; the failure is set up after it, so it affects the
    // save alone.
    service().setDefault("App", "Get_User", userRet(SampleUser));
    UserFieldEditorViewController *page = pushed(kind.make());
    awaited("Get_User");
    ASSERT_TRUE(waitForIdleNetwork());
    if (row.networkDown)
        NetworkStatus::shared().setIsReachable(false);
    else if (row.body.isEmpty())
        service().queueDrop("App", "Save_Sys_User");
    else
        service().queueRaw("App", "Save_Sys_User", row.body);

    page->textField->setText("新值");
    tap(page->sureBtn);

    EXPECT_EQ(nextAlertTitle(), row.alert);
    // A failed save must not close the page or lose the text, so that the user can try again.
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(page->textField->text(), "新值");
}

// Three editors times four replies make twelve cases, named like mobile_refused. An Error text is
// shown as it came, whichever editor is open; an empty one falls back to the general message, as
// do a dropped reply and a network that is down.
INSTANTIATE_TEST_SUITE_P(
    Table, EditorRefusal,
    testing::Combine(testing::ValuesIn(Editors),
                     testing::Values(EditorReplyRow{"refused", R"({"FAG":"0","Error":"手机号已被占用","RET":{}})",
                                                    false, "手机号已被占用"},
                                     EditorReplyRow{"refusedSilently", R"({"FAG":"0","Error":"","RET":{}})", false,
                                                    "提交异常,请重试"},
                                     EditorReplyRow{"noReply", "", false, "提交异常,请重试"},
                                     EditorReplyRow{"networkDown", "", true, "提交异常,请重试"})),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

} // namespace
