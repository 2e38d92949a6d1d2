/*
 * Checks the approval-chain table cell by building it from step models and reading back the
 * labels, positions and remark buttons of its step views. stepOf makes the models, and Recorder
 * acts as the cell's delegate to catch taps on a remark. The cell gets its steps in the
 * constructor; the tests that look at layout or visibility then resize and show it before they
 * read anything.
 */
#include "pickers/approInformationTableViewCell.h"
#include "support/ScreenTest.h"
#include "ui/Button.h"

#include <QLabel>

namespace {

approInforModel stepOf(const QString &index, const QString &states, const QString &content, const QString &time,
                       const QString &remark)
{
    approInforModel m;
    m.CHECKEX_USER_NAME = QStringLiteral("张三");
    m.CHECKEX_INDEX = index;
    m.CHECKEX_STATES = states;
    m.CHECKEX_HF_CONTENT = content;
    m.CHECKEX_HF_TIME = time;
    m.CHECKEX_HF_CHECK_CONTENT = remark;
    return m;
}

struct Recorder : approTabVdelegate
{
    // Holds copies of the models, so a test can read them after the tap has returned.
    QList<approInforModel> taps;
    void approTabVClick(approInformationTableViewCell *, const approInforModel &model) override { taps.append(model); }
};

} // namespace

class ApprovalChainCellTest : public ScreenTest
{};

TEST_F(ApprovalChainCellTest, StepsBadgesAndRemarks)
{
    // Status depends on states first, then on content: states "0" reads 未审批 even though content is
    // "1", while with states "1" a content of "1" reads 已通过 and "0" reads 未通过.
    const QList<approInforModel> steps = {stepOf("1", "0", "1", "", ""),
                                          stepOf("2", "1", "1", "2026-12-01 10:20:30", "同意出行"),
                                          stepOf("3", "1", "0", "2026-12", "")};
    approInformationTableViewCell cell(platform::TableViewCell::Style::Default, "approve", steps);
    Recorder recorder;
    cell.delegate = &recorder;
    cell.resize(375, 65 * 3 + 75);
    cell.show();
    EXPECT_EQ(cell.approTitle->text(), "审批部门");
    const auto views = cell.stepViews();
    ASSERT_EQ(views.size(), 3);
    const int top = cell.approDepartment->geometry().bottom() + 1;
    EXPECT_EQ(views[0]->y(), top);
    EXPECT_EQ(views[1]->y(), top + 60);
    EXPECT_EQ(views[2]->y(), top + 120);
    EXPECT_EQ(views[0]->approvalLevel->text(), "1级审批人");
    EXPECT_EQ(views[0]->approvalStatus->text(), "未审批");
    EXPECT_EQ(views[0]->approvalName->text(), "张三");
    EXPECT_EQ(views[1]->approvalStatus->text(), "已通过");
    // The time is cut to the minute, so 10:20:30 shows as 10:20; the shorter 2026-12 in the next
    // step is shown whole.
    EXPECT_EQ(views[1]->approvalName->text(), "张三2026-12-01 10:20");
    EXPECT_EQ(views[2]->approvalStatus->text(), "未通过");
    EXPECT_EQ(views[2]->approvalName->text(), "张三2026-12");
    EXPECT_FALSE(views[0]->approvalnote->isVisible());
    // isVisible can only be true once the cell itself is shown, hence cell.show() above.
    ASSERT_TRUE(views[1]->approvalnote->isVisible());
    EXPECT_EQ(views[1]->approvalnote->text(), "同意出行");
    testing_support::tap(views[1]->approvalnote);
    ASSERT_EQ(recorder.taps.size(), 1);
    EXPECT_EQ(recorder.taps[0].CHECKEX_HF_CHECK_CONTENT, "同意出行");
}

TEST_F(ApprovalChainCellTest, NoSteps)
{
    approInformationTableViewCell cell(platform::TableViewCell::Style::Default, "approve", {});
    EXPECT_TRUE(cell.stepViews().isEmpty());
    EXPECT_EQ(cell.approTitle->text(), "审批部门");
}

TEST_F(ApprovalChainCellTest, LongRemarkEndsInEllipsis)
{
    const QString remark = QStringLiteral("超出预算，请改订经济舱。这条备注写得很长，一行放不下");
    approInformationTableViewCell cell(platform::TableViewCell::Style::Default, "approve",
                                       {stepOf("1", "1", "0", "2026-12-25 05:49:00", remark)});
    cell.resize(375, 140);
    cell.show();
    auto *note = qobject_cast<ui::Button *>(cell.stepViews().at(0)->approvalnote.data());
    ASSERT_NE(note, nullptr);
    // text() keeps the whole remark, while shownTitle() is the shortened form that must fit the
    // button's width.
    EXPECT_EQ(note->text(), remark);
    EXPECT_TRUE(note->shownTitle().startsWith(QStringLiteral("超出预算")));
    EXPECT_TRUE(note->shownTitle().endsWith(QStringLiteral("…")));
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->shownTitle()), note->width());
}
