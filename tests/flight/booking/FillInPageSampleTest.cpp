/*
 * Drives the order form against sample data, from its first load to the confirm page. SetUp stores
 * a search code before either test builds its page, and showing the page starts the requests. Both
 * tests wait for Get_Passenger_Data before they read or change the form. One emits the signals of
 * the page's actions to change the department and the traveller, then checks the approver rows
 * that follow. The other puts reasons straight into the form, reloads the table and taps the next
 * button.
 */
#include "FormRows.h"
#include "SampleFixture.h"

#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/booking/AP_MakeSureOrderViewController.h"
#include "flight/booking/FillInActions.h"
#include "flight/booking/FillInSetup.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/TableView.h"

using namespace testing_support;

namespace {

// The fill-in page against the sample service's own data, as scripts/run shows it.
class FillInPageSampleTest : public SampleBookingTest
{
protected:
    void SetUp() override
    {
        SampleBookingTest::SetUp();
        platform::Preferences::standard().setString("CODE", "S-SAMPLE");
    }

    // Keeps the form's order, so comparing one list checks both which sections exist and where
    // they stand.
    QStringList sectionTypes() const
    {
        QStringList types;
        for (const booking::FormSection &section : page->setup()->form()->sections())
            types << form_rows::typeOf(section.kind);
        return types;
    }

    QStringList departmentSubTitles() const
    {
        QStringList titles;
        // Needs a form with section 3, whose pointer is used directly. Row 0 is the department and
        // the rows after it are its approvers.
        for (const booking::FormRow &row : page->setup()->form()->section(3)->rows)
            titles << row.value;
        return titles;
    }

    AP_FillInTheOrderTableViewController *page = nullptr;
};

TEST_F(FillInPageSampleTest, aBusinessTripAsksEveryReasonAndShowsTheDefaultApprovers)
{
    page = new AP_FillInTheOrderTableViewController;
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] { show(page); }));
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(departmentSubTitles(), (QStringList{"市场部", "王建国", "赵志强", "周文博"}));
    // Level 1 offers two approvers, and the department section shows the first of them.
    EXPECT_EQ(page->approverLevels()->levelNames(1), (QStringList{"王建国", "李晓梅"}));
    EXPECT_EQ(page->setup()->form()->sections().last().rows[0].value, "网上支付");
    // Every row reads well, those below the first screen too.
    platform::TableView *rows = page->tableView();
    for (int section = 0; section < rows->numberOfSections(); ++section) {
        // Without animation the table is at its new position at once, and processing events lets
        // the section's cells settle before the check.
        rows->scrollToRowAtIndexPath({section, 0}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(accessibilityProblems(page->view()), QStringList()) << "section " << section;
    }
    const QVariantMap me = page->setup()->travellers().value(0);
    EXPECT_EQ(me.value("userNo").toString(), "110101198805120017");
    EXPECT_EQ(me.value("costName").toString(), "市场中心");
    EXPECT_TRUE(page->totalText().startsWith("总金额¥"));

    // A department without approvers empties the rows and says so.
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        emit page->actions()->departmentChosen({{"ORG_ID", "ORG-0061-07"}, {"ORG_CHECKUSER", "新设项目组"}}, 3);
    }));
    EXPECT_EQ(nextAlertTitle(), "此部门没有审批人，请选择其它部门");
    EXPECT_EQ(departmentSubTitles(), QStringList{"新设项目组"});

    // Another traveller first: that traveller's department and its approvers.
    page->setup()->form()->updateTraveller(0, "userID", "E-0061-0103");
    // updateTraveller only changes the form; this signal is what starts the look-up of the new
    // department.
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { emit page->actions()->travellersChanged(); }));
    EXPECT_EQ(departmentSubTitles(), (QStringList{"财务中心", "周文博"}));
}

TEST_F(FillInPageSampleTest, aFilledInOrderIsSavedAndOpensTheConfirmPage)
{
    page = new AP_FillInTheOrderTableViewController;
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] { show(page); }));
    booking::OrderForm *form = page->setup()->form();
    for (const QString type : {"5", "6", "7", "8"})
        form_rows::put(*form, type, 0, "紧急公务");
    form_rows::put(*form, "9", 0, "SQ2027");
    page->reloadTable();
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] { tapNamed(window.get(), "下一步"); }));
    auto *confirm = waitForTop<AP_MakeSureOrderViewController>();
    // The alert text, if there is one, tells which missing answer stopped the order.
    EXPECT_NE(confirm, nullptr) << alertText().toStdString();
}

} // namespace
