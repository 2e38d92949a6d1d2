/*
 * Drives the feedback page against a fake service: the typed suggestion and contact go out as an
 * Add_Sys_Suggerstion request, and what comes back decides which alert appears and whether the
 * page closes. The reply or the failure is set up before the button is tapped, because the tap
 * itself starts the request. The tables vary the contact, the length of the text and the way a
 * request fails. The contact table calls the static suggestion() directly and so needs neither a
 * page nor the service.
 */
#include "ProfileFixture.h"

#include "account/FeedbackViewController.h"

#include "net/NetworkStatus.h"
#include "platform/Settings.h"
#include "platform/TextView.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

class FeedbackTest : public ProfileTest
{
protected:
    FeedbackViewController *open()
    {
        // Set before the page sends: the name comes back in the SYS parameter as "iOS - 差旅通".
        platform::Settings::set("appName", "差旅通");
        return pushed(new FeedbackViewController);
    }

    // Sets both texts directly rather than by key strokes, so a table row can put any string in
    // the field, even the hint itself.
    void send(FeedbackViewController *page, const QString &advice, const QString &contact)
    {
        page->adviceTextView->setText(advice);
        page->contactWayTextField->setText(contact);
        tap(page->sureBtn);
    }
};

TEST_F(FeedbackTest, sendsTheSuggestionForTheSignedInUser)
{
    service().queue("App", "Add_Sys_Suggerstion", ret({}));
    FeedbackViewController *page = open();

    send(page, "希望增加高铁选座", "13800138000");

    const FakeService::Received request = awaited("Add_Sys_Suggerstion");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    // The whole object is compared, so a key that is missing, added or filled by mistake fails the
    // test; the empty strings are part of what is sent.
    EXPECT_EQ(request.params(),
              QJsonObject({{"LINK_EMAIL", ""},
                           {"LINK_PHONE", "13800138000"},
                           {"CONTENT", "希望增加高铁选座"},
                           {"SYS", "iOS - 差旅通"},
                           {"PROJECT", ""},
                           {"MODEL", ""},
                           {"PAGE_NAME", ""},
                           {"TITLE", ""}}));
}

struct ContactRow
{
    const char *name;
    QString contact, email, phone;
};

class FeedbackContact : public testing::TestWithParam<ContactRow>
{};

// The contact goes unchanged under one key and leaves the other empty: "021-5555 0101" keeps its
// hyphen and space as LINK_PHONE.
TEST_P(FeedbackContact, goesUnderEmailOnlyWithAnAt)
{
    const QJsonObject params = FeedbackViewController::suggestion("12345", GetParam().contact);
    EXPECT_EQ(params.value("LINK_EMAIL").toString(), GetParam().email);
    EXPECT_EQ(params.value("LINK_PHONE").toString(), GetParam().phone);
}

// A lone "@" still counts as an email, so the sign decides and not the form of an address. An
// empty contact leaves both keys empty.
INSTANTIATE_TEST_SUITE_P(Table, FeedbackContact,
                         testing::Values(ContactRow{"email", "chen@sample.example", "chen@sample.example", ""},
                                         ContactRow{"justAnAt", "@", "@", ""},
                                         ContactRow{"phone", "021-5555 0101", "", "021-5555 0101"},
                                         ContactRow{"empty", "", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

struct LengthRow
{
    const char *name;
    QString advice;
    // True when a request must go out, false when the length alert must appear instead.
    bool sent;
};

// WithParamInterface adds the row without bringing in a second testing::Test base beside the one
// from FeedbackTest.
class FeedbackLength : public FeedbackTest, public testing::WithParamInterface<LengthRow>
{};

TEST_P(FeedbackLength, needsFiveCharacters)
{
    service().setDefault("App", "Add_Sys_Suggerstion", ret({}));
    FeedbackViewController *page = open();

    send(page, GetParam().advice, "");

    if (GetParam().sent) {
        EXPECT_EQ(awaited("Add_Sys_Suggerstion").params().value("CONTENT").toString(), GetParam().advice);
    } else {
        EXPECT_EQ(nextAlertTitle(), "温馨提示");
        EXPECT_EQ(lastAlert()->message(), "反馈内容不少于5个字");
        // Zero requests proves something once the network is idle; counted right after the alert,
        // a request still on its way would be missed.
        ASSERT_TRUE(waitForIdleNetwork());
        EXPECT_EQ(service().count("Add_Sys_Suggerstion"), 0);
        EXPECT_EQ(page->adviceTextView->text(), GetParam().advice);
    }
}

// Length is counted in QString's UTF-16 units, and 😀 takes two: two of them make 4 and are
// refused, one with three characters makes 2 + 3 = 5 and is sent. Spaces count as text, while the
// untouched hint is refused.
INSTANTIATE_TEST_SUITE_P(Table, FeedbackLength,
                         testing::Values(LengthRow{"hint", FeedbackViewController::Hint, false},
                                         LengthRow{"empty", "", false}, LengthRow{"four", "订票太慢", false},
                                         LengthRow{"five", "订票太慢了", true}, LengthRow{"fiveSpaces", "     ", true},
                                         LengthRow{"twoEmojiAreFourUnits", "😀😀", false},
                                         LengthRow{"emojiAndThreeAreFiveUnits", "😀好好好", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FeedbackTest, typingIntoTheHintStartsFromAnEmptyField)
{
    FeedbackViewController *page = open();
    ASSERT_EQ(page->adviceTextView->text(), FeedbackViewController::Hint);

    type(page->adviceTextView, "ab");

    EXPECT_EQ(page->adviceTextView->text(), "ab");
}

TEST_F(FeedbackTest, successThanksTheUserThenCloses)
{
    service().queue("App", "Add_Sys_Suggerstion", ret({}));
    FeedbackViewController *page = open();

    send(page, "订票太慢了", "");

    ASSERT_TRUE(waitUntil([] { return lastAlert() != nullptr; }));
    EXPECT_EQ(lastAlertText(), "温馨提示|反馈成功,感谢您的建议!");
    // The page stays under the alert until its button is pressed, so the thanks can be read.
    EXPECT_EQ(topPage(), page);
    lastAlert()->press(0);
    EXPECT_TRUE(waitUntil([&] { return topPage() != page; }));
}

struct FailureRow
{
    const char *name;
    QByteArray body; // empty: no reply
    bool networkDown;
    QString message;
};

class FeedbackFailure : public FeedbackTest, public testing::WithParamInterface<FailureRow>
{};

TEST_P(FeedbackFailure, keepsThePageAndTheTexts)
{
    const FailureRow &row = GetParam();
    // The order matters: the networkDown row also has an empty body and would otherwise queue a
    // dropped connection that nobody collects.
    if (row.networkDown)
        NetworkStatus::shared().setIsReachable(false);
    else if (row.body.isEmpty())
        service().queueDrop("App", "Add_Sys_Suggerstion");
    else
        service().queueRaw("App", "Add_Sys_Suggerstion", row.body);
    FeedbackViewController *page = open();

    send(page, "订票太慢了", "a@b.cn");

    ASSERT_TRUE(waitUntil([] { return lastAlert() != nullptr; }));
    EXPECT_EQ(lastAlertText(), "温馨提示|" + row.message);
    EXPECT_EQ(topPage(), page);
    EXPECT_EQ(page->adviceTextView->text(), "订票太慢了");
    EXPECT_EQ(page->contactWayTextField->text(), "a@b.cn");
    // One tap, one suggestion: a lost connection is never answered by sending it again.
    EXPECT_EQ(service().count("Add_Sys_Suggerstion"), row.networkDown ? 0 : 1);
}

// A refusal shows the service's own Error text; when that is empty, the user gets the same general
// message as for a lost reply.
INSTANTIATE_TEST_SUITE_P(
    Table, FeedbackFailure,
    testing::Values(FailureRow{"refused", R"({"FAG":"0","Error":"内容含有敏感词","RET":{}})", false, "内容含有敏感词"},
                    FailureRow{"refusedSilently", R"({"FAG":"0","Error":"","RET":{}})", false, "提交异常!"},
                    FailureRow{"noReply", "", false, "提交异常!"}, FailureRow{"networkDown", "", true, "提交异常!"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
