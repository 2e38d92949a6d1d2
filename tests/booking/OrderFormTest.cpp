/*
 * Drives a booking order form without any screen: sections of rows are found by kind, filled in,
 * replaced and finally checked for the first thing still lacking. One builder makes six sections,
 * which the fixture loads before it starts recording the change signal. The parameterised tests at
 * the end reuse that fixture: they complete the form, give it a list of checks, let the case alter
 * it and compare the gap that comes back.
 */
#include "booking/OrderForm.h"

#include <gtest/gtest.h>

using namespace booking;

namespace {

// The gap is what the form reports when this row fails its check: a message and a section number,
// 5 unless the caller changes it. The row starts without a value, so a required one fails until it
// is set.
FormRow reason(Kind kind, const QString &title, const QString &message, bool required = true)
{
    FormRow row;
    row.kind = kind;
    row.title = title;
    row.placeholder = QStringLiteral("请选择原因");
    row.required = required;
    row.gap = Gap{message, 5};
    return row;
}

FormRow department(const QString &name)
{
    FormRow row;
    row.kind = Kind::Department;
    row.title = QStringLiteral("审批部门");
    row.value = name;
    return row;
}

FormRow approver(const QString &name, int level)
{
    FormRow row;
    row.kind = Kind::Approver;
    row.value = name;
    row.level = level;
    return row;
}

// Legs, travellers, one approval section, a remarks section and two reasons.
QList<FormSection> sections()
{
    FormRow message;
    message.kind = Kind::Message;
    message.placeholder = QStringLiteral("请输入留言");
    FormRow remark = reason(Kind::OrderRemark, QStringLiteral("订单备注"), QStringLiteral("请选择订单备注"));
    // The remark sits in section 3 of the list below yet reports 4, so a gap's section is what the
    // row says and not the index where it was found.
    remark.gap.section = 4;
    return {
        FormSection{Kind::Leg, FormSection::Header::None, {FormRow{Kind::Leg}, FormRow{Kind::Leg}}},
        FormSection{Kind::Traveller, FormSection::Header::Travellers, {}},
        FormSection{Kind::Department, FormSection::Header::Approval, {department(QStringLiteral("市场部"))}},
        FormSection{Kind::Message, FormSection::Header::None, {message, remark}},
        FormSection{Kind::AdvanceReason,
                    FormSection::Header::None,
                    {reason(Kind::AdvanceReason, QStringLiteral("未按规定天数提前预定原因"),
                            QStringLiteral("请选择未按规定天数提前预定原因"))}},
        FormSection{Kind::LowestFareReason,
                    FormSection::Header::None,
                    {reason(Kind::LowestFareReason, QStringLiteral("未选最低票价原因"),
                            QStringLiteral("请输入未选最低价原因"), false)}},
    };
}

class OrderFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before the signal is connected, so whatever this call emits does not end up in
        // changes.
        form.setSections(sections());
        QObject::connect(&form, &OrderForm::changed, [this](Kind kind) { changes << kind; });
    }

    OrderForm form;
    QList<Kind> changes;
};

TEST_F(OrderFormTest, findsRowsByKindAcrossSections)
{
    // The remark is found through its row, as the section's own kind is Message; the travellers
    // are found through the section's kind, as theirs has no rows.
    EXPECT_EQ(form.sectionOf(Kind::OrderRemark), 3);
    EXPECT_EQ(form.sectionOf(Kind::Traveller), 1);
    EXPECT_EQ(form.sectionOf(Kind::Payment), -1);
    EXPECT_EQ(form.rowCount(0), 2);
    EXPECT_EQ(form.row(Kind::OrderRemark)->title, "订单备注");
    // Rows of a kind count from 0, so with two legs index 2 is already past the end.
    EXPECT_EQ(form.row(Kind::Leg, 2), nullptr);
    EXPECT_EQ(form.rowAt(3, 1)->kind, Kind::OrderRemark);
    EXPECT_EQ(form.rowAt(1, 0), nullptr);
}

TEST_F(OrderFormTest, anEmptyRowShowsItsPlaceholderAndAChoiceReplacesIt)
{
    EXPECT_EQ(form.row(Kind::Message)->shown(), "请输入留言");
    ASSERT_TRUE(form.set(Kind::Message, 0, QStringLiteral("请尽快审批")));
    EXPECT_EQ(form.row(Kind::Message)->shown(), "请尽快审批");
    EXPECT_EQ(form.value(Kind::Message), "请尽快审批");
    EXPECT_EQ(changes, QList<Kind>{Kind::Message});
    // No row of this kind exists, so set refuses and emits nothing.
    EXPECT_FALSE(form.set(Kind::Payment, 0, QStringLiteral("月结")));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(OrderFormTest, travellersAreTheRowsOfTheirSection)
{
    form.setTravellers({{{"userName", "陈思远"}}, {{"userName", "李娜"}}});
    EXPECT_EQ(form.rowCount(1), 2);
    form.updateTraveller(1, "userGO", 2);
    EXPECT_EQ(form.travellers()[1].value("userGO").toInt(), 2);
    form.removeTraveller(0);
    // Out of range with one traveller left: nothing is removed and nothing emitted, which is why
    // four calls leave three entries in changes.
    form.removeTraveller(5);
    ASSERT_EQ(form.travellers().size(), 1);
    EXPECT_EQ(form.travellers()[0].value("userName").toString(), "李娜");
    EXPECT_EQ(changes, (QList<Kind>{Kind::Traveller, Kind::Traveller, Kind::Traveller}));
}

TEST_F(OrderFormTest, approversReplaceTheApproverRowsOfEveryApprovalSection)
{
    QList<FormSection> two = sections();
    two.insert(3, FormSection{Kind::Department, FormSection::Header::Approval, {department(QStringLiteral("二部"))}});
    form.setSections(two);
    form.setApprovers({approver("王建国", 1), approver("孙立", 2)});
    // The second call replaces the rows of the first: each approval section ends with its
    // department and one approver, 2 rows, where appending would give 4.
    form.setApprovers({approver("赵敏", 1)});
    EXPECT_EQ(form.sectionsOf(Kind::Department), (QList<int>{2, 3}));
    for (int section : form.sectionsOf(Kind::Department)) {
        ASSERT_EQ(form.rowCount(section), 2);
        EXPECT_EQ(form.rowAt(section, 1)->value, "赵敏");
    }
    form.setDepartment(QStringLiteral("研发部"), QStringLiteral("ORG-5"));
    // The index counts department rows across sections, so 1 is the row in section 3.
    EXPECT_EQ(form.row(Kind::Department, 1)->value, "研发部");
    EXPECT_EQ(form.row(Kind::Department, 1)->id, "ORG-5");
}

TEST_F(OrderFormTest, aLaterSectionFindsItsPlaceByItsKind)
{
    FormSection cabin{Kind::CabinLimitReason, FormSection::Header::None, {FormRow{Kind::CabinLimitReason}}};
    EXPECT_TRUE(form.insertSection(cabin));
    EXPECT_FALSE(form.insertSection(cabin));
    // The new section goes in after the advance reason at 4 and pushes the lowest fare reason from
    // 5 to 6.
    EXPECT_EQ(form.sectionOf(Kind::CabinLimitReason), 5);
    EXPECT_EQ(form.sectionOf(Kind::LowestFareReason), 6);
    FormSection payment{Kind::Payment, FormSection::Header::None, {FormRow{Kind::Payment}}};
    form.insertSection(payment);
    EXPECT_EQ(form.sectionOf(Kind::Payment), form.sectionCount() - 1);
}

struct GapCase
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    std::function<void(OrderForm &)> change;
    std::optional<Gap> gap;
};

class FirstGapTest : public OrderFormTest, public testing::WithParamInterface<GapCase>
{};

TEST_P(FirstGapTest, givesTheFirstCheckThatFails)
{
    form.setTravellers({{{"userName", "陈思远"}}});
    form.set(Kind::OrderRemark, 0, QStringLiteral("陪同客户"));
    // The lowest fare reason stays empty on purpose: it is not required, so its check passes and
    // the form counts as complete.
    form.set(Kind::AdvanceReason, 0, QStringLiteral("紧急公务"));
    form.setChecks({
        OrderForm::Check::by([this]() -> std::optional<Gap> {
            if (form.travellers().isEmpty())
                return Gap{QStringLiteral("请添加乘机人"), 1};
            return std::nullopt;
        }),
        OrderForm::Check::of(Kind::AdvanceReason),
        OrderForm::Check::of(Kind::OrderRemark),
        OrderForm::Check::of(Kind::LowestFareReason),
    });
    GetParam().change(form);
    EXPECT_EQ(form.firstGap(), GetParam().gap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstGapTest,
    testing::Values(GapCase{"complete", [](OrderForm &) {}, std::nullopt},
                    GapCase{"ruleFirst",
                            [](OrderForm &f) {
                                f.setTravellers({});
                                f.set(Kind::AdvanceReason, 0, QString());
                            },
                            Gap{"请添加乘机人", 1}},
                    GapCase{"rowsInTheOrderOfTheChecks",
                            [](OrderForm &f) {
                                // The remark's section stands before the advance reason's, but the
                                // advance reason is checked first, so its gap is the one returned.
                                f.set(Kind::OrderRemark, 0, QString());
                                f.set(Kind::AdvanceReason, 0, QString());
                            },
                            Gap{"请选择未按规定天数提前预定原因", 5}},
                    GapCase{"remarkWithItsSection", [](OrderForm &f) { f.set(Kind::OrderRemark, 0, QString()); },
                            Gap{"请选择订单备注", 4}},
                    GapCase{"requiredLater", [](OrderForm &f) { f.setRequired(Kind::LowestFareReason, true); },
                            Gap{"请输入未选最低价原因", 5}},
                    GapCase{"aValueTheRowRefuses",
                            [](OrderForm &f) {
                                FormRow number;
                                number.kind = Kind::AuthorisationNumber;
                                number.required = true;
                                // Four characters and not the one permitted word, so accepts
                                // returns false: a filled row can fail as well as an empty one.
                                number.value = QStringLiteral("AB12");
                                number.gap = Gap{QStringLiteral("差旅授权号必须是五位,可以填写后补！"), 5};
                                number.accepts = [](const QString &v) {
                                    return v == QStringLiteral("后补") || v.size() == 5;
                                };
                                f.insertSection({Kind::AuthorisationNumber, FormSection::Header::None, {number}});
                                f.setChecks({OrderForm::Check::of(Kind::AuthorisationNumber)});
                            },
                            Gap{"差旅授权号必须是五位,可以填写后补！", 5}}),
    [](const testing::TestParamInfo<GapCase> &info) { return std::string(info.param.name); });

} // namespace
