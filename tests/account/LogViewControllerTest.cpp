/*
 * Takes the login page through remembering, editing, sending and failing, with a fake service for
 * Login_Ops and a secure store held in memory. What is remembered lives in two places:
 * UserData.sql holds the customer number, the name and the flag, while the password belongs in the
 * secure store. A test prepares these before it opens the page, which reads them as it is shown
 * and gets the password a turn of the event loop later. A successful login calls the main
 * interface route, which the fixture replaces with a counter.
 */
#include "support/ScreenTest.h"

#include "account/LogViewController.h"
#include "account/RememberedLogin.h"
#include "account/correctPswViewController.h"

#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "net/NetworkStatus.h"
#include "platform/Documents.h"
#include "platform/MemoryFallbackSecureStore.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>

using namespace testing_support;
using platform::Documents;

namespace {

// The id that loginReply() gives its user, and that DataBase must hold after a successful login.
const QString kUid = QStringLiteral("6F1C2A9E-USER");

// The status travels in DATA, apart from the user list: "1" is a success, and the refusal tests
// pass an empty list along with their own status.
QJsonObject loginReply(const QString &status, const QJsonValue &user = QJsonArray{QJsonObject{{"USER_UID", kUid}}})
{
    return FakeService::reply({{"DATA", status}, {"Sys_User", user}});
}

// Writes both halves of a remembered login, as a successful one leaves them. Call it before
// open(), because the page looks for them when it is shown.
void rememberLogin(platform::MemorySecureStore *secrets, const QString &password = "demo123")
{
    Documents::writePropertyList("UserData.sql", QVariantMap{{"CODE", "0061"}, {"NAME", "demo"}, {"keepPsw", true}});
    secrets->write(RememberedLogin::SecretKey, password, nullptr, {});
}

class LogViewControllerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Reaching the main interface is what counts as success here; a counter rather than a flag
        // also reveals a second call.
        ui::AppRoutes::shared().showMainInterface = [this] { ++succeeded; };
    }

    void TearDown() override { ScreenTest::TearDown(); }

    LogViewController *open(const QString &isRequest = {})
    {
        auto *page = new LogViewController;
        // Must be set before the page is shown, since it decides whether the remembered password
        // is filled in.
        page->isRequest = isRequest;
        show(page);
        runQueued(); // the secure store answers a turn later
        return page;
    }

    void fill(LogViewController *page, const QString &code, const QString &name, const QString &password)
    {
        page->numberField->setText(code);
        page->UserNameField->setText(name);
        page->pswField->setText(password);
    }

    void loginAs(LogViewController *page, const QString &code, const QString &name, const QString &password)
    {
        fill(page, code, name, password);
        tap(page->loginBtn);
    }

    // Customer number, name and password, in the order of the expected lists in the tests.
    static QStringList fields(LogViewController *page)
    {
        return {page->numberField->text(), page->UserNameField->text(), page->pswField->text()};
    }

    int succeeded = 0;
};

TEST_F(LogViewControllerTest, firstLaunchShowsEmptyFieldsWithRememberingOn)
{
    LogViewController *page = open();

    EXPECT_EQ(fields(page), QStringList({"", "", ""}));
    EXPECT_TRUE(page->keepPsw);
    EXPECT_TRUE(page->keepBtn->isSelected());
    // With no file to read there is no remembered login at all, which differs from one whose
    // fields are empty.
    EXPECT_FALSE(page->saveStock.has_value());
    EXPECT_TRUE(navigation->navigationBarHidden());
}

TEST_F(LogViewControllerTest, sendsLoginOpsWithoutRightId)
{
    service().queue("App", "Login_Ops", loginReply("1"));
    loginAs(open(), "0061", "demo", "demo123");

    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    const FakeService::Received request = *service().last("Login_Ops");
    EXPECT_EQ(request.endpoint, "App");
    // Before login there is no user to name; the id arrives with the reply to this very request.
    EXPECT_FALSE(request.body.contains("Right_ID"));
    EXPECT_EQ(request.params(), QJsonObject({{"CODE", "0061"}, {"NAME", "demo"}, {"PW", "demo123"}}));
}

TEST_F(LogViewControllerTest, successWithRememberingOnKeepsFileAndSecretAndFillsTheNextPage)
{
    service().queue("App", "Login_Ops", loginReply("1"));
    loginAs(open(), "0061", "demo", "demo123");
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));

    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // The id is taken from the reply's USER_UID, while the number is the one typed, as the reply
    // does not contain it.
    EXPECT_EQ(DataBase().senderWithOpenRight_ID(), kUid);
    EXPECT_EQ(DataBase().senderWithOpenUserNumber(), "0061");
    const QVariantMap stock = *Documents::readDictionary("UserData.sql");
    EXPECT_EQ(stock, QVariantMap({{"CODE", "0061"}, {"NAME", "demo"}, {"keepPsw", true}}));
    // The raw text is searched as well as the parsed keys, so the password cannot hide under
    // another key or in another part of the file.
    EXPECT_FALSE(Documents::readText("UserData.sql")->contains("demo123"));
    EXPECT_EQ(secrets->secret(RememberedLogin::SecretKey), "demo123");

    LogViewController *next = open();
    // Number and name come from the file, but the password comes from the secure store's later
    // answer, so it is the one to wait for.
    ASSERT_TRUE(waitUntil([&] { return !next->pswField->text().isEmpty(); }));
    EXPECT_EQ(fields(next), QStringList({"0061", "demo", "demo123"}));
}

TEST_F(LogViewControllerTest, successWithRememberingOffRemovesFileAndSecret)
{
    // Starts with both halves present: the page fills itself, login works without typing, and
    // there is something to remove.
    rememberLogin(secrets);
    LogViewController *page = open();
    tap(page->keepBtn);
    EXPECT_FALSE(page->keepPsw);
    EXPECT_TRUE(Documents::exists("UserData.sql")); // the toggle alone writes nothing

    service().queue("App", "Login_Ops", loginReply("1"));
    tap(page->loginBtn);
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));

    EXPECT_FALSE(Documents::exists("UserData.sql"));
    EXPECT_FALSE(secrets->contains(RememberedLogin::SecretKey));
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    // A new page finds nothing left to fill in, which confirms the removal from the user's side.
    EXPECT_EQ(fields(open()), QStringList({"", "", ""}));
}

TEST_F(LogViewControllerTest, withoutReachableSecretStoreOnlyNumberAndNameAreRemembered)
{
    // The file is still written when the store cannot take the password; the password is left out
    // and does not fall back into the file.
    secrets->setAvailable(false);
    service().queue("App", "Login_Ops", loginReply("1"));
    loginAs(open(), "0061", "demo", "demo123");
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));

    EXPECT_FALSE(Documents::readText("UserData.sql")->contains("demo123"));
    EXPECT_FALSE(secrets->contains(RememberedLogin::SecretKey));
    EXPECT_EQ(fields(open()), QStringList({"0061", "demo", ""}));
}

TEST_F(LogViewControllerTest, withoutReachableSecretStoreThePasswordLastsForTheRun)
{
    // The app's own store over a system store that cannot be reached.
    auto system = std::make_unique<platform::MemorySecureStore>();
    system->setAvailable(false);
    // Kept because the unique_ptr is moved away on the next line; the shared store then owns the
    // object.
    platform::MemorySecureStore *unreachable = system.get();
    // From here on the page uses this store and not the fixture's, so the test asks the
    // unreachable store and leaves secrets alone.
    platform::SecureStore::setShared(std::make_unique<platform::MemoryFallbackSecureStore>(std::move(system)));

    service().queue("App", "Login_Ops", loginReply("1"));
    loginAs(open(), "0061", "demo", "demo123");
    ASSERT_TRUE(waitUntil([&] { return succeeded == 1; }));
    EXPECT_FALSE(Documents::readText("UserData.sql")->contains("demo123"));
    EXPECT_FALSE(unreachable->contains(RememberedLogin::SecretKey));

    // Logged out and back on the login page within the same run.
    LogViewController *next = open();
    // The password can come from nowhere but the memory of the running app, as neither the file
    // nor the system store has it.
    ASSERT_TRUE(waitUntil([&] { return !next->pswField->text().isEmpty(); }));
    EXPECT_EQ(fields(next), QStringList({"0061", "demo", "demo123"}));
}

TEST_F(LogViewControllerTest, passwordClearButtonShowsOnlyWhileEditing)
{
    LogViewController *page = open();
    fill(page, "0061", "demo", "demo123");
    EXPECT_TRUE(page->numberField->isClearButtonEnabled());
    EXPECT_TRUE(page->UserNameField->isClearButtonEnabled());
    // The password field is filled but not focused: text alone does not bring up its clear button,
    // unlike in the other two fields.
    EXPECT_FALSE(page->pswField->isClearButtonEnabled());

    page->pswField->setFocus();
    ASSERT_TRUE(waitUntil([&] { return page->pswField->hasFocus(); }));
    EXPECT_TRUE(page->pswField->isClearButtonEnabled());

    // Moving the focus to another field ends the editing, and the button must go with it.
    page->numberField->setFocus();
    ASSERT_TRUE(waitUntil([&] { return !page->pswField->hasFocus(); }));
    EXPECT_FALSE(page->pswField->isClearButtonEnabled());
}

TEST_F(LogViewControllerTest, pageAfterPasswordChangeLeavesThePasswordEmpty)
{
    // The password is in the store, so an empty field below is the page's own decision and not a
    // missing secret.
    rememberLogin(secrets);
    LogViewController *page = open(QStringLiteral("修改密码"));
    // One more turn than open() already gives, so that a password arriving late would be caught.
    runQueued();

    EXPECT_EQ(fields(page), QStringList({"0061", "demo", ""}));
}

TEST_F(LogViewControllerTest, passwordLeftInTheFileByAnEarlierReleaseMovesToTheSecretStore)
{
    // The old form of the file, with the password under PW and nothing in the secure store.
    Documents::writePropertyList("UserData.sql",
                                 QVariantMap{{"CODE", "0061"}, {"NAME", "demo"}, {"PW", "old-pw"}, {"keepPsw", true}});
    LogViewController *page = open();

    // The move costs the user nothing: the password is filled in on the same opening that takes it
    // out of the file.
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "old-pw"}));
    EXPECT_FALSE(Documents::readDictionary("UserData.sql")->contains("PW"));
    EXPECT_FALSE(Documents::readText("UserData.sql")->contains("old-pw"));
    EXPECT_EQ(secrets->secret(RememberedLogin::SecretKey), "old-pw");
}

TEST_F(LogViewControllerTest, fileWithRememberingOffFillsNothing)
{
    // The number and the name are in the file, yet the flag alone keeps them off the page and
    // leaves the button unselected.
    Documents::writePropertyList("UserData.sql", QVariantMap{{"CODE", "0061"}, {"NAME", "demo"}, {"keepPsw", false}});
    LogViewController *page = open();

    EXPECT_EQ(fields(page), QStringList({"", "", ""}));
    EXPECT_FALSE(page->keepBtn->isSelected());
}

struct EditingRow
{
    const char *name;
    const char *field; // "number" or "name"
    // The three fields after each key, in the order of fields().
    QStringList afterFirstKey;
    QStringList afterSecondKey;
};

class EditingRules : public LogViewControllerTest, public testing::WithParamInterface<EditingRow>
{};

// The first key leaves the other fields alone, the second clears what depended on the old value.
// For the name that is the password; for the number, "0061x" keeps both and "0061xy" empties name
// and password.
TEST_P(EditingRules, clearFromTheSecondKeystrokeOn)
{
    rememberLogin(secrets);
    LogViewController *page = open();
    // Typing before the store has answered would let the password arrive in the middle of the key
    // strokes and spoil the comparison.
    ASSERT_TRUE(waitUntil([&] { return page->pswField->text() == "demo123"; }));
    QLineEdit *field = QString(GetParam().field) == "number" ? page->numberField : page->UserNameField;

    // After setText() the cursor of a QLineEdit stands at the end, so the key is appended: "demo"
    // becomes "demox".
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(fields(page), GetParam().afterFirstKey);
    QTest::keyClick(field, Qt::Key_Y);
    EXPECT_EQ(fields(page), GetParam().afterSecondKey);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditingRules,
    testing::Values(EditingRow{"userName", "name", {"0061", "demox", "demo123"}, {"0061", "demoxy", ""}},
                    EditingRow{"customerNumber", "number", {"0061x", "demo", "demo123"}, {"0061xy", "", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LogViewControllerTest, anyEmptyFieldIsRefusedWithoutSending)
{
    const QStringList inputs[] = {{"", "demo", "pw"}, {"0061", "", "pw"}, {"0061", "demo", ""}};
    LogViewController *page = open();
    for (const QStringList &input : inputs) {
        // The alert of the previous input has the same title and could otherwise be taken for this
        // one's.
        platform::Alert::dismissAll();
        loginAs(page, input[0], input[1], input[2]);
        EXPECT_EQ(nextAlertTitle(), "输入不能为空") << input.join('|').toStdString();
        EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    }
    EXPECT_EQ(service().count("Login_Ops"), 0);
}

struct StatusRow
{
    const char *name;
    QString status;
    QString alert; // empty: nothing shown
};

class RefusedLogin : public LogViewControllerTest, public testing::WithParamInterface<StatusRow>
{};

TEST_P(RefusedLogin, showsTheStatusAndStillWritesTheCustomerNumber)
{
    // An earlier user's values make it visible which of the two a refused login overwrites: the
    // number changes from "9999" to "0061", the id stays "U-OLD".
    signIn("U-OLD", "9999");
    service().queue("App", "Login_Ops", loginReply(GetParam().status, QJsonArray{}));
    LogViewController *page = open();
    loginAs(page, "0061", "demo", "wrong");

    // For the rows without an alert, the end of the animation is the sign that the reply has been
    // handled.
    ASSERT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    ASSERT_TRUE(waitForIdleNetwork());
    // Read without waiting for an alert, as two rows must show none; the null check turns that
    // case into the empty string of the table.
    EXPECT_EQ(lastAlert() ? lastAlert()->title() : QString(), GetParam().alert);
    EXPECT_EQ(DataBase().senderWithOpenUserNumber(), "0061");
    EXPECT_EQ(DataBase().senderWithOpenRight_ID(), "U-OLD");
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "wrong"}));
    EXPECT_EQ(succeeded, 0);
}

// Statuses 2, 3 and 4 have a message of their own. Another number or an empty status ends the
// animation and says nothing.
INSTANTIATE_TEST_SUITE_P(Table, RefusedLogin,
                         testing::Values(StatusRow{"wrongUser", "2", "用户名错误"},
                                         StatusRow{"wrongPassword", "3", "密码错误"},
                                         StatusRow{"unknownUser", "4", "用户未找到"}, StatusRow{"otherStatus", "5", ""},
                                         StatusRow{"noStatus", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LogViewControllerTest, networkMarkedDownFailsAtOnce)
{
    NetworkStatus::shared().setIsReachable(false);
    LogViewController *page = open();
    // Nothing goes out: the failure comes with the next turn of the event loop.
    ASSERT_TRUE(waitForReplies("Login_Ops", [&] { loginAs(page, "0061", "demo", "demo123"); }));

    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(nextAlertTitle(), "登录异常!");
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "demo123"}));
    // Unlike a refusal by the service, a login that could not be sent leaves the customer number
    // unwritten.
    EXPECT_FALSE(DataBase().senderWithOpenUserNumber().has_value());
}

TEST_F(LogViewControllerTest, droppedConnectionIsALoginFailure)
{
    service().queueDrop("App", "Login_Ops");
    loginAs(open(), "0061", "demo", "demo123");

    EXPECT_EQ(nextAlertTitle(), "登录异常!");
    // Waited for separately, so the test does not depend on whether the alert or the end of the
    // animation comes first.
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
}

TEST_F(LogViewControllerTest, aReplyThatNeverEndsIsALoginFailureThatKeepsWhatWasTyped)
{
    service().queueEndless("App", "Login_Ops");
    LogViewController *page = open();
    loginAs(page, "0061", "demo", "demo123");

    // A longer wait than usual, since the reply has to run into a limit before the login can fail.
    EXPECT_EQ(nextAlertTitle(10000), "登录异常!");
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "demo123"}));
    EXPECT_EQ(succeeded, 0);
}

TEST_F(LogViewControllerTest, aReplyThatDribblesIsALoginFailureThatKeepsWhatWasTyped)
{
    // A byte every 50 ms, for far longer than twice the time-out: white space after the reply draws it out.
    const QByteArray reply = QJsonDocument(loginReply("1")).toJson(QJsonDocument::Compact) + QByteArray(100, ' ');
    // The 100 spaces alone take 5 s at 50 ms each. They leave the JSON valid, so the login can
    // fail here because of the time and not because of the content.
    service().queueDribble("App", "Login_Ops", reply, 50);
    // Set on the shared instance, and before the login is sent, so that the page's request runs
    // under the short time-out.
    HttpRequest::share()->setTime(1);
    LogViewController *page = open();
    loginAs(page, "0061", "demo", "demo123");
    // Shows that the login is under way, so that the later check for a missing animation means it
    // has ended.
    ASSERT_TRUE(LoadAnimation::isLoadAnimationShown());

    EXPECT_EQ(nextAlertTitle(6000), "登录异常!");
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "demo123"}));
    EXPECT_EQ(succeeded, 0);
}

TEST_F(LogViewControllerTest, aRedirectWithoutALocationIsALoginFailureSentOnce)
{
    // The body is a sign-in that would succeed, were the redirect's body ever taken for a reply.
    service().queueRaw("App", "Login_Ops", QJsonDocument(loginReply("1")).toJson(QJsonDocument::Compact), 307);
    LogViewController *page = open();
    loginAs(page, "0061", "demo", "demo123");

    EXPECT_EQ(nextAlertTitle(), "登录异常!");
    EXPECT_TRUE(waitUntil([] { return !LoadAnimation::isLoadAnimationShown(); }));
    ASSERT_TRUE(waitForIdleNetwork());
    // Counted after the network is idle, so that a second attempt, even a late one, would show up.
    EXPECT_EQ(service().count("Login_Ops"), 1);
    EXPECT_EQ(fields(page), QStringList({"0061", "demo", "demo123"}));
    EXPECT_EQ(succeeded, 0);
}

class MalformedLoginReply : public LogViewControllerTest, public testing::WithParamInterface<const char *>
{};

// FAG "1" reports success, but the content has the wrong types. The login must then end quietly:
// no alert and no main interface, though the customer number is written as after a refusal.
TEST_P(MalformedLoginReply, showsNothingAndStaysOnThePage)
{
    service().queueRaw("App", "Login_Ops", GetParam());
    LogViewController *page = open();
    loginAs(page, "0061", "demo", "demo123");

    ASSERT_TRUE(waitUntil([&] { return service().count("Login_Ops") == 1 && !LoadAnimation::isLoadAnimationShown(); }));
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(lastAlertText(), "");
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(DataBase().senderWithOpenUserNumber(), "0061");
}

// An array as DATA, a string as RET, and "2x", which must not be read as status 2 and bring up the
// alert for a wrong user name.
INSTANTIATE_TEST_SUITE_P(Table, MalformedLoginReply,
                         testing::Values(R"({"FAG":"1","Error":"","RET":{"DATA":[1],"Sys_User":"x"}})",
                                         R"({"FAG":"1","Error":"","RET":"none"})",
                                         R"({"FAG":"1","Error":"","RET":{"DATA":"2x","Sys_User":[7]}})"));

TEST_F(LogViewControllerTest, passwordNeverReachesTheLog)
{
    QStringList messages;
    // A message handler is a plain function pointer, so the lambda can capture nothing; a static
    // pointer gives it access to the list.
    static QStringList *sink = nullptr;
    sink = &messages;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });

    // With the store out of reach, the failed write is covered too, a place where a message about
    // the password could easily be logged.
    secrets->setAvailable(false);
    service().queue("App", "Login_Ops", loginReply("1"));
    loginAs(open(), "0061", "demo", "s3cret-pw");
    // The result is not asserted: a failing ASSERT would return from the test with the handler
    // still installed and pointing at a list that is gone.
    waitUntil([&] { return succeeded == 1; });
    runQueued(); // the secure store answers a turn later
    // Restored before the checks, so that the list does not grow while the loop goes through it.
    qInstallMessageHandler(previous);

    for (const QString &message : messages)
        EXPECT_FALSE(message.contains("s3cret-pw")) << message.toStdString();
}

TEST_F(LogViewControllerTest, forgottenPasswordOpensTheResetPageWhichEmptiesThePassword)
{
    rememberLogin(secrets);
    LogViewController *page = open();
    // The field must be filled before it can be seen to be emptied; checked too early, it would be
    // empty for want of an answer from the store.
    ASSERT_TRUE(waitUntil([&] { return page->pswField->text() == "demo123"; }));

    tap(page->forgetBtn);
    auto *reset = qobject_cast<correctPswViewController *>(topPage());
    ASSERT_NE(reset, nullptr);
    // The login page hands the reset page this block when it opens it. Its presence is checked
    // first because the next line calls it.
    ASSERT_TRUE(reset->popBlock);
    // Called directly, without going through a password reset, so the test covers just what the
    // block does to the login page.
    reset->popBlock();
    EXPECT_EQ(page->pswField->text(), "");
}

} // namespace
