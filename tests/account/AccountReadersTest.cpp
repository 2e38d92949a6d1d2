/*
 * Feeds prepared replies to the account reader functions and checks the outcome, message and data
 * they return, with no page or network involved. Each test holds a table of replies with their
 * expected readings and runs it in a loop, tracing the reply so that a failure names its row. The
 * tables differ on purpose: some readers go by the DATA status alone, others look at the reply's
 * flag and error text first. Rows that combine contradicting signals, such as a refusing flag with
 * a good status, fix which one wins.
 */
#include "support/ReaderCases.h"

#include "account/AccountReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

// Wraps the user in an array of one element. The sign-in table also has a row with a plain object,
// as both forms must yield the USER_UID.
QJsonObject signInRet(const QString &status)
{
    return {{"DATA", status}, {"Sys_User", QJsonArray{QJsonObject{{"USER_UID", "U1"}}}}};
}

// The DATA status decides: "1" signs in even when the flag is "0" and an error text is present.
// Status "2", "3" and "4" have their own messages, while "9" or no status is refused with an empty
// one. A reply that never came or cannot be read is Unanswered, not Refused.
TEST(AccountReaders, SignIn)
{
    using O = account::SignInOutcome;
    const struct
    {
        net::Reply reply;
        O outcome;
        const char *message;
        const char *uid;
    } cases[] = {
        {answer("1", "", signInRet("1")), O::SignedIn, "", "U1"},
        {answer("0", "出错了", signInRet("1")), O::SignedIn, "", "U1"},
        {answer("1", "", QJsonObject{{"DATA", "1"}, {"Sys_User", QJsonObject{{"USER_UID", "U2"}}}}), O::SignedIn, "",
         "U2"},
        {answer("1", "", signInRet("2")), O::Refused, "用户名错误", "U1"},
        {answer("1", "", signInRet("3")), O::Refused, "密码错误", ""},
        {answer("1", "", data("4")), O::Refused, "用户未找到", ""},
        {answer("1", "", data("9")), O::Refused, "", ""},
        {answer("1", ""), O::Refused, "", ""},
        {down(), O::Unanswered, "登录异常!", ""},
        {timeout(), O::Unanswered, "登录异常!", ""},
        {unreadable(), O::Unanswered, "登录异常!", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readSignIn(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
        // An empty uid in a refused row means that the data is not compared. The row with status
        // "3" does carry a user, yet makes no claim about it.
        if (c.outcome == O::SignedIn || *c.uid) {
            EXPECT_EQ(read.data, QString::fromUtf8(c.uid));
        }
    }
}

// Status "1" succeeds whatever the flag says, and the known failures have fixed messages. An
// unknown status such as "7" shows the service's own text, or the general message if that is
// empty. With no status at all the service's text is ignored, as the row before the last shows.
TEST(AccountReaders, PasswordChangeSaysWhyByItsStatus)
{
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *message;
    } cases[] = {
        {answer("1", "", data("1")), true, "密码修改成功"},
        {answer("0", "x", data("1")), true, "密码修改成功"},
        {answer("1", "", data("3")), false, "旧密码不正确"},
        {answer("1", "", data("0")), false, "密码重置失败"},
        {answer("1", "", data("2")), false, "用户不存在"},
        {answer("1", "服务说的", data("7")), false, "服务说的"},
        {answer("1", "", data("7")), false, "修改密码失败,请稍后重试"},
        {answer("1", "服务说的"), false, "修改密码失败,请稍后重试"},
        {down(), false, "修改密码失败,请稍后重试"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readPasswordChange(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
    }
}

// Goes by the flag alone, so an error text beside "1" changes nothing. The number 1 is accepted
// like the text, but " 1" with its leading space and a missing flag are not.
TEST(AccountReaders, ResetCodeIsSentOnlyOnTheTextOne)
{
    const struct
    {
        net::Reply reply;
        bool succeeded;
    } cases[] = {
        {answer("1", ""), true},  {answer("1", "出错了"), true}, {answer(1, ""), true},
        {answer("0", ""), false}, {answer(" 1", ""), false},     {answer(QJsonValue::Undefined, ""), false},
        {down(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readResetCode(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message,
                  c.succeeded ? QStringLiteral("验证码发送成功，请输入您获得的验证码！")
                              : QStringLiteral("验证码获得失败，请确定无误之后重试！"));
    }
}

// The flag is judged before DATA: "0" is Failed even with DATA "1". Under flag "1" any DATA other
// than "1" is Refused and is itself the message, with the general text standing in when it is
// empty or missing.
TEST(AccountReaders, PasswordReset)
{
    using O = account::ResetOutcome;
    const struct
    {
        net::Reply reply;
        O outcome;
        const char *message;
    } cases[] = {
        {answer("1", "", data("1")), O::Reset, "密码重置成功，点击确定返回登录页！"},
        {answer("1", "", data("验证码错误")), O::Refused, "验证码错误"},
        {answer("1", "", data("")), O::Refused, "重置密码失败,请重试!"},
        {answer("1", "出错了"), O::Refused, "重置密码失败,请重试!"},
        {answer("0", "", data("1")), O::Failed, "重置密码失败,请重试!"},
        {answer("2", ""), O::Failed, "重置密码失败,请重试!"},
        {down(), O::Failed, "重置密码失败,请重试!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readPasswordReset(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
    }
}

// A timeout counts as success with an empty record, so a caller cannot take success as proof that
// user data arrived. Just the down network is reported as a failure.
TEST(AccountReaders, UserInformationIsReadFromAnyReplyButADownNetwork)
{
    const QJsonObject ret{{"Sys_User", QJsonObject{{"USER_NAME", "张三"}}}, {"ENAME", "公司"}};
    const struct
    {
        net::Reply reply;
        bool succeeded;
        const char *name;
    } cases[] = {
        {answer("1", "", ret), true, "张三"},
        {answer("0", "出错了", ret), true, "张三"},
        {answer("1", ""), true, ""},
        {timeout(), true, ""},
        {down(), false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readUserInformation(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data.Sys_User.USER_NAME, QString::fromUtf8(c.name));
    }
}

// Saved needs flag "1", no error text and DATA "1" together. An error text makes it Failed despite
// DATA "1", and its words are shown. Without an error but with another DATA or none, the result is
// Unconfirmed, which is kept apart from Failed though both share the message.
TEST(AccountReaders, UserSaved)
{
    using O = account::SaveOutcome;
    const struct
    {
        net::Reply reply;
        O outcome;
        const char *message;
    } cases[] = {
        {answer("1", "", data("1")), O::Saved, ""},
        {answer("1", "", data("0")), O::Unconfirmed, "提交异常,请重试"},
        {answer("1", ""), O::Unconfirmed, "提交异常,请重试"},
        {answer("1", "不行", data("1")), O::Failed, "不行"},
        {answer("0", "", data("1")), O::Failed, "提交异常,请重试"},
        {down(), O::Failed, "提交异常,请重试"},
        {timeout(), O::Failed, "提交异常,请重试"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = account::readUserSaved(c.reply);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
    }
}

TEST(AccountReaders, CommonReadingsWithTheirOwnFallbacks)
{
    const auto suggestion = [](const net::Reply &r) { return account::readSuggestionSent(r); };
    // This reader takes its fallback message from the caller; the lambda fixes one so that both
    // readers fit the table's signature.
    const auto listSaved = [](const net::Reply &r) { return account::readListSaved(r, QStringLiteral("保存失败")); };
    const struct
    {
        std::function<net::Result<>(const net::Reply &)> read;
        net::Reply reply;
        bool succeeded;
        const char *message;
    } cases[] = {
        {suggestion, answer("1", ""), true, ""},
        {suggestion, answer("1", "满了"), false, "满了"},
        {suggestion, answer("0", ""), false, "提交异常!"},
        {suggestion, down(), false, "提交异常!"},
        {listSaved, answer("1", ""), true, ""},
        {listSaved, answer(1, ""), true, ""},
        {listSaved, answer("0", "重复"), false, "重复"},
        {listSaved, answer("2", ""), false, "保存失败"},
        {listSaved, down(), false, "保存失败"},
    };
    // An error text fails the reply even under flag "1", as with "满了", and is preferred to the
    // fallback. "保存失败" or "提交异常!" appears when the service gave no text.
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = c.read(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message));
    }
}

TEST(AccountReaders, WholeListsTakeTheirKeyOnTheCommonReading)
{
    using Reader = net::Result<QJsonArray> (*)(const net::Reply &);
    // Both readers run through the same rows, so they may differ in nothing but the key they look
    // up.
    const struct
    {
        Reader read;
        const char *key;
    } readers[] = {{account::readCertificates, "Sys_User_NO"}, {account::readMileageCards, "Sys_User_Mileage"}};
    for (const auto &r : readers) {
        const QString key = QString::fromUtf8(r.key);
        const QJsonArray list{QJsonObject{{"A", 1}}, QJsonObject{{"A", 2}}};
        // A missing key is a success with no elements, the same as an empty list. A failed reading
        // drops the list even if the reply carried one: the "不行" row sends two elements and
        // expects a count of 0.
        const struct
        {
            net::Reply reply;
            bool succeeded;
            int count;
            const char *message;
        } cases[] = {
            {answer("1", "", QJsonObject{{key, list}}), true, 2, ""},
            {answer("1", ""), true, 0, ""},
            {answer("1", "", QJsonObject{{"Other", list}}), true, 0, ""},
            {answer("0", "", QJsonObject{{key, list}}), false, 0, "网络异常"},
            {answer("1", "不行", QJsonObject{{key, list}}), false, 0, "不行"},
            {down(), false, 0, "网络异常"},
            {timeout(), false, 0, "网络异常"},
        };
        for (const auto &c : cases) {
            // The key goes into the trace because the same reply is read once per reader.
            SCOPED_TRACE(std::string(r.key) + " " + describe(c.reply));
            const auto read = r.read(c.reply);
            EXPECT_EQ(read.succeeded(), c.succeeded);
            EXPECT_EQ(read.data.size(), c.count);
            EXPECT_EQ(read.message, QString::fromUtf8(c.message));
        }
    }
}

} // namespace
