/*
 * Checks how a hotel order's record becomes the sections, rows, heights and texts of its detail
 * page, and how the calendar helpers word its dates. The builders at the top assemble an order,
 * its approval steps and its guests into a HotelOrderInfo; a HotelOrderDetailRows is constructed
 * from that and then asked by section and row index. No widget is created, so the tests need no
 * event loop. Most tests walk a table of cases under SCOPED_TRACE, which puts the case's own text
 * into a failure message.
 */
#include "hotel/orders/HotelOrderDetailRows.h"

#include <gtest/gtest.h>

using namespace hotel;

namespace {

Hotel_OrderModel order(const QString &nature, const QString &state = "新单")
{
    Hotel_OrderModel o;
    o.HO_G_OR_S = nature;
    o.HO_STATES = state;
    o.HO_LINK_PHONE = "13800138000";
    o.HO_OUT_DATETIME = "18:00";
    o.HO_TRAVELNO = "TA-1";
    o.HO_CONTENT = "客户拜访";
    return o;
}

// The default time is long enough to be cut to month, day, hour and minute: "2026-12-20 09:05:31"
// gives "12-20 09:05". Tests of missing or short times pass their own.
Sys_OrderCheckExModel step(const QString &index, const QString &states, const QString &content,
                           const QString &time = "2026-12-20 09:05:31")
{
    Sys_OrderCheckExModel s;
    s.CHECKEX_INDEX = index;
    s.CHECKEX_USER_NAME = "李经理";
    s.CHECKEX_STATES = states;
    s.CHECKEX_HF_CONTENT = content;
    s.CHECKEX_HF_TIME = time;
    s.CHECKEX_HF_CHECK_CONTENT = "同意出行";
    return s;
}

// Puts an unnamed guest in front of a named one, so the rows built from this record have to drop
// the first and keep "P2". The department and the message to the approver are filled in even when
// isCheck is "0", which shows that the flag, not the presence of data, brings up the approval
// rows.
HotelOrderInfo info(const Hotel_OrderModel &o, const QString &isCheck, QList<Sys_OrderCheckExModel> steps = {})
{
    HotelOrderInfo i;
    i.order = o;
    i.isCheck = isCheck;
    Sys_Order_Check_Model check;
    check.CHECK_ORG_NAME = "财务部";
    check.CHECK_CONTENT = "请尽快审批";
    i.check = check;
    i.steps = std::move(steps);
    People_Model named;
    named.HP_USER_NAME = "王伟";
    named.HP_GUID = "P2";
    i.guests = {People_Model{}, named};
    return i;
}

// Gives an empty list for a section that does not exist, because rowCount is expected to answer 0
// there.
QStringList titles(const HotelOrderDetailRows &rows, int section)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(section); ++r)
        out.append(rows.row(section, r).title);
    return out;
}

// The sections by trip and approval: which remarks, whether an approval
// section, which rows are drawn as steps.
TEST(HotelOrderDetailRows, SectionsByTripAndApproval)
{
    using S = DetailSection;
    const struct
    {
        const char *name;
        HotelOrderInfo info;
        QList<S> kinds;
        QStringList remarks;
        QStringList approval;
        // Row indexes within whichever section comes last: Remarks at index 5 without approval,
        // Approval at index 6 with it. With two steps the rows are department, step, remark, step,
        // remark, so the steps sit at 1 and 3. Business trips without approval expect index 1 of
        // Remarks, the 差旅事项 row.
        QList<int> progressRowsOfLast;
        // The Approval header needs at least one step. An approval section that holds just the
        // department row has an empty header.
        HotelOrderDetailRows::Header lastHeader;
    } cases[] = {
        {"private, whatever Is_Check says",
         info(order("2"), "1", {step("1", "1", "1")}),
         {S::Head, S::State, S::Guests, S::Phone, S::Arrival, S::Remarks},
         {"差旅事项"},
         {},
         {},
         HotelOrderDetailRows::Header::Empty},
        {"business without approval",
         info(order("1"), "0"),
         {S::Head, S::State, S::Guests, S::Phone, S::Arrival, S::Remarks},
         {"差旅授权号", "差旅事项"},
         {},
         {1},
         HotelOrderDetailRows::Header::Empty},
        {"business with two steps",
         info(order("1"), "1", {step("1", "1", "1"), step("2", "0", "0")}),
         {S::Head, S::State, S::Guests, S::Phone, S::Arrival, S::Remarks, S::Approval},
         {"给审批人留言", "差旅授权号", "差旅事项"},
         {"审批部门", "1级审批人", "审批备注", "2级审批人", "审批备注"},
         {1, 3},
         HotelOrderDetailRows::Header::Approval},
        {"business, approval without steps",
         info(order("1"), "1"),
         {S::Head, S::State, S::Guests, S::Phone, S::Arrival, S::Remarks, S::Approval},
         {"给审批人留言", "差旅授权号", "差旅事项"},
         {"审批部门"},
         {},
         HotelOrderDetailRows::Header::Empty},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HotelOrderDetailRows rows(c.info);
        EXPECT_EQ(rows.plan().kinds(), c.kinds);
        EXPECT_EQ(titles(rows, 5), c.remarks);
        // In the first two cases the sections end at index 5, so this also checks that asking
        // beyond the end yields no rows.
        EXPECT_EQ(titles(rows, 6), c.approval);
        const int last = rows.sectionCount() - 1;
        QList<int> progress;
        for (int r = 0; r < rows.rowCount(last); ++r)
            if (rows.isProgressRow(last, r))
                progress.append(r);
        EXPECT_EQ(progress, c.progressRowsOfLast);
        EXPECT_EQ(rows.header(last), c.lastHeader);
        // Index 2 is Guests in all four plans, since the approval section is appended at the end
        // and shifts nothing before it.
        EXPECT_EQ(rows.header(2), HotelOrderDetailRows::Header::Guests);
        EXPECT_EQ(rows.rowCount(2), 1) << "only named guests";
        EXPECT_EQ(rows.guests().value(0).HP_GUID, "P2");
    }
}

TEST(HotelOrderDetailRows, NoOrderNoSectionsAndNoCancel)
{
    HotelOrderInfo without;
    // The approval flag is set on purpose: without an order it must not produce a section by
    // itself.
    without.isCheck = "1";
    const HotelOrderDetailRows rows(without);
    EXPECT_EQ(rows.sectionCount(), 0);
    EXPECT_FALSE(rows.cancellable());
    // Section 0 is asked for on an empty plan and has to answer 0 rows instead of reading past the
    // list.
    EXPECT_EQ(rows.rowCount(0), 0);
}

TEST(HotelOrderDetailRows, StateDecidesCancelAndStateRowHeight)
{
    const struct
    {
        QString state;
        bool cancellable;
        // Height and cancelling split the states differently. 新单 and 未确认 get 90 and the others 70,
        // yet 已确认 can still be cancelled at 70. The last case has a trailing space, so it does not
        // equal 已取消 and stays cancellable.
        qreal stateHeight;
    } cases[] = {
        {"新单", true, 90},    {"未确认", true, 90},    {"已确认", true, 70},  {"已取消", false, 70},
        {"入住中", false, 70}, {"正常离店", false, 70}, {"已取消 ", true, 70}, // exact text only
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        const HotelOrderDetailRows rows(info(order("2", c.state), "0"));
        EXPECT_EQ(rows.cancellable(), c.cancellable);
        EXPECT_EQ(rows.rowHeight(1), c.stateHeight);
        EXPECT_EQ(rows.rowHeight(0), 150);
        EXPECT_EQ(rows.rowHeight(2), 60);
        EXPECT_EQ(rows.rowHeight(3), 44);
    }
}

TEST(HotelOrderDetailRows, StepTexts)
{
    const struct
    {
        Sys_OrderCheckExModel step;
        // CHECKEX_STATES is looked at first: unless it is "1" the step reads 未审批, whatever the
        // content holds, as in step("1", "0", "1"). Once it is "1", content "1" reads 已通过 and "0"
        // reads 未通过.
        QString state;
        QString date;
        // The label drops the time while a step is undecided, so "李经理 12-20 09:05" shrinks to
        // "李经理". A time too short to hold minutes, such as "2026-12-20 09", leaves just the name
        // in both texts.
        QString label;
    } cases[] = {
        {step("1", "1", "1"), "已通过", "李经理 12-20 09:05", "李经理 12-20 09:05"},
        {step("1", "1", "0"), "未通过", "李经理 12-20 09:05", "李经理 12-20 09:05"},
        {step("1", "0", "1"), "未审批", "李经理 12-20 09:05", "李经理"},
        {step("1", "", ""), "未审批", "李经理 12-20 09:05", "李经理"},
        {step("1", "1", "1", "2026-12-20 09"), "已通过", "李经理", "李经理"},
        {step("1", "0", "0", ""), "未审批", "李经理", "李经理"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step.CHECKEX_HF_TIME.toStdString());
        EXPECT_EQ(stepTitle(c.step), "1级审批人");
        EXPECT_EQ(stepState(c.step), c.state);
        EXPECT_EQ(stepDate(c.step), c.date);
        // The row is built in place from its title, an empty text, the approver's name, the date
        // and the state. The expected state can be passed because the check above has already
        // matched it with stepState.
        EXPECT_EQ(stepDateLabel({stepTitle(c.step), {}, c.step.CHECKEX_USER_NAME, stepDate(c.step), c.state}), c.label);
    }
}

TEST(HotelOrderDetailRows, MessageRowsNeedTextAndTitle)
{
    Hotel_OrderModel o = order("1");
    // Emptying the number does not remove its row, so the remarks keep indexes 0 to 2 and row 1 is
    // present but has nothing to open.
    o.HO_TRAVELNO.clear();
    HotelOrderInfo i = info(o, "1", {step("1", "1", "1")});
    i.steps[0].CHECKEX_HF_CHECK_CONTENT.clear();
    const HotelOrderDetailRows rows(i);
    // Remarks: 给审批人留言, 差旅授权号 (empty), 差旅事项.
    EXPECT_TRUE(rows.opensMessage(5, 0));
    EXPECT_FALSE(rows.opensMessage(5, 1));
    EXPECT_TRUE(rows.opensMessage(5, 2));
    // Approval: 审批部门 never, the step never, its empty remark not.
    EXPECT_FALSE(rows.opensMessage(6, 0));
    EXPECT_FALSE(rows.opensMessage(6, 1));
    EXPECT_FALSE(rows.opensMessage(6, 2));
    EXPECT_FALSE(rows.opensMessage(3, 0)) << "the phone row does not react";
}

TEST(HotelOrderDetailRows, CalendarDates)
{
    const struct
    {
        QString in, out;
        // Nights are the difference between calendar days, so times of day do not count: 22 June
        // 14:00 to 23 June is 1 night although less than 24 hours pass. From 30 December to 2
        // January gives 3 across the year's end, and a departure two days before arrival gives -2.
        // An incomplete date such as "2027-03" gives empty texts.
        QString inDay, inWeek, outDay, outWeek, nights;
    } cases[] = {
        {"2016-12-30", "2017-01-02", "12月30日", "(周五)", "01月02日", "(周一)", "(3晚)"},
        {"2016-06-22 14:00:00", "2016-06-23", "06月22日", "(周三)", "06月23日", "(周四)", "(1晚)"},
        {"2027-03-15", "2027-03-13", "03月15日", "(周一)", "03月13日", "(周六)", "(-2晚)"},
        {"2027-03", "", "", "", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(orderDayText(c.in), c.inDay);
        EXPECT_EQ(orderWeekText(c.in), c.inWeek);
        EXPECT_EQ(orderDayText(c.out), c.outDay);
        EXPECT_EQ(orderWeekText(c.out), c.outWeek);
        EXPECT_EQ(orderNightsText(c.in, c.out), c.nights);
    }
}

} // namespace
