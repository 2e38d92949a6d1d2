/*
 * Feeds made-up replies to the pickers' readers and compares the verdicts with tables. Departments
 * and cost centres only succeed or fail, while approvers depend on the rule of the asking page as
 * well as on the reply. Each row is traced with its reply, so a failure names its case.
 */
#include "support/ReaderCases.h"

#include "pickers/PickersReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

TEST(PickersReaders, DepartmentsAndCostCentres)
{
    const QJsonArray one{QJsonObject{{"O_ID", "1"}}};
    // Each reply goes through both readers. An empty list is enough for cost centres but not for
    // departments; a missing key, a message text or a lost connection fails both. The code "0"
    // does not fail either reader when the lists are there.
    const struct
    {
        net::Reply reply;
        bool departments;
        bool costCentres;
    } cases[] = {
        {answer("1", "", QJsonObject{{"Sys_Org", one}, {"Sys_CostCenter", one}}), true, true},
        {answer("0", "", QJsonObject{{"Sys_Org", one}, {"Sys_CostCenter", one}}), true, true},
        {answer("1", "", QJsonObject{{"Sys_Org", QJsonArray()}, {"Sys_CostCenter", QJsonArray()}}), false, true},
        {answer("1", "", QJsonObject{{"Other", one}}), false, false},
        {answer("1", "出错了", QJsonObject{{"Sys_Org", one}, {"Sys_CostCenter", one}}), false, false},
        {down(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        EXPECT_EQ(pickers::readDepartments(c.reply).succeeded(), c.departments);
        EXPECT_EQ(pickers::readCostCentres(c.reply).succeeded(), c.costCentres);
    }
}

TEST(PickersReaders, ApproversByTheAskingPagesRule)
{
    using R = pickers::ApproverRule;
    const QJsonObject approvers{{"Sys_Org_Check", QJsonArray{QJsonObject{{"ORG_CHECKUSER_NAME", "李四"}}}}};
    const struct
    {
        // The reply's first text is its code, the second its message and the third its content.
        net::Reply reply;
        R rule;
        // For Flight, either this or approvalRequired is enough to take a good list.
        // AgreementHotel with code "0" takes the list only when this is set.
        bool afterChoice;
        bool approvalRequired;
        // Taken and failed are separate answers. Flight with neither condition set gives neither,
        // since the list is simply not wanted. Train with code "0", a message and an empty object
        // gives both.
        bool taken;
        bool failed;
    } cases[] = {
        {answer("1", "", approvers), R::Flight, false, true, true, false},
        {answer("1", "", approvers), R::Flight, false, false, false, false},
        {answer("1", "", approvers), R::Flight, true, false, true, false},
        {answer(" 1 ", "", approvers), R::Flight, true, false, true, false},
        {answer("0", "", approvers), R::Flight, true, true, false, true},
        {answer("1", "出错了", approvers), R::Flight, true, true, false, true},
        {answer("1", "", QJsonObject()), R::Flight, true, true, false, true},
        {answer("1", "", approvers), R::Hotel, false, false, true, false},
        {answer("1", "", ""), R::Hotel, false, false, false, true},
        {answer("0", "", approvers), R::AgreementHotel, true, false, true, true},
        {answer("0", "", approvers), R::AgreementHotel, false, false, false, true},
        {answer("1", "", QJsonObject()), R::AgreementHotel, false, false, true, true},
        {answer("1", "不行", approvers), R::AgreementHotel, true, false, false, true},
        {answer("0", "不行", QJsonObject()), R::Train, false, false, true, true},
        {answer("0", "不行"), R::Train, false, false, false, true},
        {down(), R::Train, false, false, false, true},
        {down(), R::AgreementHotel, true, false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply) + " rule " + std::to_string(int(c.rule)));
        const auto read = pickers::readApprovers(c.reply, {c.rule, c.afterChoice, c.approvalRequired});
        EXPECT_EQ(read.outcome == pickers::ApproversOutcome::Taken, c.taken);
        EXPECT_EQ(read.data.failed, c.failed);
        // One approver is expected only when the reply was taken and carried the sample list; a
        // taken reply with an empty object gives an empty list.
        EXPECT_EQ(read.data.list.size(), c.taken && c.reply.ret() == approvers ? 1 : 0);
    }
}

} // namespace
