/*
 * Exercises the department picker, which turns a flat list of departments into a tree. The links
 * run from O_PID to O_ID, starting at departments whose parent is "-1". Tapping a row folds or
 * opens its branch, while the radio button at its end makes the choice and closes the page. The
 * helpers open a picker on a queued reply and read its visible rows, and the later tests cover
 * repeated ids, orphans and failed replies.
 */
#include "pickers/AP_Org_NameTableViewController.h"
#include "pickers/YKNodeCell.h"
#include "platform/ImageView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace {

// A parent of "-1" makes a root; a department whose parent is not in the list is never reached
// from one and so is not shown.
QJsonObject department(const QString &id, const QString &name, const QString &parent)
{
    return {{"O_ID", id}, {"O_NAME", name}, {"O_PID", parent}, {"O_NO", "N" + id}};
}

class DepartmentTreeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        show(new platform::ViewController);
    }

    // Chosen is a department id here, not a name. The reply must be queued before the push that
    // requests it.
    AP_Org_NameTableViewController *open(const QJsonArray &departments, const QString &chosen = {})
    {
        service().queue("App", "Get_Org_Data", ret(QJsonObject{{"Sys_Org", departments}}));
        auto *picker = new AP_Org_NameTableViewController;
        picker->seleStr_ID = chosen;
        QObject::connect(picker, &AP_Org_NameTableViewController::blockOrg_Name,
                         [this](const QVariantMap &d) { answers.append(d); });
        EXPECT_TRUE(waitForReplies("Get_Org_Data", [&] { push(picker); }));
        QCoreApplication::processEvents();
        return picker;
    }

    // Lists the nodes now visible, from top to bottom; folding a branch takes its nodes out. A
    // missing tree view and an empty tree both give an empty list, so tests that must tell them
    // apart look at treeView too.
    static QStringList rows(AP_Org_NameTableViewController *picker)
    {
        QStringList names;
        if (!picker->treeView())
            return names;
        for (const YKNode &node : picker->treeView()->tempNodes)
            names.append(node->name);
        return names;
    }

    static YKNodeCell *cell(AP_Org_NameTableViewController *picker, int row)
    {
        return qobject_cast<YKNodeCell *>(picker->treeView()->cellForRowAtIndexPath({0, row}));
    }

    QList<QVariantMap> answers;
};

} // namespace

TEST_F(DepartmentTreeTest, ShowsTheWholeTreeOpenAndFolds)
{
    auto *picker =
        open({department("A", "总部", "-1"), department("B", "财务部", "A"), department("C", "会计组", "B")}, "B");
    EXPECT_EQ(picker->title(), "选择审批部门");
    const auto request = service().last("Get_Org_Data");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->endpoint, "App");
    EXPECT_TRUE(request->params().isEmpty());
    ASSERT_EQ(rows(picker), QStringList({"总部", "财务部", "会计组"}));
    // Each level moves the label 30 to the right: 30 for the root, then 60 and 90.
    EXPECT_EQ(cell(picker, 0)->nodeLabel->x(), 30);
    EXPECT_EQ(cell(picker, 1)->nodeLabel->x(), 60);
    EXPECT_EQ(cell(picker, 2)->nodeLabel->x(), 90);
    // Only the department with the chosen id is ticked; its parent is not.
    EXPECT_FALSE(cell(picker, 0)->rightBtn->isChecked());
    EXPECT_TRUE(cell(picker, 1)->rightBtn->isChecked());
    EXPECT_EQ(cell(picker, 0)->nodeLabel->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    ASSERT_TRUE(testing_support::tapRow(picker->treeView(), {0, 0}));
    // Folding the root hides the grandchild along with the child, and opening it brings both back.
    EXPECT_EQ(rows(picker), QStringList({"总部"}));
    EXPECT_EQ(cell(picker, 0)->leftImage->imageName(), "icon_zhedie");
    ASSERT_TRUE(testing_support::tapRow(picker->treeView(), {0, 0}));
    EXPECT_EQ(rows(picker), QStringList({"总部", "财务部", "会计组"}));
    // A leaf row does nothing.
    ASSERT_TRUE(testing_support::tapRow(picker->treeView(), {0, 2}));
    EXPECT_EQ(rows(picker).size(), 3);
    // Tapping rows, even a leaf, makes no choice; that takes the radio button.
    EXPECT_TRUE(answers.isEmpty());
}

// Only a department with departments under it shows the open or folded mark;
// each choice button is read by its department.
TEST_F(DepartmentTreeTest, LeavesShowNoMarkAndChoicesAreReadByTheirDepartment)
{
    auto *picker = open({department("A", "总部", "-1"), department("B", "财务部", "A"), department("C", "会计组", "B"),
                         department("D", "分公司", "-1")});
    struct Row
    {
        int row;
        const char *name;
        const char *mark;
    };
    // 分公司 is a root with nothing under it, so it has no mark either: what counts is having
    // children, not the level.
    for (const Row &expected : {Row{0, "总部", "icon_zhankai"}, Row{1, "财务部", "icon_zhankai"}, Row{2, "会计组", ""},
                                Row{3, "分公司", ""}}) {
        YKNodeCell *row = cell(picker, expected.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nodeLabel->text(), expected.name);
        EXPECT_EQ(row->leftImage->imageName(), expected.mark) << expected.name;
        // The comparison is true for an empty mark name, so the picture must be blank exactly
        // where no mark is expected.
        EXPECT_EQ(testing_support::isBlank(row->leftImage->grab().toImage()), *expected.mark == 0) << expected.name;
        EXPECT_EQ(testing_support::accessibleText(row->rightBtn), expected.name);
    }
}

// With 总部 folded, visible row 1 is 分公司, although 财务部 is second in the reply. The button must
// therefore answer for the row as shown, not for its place in the full list.
TEST_F(DepartmentTreeTest, RadioHandsBackTheRowsDepartment)
{
    auto *picker =
        open({department("A", "总部", "-1"), department("B", "财务部", "A"), department("D", "分公司", "-1")});
    ASSERT_TRUE(testing_support::tapRow(picker->treeView(), {0, 0})); // closes 总部
    ASSERT_EQ(rows(picker), QStringList({"总部", "分公司"}));
    testing_support::tap(cell(picker, 1)->rightBtn);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0], (QVariantMap{{"ORG_CHECKUSER", "分公司"}, {"ORG_ID", "D"}}));
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

// Looking up the children of "X" finds the second "X" again under itself, so building the tree has
// to stop at an id already on the way down. 自己 is its own parent and 孤儿 has an unknown one, so no
// root leads to them.
TEST_F(DepartmentTreeTest, RepeatedIdentifiersShowOnce)
{
    // "X" twice, the second under the first: a loop of one identifier.
    auto *picker = open({department("X", "总部", "-1"), department("X", "总部二", "X"), department("Y", "自己", "Y"),
                         department("Z", "孤儿", "missing")});
    EXPECT_EQ(rows(picker), QStringList({"总部", "总部二"}));
}

// An empty list and a failed reply end alike: no tree view is made and no alert appears.
TEST_F(DepartmentTreeTest, FailuresLeaveAnEmptyPicker)
{
    const QJsonObject replies[] = {ret(QJsonObject{{"Sys_Org", QJsonArray()}}), ret(QJsonObject{}, "0", "失败")};
    for (const QJsonObject &reply : replies) {
        service().queue("App", "Get_Org_Data", reply);
        auto *picker = new AP_Org_NameTableViewController;
        EXPECT_TRUE(waitForReplies("Get_Org_Data", [&] { push(picker); }));
        EXPECT_EQ(picker->treeView(), nullptr);
        EXPECT_TRUE(alertText().isEmpty());
        navigation->popViewControllerAnimated(false);
    }
}

// Here the list is not empty, so the tree view is made, but no department is a root and it has no
// rows.
TEST_F(DepartmentTreeTest, AllOrphansGiveAnEmptyTree)
{
    auto *picker = open({department("A", "甲", "Q"), department("B", "乙", "Q")});
    ASSERT_NE(picker->treeView(), nullptr);
    EXPECT_TRUE(rows(picker).isEmpty());
}
