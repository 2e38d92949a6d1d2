/*
 * Drives the cost centre picker from a queued service reply to the choice it hands back. The first
 * top-level centre becomes a header that folds the rows, and the other listed centres are flat
 * rows below it. Each test opens the picker through open, which collects the emitted name and id
 * pairs in answers. The last test checks the header's layout on two screen sizes.
 */
#include "pickers/AP_ORGControllerTableViewController.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "support/ScreenTest.h"
#include "ui/OrgTableViewCell.h"

#include <QJsonArray>

namespace {

// A parent of "-1" marks a top-level centre; other values name the CC_ID of the parent.
QJsonObject centre(const QString &id, const QString &name, const QString &parent)
{
    return {{"CC_ID", id}, {"CC_NAME", name}, {"CC_PID", parent}, {"CC_CODE", "C" + id}};
}

class CostCentreTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn();
        // A plain page lies under the picker, so a picker that has closed leaves a stack depth of
        // 1.
        show(new platform::ViewController);
    }

    // The reply is queued and the signal connected before the push, because pushing the page is
    // what sends the request. The chosen centre is given by name, not by id.
    AP_ORGControllerTableViewController *open(const QJsonObject &reply, const QString &chosen = {})
    {
        service().queue("App", "Get_CostCenter_Data", reply);
        auto *picker = new AP_ORGControllerTableViewController;
        picker->seleStr = chosen;
        QObject::connect(picker, &AP_ORGControllerTableViewController::block,
                         [this](const QString &name, const QString &id) {
                             answers.append({name, id});
                         });
        EXPECT_TRUE(waitForReplies("Get_CostCenter_Data", [&] { push(picker); }));
        QCoreApplication::processEvents();
        return picker;
    }

    static QString radioOf(AP_ORGControllerTableViewController *picker, int row)
    {
        auto *cell = qobject_cast<OrgTableViewCell *>(picker->tableView()->cellForRowAtIndexPath({0, row}));
        // An empty result means there is no such cell, which differs from both radio pictures, so
        // a missing row fails the check.
        return cell ? cell->seleImageView()->imageName() : QString();
    }

    QList<QStringList> answers;
};

// The centres form a chain, 3 under 2 under 1, yet the picker lists 2 and 3 side by side as rows.
QJsonObject threeCentres()
{
    return FakeService::reply(
        QJsonObject{{"Sys_CostCenter",
                     QJsonArray{centre("1", "总部成本", "-1"), centre("2", "研发", "1"), centre("3", "测试", "2")}}});
}

} // namespace

TEST_F(CostCentreTest, HeaderFoldsTheRows)
{
    auto *picker = open(threeCentres(), "测试");
    EXPECT_EQ(picker->title(), "选择成本中心");
    EXPECT_TRUE(service().last("Get_CostCenter_Data")->params().isEmpty());
    // Three centres give two rows, since the first is shown as the header. Row 1 is therefore the
    // third centre, 测试.
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 2);
    ASSERT_TRUE(picker->headerbtn);
    EXPECT_EQ(picker->headerbtn->currentTitle(), "总部成本");
    // Selected stands for folded, so the header starts unselected with its rows showing.
    EXPECT_FALSE(picker->headerbtn->isSelected());
    EXPECT_EQ(radioOf(picker, 1), "icon_radio_checked");
    EXPECT_EQ(radioOf(picker, 0), "icon_radio_unchecked");

    testing_support::tap(picker->headerbtn);
    EXPECT_TRUE(testing_support::waitUntil([&] { return picker->tableView()->numberOfRowsInSection(0) == 0; }));
    ASSERT_TRUE(picker->headerbtn);
    EXPECT_TRUE(picker->headerbtn->isSelected());
    testing_support::tap(picker->headerbtn);
    EXPECT_TRUE(testing_support::waitUntil([&] { return picker->tableView()->numberOfRowsInSection(0) == 2; }));
    EXPECT_FALSE(picker->headerbtn->isSelected());
}

TEST_F(CostCentreTest, ChoosingARowOrTheHeader)
{
    auto *picker = open(threeCentres());
    ASSERT_TRUE(testing_support::tapRow(picker->tableView(), {0, 1}));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0], QStringList({"测试", "3"}));
    // The first picker has to be gone before another is opened on the same stack.
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));

    picker = open(threeCentres(), "总部成本");
    ASSERT_TRUE(picker->headerRadio());
    // A null image has cache key 0, so this checks that the radio shows some picture.
    EXPECT_TRUE(picker->headerRadio()->currentImage().cacheKey() != 0);
    testing_support::tap(picker->headerRadio());
    // Both pickers write to the same list, so the header's answer is the second entry.
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[1], QStringList({"总部成本", "1"}));
}

// The second top-level centre, 乙, gets neither a header nor a row. The one row is 丙, whose parent
// 9 is not in the list; the next test shows such a centre as a row too.
TEST_F(CostCentreTest, OnlyTheFirstTopLevelIsAHeader)
{
    auto *picker = open(FakeService::reply(QJsonObject{
        {"Sys_CostCenter", QJsonArray{centre("1", "甲", "-1"), centre("2", "乙", "-1"), centre("3", "丙", "9")}}}));
    EXPECT_EQ(picker->headerbtn->currentTitle(), "甲");
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 1);
}

TEST_F(CostCentreTest, NoTopLevelOrAFailure)
{
    auto *picker = open(FakeService::reply(QJsonObject{{"Sys_CostCenter", QJsonArray{centre("3", "丙", "9")}}}));
    EXPECT_FALSE(picker->headerbtn);
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 1);
    navigation->popViewControllerAnimated(false);
    picker = open(FakeService::reply(QJsonObject{}, "0", "出错"));
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
    // A failed reply leaves an empty list and raises no alert.
    EXPECT_TRUE(alertText().isEmpty());
    // Without a callback a choice only closes.
    picker = open(threeCentres());
    // The null receiver and method match every connection of this signal, including the one made
    // in open. The page must then close by itself.
    QObject::disconnect(picker, &AP_ORGControllerTableViewController::block, nullptr, nullptr);
    ASSERT_TRUE(testing_support::tapRow(picker->tableView(), {0, 0}));
    EXPECT_TRUE(testing_support::waitUntil([&] { return topPage() != picker; }));
}

// The head's name ends in "…" within its button, and the first row starts below the head.
TEST_F(CostCentreTest, TheHeadIsWholeOrEndsInAnEllipsisAndNoRowCoversIt)
{
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        // The size is set before the page is made, so the header is laid out for this width.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        auto *picker = open(FakeService::reply(QJsonObject{
            {"Sys_CostCenter", QJsonArray{centre("1", "集团总部费用", "-1"), centre("2", "市场推广费用", "1")}}}));
        ui::Button *head = picker->headerbtn;
        ASSERT_TRUE(head);
        EXPECT_EQ(head->currentTitle(), "集团总部费用");
        EXPECT_TRUE(head->shownTitle().endsWith(QStringLiteral("…"))) << head->shownTitle().toStdString();
        // Without its last character, the ellipsis, the shown text must be the beginning of the
        // full name.
        EXPECT_TRUE(QStringLiteral("集团总部费用").startsWith(head->shownTitle().chopped(1)));
        // QRect's right and bottom are the last pixels inside, hence the 1 taken off or added in
        // these checks.
        EXPECT_LE(head->titleRect().right(), head->width() - 1);
        EXPECT_GE(head->titleRect().width(), head->fontMetrics().horizontalAdvance(head->shownTitle()));
        // Shortening affects only what is drawn; the full name can still be read out.
        EXPECT_EQ(testing_support::accessibleText(head), "集团总部费用");
        QWidget *band = head->parentWidget();
        EXPECT_LE(head->geometry().bottom(), band->height() - 1);
        EXPECT_GE(picker->tableView()->rectForRowAtIndexPath({0, 0}).top(), band->geometry().bottom() + 1);
        navigation->popViewControllerAnimated(false);
    }
}
