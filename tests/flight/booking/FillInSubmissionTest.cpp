/*
 * Drives FillInSubmission against queued service replies and looks at the outcome or at the order
 * parameters that went out. SetUp makes a complete two-traveller return trip with its approvers; a
 * test then changes the set-up, the flags or single rows and calls attempt() for the outcome, or
 * sent() when the order must pass. The set-up is shared by the form, the approver levels and the
 * submission. Rows come from the set-up only when the form is made, so a change that should add,
 * drop or re-label rows needs remake(), and remake() fills the rows in again, so gaps are made
 * after it.
 */
#include "BookingFixture.h"
#include "FormRows.h"

#include "flight/booking/FillInSetup.h"
#include "flight/booking/FillInSubmission.h"

#include "pickers/ApproverLevels.h"
#include "platform/Settings.h"
#include "ui/CustomerRoles.h"

#include <QJsonArray>

using namespace testing_support;
using Outcome = FillInSubmission::Outcome;
using booking::Kind;

namespace {

// One entry of an approver reply. The IDs are derived from the name, so "赵敏" comes back in the
// order as "U-赵敏" and "R-赵敏" and shows who was picked.
QJsonObject approver(const QString &name, const QString &level, const QString &isDefault)
{
    return {{"ORG_CHECKUSER_NAME", name},   {"ORG_CHECK_NO", level}, {"ORG_ISDEFAULT", isDefault},
            {"ORG_CHECKUSER", "U-" + name}, {"ORG_ID", "ORG-3"},     {"ORG_RUL", "R-" + name}};
}

// A traveller with the company fields filled in, most of them derived from the ID so that mixed-up
// travellers show: "U-2002" gives the phone "139U-2002" and the project "P-U-2002". The insurance
// copies are left out here; remake() adds them.
QVariantMap traveller(const QString &name, const QString &id, const QString &costCentre)
{
    return {{"userName", name},
            {"userID", id},
            {"userType", "身份证"},
            {"userNo", "110101" + id},
            {"orgID", "ORG-3"},
            {"orgCenterID", costCentre},
            {"email", id + "@corp.cn"},
            {"USER_PHONE", "139" + id},
            {"PE_PROJECTNO", "P-" + id},
            {"PE_AREA", "华东"},
            {"PE_DBI", "DBI-" + id},
            {"PE_CHECKUSER", "CK-" + id},
            {"PE_UATP_CARDNO", "UA-" + id},
            {"PE_UATP_CARDTIME", "2028-01"},
            {"PE_TRAVEL_NO", "TN-" + id}};
}

// Only KEY is set, because the insurance rows of the order name their leg by it.
AP_Obj_H_SeatListModel legRecord(const QString &key)
{
    AP_Obj_H_SeatListModel leg;
    leg.KEY = key;
    return leg;
}

// The members are public because the CheckCase lambdas change the fixture from outside the class.
class FillInSubmissionTest : public BookingTest
{
public:
    // The order matters: the roles must be stored before build() asks for them, and the approvers
    // need both the levels object and a form that is already made. Later remakes carry those
    // approvers over.
    void SetUp() override
    {
        BookingTest::SetUp();
        // Customer "63103" gets the full-fare and authorisation-number roles that several tests
        // switch to; "0061", the default of build(), has neither.
        platform::Settings::set("specialCustomers",
                                "0061=hotel,title1;63103=title3,aboveEightyReason,travelAuthorisationNo;63045=notitle");
        // The levels work on the form owned by the set-up, the same object that form() returns, so
        // approver rows they load are the ones the submission sees.
        levels = new ApproverLevels(ApproverLevels::Profile::Flight, setup.form(), &setup);
        submission = new FillInSubmission(&setup, levels, &setup);
        build(false);
        // Two approvers share level 1 and one stands at level 2. The defaults are 王建国 and 孙立, so
        // an untouched form sends these two and leaves 赵敏 out.
        loadApprovers({approver("王建国", "1", "1"), approver("赵敏", "1", "0"), approver("孙立", "2", "1")});
    }

    // The approvers of the set-up department, as a reply brings them.
    void loadApprovers(const QJsonArray &entries)
    {
        // The reply is queued before the request is made. An empty list is a valid argument and
        // stands for a department without approvers, as c17 uses it.
        service().queue("App", "Get_Org_Check_Data", ret(QJsonObject{{"Sys_Org_Check", entries}}));
        ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { levels->HTTPhierarchy("ORG-3"); }));
    }

    // A two-traveller return trip whose every row is filled in as the company asks.
    void build(bool privateTrip, const QString &customer = "0061")
    {
        // Writes fresh flags, order, payment types and legs, then remakes the form, so changes a
        // test made earlier to any of these are lost. Call it first and alter afterwards.
        AP_IsShowIsWriteModel flags;
        // Shown and required flags are switched on together through pointers. Flags not listed
        // keep their default, and the cases for UATP, checker, area and project number switch on
        // the one they need.
        for (QString *flag : {&flags.Is_Show_BX, &flags.Is_Show_AccpectContent, &flags.Is_Write_AccpectContent,
                              &flags.Is_Show_Order_Content, &flags.Is_Write_Order_Content, &flags.Is_Show_TRAVELCONTENT,
                              &flags.Is_Write_TRAVELCONTENT, &flags.Is_Show_LowerPrice, &flags.Is_Write_LowerPrice,
                              &flags.Is_Show_AllPrice, &flags.Is_Write_AllPrice})
            *flag = "1";
        // Off, and yet c07 expects an empty cost centre to stop a company trip, with the traveller
        // named in the message. c13 turns it on and gets the general message instead.
        flags.Is_Write_ConstCenter = "0";
        AP_Get_OrderModel order;
        order.User_ID = "U-1001";
        order.User_Name = "陈思远";
        order.Org_Name = "市场部";
        order.Link_User = "13800138000";
        order.Is_Check = "1";
        AP_PayModel online;
        online.PT_NAME = "网上支付";
        online.PT_RE_ID = "RE-1";
        AP_PayModel monthly;
        monthly.PT_NAME = "月结";
        monthly.PT_RE_ID = "RE-2";

        // The trip kind is a number in the set-up: 1 makes the trip private, 0 a company one.
        setup.trapStr = privateTrip ? 1 : 0;
        setup.userNumber = customer;
        setup.mainDataArray = {order};
        setup.showWriteArray = flags;
        // The two types have different IDs, so the order shows which was taken: "RE-2" for the
        // monthly account of a company trip, "RE-1" for the online payment left on a private one.
        setup.payArray = privateTrip ? QList<AP_PayModel>{online} : QList<AP_PayModel>{online, monthly};
        // Two legs make the return trip. Their order counts: the first takes a traveller's userGO
        // copies and the second the userTO copies.
        setup.header = {legRecord("CA1501"), legRecord("CA1502")};
        // With this verdict at 1 the cabin-limit reason must be given, which c03 relies on.
        setup.Right_User_Seat = 1;
        setup.userDict = {{"OL_EMAIL", "chen@example.com"}};
        remake();
    }

    // The form made again from the set-up as it stands now (as the page makes
    // it when the set-up arrives), every row filled in; the approvers stay.
    void remake()
    {
        // The state is copied from the set-up at this moment. Later edits of the set-up do not
        // reach the rows until the next call, though the submission itself reads some of them
        // directly, such as the flags.
        FillInState state;
        state.privateTrip = setup.privateTrip();
        state.order = setup.mainDataArray.value(0);
        state.flags = setup.showWriteArray;
        state.payArray = setup.payArray;
        state.header = setup.header;
        state.userName = "陈思远";
        state.rightUserSeat = setup.Right_User_Seat;
        // Roles are looked up again on each call, so a new userNumber takes effect here: "63103"
        // turns on the wording for fares above 80 percent and the authorisation row.
        state.fullFareAbove80 = CustomerRoles::has(setup.userNumber, "aboveEightyReason");
        state.noAuthorisationNo = CustomerRoles::has(setup.userNumber, "keyCustomer");
        state.authorisationAsked = CustomerRoles::has(setup.userNumber, "travelAuthorisationNo");
        // Taken out before makeupForm() makes the rows anew and put back after it; otherwise each
        // remake would need another approver reply. During SetUp there are none yet.
        const QList<booking::FormRow> approvers = form().rows(Kind::Approver);
        flightbooking::makeupForm(state, form());
        form().setApprovers(approvers);

        // The copies come in mixed forms: a number, a string, and for the second traveller no
        // userGO at all. The order must carry them as the strings "1" and "0", then "0" and "2".
        QVariantMap first = traveller("陈思远", "U-1001", "CC-7");
        first.insert("userGO", 1);
        first.insert("userTO", "0");
        QVariantMap second = traveller("李娜", "U-2002", "CC-8");
        second.insert("userTO", 2);
        form().setTravellers({first, second});
        form().set(Kind::Contact, 0, "13900000000");
        form().set(Kind::Message, 0, "请尽快审批");
        form().set(Kind::OrderRemark, 0, "陪同客户");
        form().set(Kind::TravelMatter, 0, "季度销售会议");
        put("5", "紧急公务");
        // This reason and the next end in the marker "/其它", which the order must not carry: this
        // one goes out as "临时出差任务". Row "9" is not filled here, so a customer who is asked for the
        // number starts with a gap.
        put("6", "临时出差任务/其它");
        put("7", "航班时刻不合适/其它");
        put("8", "客户要求");
        if (!state.privateTrip)
            put("10", "月结");
    }

    // The set-up keeps one form for the whole test and remake() refills it in place, so the levels
    // made in SetUp stay attached to it.
    booking::OrderForm &form() { return *setup.form(); }
    // Writes a row as a choice would; a placeholder is no choice.
    void put(const QString &type, const QString &value, int index = 0) { form_rows::put(form(), type, index, value); }
    // Row 0 is 陈思远 and row 1 is 李娜. The key is one of those in traveller(), and an empty value
    // makes a gap.
    void setTraveller(int row, const QString &key, const QString &value) { form().updateTraveller(row, key, value); }

    // Gives the flags for changing in place, so they must be set, which build() sees to. The
    // submission sees the change at once, while rows already made keep how they were asked.
    AP_IsShowIsWriteModel &flags() { return *setup.showWriteArray; }

    // One attempt; a gap comes back at once, a sent order once its reply is in.
    Outcome attempt()
    {
        // Stays empty until the callback runs. A gap fills it inside submit(), so waiting is
        // needed only for an order that went out.
        std::optional<Outcome> outcome;
        submission->submit([&](const Outcome &o) { outcome = o; });
        if (!outcome)
            waitUntil([&] { return outcome.has_value(); });
        // If no answer came, the made-up message and the section -2 match no expectation, so the
        // test fails with a readable reason instead of reading an empty value.
        return outcome.value_or(Outcome{Outcome::Kind::Gap, "no outcome", -2});
    }

    // The parameters of the order sent by one attempt that must pass.
    QJsonObject sent()
    {
        // Queues the reply that counts as saved, so the order must pass. The newest request is
        // read back, which lets a test call this several times and look at each order in turn. The
        // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
        service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}));
        const Outcome outcome = attempt();
        EXPECT_EQ(outcome.kind, Outcome::Kind::Added) << outcome.message.toStdString();
        const auto request = service().last("Add_IBE_Data");
        return request ? request->params() : QJsonObject{};
    }

    FillInSetup setup;
    ApproverLevels *levels = nullptr;
    FillInSubmission *submission = nullptr;
};

// One way to spoil the complete order and the gap it must produce.
struct CheckCase
{
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores. The two c20 cases differ by their ending.
    const char *name;
    std::function<void(FillInSubmissionTest &)> change;
    QString message;
    int section; // -1: the plain alert; -2: count - 1
};

// Joins the case to the fixture. SetUp runs anew for each case, so what one case spoils does not
// reach the next.
class SubmissionChecks : public FillInSubmissionTest, public testing::WithParamInterface<CheckCase>
{};

} // namespace

// The ground for the cases below: as the untouched order passes, a gap they report comes from
// their own change.
TEST_F(FillInSubmissionTest, aCompleteOrderPassesEveryCheck)
{
    EXPECT_FALSE(sent().isEmpty());
}

// Applies the change, makes one attempt and compares the exact message and section. No reply is
// queued, since nothing may be sent.
TEST_P(SubmissionChecks, stopsAtItsCheckWithItsMessage)
{
    GetParam().change(*this);
    const Outcome outcome = attempt();
    EXPECT_EQ(outcome.kind, Outcome::Kind::Gap);
    EXPECT_EQ(outcome.message, GetParam().message);
    // Worked out after the change, because another customer or trip kind can alter the number of
    // sections.
    const int expected = GetParam().section == -2 ? form().sectionCount() - 1 : GetParam().section;
    EXPECT_EQ(outcome.section, expected);
    EXPECT_EQ(service().count("Add_IBE_Data"), 0);
}

// Each case starts from the complete order and leaves one thing missing or wrong. To empty a row
// they pass its placeholder, which put() stores as no value; it must match the row's placeholder
// exactly, or it would count as a choice.
INSTANTIATE_TEST_SUITE_P(
    InOrder, SubmissionChecks,
    testing::Values(
        CheckCase{"c01_noTraveller", [](FillInSubmissionTest &t) { t.form().setTravellers({}); }, "请添加乘机人", 1},
        CheckCase{"c02_advanceReason", [](FillInSubmissionTest &t) { t.put("5", "请选择原因"); },
                  "请选择未按规定天数提前预定原因", 5},
        CheckCase{"c03_cabinLimitReasonWithoutSeatFlag",
                  [](FillInSubmissionTest &t) {
                      // The seat flag does not excuse the traveller: with Right_User_Seat at 1 the
                      // missing reason still stops the order.
                      t.flags().Is_Write_Seat = "0";
                      t.put("6", "请选择原因");
                  },
                  "请选择未接受舱位限制原因", 5},
        CheckCase{"c04_uatpCard", [](FillInSubmissionTest &t) { t.flags().Is_Write_UATP_CARDNO = "1"; },
                  "请输入UATP卡号", -1},
        CheckCase{"c05_uatpValidity", [](FillInSubmissionTest &t) { t.flags().Is_Write_UATP_CARDTIME = "1"; },
                  "请输入UATP有效期", -1},
        CheckCase{"c06_checker", [](FillInSubmissionTest &t) { t.flags().Is_Write_CHECKUSER = "1"; }, "请选择审核人",
                  1},
        CheckCase{"c07_costCentreWithZeroFlag", [](FillInSubmissionTest &t) { t.setTraveller(1, "orgCenterID", ""); },
                  "请选择(李娜)的成本中心", -1},
        CheckCase{"c08_area", [](FillInSubmissionTest &t) { t.flags().Is_Write_AREA = "1"; }, "请选择区域", -1},
        CheckCase{"c09_authorisationMissing",
                  [](FillInSubmissionTest &t) {
                      // The customer is changed before remake(), which adds the number row for the
                      // role and leaves it empty.
                      t.setup.userNumber = "63103";
                      t.remake();
                  },
                  "请填写差旅授权号", -2},
        CheckCase{"c10_payment", [](FillInSubmissionTest &t) { t.put("10", "支付"); }, "请选择支付方式", -2},
        CheckCase{"c11_document", [](FillInSubmissionTest &t) { t.setTraveller(1, "userNo", ""); },
                  "请正确选择证件信息", -1},
        CheckCase{"c12_projectNumber",
                  [](FillInSubmissionTest &t) {
                      // The flag alone would not stop the order, as each traveller has a project
                      // number. Emptying the second one shows that the check goes past the first
                      // traveller.
                      t.flags().Is_Write_ProjectNo = "1";
                      t.setTraveller(1, "PE_PROJECTNO", "");
                  },
                  "请填写项目编号", -1},
        CheckCase{"c13_costCentreRequired",
                  [](FillInSubmissionTest &t) {
                      // With the flag on, the message speaks of travellers in general and not by
                      // name as in c07.
                      t.flags().Is_Write_ConstCenter = "1";
                      t.setTraveller(0, "orgCenterID", "");
                  },
                  "请选择乘机人的成本中心", -1},
        CheckCase{"c14_projectNumberOnAPrivateTrip",
                  [](FillInSubmissionTest &t) {
                      // build() comes first because it replaces the flags and travellers changed
                      // on the next lines.
                      t.build(true);
                      t.flags().Is_Write_ProjectNo = "1";
                      t.setTraveller(0, "PE_PROJECTNO", "");
                  },
                  "请填写项目编号", -1},
        CheckCase{"c15_remark", [](FillInSubmissionTest &t) { t.put("4", "请选择原因", 1); }, "请选择订单备注", 4},
        CheckCase{"c16_travelMatter", [](FillInSubmissionTest &t) { t.put("4", "请选择说明", 2); },
                  "请选择差旅事项说明", 4},
        CheckCase{"c17_noApprovers", [](FillInSubmissionTest &t) { t.loadApprovers({}); },
                  "此部门没有审批人，请选择其它部门", 3},
        CheckCase{"c18_noDepartment",
                  [](FillInSubmissionTest &t) {
                      // One approver is kept, so the gap is the department and not the lack of
                      // approvers that c17 covers.
                      t.form().set(Kind::Department, 0, "");
                      t.form().setApprovers({t.form().rows(Kind::Approver).value(0)});
                  },
                  "请选择审批部门", 2},
        CheckCase{"c19_lowestFare", [](FillInSubmissionTest &t) { t.put("7", "请选择原因"); }, "请输入未选最低价原因",
                  5},
        CheckCase{"c20_fullFare", [](FillInSubmissionTest &t) { t.put("8", "请选择原因"); }, "选择全价票原因", 5},
        CheckCase{"c20_fullFareAboveEighty",
                  [](FillInSubmissionTest &t) {
                      // The same empty row "8" as in the case before, but this customer's role
                      // changes the message. The number is given as "后补" so that it makes no gap
                      // of its own.
                      t.setup.userNumber = "63103";
                      t.remake();
                      t.put("9", "后补");
                      t.put("8", "请选择原因");
                  },
                  "选择高于8折票的原因", 5},
        CheckCase{"c21_noPaymentTypes",
                  [](FillInSubmissionTest &t) {
                      // No types exist at all, unlike c10, where they exist and none is chosen.
                      t.setup.payArray.clear();
                      t.remake();
                  },
                  "请您配置正确的支付方式", 5},
        CheckCase{"c22_authorisationOfFour",
                  [](FillInSubmissionTest &t) {
                      // "AB12" has four characters and is refused; five are needed unless the text
                      // is "后补".
                      t.setup.userNumber = "63103";
                      t.remake();
                      t.put("9", "AB12");
                  },
                  "差旅授权号必须是五位,可以填写后补！", 5}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// Makes many gaps at once and mends them one by one. Each attempt must name only the earliest gap
// left, which fixes the order of the checks.
TEST_F(FillInSubmissionTest, reportsOnlyTheFirstGapAndThenTheNextOnceMended)
{
    // The customer and remake() come before the gaps, since remaking would fill the rows in again.
    setup.userNumber = "63103";
    remake();
    put("5", "请选择原因");
    put("6", "请选择原因");
    flags().Is_Write_UATP_CARDNO = "1";
    form().set(Kind::Department, 0, "");
    setTraveller(1, "orgCenterID", "");
    put("4", "请选择原因", 1);
    put("7", "请选择原因");
    put("9", "AB1234");

    QStringList messages;
    const QList<std::function<void()>> mends = {
        [&] { put("5", "紧急公务"); },
        [&] { put("6", "会议时间变更"); },
        [&] {
            // The department was empty during the first three attempts and was never named, so the
            // UATP card is checked before it. Both are mended here, and the cost centre comes
            // next.
            flags().Is_Write_UATP_CARDNO = "0";
            form().set(Kind::Department, 0, "市场部");
        },
        [&] { setTraveller(1, "orgCenterID", "CC-8"); },
        [&] { put("4", "参加展会", 1); },
        [&] { put("7", "需要积累里程"); },
        [&] { put("9", "AB123"); },
    };
    // The message is taken before its mend runs, so seven mends give seven messages in the order
    // of the list.
    for (const auto &mend : mends) {
        messages << attempt().message;
        mend();
    }
    EXPECT_EQ(messages,
              (QStringList{"请选择未按规定天数提前预定原因", "请选择未接受舱位限制原因", "请输入UATP卡号",
                           "请选择(李娜)的成本中心", "请选择订单备注", "请输入未选最低价原因",
                           "差旅授权号必须是五位,可以填写后补！"}));
    // Counted before sent(), which adds the one real order. Its passing shows that no eighth gap
    // is left.
    EXPECT_EQ(service().count("Add_IBE_Data"), 0);
    EXPECT_EQ(sent().value("ORDER_TRAVELNO").toString(), "AB123");
}

// Compares the complete parameters, so a missing, extra or renamed key fails as well as a wrong
// value.
TEST_F(FillInSubmissionTest, sendsTheWholeOrderOfATwoTravellerReturnTrip)
{
    const QJsonObject params = sent();
    const auto request = service().last("Add_IBE_Data");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body.value("Version").toString(), "2.0.0");
    EXPECT_EQ(request->body.value("Right_ID").toString(), "U-1001");

    // The rows run traveller by traveller and, within each, leg by leg. A leg without copies still
    // gets a row with "0": 2 travellers times 2 legs make 4.
    const QJsonArray insurance = {
        QJsonObject{{"KEY", "CA1501"}, {"MONEYO", "30"}, {"NUMBER", "1"}, {"USER_ID", "U-1001"}},
        QJsonObject{{"KEY", "CA1502"}, {"MONEYO", "30"}, {"NUMBER", "0"}, {"USER_ID", "U-1001"}},
        QJsonObject{{"KEY", "CA1501"}, {"MONEYO", "30"}, {"NUMBER", "0"}, {"USER_ID", "U-2002"}},
        QJsonObject{{"KEY", "CA1502"}, {"MONEYO", "30"}, {"NUMBER", "2"}, {"USER_ID", "U-2002"}},
    };
    // The return copies go under PE_SAFETYPRICE and the outbound ones under PE_SAFETYCOUNT,
    // whatever the first name suggests.
    const auto passenger = [](const QString &name, const QString &id, const QString &costCentre,
                              const QString &goCopies, const QString &returnCopies) {
        return QJsonObject{{"PE_PHONE", "139" + id},
                           {"PE_USER_ID", id},
                           {"PE_NAME", name},
                           {"PE_CLASS", "身份证"},
                           {"PE_NO", "110101" + id},
                           {"PE_OID", "ORG-3"},
                           {"PE_EMAIL", id + "@corp.cn"},
                           {"PE_COSTCENTERID", costCentre},
                           {"PE_SAFETYPRICE", returnCopies},
                           {"PE_SAFETYCOUNT", goCopies},
                           {"PE_AREA", "华东"},
                           {"PE_UATP_CARDTIME", "2028-01"},
                           {"PE_PROJECTNO", "P-" + id},
                           {"PE_DBI", "DBI-" + id},
                           {"PE_CHECKUSER", "CK-" + id},
                           {"PE_UATP_CARDNO", "UA-" + id},
                           {"PE_TRAVEL_NO", "TN-" + id}};
    };
    // Worth noting: ORG_ISDEFAULT goes out empty although the reply had "1" for both approvers,
    // the marker is gone from ORDER_NSAILTYPE and ORDER_NPTYPE, and ORDER_TRAVELNO is present but
    // empty for a customer who is not asked for it.
    const QJsonObject expected{
        {"ORDER_CONTENTTYPE", ""},
        {"ORDER_NDPTYPE", ""},
        {"ORDER_TRAVELTYPE", ""},
        {"ORDER_NSAILCONTENT", ""},
        {"ORDER_NSAILTYPE", "临时出差任务"},
        {"ORDER_NDPCONTENT", "紧急公务"},
        {"Sys_Passengers_bx", insurance},
        {"CODE", "S-9"},
        {"Sys_Passengers",
         QJsonArray{passenger("陈思远", "U-1001", "CC-7", "1", "0"), passenger("李娜", "U-2002", "CC-8", "0", "2")}},
        {"Sys_Order_Link",
         QJsonArray{QJsonObject{{"OL_ID", "U-1001"},
                                {"OL_NAME", "陈思远"},
                                {"OL_PHONE", "13900000000"},
                                {"ORDER_ID", ""},
                                {"OL_EMAIL", "chen@example.com"}}}},
        {"ORDER_TRAVELCONTENT", "季度销售会议"},
        {"ORDER_CONTENT", "陪同客户"},
        {"Check_Content", "请尽快审批"},
        {"Is_Check", "1"},
        {"Sys_Org_Check",
         QJsonArray{QJsonObject{{"ORG_CHECK_NO", "1"},
                                {"ORG_CHECKUSER", "U-王建国"},
                                {"ORG_ID", "ORG-3"},
                                {"ORG_ISDEFAULT", ""},
                                {"ORG_RUL", "R-王建国"}},
                    QJsonObject{{"ORG_CHECK_NO", "2"},
                                {"ORG_CHECKUSER", "U-孙立"},
                                {"ORG_ID", "ORG-3"},
                                {"ORG_ISDEFAULT", ""},
                                {"ORG_RUL", "R-孙立"}}}},
        {"ORDER_NPTYPE", "航班时刻不合适"},
        {"ORDER_NPCONTENT", ""},
        {"ORDER_APTYPE", "客户要求"},
        {"ORDER_APCONTENT", ""},
        {"ORDER_PMTYPE", "公司支付"},
        {"ORDER_SUBPMTYPE", "月结"},
        {"ORDER_SUBPMTYPE_ID", "RE-2"},
        {"ORDER_TRAVELNO", ""},
    };
    EXPECT_EQ(params, expected);
}

TEST_F(FillInSubmissionTest, aOneWayTripInsuresOneLegPerTraveller)
{
    // Dropping the last leg leaves the outbound one, so two travellers give two rows, both with
    // the key "CA1501".
    setup.header.removeLast();
    remake();
    const QJsonArray insurance = sent().value("Sys_Passengers_bx").toArray();
    ASSERT_EQ(insurance.size(), 2);
    EXPECT_EQ(insurance[0].toObject().value("USER_ID").toString(), "U-1001");
    EXPECT_EQ(insurance[1].toObject().value("USER_ID").toString(), "U-2002");
    EXPECT_EQ(insurance[1].toObject().value("KEY").toString(), "CA1501");
}

TEST_F(FillInSubmissionTest, cutsTheOtherMarkerOffTheThreeReasons)
{
    struct Reason
    {
        QString type, key;
    };
    // Each row is tried with the marker and without it; plain text must pass unchanged.
    for (const Reason &reason :
         {Reason{"6", "ORDER_NSAILTYPE"}, Reason{"7", "ORDER_NPTYPE"}, Reason{"8", "ORDER_APTYPE"}}) {
        put(reason.type, "会议临时改期/其它");
        EXPECT_EQ(sent().value(reason.key).toString(), "会议临时改期") << reason.key.toStdString();
        put(reason.type, "客户要求");
        EXPECT_EQ(sent().value(reason.key).toString(), "客户要求") << reason.key.toStdString();
    }
    // The advance-booking reason is sent as chosen.
    put("5", "紧急公务/其它");
    EXPECT_EQ(sent().value("ORDER_NDPCONTENT").toString(), "紧急公务/其它");
}

TEST_F(FillInSubmissionTest, unrequiredReasonsAndPlaceholdersGoEmpty)
{
    // Switched off before remake(), which makes the rows from the flags. With these off, the four
    // rows emptied below do not stop the order.
    flags().Is_Write_AccpectContent = "0";
    flags().Is_Write_Order_Content = "0";
    flags().Is_Write_TRAVELCONTENT = "0";
    remake();
    // The submission must send an empty string for an unfilled row and never the placeholder the
    // row shows.
    put("5", "请选择原因");
    put("4", "请输入留言", 0);
    put("4", "请选择原因", 1);
    put("4", "请选择说明", 2);
    const QJsonObject params = sent();
    EXPECT_EQ(params.value("ORDER_NDPCONTENT").toString(), "");
    EXPECT_EQ(params.value("Check_Content").toString(), "");
    EXPECT_EQ(params.value("ORDER_CONTENT").toString(), "");
    EXPECT_EQ(params.value("ORDER_TRAVELCONTENT").toString(), "");
}

TEST_F(FillInSubmissionTest, aCabinReasonChosenUnderAnEarlierVerdictIsStillSent)
{
    // As a verdict turning zero leaves it: the row stays, no longer asked.
    setup.Right_User_Seat = 0;
    // The row is changed by hand because remake() would make the rows anew from the changed
    // verdict. The chosen text must still go out, and once emptied the row goes empty without the
    // gap of c03.
    form().setRequired(Kind::CabinLimitReason, false);
    EXPECT_EQ(sent().value("ORDER_NSAILTYPE").toString(), "临时出差任务");
    put("6", "请选择原因");
    EXPECT_EQ(sent().value("ORDER_NSAILTYPE").toString(), "");
}

TEST_F(FillInSubmissionTest, aPrivateTripSendsNoCompanyFields)
{
    // The travellers still carry their company fields, as remake() fills them in for both trip
    // kinds. The empty values below are therefore the submission's doing.
    build(true);
    const QJsonObject params = sent();
    const QJsonObject passenger = params.value("Sys_Passengers").toArray().at(0).toObject();
    // A missing key also reads as an empty string, so this loop accepts both; the order's own keys
    // further down must be present.
    for (const QString key : {"PE_OID", "PE_COSTCENTERID", "PE_AREA", "PE_UATP_CARDTIME", "PE_PROJECTNO", "PE_DBI",
                              "PE_CHECKUSER", "PE_UATP_CARDNO", "PE_TRAVEL_NO"})
        EXPECT_EQ(passenger.value(key).toString(), "") << key.toStdString();
    EXPECT_EQ(passenger.value("PE_NAME").toString(), "陈思远");
    EXPECT_EQ(passenger.value("PE_SAFETYCOUNT").toString(), "1");
    for (const QString key : {"ORDER_NSAILCONTENT", "ORDER_NSAILTYPE", "Check_Content", "ORDER_NDPCONTENT",
                              "ORDER_NPTYPE", "ORDER_NPCONTENT", "ORDER_APTYPE", "ORDER_APCONTENT", "ORDER_TRAVELNO"}) {
        ASSERT_TRUE(params.contains(key)) << key.toStdString();
        EXPECT_EQ(params.value(key).toString(), "") << key.toStdString();
    }
    EXPECT_EQ(params.value("ORDER_PMTYPE").toString(), "个人支付");
    EXPECT_EQ(params.value("ORDER_SUBPMTYPE").toString(), "网上支付");
    EXPECT_EQ(params.value("ORDER_SUBPMTYPE_ID").toString(), "RE-1");
    // The order in the set-up still says "1"; a private trip overrides it.
    EXPECT_EQ(params.value("Is_Check").toString(), "0");
    // Without a department section there is nobody to name.
    EXPECT_EQ(params.value("Sys_Org_Check").toArray(), QJsonArray{});
}

TEST_F(FillInSubmissionTest, approversGoOnePerLevelAndNoneWithoutApproval)
{
    // A level-1 approver chosen in place of the default.
    form().set(Kind::Approver, 0, "赵敏");
    // The chosen approver replaces the default of level 1 only; level 2 keeps its own.
    const QJsonArray chosen = sent().value("Sys_Org_Check").toArray();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].toObject().value("ORG_CHECKUSER").toString(), "U-赵敏");
    EXPECT_EQ(chosen[0].toObject().value("ORG_CHECK_NO").toString(), "1");
    EXPECT_EQ(chosen[1].toObject().value("ORG_CHECK_NO").toString(), "2");

    // Changed without remake(): whether approval is needed is read from the set-up at the attempt.
    setup.mainDataArray[0].Is_Check = "0";
    const QJsonObject params = sent();
    EXPECT_EQ(params.value("Is_Check").toString(), "0");
    // Without approval the list holds one empty string, unlike the empty list of a private trip.
    EXPECT_EQ(params.value("Sys_Org_Check").toArray(), QJsonArray{""});
}

TEST_F(FillInSubmissionTest, authorisationNumberOfTheKeyCustomer)
{
    struct Case
    {
        // An empty message means that the order must go out with the number in sent; otherwise
        // sent is not looked at.
        QString customer, typed, sent, message;
    };
    // Exactly five characters or "后补" pass, so four and six are tried on either side. "0061" has
    // no number row: put() then does nothing, and the typed text must not reach the order.
    const QList<Case> cases = {
        {"63103", "后补", "后补", ""},
        {"63103", "AB123", "AB123", ""},
        {"63103", "AB12", "", "差旅授权号必须是五位,可以填写后补！"},
        {"63103", "AB1234", "", "差旅授权号必须是五位,可以填写后补！"},
        {"63103", "", "", "请填写差旅授权号"},
        {"0061", "AB123", "", ""},
    };
    for (const Case &c : cases) {
        setup.userNumber = c.customer;
        remake();
        put("9", c.typed);
        if (c.message.isEmpty()) {
            EXPECT_EQ(sent().value("ORDER_TRAVELNO").toString(), c.sent) << c.typed.toStdString();
        } else {
            EXPECT_EQ(attempt().message, c.message) << c.typed.toStdString();
        }
    }
    // A private trip of that customer has no number to give.
    build(true, "63103");
    EXPECT_EQ(sent().value("ORDER_TRAVELNO").toString(), "");
}

TEST_F(FillInSubmissionTest, repliesDecideTheOutcome)
{
    struct Case
    {
        const char *name;
        std::function<void()> queue;
        Outcome::Kind kind;
    };
    // Only the first reply counts as saved. The others fail one condition each: the DATA value,
    // the flag, an error text beside good data, an empty result, a lost connection and a body that
    // is not JSON.
    const QList<Case> cases = {
        {"saved",
         [&] {
             service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}));
         },
         Outcome::Kind::Added},
        {"refused",
         [&] {
             service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "0"}}));
         },
         Outcome::Kind::Failed},
        {"fagZero",
         [&] {
             service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}, "0"));
         },
         Outcome::Kind::Failed},
        {"error",
         [&] {
             service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}, "1", "座位不足"));
         },
         Outcome::Kind::Failed},
        {"emptyRet", [&] { service().queue("App", "Add_IBE_Data", ret(QJsonObject{})); }, Outcome::Kind::Failed},
        {"dropped", [&] { service().queueDrop("App", "Add_IBE_Data"); }, Outcome::Kind::Failed},
        {"unreadable", [&] { service().queueRaw("App", "Add_IBE_Data", "<html>"); }, Outcome::Kind::Failed},
    };
    for (const Case &c : cases) {
        c.queue();
        const Outcome outcome = attempt();
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        // The failures share one message, so the service's own text, here "座位不足", is not passed
        // on.
        EXPECT_EQ(outcome.message, c.kind == Outcome::Kind::Added ? "" : "添加订单失败，请稍后重试！") << c.name;
        // The sending state must end after a failure too, or the next attempt would be ignored as
        // a repeated tap.
        EXPECT_FALSE(submission->isSending()) << c.name;
    }
    // Every retry saves under the same search code.
    for (const auto &request : service().requests("Add_IBE_Data"))
        EXPECT_EQ(request.params().value("CODE").toString(), "S-9");
    // One request per attempt: the submission does not retry by itself, not even after a dropped
    // connection.
    EXPECT_EQ(service().count("Add_IBE_Data"), int(cases.size()));
}

TEST_F(FillInSubmissionTest, aHeldOrderIsSentOnceWhateverTheTaps)
{
    // The delay keeps the reply back long enough for the later taps to fall while the order is
    // under way.
    service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}), 400);
    QList<Outcome> outcomes;
    const auto record = [&](const Outcome &o) { outcomes << o; };
    submission->submit(record);
    // Waits until the request has arrived, so the next taps meet an order really on its way.
    ASSERT_TRUE(waitUntil([&] { return service().count("Add_IBE_Data") == 1; }));
    EXPECT_TRUE(submission->isSending());
    // Repeated taps are dropped with their callbacks: record runs once in all, not once per tap.
    submission->submit(record);
    submission->submit(record);
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    // Gives a wrongly sent second order time to arrive before the count is taken.
    waitForIdleNetwork();
    EXPECT_EQ(service().count("Add_IBE_Data"), 1);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].kind, Outcome::Kind::Added);
}

TEST_F(FillInSubmissionTest, noOrderSetUpDisablesTheButton)
{
    // Without an order the attempt ends with no message and asks for the button to be disabled
    // instead, and nothing is sent.
    setup.mainDataArray.clear();
    const Outcome outcome = attempt();
    EXPECT_TRUE(outcome.disablesSubmit);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(submission->nextDict.value("ORDER_CONTENTTYPE").toString(), "");
    EXPECT_EQ(service().count("Add_IBE_Data"), 0);
}
