#include "FillInStates.h"

#include "flight/booking/FillInSections.h"

#include <gtest/gtest.h>

namespace {

QStringList kinds(const QList<FillInSection> &sections)
{
    QStringList out;
    for (const FillInSection &section : sections)
        out << section.type;
    return out;
}

FillInState businessState()
{
    FillInState state = signedInBusinessTrip();
    state.flags->Is_Write_TRAVELCONTENT = "1";
    AP_PayModel pay;
    pay.PT_NAME = "月结";
    state.payArray = {pay};
    state.header = {AP_Obj_H_SeatListModel{}};
    return state;
}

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
    EXPECT_EQ(kinds(fill_in::makeupDataSource(state)), GetParam().kinds);
}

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
    const QList<FillInSection> sections = fill_in::makeupDataSource(state);
    EXPECT_EQ(sections[1].head, "1");
    const QVariantMap me = sections[1].model[0];
    EXPECT_EQ(me.value("userName").toString(), "CHEN SIYUAN");
    EXPECT_EQ(me.value("otherName").toString(), "陈思远");
    EXPECT_EQ(me.value("USER_PHONE").toString(), "13800138000");
    EXPECT_EQ(me.value("userGO").toString(), "0");
    EXPECT_EQ(me.value("PE_SAFETYPRICE").toString(), "0");
    EXPECT_EQ(sections[2].model[0].value("linkerUser").toString(), "13800138000");
    EXPECT_EQ(sections[3].head, "2");
    EXPECT_EQ(sections[3].model[0].value("subTitle").toString(), "市场部");
    QStringList remarks;
    for (const QVariantMap &row : sections[4].model)
        remarks << row.value("title").toString() + "=" + row.value("subTitle").toString();
    EXPECT_EQ(remarks, (QStringList{"给审批部门留言=请输入留言", "订单备注=请选择原因", "差旅事项说明=请选择说明"}));
    EXPECT_EQ(sections.last().model[0].value("subTitle").toString(), "月结");

    state.privateTrip = true;
    EXPECT_EQ(fill_in::makeupDataSource(state).last().model[0].value("subTitle").toString(), "网上支付");
    state.privateTrip = false;
    state.fullFareAbove80 = true;
    for (const FillInSection &section : fill_in::makeupDataSource(state))
        if (section.type == "8")
            EXPECT_EQ(section.model[0].value("title").toString(), "请选择高于8折机票原因");
}

TEST(FillInSections, totalsCountEveryTravellerAndInsuranceCopy)
{
    QVariantMap one{{"userGO", "2"}, {"userTO", "1"}};
    QVariantMap two{{"userGO", "0"}};
    EXPECT_EQ(fill_in::totalText({one, two}, 1090), "总金额¥2270.00");
    EXPECT_EQ(fill_in::totalText({}, 1090), "总金额¥0.00");
}

TEST(FillInSections, masksTheLastFourCharacters)
{
    EXPECT_EQ(fill_in::stringNSMakeRange("110101198805120017"), "11010119880512****");
    EXPECT_EQ(fill_in::stringNSMakeRange("E123"), "E123");
    EXPECT_EQ(fill_in::stringNSMakeRange(""), "");
}

} // namespace
