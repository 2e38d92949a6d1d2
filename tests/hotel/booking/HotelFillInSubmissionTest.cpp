/*
 * Drives the fill-in page's state and its submission against a fake service, from loading the page
 * to the body of the cache request. A test calls open first, which signs in, loads the page data
 * into a HotelFillInSetup and builds a HotelFillInSubmission on top of it; it then edits the form
 * and submits. Replies are queued before the call that triggers the request. The tests cover the
 * order of the checks, the bodies sent by both kinds, repeated presses, overlapping guarantee
 * checks and guest edits.
 */
#include "hotel/booking/HotelFillInSubmission.h"
#include "hotel/booking/GuaranteeCard.h"
#include "hotel/booking/HotelFillInSetup.h"

#include "support/CoreFixture.h"
#include "support/Waits.h"

#include "platform/Preferences.h"

#include <QJsonArray>

using booking::Kind;
using hotel::HotelKind;
using testing_support::waitForReplies;

namespace {

// Builds the page data both kinds load from. The one-night stay runs from 31 December to 1
// January, so a next-day arrival falls in the new year. The ordinary total of 299.5 and the room's
// 420 differ, which shows in a request which of them was used. isDb decides whether a guarantee is
// asked from the start, isCheck whether approval applies.
QJsonObject fillInRet(const QString &isDb = "0", const QString &isCheck = "1")
{
    return {{"SDate", "2015年12月31日"},
            {"EDate", "2016年01月01日"},
            {"AverageRate", "299.5"},
            {"Total_Fee", "299.5"},
            {"IS_DB", isDb},
            {"DB_Price", "300"},
            {"DB_Content", "担保条件:首晚担保<br />"},
            {"Is_Check", isCheck},
            {"Sys_User", QJsonObject{{"USER_LOGINID", "13800138000"}, {"UC_COUNTRY", "中国"}, {"USER_SEX", ""}}},
            {"Sys_User_NO", QJsonObject{{"USERNO_NAME", "陈思远"}, {"USER_ID", "U1"}}},
            {"Sys_Org", QJsonObject{{"O_ID", "ORG-3"}, {"O_NAME", "市场部"}}},
            {"Sys_Hotel_Rooms_Sign", QJsonObject{{"HR_ID", "7"}, {"HR_AMOUNT", "420"}}}};
}

// Holds one page's state and its submission per test. Nothing is usable until open has run, since
// both pointers are empty before that.
class HotelFillInSubmissionTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // The requests send this preference as CODE, so it has to be set before a test submits or
        // checks a guarantee.
        platform::Preferences::standard().setString("ChiHotelCOOD", "HQ9");
    }

    // A page's state once its data is in, as the given customer on a trip of that nature.
    void open(HotelKind kind, const QJsonObject &ret, int nature = 1, const QString &customer = "0061")
    {
        signIn("U-1001", customer);
        platform::Preferences::standard().setInteger("G_OR_S", nature);
        setup = std::make_unique<HotelFillInSetup>(kind);
        // Both kinds get all three values, although each uses its own: the ordinary request takes
        // nights from dayPriceDataArr with roomID, the agreement request from daysListArray.
        setup->dayPriceDataArr = {QJsonObject{{"RatePlan_Price", "299.5"}, {"RatePlan_Date", "2015-12-31"}}};
        setup->roomID = "R1";
        setup->daysListArray = {DaysListModel{"G1", "1", "2015-12-31 0:00:00", "周四", "420"}};
        submission = std::make_unique<HotelFillInSubmission>(setup.get());
        // The lambda reads the fixture's member at the time of the call, so a test can change
        // approvers after open and the next submit sees it.
        submission->approvers = [this](bool) { return approvers; };
        service().queue("HotelApp", kind == HotelKind::Ordinary ? "Init_Hotel_Page" : "Init_Hotel_Page_Sign",
                        FakeService::reply(ret));
        ASSERT_TRUE(waitForReplies(kind == HotelKind::Ordinary ? "Init_Hotel_Page" : "Init_Hotel_Page_Sign",
                                   [&] { setup->start([this](HotelFillInSetup::Outcome o) { outcomes << o; }); }));
        ASSERT_EQ(outcomes, QList<HotelFillInSetup::Outcome>{HotelFillInSetup::Outcome::Ready});
    }

    // What one press of "下一步" says without sending.
    QString gap()
    {
        // The text stays "(sent)" unless the callback runs before submit returns, so this works
        // only for gaps found at once, without a reply.
        QString said = "(sent)";
        submission->submit([&](const HotelFillInSubmission::Outcome &o) { said = o.message; });
        return said;
    }

    // Fills the six card rows by position and saves them into the state. An empty ccv gives a card
    // that is saved but incomplete, which submit reports differently from no card at all.
    static void card(HotelFillInSetup &state, const QString &ccv = "123")
    {
        QList<booking::FormRow> rows = hotel::card::freshRows("300");
        const QString values[] = {"陈思远", "身份证", "110101198805120017", "6222020200112233445", "2029年05月", ccv};
        for (int row = 0; row < 6; ++row)
            rows[row].value = values[row];
        state.saveCard(rows);
    }

    // The submission is given a raw pointer to the setup. Members are destroyed in reverse order,
    // so setup must stay declared before submission to outlive it.
    std::unique_ptr<HotelFillInSetup> setup;
    std::unique_ptr<HotelFillInSubmission> submission;
    // The first part is a refusal message, with nullopt for none; the second is the list of
    // approvers. By default approval is possible.
    HotelFillInSubmission::Approvers approvers{std::nullopt, QJsonArray{QJsonObject{{"ORG_CHECKUSER", "U-9"}}}};
    QList<HotelFillInSetup::Outcome> outcomes;
};

} // namespace

TEST_F(HotelFillInSubmissionTest, OrdinaryChecksInTheirOrder)
{
    open(HotelKind::Ordinary, fillInRet("1"), 1, "63103");
    booking::OrderForm &form = *setup->form();
    // Copied while the form still holds the default guest, because the travellers are cleared
    // before the steps run.
    QVariantMap guest = form.travellers().first();
    // Each step mends the gap the step before found.
    const struct
    {
        // The message expected before mend runs. Submit reports the first gap only, so the order
        // of the rows is the order of the checks, and moving a row breaks the test. Four
        // characters fail as an authorisation number, while "后补" passes in spite of its length.
        const char *said;
        std::function<void()> mend;
    } steps[] = {
        {"请添加入住人！", [&] { form.setTravellers({guest}); }},
        {"请填写担保信息！", [&] { card(*setup, ""); }},
        {"担保信息有误，请修改！", [&] { card(*setup); }},
        {"请填写--陈思远--的国籍", [&] { form.updateTraveller(0, "HP_USER_COUNTRY", "中国"); }},
        {"房间数必须与人数相同", [&] { form.set(Kind::Rooms, 0, "1"); }},
        {"此部门没有审批人，请选择其它部门",
         [&] {
             approvers = {std::nullopt, QJsonArray{QJsonObject{{"ORG_CHECKUSER", "U-9"}}}};
         }},
        {"请填写最晚到店时间", [&] { form.set(Kind::ArrivalTime, 0, "次日2点"); }},
        {"请输入授权号", [&] { form.set(Kind::AuthorisationNumber, 0, "1234"); }},
        {"授权号位数必须是五位，或者后补！", [&] { form.set(Kind::AuthorisationNumber, 0, "后补"); }},
        {"请输入事项", [&] { form.set(Kind::TravelMatter, 0, "客户拜访"); }},
    };
    form.setTravellers({});
    // The first mend captures guest by reference, so it puts the guest back without a nationality,
    // and the later nationality step finds its gap.
    guest.remove("HP_USER_COUNTRY");
    // Two rooms for a single guest make the room count gap.
    form.set(Kind::Rooms, 0, "2");
    // Read through the approvers lambda set in open; the matching step puts the usable list back.
    approvers = {QStringLiteral("此部门没有审批人，请选择其它部门"), {}};
    for (const auto &step : steps) {
        EXPECT_EQ(gap(), step.said);
        step.mend();
    }
    // None of the presses above may have reached the service.
    EXPECT_EQ(service().count("Add_Cache_Data"), 0);
    service().queue("HotelApp", "Add_Cache_Data", FakeService::reply({{"DATA", "HC1"}}));
    QList<HotelFillInSubmission::Outcome::Kind> kinds;
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] { submission->submit([&](const auto &o) { kinds << o.kind; }); }));
    EXPECT_EQ(kinds, QList{HotelFillInSubmission::Outcome::Kind::Cached});
}

TEST_F(HotelFillInSubmissionTest, OrdinaryBody)
{
    open(HotelKind::Ordinary, fillInRet("0", "0"));
    booking::OrderForm &form = *setup->form();
    // With Is_Check 0 and this customer, the arrival time is the only gap to fill. The
    // authorisation number and travel matter, demanded in the test before, are left untouched.
    form.set(Kind::ArrivalTime, 0, "次日2点");
    form.set(Kind::Contact, 0, "13900000000");
    service().queue("HotelApp", "Add_Cache_Data", FakeService::reply({{"DATA", "HC1"}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] { submission->submit({}); }));
    const auto sent = service().last("Add_Cache_Data");
    EXPECT_EQ(sent->body.value("Version"), "2.0.0");
    const QJsonObject params = sent->params();
    EXPECT_EQ(params.value("E_Time"), "2016-01-01 02:00"); // across the year's end
    // The total is sent cut to 299, while the average rate keeps its fraction as 299.5.
    EXPECT_EQ(params.value("All_Fee"), "299");
    EXPECT_EQ(params.value("One_Fee"), "299.5");
    EXPECT_EQ(params.value("Is_Check"), "0");
    EXPECT_EQ(params.value("Room_Count"), "1");
    EXPECT_EQ(params.value("Link_Phone"), "13900000000");
    EXPECT_EQ(params.value("CODE"), "HQ9");
    EXPECT_EQ(params.value("Hotel_Content"), "");
    EXPECT_FALSE(params.contains("Check_Content")); // no message row without approval
    // With no approval the list is not empty but holds one empty string.
    EXPECT_EQ(params.value("Sys_Org_Check").toArray(), QJsonArray{""});
    // Without a guarantee these keys are still sent, each with an empty value.
    for (const char *key : {"Is_DB", "Is_DB_CONTENT", "Is_DB_FEE", "DB_CARD_MONTH", "DB_CARD_NO", "DB_CARD_YEAR",
                            "DB_CCV", "DB_USERNAME", "DB_USERTYPE", "DB_USER_NO"})
        EXPECT_EQ(params.value(key), "") << key;
    const QJsonObject guest = params.value("Sys_Hotel_Passengers").toArray().first().toObject();
    EXPECT_EQ(guest.value("HP_USER_NAME"), "陈思远");
    EXPECT_FALSE(guest.contains("HP_USER_SEX"));
    const QJsonObject night = params.value("Sys_Hotel_Order_Price_Details").toArray().first().toObject();
    // The ordinary night takes its room from roomID, and its amount is the cut total, not the
    // night's price of 299.5.
    EXPECT_EQ(night.value("HOPD_HR_ID"), "R1");
    EXPECT_EQ(night.value("HOPD_AMOUNT"), "299");
}

TEST_F(HotelFillInSubmissionTest, AgreementBodyAndGuarantee)
{
    // Nature 2 is a private trip. The page data has Is_Check 1, yet the request sends it empty,
    // because approval does not apply.
    open(HotelKind::Agreement, fillInRet("1"), 2);
    booking::OrderForm &form = *setup->form();
    // The agreement page asks no nationality; a private trip has no approval section.
    form.updateTraveller(0, "HP_USER_COUNTRY", "");
    form.set(Kind::ArrivalTime, 0, "次日1点");
    EXPECT_EQ(gap(), "请填写担保信息！");
    card(*setup);
    service().queue("HotelApp", "Add_Cache_Data_Sign", FakeService::reply({{"DATA", "HC2"}}));
    ASSERT_TRUE(waitForReplies("Add_Cache_Data_Sign", [&] { submission->submit({}); }));
    const QJsonObject params = service().last("Add_Cache_Data_Sign")->params();
    EXPECT_EQ(params.value("E_Time"), "2016-01-01 01:00");
    EXPECT_EQ(params.value("Is_Check"), "");
    EXPECT_EQ(params.value("Is_DB"), "1");
    // Sent exactly as the service gave it, framing characters included; only the notice shown on
    // the page is trimmed.
    EXPECT_EQ(params.value("Is_DB_CONTENT"), "担保条件:首晚担保<br />");
    // The expiry "2029年05月" is split in two: the year keeps its "年", the month loses its "月".
    EXPECT_EQ(params.value("DB_CARD_YEAR"), "2029年");
    EXPECT_EQ(params.value("DB_CARD_MONTH"), "05");
    EXPECT_EQ(params.value("All_Fee"), "420");
    EXPECT_EQ(params.value("Hotel_TRAVELNO"), "");
    const QJsonObject guest = params.value("Sys_Hotel_Passengers").toArray().first().toObject();
    EXPECT_EQ(guest.value("HP_USER_SEX"), "");
    // The agreement night carries the HR_ID of the room in the page data, not roomID, which is
    // "R1" here.
    EXPECT_EQ(params.value("Sys_Hotel_Order_Price_Details").toArray().first().toObject().value("HOPD_HR_ID"), "7");
}

TEST_F(HotelFillInSubmissionTest, AHeldCacheSendsOnce)
{
    open(HotelKind::Ordinary, fillInRet("0", "0"));
    setup->form()->set(Kind::ArrivalTime, 0, "18:00");
    // The delay keeps the first request unanswered while the second and third presses arrive.
    service().queue("HotelApp", "Add_Cache_Data", FakeService::reply({{"DATA", "HC1"}}), 300);
    int answers = 0;
    ASSERT_TRUE(waitForReplies("Add_Cache_Data", [&] {
        for (int i = 0; i < 3; ++i)
            submission->submit([&](const auto &) { ++answers; });
    }));
    EXPECT_EQ(service().count("Add_Cache_Data"), 1);
    // The presses made while a request is out are dropped without calling back, so a caller must
    // not wait for an answer to each press.
    EXPECT_EQ(answers, 1);
}

TEST_F(HotelFillInSubmissionTest, GuaranteeRowFollowsTheLatestCheck)
{
    open(HotelKind::Ordinary, fillInRet("0", "0"));
    booking::OrderForm &form = *setup->form();
    const QJsonObject asks{{"Is_DB", "1"}, {"DB_FEE", "598"}, {"DB_Content", "担保条件:晚到须担保<br />"}};
    const QJsonObject free{{"Is_DB", "0"}, {"DB_FEE", "0"}, {"DB_Content", ""}};
    // Two checks in flight: the earlier one answers last and is dropped.
    service().queue("HotelApp", "Right_DB", FakeService::reply(free), 300);
    // Replies are handed out in the order queued: setRooms gets the delayed one that asks for
    // nothing, setArrival the quick one that asks for a guarantee. Taking the late reply would
    // remove the card row again.
    service().queue("HotelApp", "Right_DB", FakeService::reply(asks));
    ASSERT_TRUE(waitForReplies(
        "Right_DB",
        [&] {
            setup->setRooms(2);
            setup->setArrival("21:00");
        },
        2));
    // A check sends the current room count along with the arrival time, whichever of them changed.
    EXPECT_EQ(service().last("Right_DB")->params(),
              (QJsonObject{{"CODE", "HQ9"}, {"ROOM_COUNT", "2"}, {"E_TIME", "21:00"}}));
    EXPECT_EQ(service().last("Right_DB")->body.value("Version"), "2.0.0");
    EXPECT_TRUE(form.has(Kind::GuaranteeCard));
    // The card section goes right after the arrival section, as it does when the page opens with a
    // guarantee.
    EXPECT_EQ(form.sectionOf(Kind::GuaranteeCard), 4);
    // The check's fee replaces the 300 that came with the page data, and the notice is trimmed:
    // "晚到须担保" remains.
    EXPECT_EQ(setup->DB_Price, "598");
    EXPECT_EQ(setup->isVerificationDB, "晚到须担保");
    EXPECT_TRUE(setup->noticeShown());
    EXPECT_EQ(setup->totalAmount, "599"); // 2 × 299.5 × 1
    // No card is asked or sent once the service stops asking.
    service().queue("HotelApp", "Right_DB", FakeService::reply(free));
    ASSERT_TRUE(waitForReplies("Right_DB", [&] { setup->setArrival("18:00"); }));
    EXPECT_FALSE(form.has(Kind::GuaranteeCard));
    EXPECT_FALSE(setup->noticeShown());
    // A count over the limit is refused and the earlier 2 stays in place.
    EXPECT_EQ(setup->setRooms(10), HotelFillInSetup::RoomChange::TooMany);
    EXPECT_EQ(setup->rooms(), 2);
}

TEST_F(HotelFillInSubmissionTest, GuestEditsKeepWhatTheEditorLeavesOut)
{
    open(HotelKind::Agreement, fillInRet(), 1);
    // The editor's result lacks the document keys: they stay.
    setup->replaceGuest(0, {{"userName", "陈思远"}, {"email", "c@example.com"}});
    const QVariantMap edited = setup->form()->travellers().first();
    // Keys in the editor's result are written over the guest, and the others keep their old
    // values, so email is new while userID survives.
    EXPECT_EQ(edited.value("email"), "c@example.com");
    EXPECT_EQ(edited.value("userID"), "U1");
    EXPECT_TRUE(edited.contains("HP_USER_NO"));
    // Chosen guests get the booker's nationality only where they have none.
    setup->setGuests({{{"userName", "甲"}, {"HP_USER_COUNTRY", "日本"}}, {{"userName", "乙"}}});
    EXPECT_EQ(setup->form()->travellers()[0].value("HP_USER_COUNTRY"), "日本");
    // The value comes from UC_COUNTRY in the page data.
    EXPECT_EQ(setup->form()->travellers()[1].value("HP_USER_COUNTRY"), "中国");
}
