/*
 * Checks the wire side of international applications in both directions. The request cases send
 * each operation to the fake service and compare the recorded endpoint and parameters, while the
 * record cases look at the JSON built for an application and for a traveller without any traffic.
 * The reader cases feed hand-built replies to the functions that turn a reply into an outcome,
 * data and a message. The readers weigh FAG, Error and RET differently, so a rule proved for one
 * must not be carried over to another.
 */
#include "intl/IntlReaders.h"
#include "intl/IntlRequests.h"

#include "support/CoreFixture.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QTimeZone>

using namespace intl;

namespace {

// Adds nothing to CoreFixture and only gives the request cases a suite of their own; the record
// and reader cases are plain TESTs because they need neither a signed-in user nor the service.
class IntlRequestsTest : public CoreFixture
{};

TEST_F(IntlRequestsTest, EachOperationGoesToItsEndpointWithItsParams)
{
    // The sign-in comes first because each request body is expected to carry this id as Right_ID.
    signIn("U-28");
    auto &fake = service();
    const net::ReplyHandler ignore = [](const net::Reply &) {};
    // A fixed moment makes the list's date window predictable. It reaches 180 days back, from
    // 2027-03-01 to 2026-09-02; six calendar months would give 2026-09-01 instead.
    const QDateTime now(QDate(2027, 3, 1), QTime(10, 0));
    Sys_InternationalApply apply;
    apply.IA_AIRTYPE = "2";
    apply.IA_SCITYNAME = "北京";
    const QJsonArray passengers{QJsonObject{{"IP_PENAME", "A"}}};
    // The call is kept as a function so that nothing is sent until the loop is ready to wait for
    // it. The parameters are a QJsonValue because Get_User sends a plain string where the others
    // send an object.
    struct Case
    {
        QString funName;
        std::function<void()> send;
        QString endpoint;
        QJsonValue params;
    };
    // A null application id must still go out as an empty DATA string, and the page number 2 goes
    // out as the text "2". The list filters that are not used are sent as empty strings, not left
    // out.
    const Case cases[] = {
        {"Get_User", [&] { currentUser(nullptr, ignore); }, "App", QString("")},
        {"Add_Order_Data", [&] { addApplication(apply, passengers, nullptr, ignore); }, "InternationalApp",
         QJsonObject{{"Sys_InternationalApply", apply.requestDictionary()},
                     {"Sys_International_Passengers", passengers}}},
        {"Get_Order_Detail", [&] { applicationDetail("G-1", nullptr, ignore); }, "InternationalApp",
         QJsonObject{{"DATA", "G-1"}}},
        {"Get_Order_Detail", [&] { applicationDetail(QString(), nullptr, ignore); }, "InternationalApp",
         QJsonObject{{"DATA", ""}}},
        {"Get_Order_DataList", [&] { applicationList(2, now, nullptr, ignore); }, "InternationalApp",
         QJsonObject{{"IA_OPSTIME_S", "2026-09-02"},
                     {"IA_OPSTIME_E", "2027-03-01"},
                     {"IA_SDATE_S", ""},
                     {"IA_SDATE_E", ""},
                     {"IA_LINKPHONE", ""},
                     {"S_CITY", ""},
                     {"E_CITY", ""},
                     {"IA_STATES", ""},
                     {"Page_Index", "2"},
                     {"Page_Count", "6"}}},
    };
    for (const Case &c : cases) {
        // Get_Order_Detail occurs twice in the table, so each request is waited for and checked
        // before the next is sent; last() then returns the one this case made.
        ASSERT_TRUE(testing_support::waitForReplies(c.funName, c.send)) << c.funName.toStdString();
        const auto request = fake.last(c.funName);
        // The request is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(request);
        EXPECT_EQ(request->endpoint, c.endpoint) << c.funName.toStdString();
        EXPECT_EQ(request->body.value("FunName").toString(), c.funName);
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-28");
        EXPECT_FALSE(request->body.contains("Version")) << c.funName.toStdString();
        // The whole value is compared, so an extra, missing or differently typed parameter fails
        // as well as a wrong one.
        EXPECT_EQ(request->body.value("Params"), c.params) << c.funName.toStdString();
    }
}

// The dictionary has a fixed set of 28 keys, and fields nobody filled in travel as empty strings.
// The travellers are held in the same record but must stay out of it, since addApplication sends
// them beside it under Sys_International_Passengers.
TEST(IntlRecords, TheApplicationGoesOutWithAllItsKeysInOrder)
{
    Sys_InternationalApply apply;
    apply.IA_SCITYNAME = "北京";
    // One traveller is put in the record so that the checks for absent traveller keys are not
    // passed merely because the list was empty.
    apply.passengerModel_Arr = {Sys_International_Passengers{}};
    const QJsonObject sent = apply.requestDictionary();
    EXPECT_EQ(sent.size(), 28);
    EXPECT_EQ(sent.value("IA_SCITYNAME").toString(), "北京");
    // Comparing with a QJsonValue tells an empty string from a missing key, which toString() would
    // turn into the same empty text.
    for (const char *key : {"IA_GUIDID", "IA_ID", "IA_STATES", "IA_ENDTIME", "IA_SEATE"})
        EXPECT_EQ(sent.value(key), QJsonValue(QString(""))) << key;
    EXPECT_FALSE(sent.contains("oSys_International_PassengersList"));
    EXPECT_FALSE(sent.contains("passengerModel_Arr"));
}

// passengerOnWire turns the app's loose traveller record into a fixed set of eleven keys: whatever
// is unknown becomes an empty string, and what the service does not take, such as user_Phone, is
// dropped.
TEST(IntlRecords, EveryTravellerGoesOutWithElevenKeys)
{
    const QJsonObject employee{{"IP_UID", "E-1"},        {"IP_PENAME", "LI LEI"},       {"IP_PECLASS", "护照"},
                               {"IP_PENO", "E10203040"}, {"IP_USEDAY", "2031-06-30"},   {"IP_SEX", "男"},
                               {"IP_COUNTRY", "中国"},   {"IP_BIRTHDAY", "1990-01-01"}, {"user_Phone", "139"}};
    // Each variant is a copy of the employee with one key changed, so a failing case points at
    // that key. Changing a copied QJsonObject leaves the source as it was.
    QJsonObject byHand = employee;
    byHand.remove("IP_UID");
    QJsonObject signedInWithoutDocuments = employee;
    signedInWithoutDocuments.insert("IP_UID", "");
    QJsonObject editedBirthday = employee;
    // Both birthdays are present here, and the one under UC_BIRTHDAY must win: 1990-02-02 is sent,
    // not 1990-01-01.
    editedBirthday.insert("UC_BIRTHDAY", "1990-02-02");
    struct Case
    {
        const char *what;
        QJsonObject traveller;
        QString uid;
        QString birthday;
    };
    const Case cases[] = {
        {"an employee", employee, "E-1", "1990-01-01"},
        {"one entered by hand", byHand, "", "1990-01-01"},
        {"the user without documents", signedInWithoutDocuments, "", "1990-01-01"},
        {"a birthday set in the editor", editedBirthday, "E-1", "1990-02-02"},
        {"nothing known", {}, "", ""},
    };
    for (const Case &c : cases) {
        const QJsonObject sent = passengerOnWire(c.traveller);
        // The empty traveller matters most for this count, because it shows that keys are added
        // with blanks and not just copied over.
        EXPECT_EQ(sent.size(), 11) << c.what;
        EXPECT_EQ(sent.value("IP_UID"), QJsonValue(c.uid)) << c.what;
        EXPECT_EQ(sent.value("IP_BIRTHDAY"), QJsonValue(c.birthday)) << c.what;
        // These three are absent from every traveller in the table, so their blanks come from the
        // conversion itself.
        for (const char *key : {"IP_GUID", "IP_ID", "IP_PID"})
            EXPECT_EQ(sent.value(key), QJsonValue(QString(""))) << c.what;
        EXPECT_FALSE(sent.contains("user_Phone")) << c.what;
    }
    EXPECT_EQ(passengerOnWire(byHand).value("IP_PENO").toString(), "E10203040");
}

// Builds a reply in the service's envelope, accepted unless a case says otherwise. An envelope
// without RET cannot be made with it; those cases call net::Reply::answered directly.
net::Reply answered(const QJsonValue &ret, const QString &fag = "1", const QString &error = "")
{
    return net::Reply::answered({{"FAG", fag}, {"Error", error}, {"RET", ret}});
}

// The user is read only when FAG is exactly "1". Any other flag fails even with a complete RET,
// and the message stays empty, so the caller gets no text to show.
TEST(IntlReaders, TheSignedInUserCountsOnlyWithFagOne)
{
    // The organisation id is a number here and has to come out as the text "3". Two documents are
    // given to show that the first one is taken.
    const QJsonObject ret{
        {"Sys_User",
         QJsonObject{{"USER_PHONE", "138"}, {"UC_BIRTHDAY", "1988-05-12 00:00:00"}, {"USER_PASSWORD", "secret"}}},
        {"Sys_User_NO",
         QJsonArray{QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E1"}}, QJsonObject{{"USERNO_TYPE", "身份证"}}}},
        {"Sys_Org", QJsonObject{{"O_NAME", "市场部"}, {"O_ID", 3}}}};
    const auto read = readCurrentUser(answered(ret));
    ASSERT_EQ(read.outcome, net::Outcome::Succeeded);
    const intl::SignedInUser &user = read.data;
    EXPECT_EQ(user.user.USER_PHONE, "138");
    // The reader keeps the time part of the birthday; whoever wants the bare date has to cut it.
    EXPECT_EQ(user.user.UC_BIRTHDAY, "1988-05-12 00:00:00");
    ASSERT_TRUE(user.firstDocument);
    EXPECT_EQ(user.firstDocument->USERNO_TYPE, "护照");
    EXPECT_EQ(user.orgName, "市场部");
    EXPECT_EQ(user.orgId, "3");
    // Without a document list the optional stays empty, so callers must test it before use.
    EXPECT_FALSE(readCurrentUser(answered(QJsonObject{{"Sys_User", QJsonObject{}}})).data.firstDocument);

    for (const net::Reply &refused :
         {answered(ret, "0"), answered(ret, "2"), net::Reply::failed(net::Reply::Outcome::NetworkDown),
          net::Reply::failed(net::Reply::Outcome::TransportFailure)}) {
        EXPECT_EQ(readCurrentUser(refused).outcome, net::Outcome::Failed);
        EXPECT_EQ(readCurrentUser(refused).message, "");
    }
}

// Stricter than the other readers: FAG "1" with any Error text is still a refusal. A refused
// submission gives no id even when RET carries G-9, and its message is a fixed text, not the
// service's Error.
TEST(IntlReaders, ASubmissionCountsWithFagOneAndNoError)
{
    struct Case
    {
        net::Reply reply;
        bool accepted;
        QString id;
    };
    const Case cases[] = {
        {answered(QJsonObject{{"DATA", "G-9"}}), true, "G-9"},
        {answered(QJsonObject{{"DATA", "G-9"}}, "1", "重复提交"), false, ""},
        {answered(QJsonObject{{"DATA", "G-9"}}, "0"), false, ""},
        {net::Reply::failed(net::Reply::Outcome::Timeout), false, ""},
    };
    for (const Case &c : cases) {
        const auto s = readSubmitted(c.reply);
        EXPECT_EQ(s.outcome == net::Outcome::Succeeded, c.accepted);
        EXPECT_EQ(s.data, c.id);
        EXPECT_EQ(s.message, c.accepted ? "" : "申请失败，请重试！");
    }
}

// The detail ignores FAG, as the "0" here shows. An answer without an application, or without RET
// at all, still succeeds and leaves apply empty, so success alone does not allow dereferencing it;
// only a reply that never arrived fails.
TEST(IntlReaders, TheDetailIsOneApplicationAndItsTravellers)
{
    const QJsonObject ret{
        {"Sys_InternationalApply", QJsonObject{{"IA_ID", "GJ1"}, {"IA_NEWKEY", "x"}}},
        {"Sys_International_Passengers", QJsonArray{QJsonObject{{"IP_PENAME", "A"}}, QJsonObject{{"IP_PENAME", "B"}}}}};
    const auto read = readDetail(answered(ret, "0"));
    ASSERT_EQ(read.outcome, net::Outcome::Succeeded);
    const ApplicationDetail &detail = read.data;
    ASSERT_TRUE(detail.apply);
    EXPECT_EQ(detail.apply->IA_ID, "GJ1");
    ASSERT_EQ(detail.passengers.size(), 2);
    EXPECT_EQ(detail.passengers[1].IP_PENAME, "B");
    EXPECT_EQ(readDetail(answered(QJsonObject{})).outcome, net::Outcome::Succeeded);
    EXPECT_FALSE(readDetail(answered(QJsonObject{})).data.apply);
    EXPECT_EQ(readDetail(net::Reply::answered({{"FAG", "0"}})).outcome, net::Outcome::Succeeded);
    EXPECT_EQ(readDetail(net::Reply::failed(net::Reply::Outcome::Timeout)).outcome, net::Outcome::Failed);
    EXPECT_FALSE(readDetail(net::Reply::failed(net::Reply::Outcome::Timeout)).data.apply);
}

// Three outcomes are told apart. A refusal with an Error shows that text, while a refusal without
// one is treated like a lost connection and gets the network message.
TEST(IntlReaders, TheSubmittedPageReadsFagErrorAndTheNetwork)
{
    const QJsonObject ret{{"Sys_InternationalApply", QJsonObject{{"IA_ID", "GJ1"}}}};
    struct Case
    {
        const char *what;
        net::Reply reply;
        SubmittedLoad outcome;
        QString message;
    };
    const Case cases[] = {
        {"accepted", answered(ret), SubmittedLoad::Loaded, ""},
        {"refused with a reason", answered(ret, "0", "单据不存在"), SubmittedLoad::Refused, "单据不存在"},
        {"refused without one", answered(ret, "2"), SubmittedLoad::Trouble, "网络异常请稍后重试！！"},
        {"network down", net::Reply::failed(net::Reply::Outcome::NetworkDown), SubmittedLoad::Trouble,
         "网络异常请稍后重试！！"},
        {"dropped", net::Reply::failed(net::Reply::Outcome::TransportFailure), SubmittedLoad::Trouble,
         "网络异常请稍后重试！！"},
    };
    for (const Case &c : cases) {
        const auto s = readSubmittedDetail(c.reply);
        EXPECT_EQ(s.outcome, c.outcome) << c.what;
        EXPECT_EQ(s.message, c.message) << c.what;
    }
    // This relies on the accepted case staying first in the table.
    EXPECT_EQ(readSubmittedDetail(cases[0].reply).data.apply->IA_ID, "GJ1");
}

// A page is read whenever RET is there, whatever FAG says. The total may be text or a number, and
// a missing one counts as 0 while the rows are still read.
TEST(IntlReaders, AListPageCarriesItsTotalAndEachApplicationsTravellers)
{
    const QJsonObject withTravellers{
        {"IA_ID", "GJ1"}, {"oSys_International_PassengersList", QJsonArray{QJsonObject{{"IP_PENAME", "A"}}}}};
    const QJsonObject without{{"IA_ID", "GJ2"}};
    struct Case
    {
        const char *what;
        net::Reply reply;
        bool read;
        int total;
        int rows;
    };
    const Case cases[] = {
        {"total as text",
         answered(QJsonObject{{"Record_Count", "8"}, {"Sys_InternationalApply", QJsonArray{withTravellers, without}}}),
         true, 8, 2},
        {"total as a number",
         answered(QJsonObject{{"Record_Count", 6}, {"Sys_InternationalApply", QJsonArray{without}}}, "0"), true, 6, 1},
        {"no total", answered(QJsonObject{{"Sys_InternationalApply", QJsonArray{without}}}), true, 0, 1},
        {"no RET", net::Reply::answered({{"FAG", "1"}}), false, 0, 0},
        {"no reply", net::Reply::failed(net::Reply::Outcome::Timeout), false, 0, 0},
    };
    for (const Case &c : cases) {
        const auto page = readApplicationPage(c.reply);
        ASSERT_EQ(page.outcome == net::Outcome::Succeeded, c.read) << c.what;
        // A page that was not read is judged by its outcome alone; totals and rows are compared
        // only for one that was.
        if (!page.succeeded())
            continue;
        EXPECT_EQ(page.data.total, c.total) << c.what;
        EXPECT_EQ(page.data.applications.size(), c.rows) << c.what;
    }
    // The first case is read again because it holds one application with travellers and one
    // without the list, which must give an empty list and not a failure.
    const auto page = readApplicationPage(cases[0].reply).data;
    ASSERT_EQ(page.applications[0].passengerModel_Arr.size(), 1);
    EXPECT_EQ(page.applications[0].passengerModel_Arr[0].IP_PENAME, "A");
    EXPECT_TRUE(page.applications[1].passengerModel_Arr.isEmpty());
}

} // namespace

namespace {

// An unread page passes on the service's Error when there is one and otherwise falls back to the
// network text, which also covers an answer that gives no reason.
TEST(IntlReaders, AnUnreadListPageSaysTheServicesErrorElseTheNetwork)
{
    struct Case
    {
        const char *what;
        net::Reply reply;
        QString message;
    };
    const Case cases[] = {
        {"an error without RET", net::Reply::answered({{"FAG", "0"}, {"Error", "查询失败"}}), "查询失败"},
        {"nothing said", net::Reply::answered({{"FAG", "0"}}), "网络异常"},
        {"network down", net::Reply::failed(net::Reply::Outcome::NetworkDown), "网络异常"},
        {"time-out", net::Reply::failed(net::Reply::Outcome::Timeout), "网络异常"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(intl::readApplicationPage(c.reply).message, c.message) << c.what;
}

} // namespace
