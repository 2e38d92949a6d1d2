/*
 * Checks how a FillInState becomes the sections and rows of the booking form. Tests of the form
 * start from businessState(), change a few fields, then either read the list makeupDataSource
 * returns or let makeupForm fill an OrderForm and question that. Two parameterised suites settle
 * which sections appear and which rows are required. The single tests cover texts, the
 * authorisation number, late insertion of a section, the total and the masking of a number.
 */
#include "FillInStates.h"
#include "FormRows.h"

#include "flight/booking/FillInSections.h"

#include <gtest/gtest.h>

using booking::Kind;

namespace {

// The sections as the numbers the page once named them by.
QStringList kinds(const QList<booking::FormSection> &sections)
{
    QStringList out;
    // Order and duplicates are kept, so a comparison also fails on a misplaced or doubled section.
    for (const booking::FormSection &section : sections)
        out << form_rows::typeOf(section.kind);
    return out;
}

// Gives the first row of that kind in section order, or null if there is none. The pointer leads
// into the list passed in, so callers keep that list in a named variable for as long as they use
// the row.
const booking::FormRow *rowOf(const QList<booking::FormSection> &sections, Kind kind)
{
    // Both loops go by reference; with copies the returned address would die with the loop.
    for (const booking::FormSection &section : sections)
        for (const booking::FormRow &row : section.rows)
            if (row.kind == kind)
                return &row;
    return nullptr;
}

FillInState businessState()
{
    FillInState state = signedInBusinessTrip();
    // The flags are dereferenced here, so signedInBusinessTrip() has to have filled them. This one
    // makes the travel matter row required in the base state.
    state.flags->Is_Write_TRAVELCONTENT = "1";
    AP_PayModel pay;
    pay.PT_NAME = "月结";
    state.payArray = {pay};
    state.header = {AP_Obj_H_SeatListModel{}};
    return state;
}

// The name becomes part of the test's name, so it must be unique in the suite and free of spaces
// and punctuation. The change is applied to a fresh businessState() before the list is built.
struct SectionCase
{
    const char *name;
    std::function<void(FillInState &)> change;
    QStringList kinds;
};

class SectionListTest : public testing::TestWithParam<SectionCase>
{};

TEST_P(SectionListTest, buildsTheKindsInOrder)
{
    FillInState state = businessState();
    GetParam().change(state);
    EXPECT_EQ(kinds(flightbooking::makeupDataSource(state)), GetParam().kinds);
}

// Section 6 is expected only where rightUserSeat is 1. Section 3 goes when Is_Check is empty or
// "0", and also on a private trip. Section 9 goes with noAuthorisationNo, and section 10 when
// there are no payments.
INSTANTIATE_TEST_SUITE_P(Cases, SectionListTest,
                         testing::Values(SectionCase{"businessWithEverything",
                                                     [](FillInState &s) { s.rightUserSeat = 1; },
                                                     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                                         SectionCase{"noApprovalNoVerdict",
                                                     [](FillInState &s) { s.order.Is_Check = ""; },
                                                     {"0", "1", "2", "4", "5", "7", "8", "9", "10"}},
                                         SectionCase{"privateTrip",
                                                     [](FillInState &s) { s.privateTrip = true; },
                                                     {"0", "1", "2", "4", "10"}},
                                         SectionCase{"noFlagsNoPayments",
                                                     [](FillInState &s) {
                                                         // With the flags gone altogether the list must still
                                                         // be built; 0, 1, 2 and 9 remain.
                                                         s.flags.reset();
                                                         s.payArray.clear();
                                                         s.order.Is_Check = "0";
                                                     },
                                                     {"0", "1", "2", "9"}},
                                         SectionCase{"noAuthorisationRow",
                                                     [](FillInState &s) { s.noAuthorisationNo = true; },
                                                     {"0", "1", "2", "3", "4", "5", "7", "8", "10"}}),
                         [](const testing::TestParamInfo<SectionCase> &info) { return std::string(info.param.name); });

TEST(FillInSections, rowsCarryTheirTextsAndPlaceholders)
{
    FillInState state = businessState();
    booking::OrderForm form;
    flightbooking::makeupForm(state, form);
    const QList<booking::FormSection> &sections = form.sections();
    EXPECT_EQ(sections[1].header, booking::FormSection::Header::Travellers);
    // Asserted rather than expected, since the next line takes the first traveller by index.
    ASSERT_EQ(form.travellers().size(), 1);
    const QVariantMap me = form.travellers()[0];
    EXPECT_EQ(me.value("userName").toString(), "CHEN SIYUAN");
    EXPECT_EQ(me.value("otherName").toString(), "陈思远");
    EXPECT_EQ(me.value("USER_PHONE").toString(), "13800138000");
    EXPECT_EQ(me.value("userGO").toString(), "0");
    EXPECT_EQ(me.value("PE_SAFETYPRICE").toString(), "0");
    EXPECT_EQ(form.value(Kind::Contact), "13800138000");
    EXPECT_EQ(sections[3].header, booking::FormSection::Header::Approval);
    EXPECT_EQ(sections[3].rows[0].value, "市场部");
    QStringList remarks;
    // Title and shown text are joined so that one comparison covers the wording and the order of
    // the three rows. The right-hand sides are prompts, not entered remarks.
    for (const booking::FormRow &row : sections[4].rows)
        remarks << row.title + "=" + row.shown();
    EXPECT_EQ(remarks, (QStringList{"给审批部门留言=请输入留言", "订单备注=请选择原因", "差旅事项说明=请选择说明"}));
    EXPECT_EQ(sections.last().rows[0].value, "月结");

    // The payment row must change to 网上支付 although payArray was filled with 月结 alone.
    state.privateTrip = true;
    EXPECT_EQ(flightbooking::makeupDataSource(state).last().rows[0].value, "网上支付");
    // Back to a business trip, so that fullFareAbove80 is the only change from the base state.
    state.privateTrip = false;
    state.fullFareAbove80 = true;
    const QList<booking::FormSection> above80 = flightbooking::makeupDataSource(state);
    const booking::FormRow *fullFare = rowOf(above80, Kind::FullFareReason);
    ASSERT_TRUE(fullFare);
    // The title and the gap message are separate texts with slightly different wording, so each is
    // checked by itself.
    EXPECT_EQ(fullFare->title, "请选择高于8折机票原因");
    EXPECT_EQ(fullFare->gap.message, "选择高于8折票的原因");
}

// Which rows stop the order is settled once, as the rows are made.
struct RequiredCase
{
    const char *name;
    std::function<void(FillInState &)> change;
    Kind kind;
    bool required;
};

class RequiredRowTest : public testing::TestWithParam<RequiredCase>
{};

// A missing row fails the case at ASSERT_TRUE; it doesn't pass as "not required".
TEST_P(RequiredRowTest, isRequiredAsTheCompanyAsks)
{
    FillInState state = businessState();
    // Without this the cabin limit row would not be made, and its case would find no row.
    state.rightUserSeat = 1;
    GetParam().change(state);
    const QList<booking::FormSection> sections = flightbooking::makeupDataSource(state);
    const booking::FormRow *row = rowOf(sections, GetParam().kind);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->required, GetParam().required);
}

// Travel matter is required by the flag businessState() sets, and a private trip overrides that
// flag while it is still "1". The cabin limit reason needs no flag. The authorisation row exists
// in both of its cases; authorisationAsked only decides whether it is required.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredRowTest,
    testing::Values(RequiredCase{"messageNever", [](FillInState &) {}, Kind::Message, false},
                    RequiredCase{"travelMatterWhenWritten", [](FillInState &) {}, Kind::TravelMatter, true},
                    RequiredCase{"travelMatterNotOnAPrivateTrip", [](FillInState &s) { s.privateTrip = true; },
                                 Kind::TravelMatter, false},
                    RequiredCase{"remarkNotWritten", [](FillInState &) {}, Kind::OrderRemark, false},
                    RequiredCase{"remarkWritten", [](FillInState &s) { s.flags->Is_Write_Order_Content = "1"; },
                                 Kind::OrderRemark, true},
                    RequiredCase{"advanceNotWritten", [](FillInState &) {}, Kind::AdvanceReason, false},
                    RequiredCase{"advanceWritten", [](FillInState &s) { s.flags->Is_Write_AccpectContent = "1"; },
                                 Kind::AdvanceReason, true},
                    RequiredCase{"cabinLimitWithItsVerdict", [](FillInState &) {}, Kind::CabinLimitReason, true},
                    RequiredCase{"lowestWritten", [](FillInState &s) { s.flags->Is_Write_LowerPrice = "1"; },
                                 Kind::LowestFareReason, true},
                    RequiredCase{"fullFareWritten", [](FillInState &s) { s.flags->Is_Write_AllPrice = "1"; },
                                 Kind::FullFareReason, true},
                    RequiredCase{"authorisationOfOtherCustomers", [](FillInState &) {}, Kind::AuthorisationNumber,
                                 false},
                    RequiredCase{"authorisationAsked", [](FillInState &s) { s.authorisationAsked = true; },
                                 Kind::AuthorisationNumber, true}),
    [](const testing::TestParamInfo<RequiredCase> &info) { return std::string(info.param.name); });

TEST(FillInSections, theAuthorisationNumberTakesFiveCharactersOrLater)
{
    FillInState state = businessState();
    state.authorisationAsked = true;
    booking::OrderForm form;
    flightbooking::makeupForm(state, form);
    // Leaves a single check in force, so that other rows still empty can't report a gap first.
    form.setChecks({booking::OrderForm::Check::of(Kind::AuthorisationNumber)});
    // 后补 passes as a whole word despite its two characters; AB123 passes by its length of five.
    for (const QString number : {"后补", "AB123"}) {
        form.set(Kind::AuthorisationNumber, 0, number);
        EXPECT_FALSE(form.firstGap()) << number.toStdString();
    }
    // Four and six characters fail on either side of five. The lone 后 shows that part of the
    // exempt word isn't enough, and the empty text fails because the number is asked for here.
    for (const QString number : {"", "AB12", "AB1234", "后"}) {
        form.set(Kind::AuthorisationNumber, 0, number);
        EXPECT_EQ(form.firstGap(), (booking::Gap{"差旅授权号必须是五位,可以填写后补！", 5})) << number.toStdString();
    }
}

// The base state has no section 6, so the first insertion succeeds and must land between 5 and 7,
// not at the end. The second finds the kind present, returns false and leaves the list unchanged.
TEST(FillInSections, theCabinLimitReasonFindsItsPlaceOnce)
{
    FillInState state = businessState();
    booking::OrderForm form;
    flightbooking::makeupForm(state, form);
    EXPECT_TRUE(form.insertSection(flightbooking::cabinLimitReason()));
    EXPECT_FALSE(form.insertSection(flightbooking::cabinLimitReason()));
    EXPECT_EQ(kinds(form.sections()), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// Two travellers at 1090 make 2180. The first has 2 + 1 = 3 insurance copies, which bring the
// other 90, or 30 a copy. The second has no userTO at all, and the missing key counts as zero.
// With no travellers the total is 0.00, not the price of one.
TEST(FillInSections, totalsCountEveryTravellerAndInsuranceCopy)
{
    QVariantMap one{{"userGO", "2"}, {"userTO", "1"}};
    QVariantMap two{{"userGO", "0"}};
    EXPECT_EQ(flightbooking::totalText({one, two}, 1090), "总金额¥2270.00");
    EXPECT_EQ(flightbooking::totalText({}, 1090), "总金额¥0.00");
}

// Of 18 characters the first 14 stay and the last four turn into asterisks. A text of just four
// characters comes back unmasked, as does an empty one.
TEST(FillInSections, masksTheLastFourCharacters)
{
    EXPECT_EQ(flightbooking::stringNSMakeRange("110101198805120017"), "11010119880512****");
    EXPECT_EQ(flightbooking::stringNSMakeRange("E123"), "E123");
    EXPECT_EQ(flightbooking::stringNSMakeRange(""), "");
}

} // namespace
