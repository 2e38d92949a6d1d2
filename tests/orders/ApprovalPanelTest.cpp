/*
 * Drives the approval panel as a user would, by tapping its named parts, and reads the result
 * through agrees(), remark() and its signals. SetUp puts a fresh panel on a shown page for each
 * test. The choice is kept in two buttons that must stay opposite.
 */
#include "orders/ApprovalPanel.h"

#include "support/ScreenTest.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace testing_support;

namespace {

class ApprovalPanelTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new platform::ViewController;
        show(host);
        panel = new orders::ApprovalPanel(375, {QRect(195, 7, 80, 30), QRect(280, 7, 90, 30), Qt::white}, host->view());
        panel->show();
    }

    platform::ViewController *host = nullptr;
    orders::ApprovalPanel *panel = nullptr;
};

TEST_F(ApprovalPanelTest, OneChoiceIsAlwaysSelected)
{
    // Tapping either button swaps the choice, even the one already chosen: from agreeing, one tap
    // on "同意" gives disagreement. Two taps therefore lead back to agreeing, whichever buttons they
    // hit.
    const struct
    {
        QStringList taps;
        bool agrees;
    } cases[] = {
        {{}, true},
        {{"不同意"}, false},
        {{"同意"}, false}, // the chosen one chooses the other
        {{"不同意", "不同意"}, true},
        {{"不同意", "同意"}, true},
    };
    for (const auto &c : cases) {
        // The cases share one panel, so both buttons are put back to the agreeing state before
        // each.
        panel->yesBtn->setChecked(true);
        panel->noBtn->setChecked(false);
        for (const QString &name : c.taps)
            ASSERT_TRUE(tapNamed(panel, name)) << name.toStdString();
        EXPECT_EQ(panel->agrees(), c.agrees) << c.taps.join(',').toStdString();
        EXPECT_NE(panel->yesBtn->isChecked(), panel->noBtn->isChecked()) << c.taps.join(',').toStdString();
    }
}

TEST_F(ApprovalPanelTest, TheRowsSignalAndTheRemarkKeepsItsPlaceholder)
{
    QSignalSpy remark(panel, &orders::ApprovalPanel::remarkTapped);
    QSignalSpy submit(panel, &orders::ApprovalPanel::submitTapped);
    ASSERT_TRUE(tapNamed(panel, "审批备注"));
    ASSERT_TRUE(tapNamed(panel, "提交审批"));
    EXPECT_EQ(remark.count(), 1);
    EXPECT_EQ(submit.count(), 1);
    // The placeholder is only what is shown; remark() gives an empty text for it, so it cannot be
    // submitted as a remark. Setting an empty remark brings it back.
    EXPECT_EQ(panel->remarkShown(), "请填写备注");
    EXPECT_EQ(panel->remark(), "");
    panel->setRemark("行程合理");
    EXPECT_EQ(panel->remark(), "行程合理");
    panel->setRemark("");
    EXPECT_EQ(panel->remarkShown(), "请填写备注");
    EXPECT_EQ(panel->remark(), "");
}

} // namespace
