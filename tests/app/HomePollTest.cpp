/*
 * Checks the two requests the home page repeats every minute: Get_Message_Data_Ex, which brings
 * counts and order numbers, and Right_Login, which tells whether the sign-in still holds. The
 * tests fire the timers by hand instead of waiting a minute, then look at badges, rows,
 * notifications and the plist files that remember announced numbers. showHome() already causes one
 * message poll, so the first one fired by a test is the second request. Failure cases check that
 * the earlier state stays, since a bad reply must neither clear counts nor log the user out.
 */
#include "HomePageFixture.h"

#include "support/TestHelpers.h"

#include "account/LogViewController.h"
#include "app/AP_HomePageViewController.h"
#include "net/DataBase.h"
#include "net/HttpRequest.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "platform/Alert.h"
#include "platform/LocalNotifications.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <QJsonArray>

using testing_support::lastAlertText;
using testing_support::waitUntil;

namespace {

// Compared whole with lastAlertText(), including the bar at its end.
const QString kSignInLost = QStringLiteral("您已掉线,为了您的账号安全,请重新登录!|");

class HomePollTest : public HomePageFixture
{
protected:
    // A file that cannot be read gives an empty list, so a file never written and one that holds
    // no numbers look the same to the tests.
    static QStringList stored(const QString &file)
    {
        QStringList out;
        for (const QVariant &v : DataBase().arrayWithContentsOfFile(file).value_or(QVariantList()))
            out << v.toString();
        return out;
    }
    // Writes a file through the same DataBase class that stored() reads with, to set up numbers
    // announced earlier.
    static void store(const QString &file, const QStringList &numbers)
    {
        DataBase().senderWithKeepCatalogue(file, QVariantList(numbers.begin(), numbers.end()));
    }
    // After a logout the root of the window is a navigation controller with the login page at the
    // bottom. While the tab bar controller is the root, the first cast is null and the answer is
    // false.
    bool showsLogin() const
    {
        auto *navigation = qobject_cast<platform::NavigationController *>(window->rootViewController());
        return navigation && qobject_cast<LogViewController *>(navigation->viewControllers().value(0));
    }
    // Needs a living home page. Pending deletions are carried out first, so the search among the
    // page's children does not meet timers already given up, and of the rest only valid ones
    // count.
    int liveTimers() const
    {
        processDeletes();
        int n = 0;
        for (auto *timer : home->findChildren<platform::Timer *>())
            n += timer->isValid();
        return n;
    }
};

// --- The requests ---

TEST_F(HomePollTest, bothPollsAskForTheSignedInUser)
{
    showHome();
    ASSERT_TRUE(waitUntil([&] { return service().count("Get_Message_Data_Ex") == 1; }));
    // The sign-in check is not sent by loading the page, so it is fired here and gives the first
    // Right_Login request.
    home->readOnlineStatusTimer()->fire();
    ASSERT_TRUE(waitUntil([&] { return service().count("Right_Login") == 1; }));

    for (const char *funName : {"Get_Message_Data_Ex", "Right_Login"}) {
        SCOPED_TRACE(funName);
        const auto request = service().last(funName);
        EXPECT_EQ(request->endpoint, "App");
        EXPECT_EQ(request->body.value("Right_ID").toString(), "U-1001");
        // Compares the whole object, so an extra parameter fails as well as a wrong one.
        EXPECT_EQ(request->params(), (QJsonObject{{"DATA", "U-1001"}}));
    }
}

TEST_F(HomePollTest, timersRunEveryMinuteOneOfEachHoweverOftenTheHomeShows)
{
    showHome();
    // Each return to tab 0 shows the home page again, which is where a second pair of timers could
    // be started.
    for (int i = 0; i < 3; ++i) {
        tabs->setSelectedIndex(1);
        tabs->setSelectedIndex(0);
    }
    EXPECT_EQ(liveTimers(), 2);
    EXPECT_EQ(home->RunTimer()->intervalMs(), 60000);
    EXPECT_EQ(home->readOnlineStatusTimer()->intervalMs(), 60000);

    home->RunTimer()->fire();
    // Two requests are the one from loading and the one just fired. Changing tabs must not have
    // added any.
    EXPECT_TRUE(waitUntil([&] { return service().count("Get_Message_Data_Ex") == 2; }));
}

// --- Announced orders ---

struct DiffRow
{
    const char *name;
    // Numbers taken as announced before the poll, one list for each file.
    QStringList storedApprovals, storedFees, storedTrips;
    // Order numbers as the service sends them, joined by bars; an empty string is no number.
    QString checkValue, feeValue, tripValue;
    QStringList notifications;
    // One tag for each notification, in the same order: 3 for approvals, 2 for fees, 1 for trips.
    QList<int> tags;
    // What the files must hold once the reply has been handled.
    QStringList approvalsAfter, feesAfter, tripsAfter;
};

class AnnouncedOrders : public HomePollTest, public testing::WithParamInterface<DiffRow>
{};

TEST_P(AnnouncedOrders, onlyNewNumbersAreAnnounced)
{
    const DiffRow row = GetParam();
    // An empty list writes no file at all, so the first poll of a new installation is covered too.
    if (!row.storedApprovals.isEmpty())
        store("pushOrder.plist", row.storedApprovals);
    if (!row.storedFees.isEmpty())
        store("pushSignPay.plist", row.storedFees);
    if (!row.storedTrips.isEmpty())
        store("pushTickValue.plist", row.storedTrips);

    // The count of 9 has nothing to do with the numbers in the lists. It is a mark that differs
    // from the start value and shows when this reply has been handled.
    showHome("0061",
             events({{"CheckCount", "9"},
                     {"TicketCount", "0"},
                     {"Sign_Pay_Count", "0"},
                     {"CheckValue", row.checkValue},
                     {"Sign_Pay_Value", row.feeValue},
                     {"TicketValue", row.tripValue}}));
    ASSERT_TRUE(waitUntil([&] { return home->CheckCountStr() == "9"; }));

    EXPECT_EQ(notifications(), row.notifications);
    EXPECT_EQ(notificationTags(), row.tags);
    EXPECT_EQ(stored("pushOrder.plist"), row.approvalsAfter);
    EXPECT_EQ(stored("pushSignPay.plist"), row.feesAfter);
    EXPECT_EQ(stored("pushTickValue.plist"), row.tripsAfter);
}

// In the last row F1 is stored and F1|F2|F3 arrives, so two fees are announced and the file then
// holds all three. The kinds differ on an empty value: approvals clear their file, while fees and
// trips keep theirs. Numbers are compared with the file and not with each other, so A|A on a first
// poll counts as two and is stored twice.
INSTANTIATE_TEST_SUITE_P(
    Table, AnnouncedOrders,
    testing::Values(DiffRow{"firstPollAnnouncesAll",
                            {},
                            {},
                            {},
                            "A|B",
                            "",
                            "",
                            {"您有2个新的待审批航班。请查看..."},
                            {3},
                            {"A", "B"},
                            {},
                            {}},
                    DiffRow{"onlyTheNewOne",
                            {"A", "B"},
                            {},
                            {},
                            "A|B|C",
                            "",
                            "",
                            {"您有1个新的待审批航班。请查看..."},
                            {3},
                            {"A", "B", "C"},
                            {},
                            {}},
                    DiffRow{"emptyApprovalsClearTheFile", {"A"}, {}, {}, "", "", "", {}, {}, {}, {}, {}},
                    DiffRow{"emptyTripsKeepTheFile", {}, {}, {"X"}, "", "", "", {}, {}, {}, {}, {"X"}},
                    DiffRow{"knownTripNotAgain", {}, {}, {"X"}, "", "", "X", {}, {}, {}, {}, {"X"}},
                    DiffRow{"emptyFeesKeepTheFile", {}, {"F"}, {}, "", "", "", {}, {}, {}, {"F"}, {}},
                    DiffRow{"twiceListedCountsTwice",
                            {},
                            {},
                            {},
                            "A|A",
                            "",
                            "",
                            {"您有2个新的待审批航班。请查看..."},
                            {3},
                            {"A", "A"},
                            {},
                            {}},
                    DiffRow{"allKindsApprovalsFeesTrips",
                            {"A"},
                            {"F1"},
                            {},
                            "A|B",
                            "F1|F2|F3",
                            "T1",
                            {"您有1个新的待审批航班。请查看...", "您有2个新的待支付航班。请查看...",
                             "您有1个新的待出行航班。请查看..."},
                            {3, 2, 1},
                            {"A", "B"},
                            {"F1", "F2", "F3"},
                            {"T1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomePollTest, nextPollAnnouncesOnlyWhatIsNew)
{
    showHome("0061", events({{"CheckCount", "2"}, {"CheckValue", "A|B"}}));
    ASSERT_TRUE(waitUntil([&] { return home->CheckCountStr() == "2"; }));
    // Queued before the timer fires, so the second poll finds this reply. A and B are repeated in
    // it and only C is new.
    service().queue("App", "Get_Message_Data_Ex", events({{"CheckCount", "3"}, {"CheckValue", "A|B|C"}}));
    home->RunTimer()->fire();
    ASSERT_TRUE(waitUntil([&] { return home->CheckCountStr() == "3"; }));

    // The list keeps the notification of the first poll, so the second one is told by its count of
    // 1.
    EXPECT_EQ(notifications(), (QStringList{"您有2个新的待审批航班。请查看...", "您有1个新的待审批航班。请查看..."}));
    // Holds just the new numbers of the latest poll, not the ones from before.
    EXPECT_EQ(home->pushOrderArr(), QStringList{"C"});
}

// Signing in again with the same data folder announces no number already announced.
TEST_F(HomePollTest, aSecondSignInAnnouncesNothingAlreadyAnnounced)
{
    // All three kinds have numbers here. The two approvals share one notification, so the first
    // sign-in gives three and not four.
    const QJsonObject same = events({{"CheckCount", "2"},
                                     {"CheckValue", "F201705060031|F201705060047"},
                                     {"TicketCount", "1"},
                                     {"TicketValue", "F201705020018"},
                                     {"Sign_Pay_Count", "1"},
                                     {"Sign_Pay_Value", "F201704280114"}});
    showHome("0061", same);
    ASSERT_TRUE(waitUntil([&] { return home->CheckCountStr() == "2"; }));
    EXPECT_EQ(notifications().size(), 3);

    // The app starts again: a new home page over the same Documents folder.
    window->setRootViewController(new platform::ViewController);
    // The old page has to be gone before showHome() makes the next one, or its timers and
    // observers would live beside the new page's.
    processDeletes();
    // Clears the recorded notifications but not the plist files, so what is found later can come
    // only from the second sign-in.
    platform::LocalNotifications::shared().reset();
    showHome("0061", same);
    ASSERT_TRUE(waitUntil([&] { return home && home->CheckCountStr() == "2"; }));
    EXPECT_TRUE(notifications().isEmpty()) << notifications().join(" / ").toStdString();
}

// --- Badges and messages ---

struct BadgeRow
{
    const char *name;
    QJsonObject ret;
    // Follows CheckCount.
    QString approvalBadge; // null: no badge
    // Follows TicketCount alone. Unpaid fees get a row in the list but no badge.
    QString ordersBadge;
    QStringList rows;
};

class BadgeRules : public HomePollTest, public testing::WithParamInterface<BadgeRow>
{};

TEST_P(BadgeRules, followTheCountsOfTheLastPoll)
{
    const BadgeRow row = GetParam();
    // Starts with all badges and rows present, so a zero in the next reply has to take them away
    // and not merely leave them unset.
    showHome("0061", counts("5", "5", "5"));
    ASSERT_TRUE(waitUntil([&] { return badge(1) == "5"; }));
    ASSERT_EQ(rows().size(), 3);

    service().queue("App", "Get_Message_Data_Ex", events(row.ret));
    home->RunTimer()->fire();
    // The rows are waited for because they change in each case of the table. On failure the
    // message prints the rows actually shown.
    ASSERT_TRUE(waitUntil([&] { return rows() == row.rows; })) << rows().join(" / ").toStdString();
    EXPECT_EQ(badge(1), row.approvalBadge);
    // QString treats null and empty as equal in a comparison, so the missing badge needs this
    // second check; an empty badge would pass the first.
    EXPECT_EQ(badge(1).isNull(), row.approvalBadge.isNull());
    EXPECT_EQ(badge(2), row.ordersBadge);
    EXPECT_EQ(badge(2).isNull(), row.ordersBadge.isNull());
}

// Rows come in the order approvals, fees, trips: counts of 1, 2 trips and 4 fees show as 1, 4, 2.
// Zero, an empty string and a missing key all mean no row and no badge, and a JSON number is read
// like a string. With no rows left, the notice about no trips takes their place.
INSTANTIATE_TEST_SUITE_P(Table, BadgeRules,
                         testing::Values(BadgeRow{"approvalsOnly",
                                                  {{"CheckCount", "3"}, {"TicketCount", "0"}, {"Sign_Pay_Count", "0"}},
                                                  "3",
                                                  QString(),
                                                  {"您当前有3条待审批订单 >>"}},
                                         BadgeRow{"allInOrder",
                                                  {{"CheckCount", "1"}, {"TicketCount", "2"}, {"Sign_Pay_Count", "4"}},
                                                  "1",
                                                  "2",
                                                  {"您当前有1条待审批订单 >>", "您有4条待支付改签费的订单 >>",
                                                   "您当前有2条待出行航班 >>"}},
                                         BadgeRow{"allZero",
                                                  {{"CheckCount", "0"}, {"TicketCount", "0"}, {"Sign_Pay_Count", "0"}},
                                                  QString(),
                                                  QString(),
                                                  {"您今天没有出行计划"}},
                                         BadgeRow{"emptyTripCount",
                                                  {{"CheckCount", "0"}, {"TicketCount", ""}, {"Sign_Pay_Count", "1"}},
                                                  QString(),
                                                  QString(),
                                                  {"您有1条待支付改签费的订单 >>"}},
                                         BadgeRow{"countsAsNumbers",
                                                  {{"CheckCount", 12}, {"TicketCount", 0}, {"Sign_Pay_Count", 0}},
                                                  "12",
                                                  QString(),
                                                  {"您当前有12条待审批订单 >>"}},
                                         BadgeRow{"missingCounts", {}, QString(), QString(), {"您今天没有出行计划"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomePollTest, countIsHighlighted)
{
    showHome("0061", counts("3", "0", "0"));
    ASSERT_TRUE(waitUntil([&] { return home->massageArr().size() == 1; }));
    const auto spans = home->massageArr().first().spans;
    // The sentence is split around the count: the words before it, the number, the words after it.
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(spans[0].text, "您当前有");
    EXPECT_EQ(spans[1].text, "3");
    EXPECT_TRUE(spans[1].bold);
    EXPECT_EQ(spans[1].color, QColor(236, 106, 65));
    // The product comes to about 13. It is written out because EXPECT_EQ compares doubles exactly,
    // and a rounded 13 might differ in the last digit.
    EXPECT_EQ(spans[1].fontSize, 375 * 0.034666666666666665);
}

struct FailedPollRow
{
    const char *name;
    // Makes the fake service give the bad answer to the next poll.
    std::function<void(FakeService &)> fail;
};

class FailedPoll : public HomePollTest, public testing::WithParamInterface<FailedPollRow>
{};

TEST_P(FailedPoll, keepsTheLastCountsAndFiles)
{
    // Gives the page something to lose: both badges, two rows, a stored file and one notification.
    // The trip has a count but no number, so it announces nothing.
    showHome("0061", events({{"CheckCount", "2"}, {"TicketCount", "1"}, {"CheckValue", "A|B"}}));
    ASSERT_TRUE(waitUntil([&] { return badge(1) == "2"; }));

    GetParam().fail(service());
    home->RunTimer()->fire();
    // A failed poll changes nothing that could be waited for, so the wait is on the second request
    // and its end.
    letRepliesArrive("Get_Message_Data_Ex", 2);

    EXPECT_EQ(badge(1), "2");
    EXPECT_EQ(badge(2), "1");
    EXPECT_EQ(rows(), (QStringList{"您当前有2条待审批订单 >>", "您当前有1条待出行航班 >>"}));
    EXPECT_EQ(stored("pushOrder.plist"), (QStringList{"A", "B"}));
    EXPECT_TRUE(home->orderArr().isEmpty());
    // Still the one from the first poll; the failure adds none.
    EXPECT_EQ(notifications().size(), 1);
}

// Covers a refusal by the service, a body that is not JSON, a RET of the wrong type and a lost
// connection.
INSTANTIATE_TEST_SUITE_P(
    Table, FailedPoll,
    testing::Values(
        FailedPollRow{
            "refused",
            [](FakeService &s) { s.queue("App", "Get_Message_Data_Ex", FakeService::reply({}, "0", "失败")); }},
        FailedPollRow{"garbage", [](FakeService &s) { s.queueRaw("App", "Get_Message_Data_Ex", "<html>"); }},
        FailedPollRow{"retNotADictionary",
                      [](FakeService &s) {
                          // The flag reports success here, so checking the flag alone would not
                          // catch this reply. The type of RET matters too.
                          s.queue("App", "Get_Message_Data_Ex", {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonArray{1}}});
                      }},
        FailedPollRow{"dropped", [](FakeService &s) { s.queueDrop("App", "Get_Message_Data_Ex"); }}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The sign-in check ---

struct SignInRow
{
    const char *name;
    std::function<void(FakeService &)> answer;
    // True when the answer must end the session.
    bool lost;
};

class SignInCheck : public HomePollTest, public testing::WithParamInterface<SignInRow>
{};

TEST_P(SignInCheck, onlyAGoneStatusLogsOut)
{
    const SignInRow row = GetParam();
    showHome();
    // Shortens the time-out so that the row with a reply held for 3000 ms runs into it quickly.
    HttpRequest::share()->setTime(0.3);
    // A guarded pointer turns null when the page is deleted, which the logout branch checks at the
    // end.
    QPointer<AP_OfferingHelpViewController> orders = ordersRoot();
    ASSERT_TRUE(orders);
    orders->setOrderSegmentIndex(3); // as a result page's post leaves it
    // The queued answer is used ahead of the default from showHome(), which says that the sign-in
    // holds.
    row.answer(service());
    home->readOnlineStatusTimer()->fire();

    if (row.lost) {
        ASSERT_TRUE(waitUntil([] { return platform::Alert::last() != nullptr; }));
        EXPECT_EQ(lastAlertText(), kSignInLost);
        // Both timers are already gone while the alert is still open, so no further check can run
        // before the user answers it.
        EXPECT_EQ(home->RunTimer(), nullptr);
        EXPECT_EQ(home->readOnlineStatusTimer(), nullptr);
        EXPECT_EQ(liveTimers(), 0);

        // The login page comes with the button and not with the alert itself. The old pages are
        // then released through deferred deletion, hence the call before the pointers are read.
        platform::Alert::last()->press(0);
        EXPECT_TRUE(showsLogin());
        processDeletes();
        EXPECT_TRUE(home.isNull());
        // The session's asked list goes with its orders tab.
        EXPECT_TRUE(orders.isNull());
        return;
    }
    letRepliesArrive("Right_Login", 1); // a held reply ends at the time-out
    EXPECT_EQ(orders->orderSegmentIndex(), 3);
    EXPECT_EQ(platform::Alert::last(), nullptr);
    EXPECT_EQ(liveTimers(), 2);
    EXPECT_EQ(window->rootViewController(), tabs.data());
}

// Only a status of 0 that arrives in time, as text or as a number, ends the session. Refusals, a
// missing status, unreadable bodies, error codes and lost connections leave the user signed in.
INSTANTIATE_TEST_SUITE_P(
    Table, SignInCheck,
    testing::Values(
        SignInRow{"gone",
                  [](FakeService &s) {
                      s.queue("App", "Right_Login", FakeService::reply({{"DATA", "0"}}));
                  },
                  true},
        SignInRow{"goneAsNumber",
                  [](FakeService &s) {
                      s.queue("App", "Right_Login", FakeService::reply({{"DATA", 0}}));
                  },
                  true},
        SignInRow{"valid",
                  [](FakeService &s) {
                      s.queue("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));
                  },
                  false},
        SignInRow{"refused", [](FakeService &s) { s.queue("App", "Right_Login", FakeService::reply({}, "0", "错误")); },
                  false},
        SignInRow{"noStatus", [](FakeService &s) { s.queue("App", "Right_Login", FakeService::reply({})); }, false},
        SignInRow{"garbage", [](FakeService &s) { s.queueRaw("App", "Right_Login", "not json"); }, false},
        SignInRow{"serverError", [](FakeService &s) { s.queueRaw("App", "Right_Login", "", 500); }, false},
        SignInRow{"dropped", [](FakeService &s) { s.queueDrop("App", "Right_Login"); }, false},
        SignInRow{"timeOut",
                  [](FakeService &s) {
                      // Says the sign-in is gone, but too late: the request has timed out by then
                      // and the answer must not count.
                      s.queue("App", "Right_Login", FakeService::reply({{"DATA", "0"}}), 3000);
                  },
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomePollTest, networkDownDoesNotLogOut)
{
    showHome();
    // Set after the page has loaded, so only the sign-in check meets the missing network. The
    // count of zero at the end shows that the request is not even sent.
    HttpRequest::setReachableCheck([] { return false; });
    home->readOnlineStatusTimer()->fire();
    EXPECT_EQ(platform::Alert::last(), nullptr);
    EXPECT_EQ(liveTimers(), 2);
    EXPECT_EQ(service().count("Right_Login"), 0);
}

TEST_F(HomePollTest, lostSignInAlertShowsOnce)
{
    showHome();
    // A default and not a queued reply, because both requests below have to get the same answer.
    service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "0"}}));
    // Taken before the checks, as the getter returns null once the polls have been stopped.
    platform::Timer *check = home->readOnlineStatusTimer();
    // Sends a second request while none has been answered, so two replies report the lost sign-in
    // and the later one meets an alert already open.
    home->runOnlineRequest();
    check->fire();
    letRepliesArrive("Right_Login", 2);
    EXPECT_EQ(platform::Alert::visible().size(), 1);
}

// --- Stopping ---

TEST_F(HomePollTest, pollsEndWithThePage)
{
    showHome();
    // Guarded pointers, so the test can see that the timers were deleted with the page and not
    // merely stopped.
    QPointer<platform::Timer> events = home->RunTimer();
    QPointer<platform::Timer> check = home->readOnlineStatusTimer();
    // The 200 ms leave time to remove the page between the request and its answer, which would
    // raise the alert if the page were there.
    service().queue("App", "Right_Login", FakeService::reply({{"DATA", "0"}}), 200);
    check->fire(); // its answer comes after the page is gone
    // Makes sure the request is really under way; otherwise the page could go before there is an
    // answer to come late.
    ASSERT_TRUE(waitUntil([&] { return service().count("Right_Login") == 1; }));

    window->setRootViewController(new platform::NavigationController(new LogViewController)); // a logout
    processDeletes();
    EXPECT_TRUE(home.isNull());
    EXPECT_TRUE(events.isNull());
    EXPECT_TRUE(check.isNull());
    // Waits until the late answer has had its chance, so the missing alert below means that it was
    // ignored.
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

TEST_F(HomePollTest, stoppedPollsStayStoppedWhenTheHomeShowsAgain)
{
    showHome();
    // Coming back to the home tab normally keeps the timers running, so a stop has to be
    // remembered by the page and not undone when it shows again.
    home->stopPolls();
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(0);
    EXPECT_EQ(home->RunTimer(), nullptr);
    EXPECT_EQ(home->readOnlineStatusTimer(), nullptr);
    EXPECT_EQ(liveTimers(), 0);
}

} // namespace
