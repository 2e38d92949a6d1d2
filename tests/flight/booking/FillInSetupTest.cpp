/*
 * Runs the loading chain of the booking page against a fake service and checks which requests go
 * out, in which order, and what the page holds afterwards. Replies must be queued before the chain
 * starts, because each step waits for the one before it. The approver step is done by a separate
 * ApproverLevels object, which the fixture ties to FillInSetup in both directions. How the chain
 * ended is collected in outcomes.
 */
#include "BookingFixture.h"

#include "flight/booking/FillInSetup.h"
#include "pickers/ApproverLevels.h"

#include "net/DataBase.h"

using namespace testing_support;

namespace {

class FillInSetupTest : public BookingTest
{
protected:
    void SetUp() override
    {
        BookingTest::SetUp();
        // The chain hands over the department here and pauses until approversLoaded is called.
        setup.loadApprovers = [this](const QString &department) { levels.HTTPhierarchy(department); };
        // The set-up chain goes on as the page lets it.
        QObject::connect(&levels, &ApproverLevels::loaded, &setup, [this](bool afterChoice, bool failed) {
            // A load that follows a user's choice is not part of the set-up and must not push the
            // chain on. A failed one is passed along, since it has to end the chain.
            if (!afterChoice)
                setup.approversLoaded(failed);
        });
    }

    // Starts the chain and waits for the reply to lastStep, which must be a step the chain really
    // reaches. The result is the fixture's own setup object, so nobody has to delete it.
    FillInSetup *open(const QString &lastStep)
    {
        EXPECT_TRUE(waitForReplies(
            lastStep, [&] { setup.start([this](FillInSetup::Outcome outcome) { outcomes << outcome; }); }));
        return &setup;
    }

    // Must stay above levels, which is constructed with this object's form.
    FillInSetup setup;
    ApproverLevels levels{ApproverLevels::Profile::Flight, setup.form()};
    // A list rather than the latest value, so that an outcome reported twice would show.
    QList<FillInSetup::Outcome> outcomes;
};

TEST_F(FillInSetupTest, businessTripRunsTheSixStepsInOrder)
{
    queueBusinessChain();
    auto *page = open("Get_Passenger_Data");
    EXPECT_EQ(funNames(),
              (QStringList{"Get_User", "Get_Order", "Right_User_Seat", "Get_Org_Data", "Get_Org_Check_Data",
                           "Get_Passenger_Data"}));
    EXPECT_EQ(service().last("Get_User")->params(), QJsonObject{});
    EXPECT_EQ(service().last("Get_Order")->params(), (QJsonObject{{"CODE", "S-9"}}));
    // Get_Order alone carries a Version; the loop below holds the other five requests to having
    // none.
    EXPECT_EQ(service().last("Get_Order")->body.value("Version").toString(), "2.0.0");
    EXPECT_EQ(service().last("Right_User_Seat")->params(), (QJsonObject{{"CODE", "S-9"}, {"USERIDS", "U-1001"}}));
    // ORG-3 is also the id of the department row checked at the end, so the approvers asked for
    // belong to the department shown.
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-3"}}));
    for (const QString fun :
         {"Get_User", "Right_User_Seat", "Get_Org_Data", "Get_Org_Check_Data", "Get_Passenger_Data"})
        EXPECT_FALSE(service().last(fun)->body.contains("Version")) << fun.toStdString();

    EXPECT_EQ(page->userDict.value("OL_EMAIL").toString(), "chen@example.com");
    ASSERT_EQ(page->payArray.size(), 2);
    EXPECT_EQ(page->payArray[0].PT_NAME, "网上支付");
    EXPECT_EQ(page->payArray[1].PT_NAME, "月结");
    EXPECT_EQ(page->Is_Show_BX, 1);
    EXPECT_EQ(page->Right_User_Seat, 1);
    EXPECT_DOUBLE_EQ(page->totalPrice, 1090);
    EXPECT_EQ(page->totalText(), "总金额¥1090.00");
    EXPECT_EQ(page->backImage(), "ico_dancheng_fanhui");

    // value(0) gives an empty map when there is no traveller, so the checks fail without a crash.
    const QVariantMap first = page->travellers().value(0);
    EXPECT_EQ(first.value("userType").toString(), "护照");
    EXPECT_EQ(first.value("userNo").toString(), "E12345678");
    EXPECT_EQ(first.value("orgCenterID").toString(), "CC-7");
    EXPECT_EQ(first.value("costName").toString(), "华东销售");
    EXPECT_EQ(first.value("email").toString(), "chen@example.com");
    EXPECT_EQ(first.value("userName").toString(), "陈思远");
    // Asserted because the next line dereferences the department row.
    ASSERT_EQ(page->form()->sectionOf(booking::Kind::Department), 3);
    EXPECT_EQ(page->form()->row(booking::Kind::Department)->id, "ORG-3");
    EXPECT_EQ(outcomes, QList<FillInSetup::Outcome>{FillInSetup::Outcome::Ready});
}

TEST_F(FillInSetupTest, privateTripStopsAfterTheVerdictWithPersonalPaymentsOnly)
{
    // This stored label makes the trip private, so it has to be set before the chain starts.
    prefs().setString("publiLabel", "1");
    service().queue("App", "Get_User", user());
    // The second leg comes to 800 + 50 + 0 + 0 = 850 and the first to 1090, together 1940. Two
    // legs also change the back image from the one-way picture.
    service().queue("App", "Get_Order", order({leg("CA1501", "1000"), leg("CA1502", "800", "50", "0", "0")}));
    service().queue("App", "Right_User_Seat", verdict("0"));
    auto *page = open("Right_User_Seat");
    EXPECT_EQ(funNames(), (QStringList{"Get_User", "Get_Order", "Right_User_Seat"}));
    ASSERT_EQ(page->payArray.size(), 1);
    EXPECT_EQ(page->payArray[0].PT_RE_ID, "RE-3");
    EXPECT_EQ(page->totalText(), "总金额¥1940.00");
    EXPECT_EQ(page->backImage(), "ico_wangfan_wangfan");
    EXPECT_EQ(outcomes, QList<FillInSetup::Outcome>{FillInSetup::Outcome::Ready});
}

// The reply is what failingStep receives, and alert chooses between FailedWithAlert and Failed as
// the expected outcome.
struct Failure
{
    const char *name;
    const char *failingStep;
    QJsonObject reply;
    bool alert;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class FillInFailureTest : public FillInSetupTest, public testing::WithParamInterface<Failure>
{};

TEST_P(FillInFailureTest, aFailedStepStopsTheChainAndShowsTheEmptyPage)
{
    const Failure failure = GetParam();
    queueBusinessChainFailingAt(failure.failingStep, failure.reply);
    open(failure.failingStep);
    // The failing step being the last request shows that nothing was sent after it.
    EXPECT_EQ(funNames().last(), failure.failingStep);
    EXPECT_EQ(outcomes,
              QList<FillInSetup::Outcome>{failure.alert ? FillInSetup::Outcome::FailedWithAlert
                                                        : FillInSetup::Outcome::Failed});
}

// Failure isn't only a "0" code: the order fails on its error text despite a "1", and the
// departments fail on an empty list. Order, verdict and departments raise an alert; user,
// approvers and passengers don't.
INSTANTIATE_TEST_SUITE_P(
    Steps, FillInFailureTest,
    testing::Values(
        Failure{"userRefused", "Get_User", FakeService::reply(QJsonObject{}, "0"), false},
        Failure{"orderWithError", "Get_Order", FakeService::reply(QJsonObject{{"User_ID", "U"}}, "1", "超时"), true},
        Failure{"verdictRefused", "Right_User_Seat", FakeService::reply(QJsonObject{{"DATA", "1"}}, "0"), true},
        Failure{"noDepartments", "Get_Org_Data", FakeService::reply(QJsonObject{{"Sys_Org", QJsonArray{}}}), true},
        Failure{"approversRefused", "Get_Org_Check_Data", FakeService::reply(QJsonObject{}, "0"), false},
        Failure{"passengersRefused", "Get_Passenger_Data", FakeService::reply(QJsonObject{}, "0"), false}),
    [](const testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

// Unlike the order, the verdict is used even when an error text comes with it, and its "1" puts
// the cabin limit section into the form. An empty approver list doesn't stop the chain either.
TEST_F(FillInSetupTest, theVerdictStandsDespiteAnError)
{
    service().queue("App", "Get_User", user());
    service().queue("App", "Get_Order", order());
    service().queue("App", "Right_User_Seat", verdict("1", "已超标"));
    service().queue("App", "Get_Org_Data", orgs());
    service().queue("App", "Get_Org_Check_Data", ret(QJsonObject{{"Sys_Org_Check", QJsonArray{}}}));
    service().queue("App", "Get_Passenger_Data", passengers());
    auto *page = open("Get_Passenger_Data");
    EXPECT_EQ(page->Right_User_Seat, 1);
    EXPECT_TRUE(page->form()->has(booking::Kind::CabinLimitReason));
}

TEST_F(FillInSetupTest, noSignedInUserSendsNothing)
{
    DataBase().senderWithDelete("UserID.sql");
    // Called directly instead of through open(), which would wait for a reply that never comes.
    // The callback stays silent too, so there is no outcome at all.
    setup.start([this](FillInSetup::Outcome outcome) { outcomes << outcome; });
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(FillInSetupTest, aDroppedFirstStepFailsWithoutAnAlert)
{
    // A lost connection ends like a refused Get_User: one plain Failed and no further request.
    service().queueDrop("App", "Get_User");
    open("Get_User");
    EXPECT_EQ(funNames(), QStringList{"Get_User"});
    EXPECT_EQ(outcomes, QList<FillInSetup::Outcome>{FillInSetup::Outcome::Failed});
}

} // namespace
