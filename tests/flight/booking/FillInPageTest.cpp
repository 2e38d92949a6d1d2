/*
 * Checks the order form page against a fake service whose replies are queued per request name. A
 * test queues the replies, opens the page, waits for the last request it expects and then compares
 * the sent requests, the form and the drawn cells. The load runs as a chain, so its order and the
 * step where it stops matter. Later changes come in through the signals of the page's actions or
 * by writing to the form and reloading the table. The parameterised tests cover failing steps,
 * failed saves, packed documents and the return from the traveller editor.
 */
#include "BookingFixture.h"
#include "FormRows.h"
#include "InsuranceButtons.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "booking/TableViewTELCell.h"
#include "flight/booking/AP_FillInTheOrderTableViewController.h"
#include "flight/booking/AP_MakeSureOrderViewController.h"
#include "flight/booking/FillInActions.h"
#include "flight/booking/FillInSetup.h"
#include "travellers/AP_UserControllerViewController.h"

#include "net/DataBase.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationItem.h"
#include "platform/Settings.h"
#include "platform/TableViewCell.h"
#include "travellers/KeyCustomerTravellerCell.h"
#include "ui/Button.h"
#include "ui/ContactPhoneCell.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <functional>

using namespace testing_support;

namespace {

// Holds the page under test and the helpers that read it. The helpers reach through page, so open,
// or a direct show, has to run before they are used.
class FillInPageTest : public BookingTest
{
protected:
    // Shows the page and waits until lastStep is answered. A test whose chain ends early must name
    // the step where it ends, since Get_Passenger_Data is then not requested and the wait for it
    // would fail.
    AP_FillInTheOrderTableViewController *open(const QString &lastStep = "Get_Passenger_Data")
    {
        page = new AP_FillInTheOrderTableViewController;
        page->setType("1");
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. The test therefore goes on after a failed wait.
        EXPECT_TRUE(waitForReplies(lastStep, [&] { show(page); }));
        return page;
    }

    QStringList sectionTypes() const
    {
        QStringList types;
        for (const booking::FormSection &section : page->setup()->form()->sections())
            types << form_rows::typeOf(section.kind);
        return types;
    }

    // Gives the position of a type in the form, or -1 if the form lacks it. Positions and types
    // part ways after a left-out section: without type 7, type 8 stands at position 7.
    int sectionOf(const QString &type) const { return int(sectionTypes().indexOf(type)); }
    booking::OrderForm *form() const { return page->setup()->form(); }
    // What the rows of the department section show.
    QStringList departmentRows() const
    {
        QStringList shown;
        for (const booking::FormRow &row : form()->section(3)->rows)
            shown << row.value;
        return shown;
    }
    // The actions' reports the page acts on.
    void chooseDepartment(const QVariantMap &department) { emit page->actions()->departmentChosen(department, 3); }
    // Carries no data, so a test that wants another traveller must change the form first.
    void changeTravellers() { emit page->actions()->travellersChanged(); }

    // Scrolls to the row first, because a row outside the visible part may have no cell. The
    // result can be null, which callers check before they go into details.
    platform::TableViewCell *cellAt(const platform::IndexPath &indexPath)
    {
        page->tableView()->scrollToRowAtIndexPath(indexPath, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return page->tableView()->cellForRowAtIndexPath(indexPath);
    }

    // Here Sys_Org is a single object with the department's id and name, the shape of a
    // Get_Org_Of_UserID reply. The Get_Org_Data failure case uses an array under the same key.
    static QJsonObject departmentOf(const QString &id, const QString &name)
    {
        return ret(QJsonObject{{"Sys_Org", QJsonObject{{"O_ID", id}, {"O_NAME", name}}}});
    }

    // Builds one default approver per name, with levels counted from 1. Two names give
    // ORG_CHECK_NO "1" and "2", so they fill two approver rows and do not compete for one level.
    static QJsonObject approversOf(const QString &org, const QJsonArray &names)
    {
        QJsonArray list;
        int level = 1;
        for (const QJsonValue &name : names)
            list.append(QJsonObject{{"ORG_ID", org},
                                    {"ORG_CHECK_NO", QString::number(level++)},
                                    {"ORG_CHECKUSER", "U-" + name.toString()},
                                    {"ORG_CHECKUSER_NAME", name.toString()},
                                    {"ORG_ISDEFAULT", "1"},
                                    {"ORG_RUL", "R-" + org}});
        return ret(QJsonObject{{"Sys_Org_Check", list}});
    }

    // Every row the company asks for is answered, so only what a test breaks stops the order.
    void fillEveryAskedRow()
    {
        // Type 4 has two rows, the message to the approvers and the order remark. Type 7 is left
        // out because the business form of these tests does not contain it.
        form_rows::put(*form(), "4", 0, "请尽快审批");
        form_rows::put(*form(), "4", 1, "陪同客户");
        for (const QString type : {"5", "6", "8"})
            form_rows::put(*form(), type, 0, "紧急公务");
        form_rows::put(*form(), "9", 0, "SQ2027");
        // The values went into the form behind the table's back, so the cells need a reload to
        // show them.
        page->reloadTable();
    }

    AP_FillInTheOrderTableViewController *page = nullptr;
};

TEST_F(FillInPageTest, aBusinessTripRunsTheChainAndShowsTheForm)
{
    queueBusinessChain();
    open();
    // The whole list is compared, so an extra, missing or reordered request fails the test.
    EXPECT_EQ(funNames(),
              (QStringList{"Get_User", "Get_Order", "Right_User_Seat", "Get_Org_Data", "Get_Org_Check_Data",
                           "Get_Passenger_Data"}));
    // ORG-3 comes from the order set-up, not from a choice by the user.
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-3"}}));
    EXPECT_EQ(page->title(), "4/6 填写订单");
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_FALSE(page->footerView()->isHidden());
    EXPECT_TRUE(page->backImage()->isHidden());
    // The default leg adds 90 to its fare, so 1000 becomes 1090.
    EXPECT_EQ(page->totalText(), "总金额¥1090.00");
    EXPECT_EQ(page->nextButton()->text(), "下一步");
    // Type 7 is absent, which makes ten sections although the types run up to 10.
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10"}));
    EXPECT_EQ(page->tableView()->numberOfSections(), 10);
    // The set-up department's default approver is the first approver row.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(3), 2);
    EXPECT_EQ(page->approverLevels()->entries().size(), 1);
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_dancheng_fanhui");
    EXPECT_TRUE(alertText().isEmpty());
}

TEST_F(FillInPageTest, aPrivateTripStopsAfterTheVerdictWithFourSections)
{
    // The stored label has to be in place before open, as it decides which chain the page runs and
    // which sections it builds.
    prefs().setString("publiLabel", "1");
    service().queue("App", "Get_User", user());
    // The second leg replaces the default extras with 50, 0 and 0. The total is then 1090 for the
    // first leg plus 850 for the second, which is 1940.
    service().queue("App", "Get_Order", order({leg("CA1501", "1000"), leg("CA1502", "800", "50", "0", "0")}));
    service().queue("App", "Right_User_Seat", verdict("1"));
    open("Right_User_Seat");
    EXPECT_EQ(funNames(), (QStringList{"Get_User", "Get_Order", "Right_User_Seat"}));
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "4", "10"}));
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_EQ(page->totalText(), "总金额¥1940.00");
    // With two legs the back button carries another image than with one.
    EXPECT_EQ(page->navigationItem().leftBarButtonItems().value(0)->imageName(), "ico_wangfan_wangfan");
    auto *payment = cellAt({sectionOf("10"), 0});
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->detailTextLabel()->text(), "网上支付");
}

// The "0" given to the order is the approval flag. The department section disappears, yet the load
// still runs through to the passengers.
TEST_F(FillInPageTest, aBusinessTripWithoutApprovalGoesOnPastTheApprovers)
{
    queueBusinessChain(order({leg("CA1501", "1000")}, "0"));
    open();
    EXPECT_EQ(funNames().last(), "Get_Passenger_Data");
    EXPECT_EQ(sectionOf("3"), -1);
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_TRUE(page->backImage()->isHidden());
    // Not taken without the company's approval flag.
    EXPECT_TRUE(page->approverLevels()->entries().isEmpty());
}

// One way for the load to fail: the step, its reply and how the page reacts. The name becomes the
// suffix of the test's name, so it must be unique and made of letters, digits or underscores.
struct PageFailure
{
    const char *name;
    const char *failingStep;
    QJsonObject reply;
    // One flag covers both effects, as the cases either show an alert and hide the footer bar or
    // do neither.
    bool alertAndBarHidden;
};

// Adds the parameter to the ordinary fixture, so the same helpers serve the parameterised tests.
class FillInPageFailureTest : public FillInPageTest, public testing::WithParamInterface<PageFailure>
{};

TEST_P(FillInPageFailureTest, aFailedStepShowsTheEmptyPage)
{
    const PageFailure failure = GetParam();
    queueBusinessChainFailingAt(failure.failingStep, failure.reply);
    // The failing step is also the last one to wait for. The next line shows that no request
    // follows it.
    open(failure.failingStep);
    EXPECT_EQ(funNames().last(), failure.failingStep);
    // The reply being answered does not mean that the page has dealt with it yet, so the empty
    // image is waited for.
    EXPECT_TRUE(waitUntil([&] { return !page->backImage()->isHidden(); }));
    EXPECT_TRUE(page->tableView()->isHidden());
    EXPECT_EQ(page->footerView()->isHidden(), failure.alertAndBarHidden);
    if (failure.alertAndBarHidden)
        EXPECT_EQ(nextAlertTitle(), "数据异常，请稍后重试");
    else {
        // An alert could still be queued. Running the queue first gives it the chance to appear,
        // without which the empty text would prove little.
        runQueued();
        EXPECT_EQ(alertText(), "");
    }
}

// The cases show that a step can fail in several ways. A refused verdict fails even though its
// DATA is "1", an order reply with status "1" fails because of its error text, and an accepted
// department reply fails because its list is empty. Refusals of the user, the approvers and the
// passengers stay silent and leave the bar visible.
INSTANTIATE_TEST_SUITE_P(
    Steps, FillInPageFailureTest,
    testing::Values(
        PageFailure{"userRefused", "Get_User", FakeService::reply(QJsonObject{}, "0"), false},
        PageFailure{"orderWithError", "Get_Order", FakeService::reply(QJsonObject{{"User_ID", "U"}}, "1", "超时"),
                    true},
        PageFailure{"verdictRefused", "Right_User_Seat", FakeService::reply(QJsonObject{{"DATA", "1"}}, "0"), true},
        PageFailure{"noDepartments", "Get_Org_Data", FakeService::reply(QJsonObject{{"Sys_Org", QJsonArray{}}}), true},
        PageFailure{"approversRefused", "Get_Org_Check_Data",
                    FakeService::reply(QJsonObject{{"Sys_Org_Check", QJsonArray{}}}, "0"), false},
        PageFailure{"passengersRefused", "Get_Passenger_Data", FakeService::reply(QJsonObject{}, "0"), false}),
    [](const testing::TestParamInfo<PageFailure> &info) { return std::string(info.param.name); });

TEST_F(FillInPageTest, withoutASignedInUserNothingIsSentAndNothingShows)
{
    // Removes the stored user, which has to happen before the page is shown.
    DataBase().senderWithDelete("UserID.sql");
    page = show(new AP_FillInTheOrderTableViewController);
    EXPECT_TRUE(service().requests().isEmpty());
    EXPECT_TRUE(page->tableView()->isHidden());
    // Unlike a refused user request, a missing user hides the footer bar as well.
    EXPECT_TRUE(page->footerView()->isHidden());
}

// The expected look of one plain row. The type is turned into a position when the row is looked
// up, so the table of values holds even where a section is left out.
struct ValueRow
{
    const char *type;
    int row;
    const char *title;
    const char *detail;
    const char *titleColour;
    const char *detailColour;
};

TEST_F(FillInPageTest, eachSectionKindDrawsItsRows)
{
    queueBusinessChain();
    open();
    // Red titles mark the reasons of types 5, 6 and 8 and the payment. The detail is light grey
    // while it is only a prompt and dark once the row has a value, as with the department and the
    // payment.
    const QList<ValueRow> rows{
        {"3", 0, "审批部门", "市场部", "#6d6d6d", "#333333"},
        {"3", 1, "1级审批人", "王建国", "#6d6d6d", "#333333"},
        {"4", 0, "给审批部门留言", "请输入留言", "#6d6d6d", "#c7c7c7"},
        {"4", 1, "订单备注", "请选择原因", "#6d6d6d", "#c7c7c7"},
        {"5", 0, "未按规定天数提前预定原因", "请选择原因", "#FF0000", "#c7c7c7"},
        {"6", 0, "未接受舱位限制原因", "请选择原因", "#FF0000", "#c7c7c7"},
        {"8", 0, "选择全价票原因", "请选择原因", "#FF0000", "#c7c7c7"},
        {"10", 0, "支付方式", "网上支付", "#FF0000", "#333333"},
    };
    for (const ValueRow &expected : rows) {
        // Adds type and row to a failure message, since the assertions in the loop are the same
        // lines for each row.
        SCOPED_TRACE(std::string(expected.type) + "/" + std::to_string(expected.row));
        auto *cell = cellAt({sectionOf(expected.type), expected.row});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), expected.title);
        EXPECT_EQ(cell->detailTextLabel()->text(), expected.detail);
        EXPECT_TRUE(cell->textLabel()->styleSheet().contains(expected.titleColour));
        EXPECT_TRUE(cell->detailTextLabel()->styleSheet().contains(expected.detailColour));
        EXPECT_EQ(cell->accessoryType(), platform::TableViewCell::AccessoryType::DisclosureIndicator);
    }

    auto *traveller = qobject_cast<AP_User_NameTableViewCell *>(cellAt({1, 0}));
    ASSERT_NE(traveller, nullptr);
    EXPECT_EQ(traveller->name->text(), "陈思远");
    EXPECT_EQ(traveller->typeNumber->text(), "护照");
    // The last four characters are masked: E12345678 is drawn as E1234****. The form keeps the
    // full number, which is what the order is saved with.
    EXPECT_EQ(traveller->typeNo->text(), "E1234****");
    EXPECT_EQ(traveller->department->text(), "市场部");
    EXPECT_EQ(traveller->insurance->currentTitle(), "国航CA1501  0份X30元▼");
    EXPECT_EQ(traveller->insurance->property("tag").toInt(), 9300);
    EXPECT_EQ(traveller->returnTrip->property("tag").toInt(), 9400);
    EXPECT_EQ(traveller->deleter->property("tag").toInt(), 0);
    EXPECT_FALSE(traveller->insurance->isHidden());
    // The order has one leg, so there is no second flight to insure and its button stays hidden.
    EXPECT_TRUE(traveller->returnTrip->isHidden());
    EXPECT_DOUBLE_EQ(page->heightForRowAtIndexPath(page->tableView(), {1, 0}), 90);
    EXPECT_DOUBLE_EQ(page->heightForHeaderInSection(page->tableView(), 3), 44);
    EXPECT_DOUBLE_EQ(page->heightForFooterInSection(page->tableView(), 2), 6);

    auto *contact = qobject_cast<ContactPhoneCell *>(cellAt({2, 0}));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->textFileRight()->text(), "13800138000");
    EXPECT_EQ(contact->textFileRight()->property("tag").toInt(), 222);
    ASSERT_TRUE(tapNamed(contact, "清除"));
    // Clearing must reach the form and not just the text field, since the form would otherwise
    // keep the old phone number.
    EXPECT_EQ(form()->value(booking::Kind::Contact), "");

    auto *authorisation = qobject_cast<TableViewTELCell *>(cellAt({sectionOf("9"), 0}));
    ASSERT_NE(authorisation, nullptr);
    EXPECT_EQ(authorisation->textFild->property("tag").toInt(), 111);
    authorisation->textFild->setText("SQ2027");
    ASSERT_TRUE(tapNamed(authorisation, "清除"));
    EXPECT_EQ(authorisation->textFild->text(), "");
}

TEST_F(FillInPageTest, aLongPassportNameEndsInAnEllipsisBeforeTheDepartment)
{
    queueBusinessChain();
    open();
    // The outer braces are the list, the next pair is its one traveller and the inner pairs are
    // that traveller's fields. setTravellers replaces the loaded travellers, so row 0 is this one.
    form()->setTravellers(
        {{{"userName", "ZHANG XIAOYAN"}, {"orgName", "研发部"}, {"userType", "护照"}, {"userNo", "E55667788"}}});
    page->reloadTable();
    auto *traveller = qobject_cast<AP_User_NameTableViewCell *>(cellAt({1, 0}));
    ASSERT_NE(traveller, nullptr);
    platform::ElidingLabel *name = traveller->name;
    // text() stays complete; only shownText() carries the ellipsis. A test on text() alone would
    // miss a name that is cut.
    EXPECT_EQ(name->text(), "ZHANG XIAOYAN");
    EXPECT_EQ(traveller->department->text(), "研发部");
    const QString shown = name->shownText();
    EXPECT_TRUE(shown.startsWith("ZHANG")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("…")) << shown.toStdString();
    // Drawn from the left, the name ends before the department begins.
    EXPECT_LE(name->x() + name->fontMetrics().horizontalAdvance(shown), traveller->department->x());
    EXPECT_FALSE(inkAtEdges(name, Qt::RightEdge)); // no letter cut at its end
}

TEST_F(FillInPageTest, theKeyCustomersTravellersGetTheirOwnRowAndNoAuthorisationNumber)
{
    // Each entry maps a company code to its flags, with ";" between companies and "," between
    // flags. The setting and the sign-in both come before open, because sections and cells depend
    // on them while the page loads.
    platform::Settings::set("specialCustomers", "63103=title3,aboveEightyReason;63045=notitle,keyCustomer");
    signIn("U-1001", "63045");
    queueBusinessChain();
    open();
    EXPECT_EQ(sectionOf("9"), -1);
    // A different cell class draws this customer's travellers. A cast to the ordinary class would
    // give null here, and the row is 100 high where the ordinary one is 90.
    auto *traveller = qobject_cast<SpecialTravellerCell *>(cellAt({1, 0}));
    ASSERT_NE(traveller, nullptr);
    EXPECT_EQ(traveller->go_BX->property("tag").toInt(), 9300);
    EXPECT_EQ(traveller->go_BX->currentTitle(), "国航CA1501  0份X30元▼");
    EXPECT_TRUE(traveller->to_BX->isHidden());
    EXPECT_DOUBLE_EQ(page->heightForRowAtIndexPath(page->tableView(), {1, 0}), 100);
}

TEST_F(FillInPageTest, theAboveEightyCustomerAsksForItsOwnFullFareReasonAndMarksTheAuthorisationNumber)
{
    platform::Settings::set("specialCustomers", "63103=title3,aboveEightyReason;63045=notitle,keyCustomer");
    signIn("U-1001", "63103");
    queueBusinessChain();
    open();
    // Only the title of section 8 differs for this customer; it is still the same type and is
    // filled in the same way.
    EXPECT_EQ(cellAt({sectionOf("8"), 0})->textLabel()->text(), "请选择高于8折机票原因");
    auto *authorisation = qobject_cast<TableViewTELCell *>(cellAt({sectionOf("9"), 0}));
    ASSERT_NE(authorisation, nullptr);
    EXPECT_TRUE(authorisation->title->styleSheet().contains("#FF0000"));
    // The flags act separately: this company has no keyCustomer flag and so keeps the ordinary
    // traveller cell.
    EXPECT_NE(qobject_cast<AP_User_NameTableViewCell *>(cellAt({1, 0})), nullptr);
}

TEST_F(FillInPageTest, aReasonEndingInOtherIsShownWithoutIt)
{
    queueBusinessChain();
    open();
    form_rows::put(*form(), "8", 0, "行程紧急/其它");
    page->reloadTable();
    auto *cell = cellAt({sectionOf("8"), 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->detailTextLabel()->text(), "行程紧急");
    // The ending is cut for display only. The form keeps the full reason, so code that needs the
    // answer must read the form and not the cell.
    EXPECT_EQ(form()->value(booking::Kind::FullFareReason), "行程紧急/其它");
}

TEST_F(FillInPageTest, aDepartmentChoiceReloadsItsApproversInPlaceOfTheOldOnes)
{
    queueBusinessChain();
    open();
    // Queued before the choice is reported, because the report sends the request at once and needs
    // a reply waiting for it.
    service().queue("App", "Get_Org_Check_Data", approversOf("ORG-5", {"刘洋", "黄磊"}));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        chooseDepartment({{"ORG_ID", "ORG-5"}, {"ORG_CHECKUSER", "研发部"}});
    }));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-5"}}));
    EXPECT_EQ(departmentRows(), (QStringList{"研发部", "刘洋", "黄磊"}));
    EXPECT_EQ(form()->row(booking::Kind::Department)->id, "ORG-5");
    // Row 0 is the department, so the approver of level 2 stands in row 2 and the row number
    // equals the level.
    EXPECT_EQ(cellAt({3, 2})->textLabel()->text(), "2级审批人");
    // Only the current department's approvers are kept, so the order carries its records.
    ASSERT_EQ(page->approverLevels()->entries().size(), 2);
    // The result holds either a stop message or the list for the order. The list counts only when
    // stop is empty, so stop is checked first.
    const auto approvers = page->approverLevels()->orgArrayForOrder(true, true);
    ASSERT_FALSE(approvers.stop.has_value());
    ASSERT_EQ(approvers.list.size(), 2);
    for (const QJsonValue &entry : approvers.list) {
        EXPECT_EQ(entry.toObject().value("ORG_ID").toString(), "ORG-5");
        EXPECT_EQ(entry.toObject().value("ORG_RUL").toString(), "R-ORG-5");
    }
}

// A failure after the load must not throw away what the user has typed, so the page stays visible.
// The old approvers do not remain valid for the new department, and the order is stopped.
TEST_F(FillInPageTest, aFailedReloadKeepsTheFormAndStopsTheOrder)
{
    queueBusinessChain();
    open();
    service().queue("App", "Get_Org_Check_Data", FakeService::reply(QJsonObject{}, "0", "服务忙"));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] {
        chooseDepartment({{"ORG_ID", "ORG-5"}, {"ORG_CHECKUSER", "研发部"}});
    }));
    EXPECT_EQ(nextAlertTitle(), "数据异常，请稍后重试");
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_FALSE(page->footerView()->isHidden());
    EXPECT_TRUE(page->backImage()->isHidden());
    const auto approvers = page->approverLevels()->orgArrayForOrder(true, true);
    ASSERT_TRUE(approvers.stop.has_value());
    EXPECT_EQ(*approvers.stop, "此部门没有审批人，请选择其它部门");
}

TEST_F(FillInPageTest, aFirstLoadWithoutApproversKeepsTheDepartmentRowAloneAndStopsTheOrder)
{
    // A set-up without an approval department asks for the approvers of none.
    QJsonObject setUp = order();
    // toObject() returns a copy. The change has to be written back into setUp below, or the reply
    // would still contain the approval department.
    QJsonObject payload = setUp["RET"].toObject();
    payload.remove("Sys_Org_Check");
    setUp["RET"] = payload;
    service().queue("App", "Get_User", user());
    service().queue("App", "Get_Order", setUp);
    service().queue("App", "Right_User_Seat", verdict("1"));
    service().queue("App", "Get_Org_Data", orgs());
    service().queue("App", "Get_Org_Check_Data", ret(QJsonObject{{"Sys_Org_Check", QJsonArray{}}}));
    service().queue("App", "Get_Passenger_Data", passengers());
    open();
    // DATA is sent as an empty string here. After a failed department look-up the key is missing
    // altogether.
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", ""}}));
    // An empty approver list does not make the load fail. The page shows the department row alone,
    // and the problem comes up when the order is put together.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(3), 1);
    EXPECT_EQ(cellAt({3, 0})->textLabel()->text(), "审批部门");
    const auto approvers = page->approverLevels()->orgArrayForOrder(true, true);
    ASSERT_TRUE(approvers.stop.has_value());
    EXPECT_EQ(*approvers.stop, "此部门没有审批人，请选择其它部门");
}

TEST_F(FillInPageTest, aTravellerChangeAsksTheVerdictAndTheTravellersDepartment)
{
    queueBusinessChain();
    service().queue("App", "Right_User_Seat", verdict("0"));
    open();
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10"}));

    // Done before the change is reported, since the requests take their user id from the form.
    form()->updateTraveller(0, "userID", "U-3003");
    service().queue("App", "Right_User_Seat", verdict("0"));
    service().queue("App", "Get_Org_Of_UserID", departmentOf("ORG-5", "研发部"));
    service().queue("App", "Get_Org_Check_Data", approversOf("ORG-5", {"刘洋"}));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { changeTravellers(); }));
    // The verdict and the department look-up do not wait for one another, so the approvers' reply
    // says nothing about the verdict. The count is 2 because the load already asked for one.
    ASSERT_TRUE(waitForReplyCount("Right_User_Seat", 2));
    EXPECT_EQ(service().last("Right_User_Seat")->params(), (QJsonObject{{"CODE", "S-9"}, {"USERIDS", "U-3003"}}));
    EXPECT_EQ(service().last("Get_Org_Of_UserID")->params(), (QJsonObject{{"USER_ID", "U-3003"}}));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-5"}}));
    EXPECT_EQ(page->setup()->Right_User_Seat, 0);
    EXPECT_EQ(form()->row(booking::Kind::Department)->id, "ORG-5");
    EXPECT_EQ(departmentRows(), (QStringList{"研发部", "刘洋"}));
}

TEST_F(FillInPageTest, aFailedDepartmentLookUpAsksForTheApproversOfNoDepartment)
{
    queueBusinessChain();
    open();
    service().setDefault("App", "Right_User_Seat", verdict("1"));
    service().queue("App", "Get_Org_Of_UserID", FakeService::reply(QJsonObject{}, "0"));
    service().queue("App", "Get_Org_Check_Data", ret(QJsonObject{{"Sys_Org_Check", QJsonArray{}}}));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { changeTravellers(); }));
    // A failed look-up leaves no department to ask for, so the request goes out without DATA. The
    // previous department's id is cleared from the form too, and its approvers go with it.
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), QJsonObject{});
    EXPECT_EQ(form()->row(booking::Kind::Department)->id, "");
    EXPECT_EQ(nextAlertTitle(), "此部门没有审批人，请选择其它部门");
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(3), 1);
}

TEST_F(FillInPageTest, aVerdictTurningNonZeroAddsTheReasonRowWhichThenStays)
{
    service().queue("App", "Get_User", user());
    service().queue("App", "Get_Order", order());
    service().queue("App", "Right_User_Seat", verdict("0"));
    service().queue("App", "Get_Org_Data", orgs());
    service().queue("App", "Get_Org_Check_Data", approvers());
    service().queue("App", "Get_Passenger_Data", passengers());
    open();
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "8", "9", "10"}));
    // The test reports two changes, and both look up the department and its approvers. Defaults
    // answer these, so only the verdicts are queued.
    service().setDefault("App", "Get_Org_Of_UserID", departmentOf("ORG-3", "市场部"));
    service().setDefault("App", "Get_Org_Check_Data", approvers());

    service().queue("App", "Right_User_Seat", verdict("1"));
    ASSERT_TRUE(waitForReplies("Right_User_Seat", [&] { changeTravellers(); }));
    EXPECT_EQ(page->setup()->Right_User_Seat, 1);
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10"}));
    EXPECT_EQ(page->tableView()->numberOfSections(), 10);
    // Type 6 goes between 5 and 8, so it takes position 6 and the later sections move down by one.
    EXPECT_EQ(cellAt({6, 0})->textLabel()->text(), "未接受舱位限制原因");

    service().queue("App", "Right_User_Seat", verdict("0"));
    ASSERT_TRUE(waitForReplies("Right_User_Seat", [&] { changeTravellers(); }));
    EXPECT_EQ(page->setup()->Right_User_Seat, 0);
    // The verdict is back at 0 but the section stays. Its presence therefore tells that some
    // verdict was not 0, and the current one must be read from Right_User_Seat.
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10"}));
}

TEST_F(FillInPageTest, aFailedVerdictAfterATravellerChangeIsZeroWithoutAMessage)
{
    queueBusinessChain();
    open();
    ASSERT_EQ(page->setup()->Right_User_Seat, 1);
    service().setDefault("App", "Get_Org_Of_UserID", departmentOf("ORG-3", "市场部"));
    service().setDefault("App", "Get_Org_Check_Data", approvers());

    // The refused reply still carries DATA "1". The expected 0 shows that its data is ignored and
    // that the earlier verdict of 1 does not survive either.
    service().queue("App", "Right_User_Seat", FakeService::reply(QJsonObject{{"DATA", "1"}}, "0"));
    ASSERT_TRUE(waitForReplies("Right_User_Seat", [&] { changeTravellers(); }));
    EXPECT_EQ(page->setup()->Right_User_Seat, 0);
    runQueued();
    EXPECT_EQ(alertText(), "");
}

// On a private trip a traveller change still looks up the department and approvers. Neither the
// verdict of 1 nor the empty approver list may show: no section 6 is added and no alert about
// missing approvers appears.
TEST_F(FillInPageTest, aPrivateTripsTravellerChangeAddsNoReasonRow)
{
    prefs().setString("publiLabel", "1");
    service().queue("App", "Get_User", user());
    service().queue("App", "Get_Order", order());
    service().queue("App", "Right_User_Seat", verdict("0"));
    open("Right_User_Seat");
    service().setDefault("App", "Get_Org_Of_UserID", departmentOf("ORG-3", "市场部"));
    service().setDefault("App", "Get_Org_Check_Data", ret(QJsonObject{{"Sys_Org_Check", QJsonArray{}}}));
    service().queue("App", "Right_User_Seat", verdict("1"));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { changeTravellers(); }));
    EXPECT_EQ(sectionTypes(), (QStringList{"0", "1", "2", "4", "10"}));
    runQueued();
    EXPECT_EQ(alertText(), "");
}

TEST_F(FillInPageTest, aGapAlertSelectsTheRowOfItsSection)
{
    queueBusinessChain();
    open();
    // The second argument is the position of the section to select, and row 0 is chosen within it.
    // Type 5 stands at position 5 in this form.
    page->examination("请选择未按规定天数提前预定原因", 5);
    EXPECT_EQ(nextAlertTitle(), "请选择未按规定天数提前预定原因");
    ASSERT_TRUE(page->tableView()->indexPathForSelectedRow().has_value());
    EXPECT_EQ(*page->tableView()->indexPathForSelectedRow(), (platform::IndexPath{5, 0}));
}

TEST_F(FillInPageTest, nextEndsTheEditingBeforeItReadsTheForm)
{
    queueBusinessChain();
    open();
    auto *authorisation = qobject_cast<TableViewTELCell *>(cellAt({sectionOf("9"), 0}));
    ASSERT_NE(authorisation, nullptr);
    bool ended = false;
    // The lambda refers to a local variable, so the signal may only arrive while the test body is
    // running.
    QObject::connect(authorisation->textFild, &platform::TextField::didEndEditing, [&] { ended = true; });
    window->activateWindow();
    authorisation->textFild->setFocus();
    // Activating a window and moving the focus can take a few events. Tapping earlier would test a
    // field that was not being edited.
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == authorisation->textFild; }));
    ASSERT_TRUE(tapNamed(window.get(), "下一步"));
    EXPECT_TRUE(ended);
    EXPECT_NE(QApplication::focusWidget(), authorisation->textFild);
}

TEST_F(FillInPageTest, aHeldSaveKeepsNextDisabledAndSavesOnce)
{
    queueBusinessChain();
    open();
    fillEveryAskedRow();

    // The last argument holds the reply back, which leaves time to try a second save while the
    // first is under way.
    service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}), 300);
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] {
        ASSERT_TRUE(tapNamed(window.get(), "下一步"));
        EXPECT_FALSE(page->nextButton()->isEnabled());
        ASSERT_TRUE(tapNamed(window.get(), "下一步"));
        // Calls the method directly, past the disabled button. A single save request shows that
        // the page itself refuses a second run and does not rely on the button alone.
        page->nextController();
    }));
    EXPECT_EQ(service().count("Add_IBE_Data"), 1);
    EXPECT_TRUE(page->nextButton()->isEnabled());
    auto *confirm = waitForTop<AP_MakeSureOrderViewController>();
    ASSERT_NE(confirm, nullptr);
}

// No reasons are filled in, so the tap ends in an alert about a missing answer. The button must
// come back here too, or the user could not go on after filling the gap.
TEST_F(FillInPageTest, theNextButtonIsUsableAgainAfterEachOutcome)
{
    queueBusinessChain();
    open();
    ASSERT_TRUE(tapNamed(window.get(), "下一步"));
    EXPECT_NE(nextAlertTitle(), "");
    EXPECT_TRUE(page->nextButton()->isEnabled());
}

// The user request fails, so no order set-up arrives. The button is usable until it is tapped,
// then stays disabled, and neither an alert nor a save follows.
TEST_F(FillInPageTest, withoutAnOrderSetUpNextIsDisabledAndSaysNothing)
{
    service().queue("App", "Get_User", FakeService::reply(QJsonObject{}, "0"));
    open("Get_User");
    ASSERT_TRUE(waitUntil([&] { return !page->backImage()->isHidden(); }));
    ASSERT_TRUE(page->setup()->mainDataArray.isEmpty());
    ASSERT_TRUE(page->nextButton()->isEnabled());
    ASSERT_TRUE(tapNamed(window.get(), "下一步"));
    EXPECT_FALSE(page->nextButton()->isEnabled());
    runQueued();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(service().count("Add_IBE_Data"), 0);
}

TEST_F(FillInPageTest, aFailedReloadAfterATravellerChangeKeepsTheFormAndStopsTheOrder)
{
    queueBusinessChain();
    open();
    fillEveryAskedRow();
    service().setDefault("App", "Right_User_Seat", verdict("1"));
    service().queue("App", "Get_Org_Of_UserID", departmentOf("ORG-5", "研发部"));
    service().queue("App", "Get_Org_Check_Data", FakeService::reply(QJsonObject{}, "0", "服务忙"));
    ASSERT_TRUE(waitForReplies("Get_Org_Check_Data", [&] { changeTravellers(); }));
    EXPECT_EQ(service().last("Get_Org_Check_Data")->params(), (QJsonObject{{"DATA", "ORG-5"}}));
    EXPECT_EQ(nextAlertTitle(), "数据异常，请稍后重试");
    EXPECT_FALSE(page->tableView()->isHidden());
    EXPECT_FALSE(page->footerView()->isHidden());
    EXPECT_TRUE(page->backImage()->isHidden());
    // The number typed before the change is still there, so the failed reload did not rebuild the
    // form.
    EXPECT_EQ(form()->value(booking::Kind::AuthorisationNumber), "SQ2027");
    ASSERT_TRUE(lastAlert());
    // Closes the first alert, so that the next title read belongs to the tap on the next button.
    lastAlert()->press(0);

    // The verdict request of the same change may still be running. Waiting for it keeps its reply
    // from arriving in the middle of the next step.
    waitForIdleNetwork();
    ASSERT_TRUE(tapNamed(window.get(), "下一步"));
    EXPECT_EQ(nextAlertTitle(), "此部门没有审批人，请选择其它部门");
    EXPECT_EQ(service().count("Add_IBE_Data"), 0);
    EXPECT_TRUE(page->nextButton()->isEnabled());
}

// A function prepares the failure in place of a fixed reply, because a dropped connection has no
// reply to store.
struct SaveFailure
{
    const char *name;
    std::function<void(FakeService &)> answer;
};

class FillInPageSaveFailureTest : public FillInPageTest, public testing::WithParamInterface<SaveFailure>
{};

TEST_P(FillInPageSaveFailureTest, aFailedSaveSaysSoAndLetsTheUserRetry)
{
    queueBusinessChain();
    open();
    fillEveryAskedRow();
    GetParam().answer(service());
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] { tapNamed(window.get(), "下一步"); }));
    EXPECT_EQ(nextAlertTitle(), "添加订单失败，请稍后重试！");
    EXPECT_TRUE(page->nextButton()->isEnabled());
    // The page must still be on top; moving on to the confirm page would suggest that the order
    // exists.
    EXPECT_EQ(topPage(), page);

    // The retry saves under the same search code.
    service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] { tapNamed(window.get(), "下一步"); }));
    EXPECT_EQ(service().last("Add_IBE_Data")->params().value("CODE").toString(), "S-9");
    EXPECT_NE(waitForTop<AP_MakeSureOrderViewController>(), nullptr);
}

// A save counts only when the status is accepted and DATA is "1". The first case breaks the status
// alone, the second DATA alone, and the third gives no answer at all.
INSTANTIATE_TEST_SUITE_P(
    Replies, FillInPageSaveFailureTest,
    testing::Values(
        SaveFailure{"refused",
                    [](FakeService &service) {
                        service.queue("App", "Add_IBE_Data", FakeService::reply(QJsonObject{{"DATA", "1"}}, "0"));
                    }},
        SaveFailure{"notSaved",
                    [](FakeService &service) {
                        service.queue("App", "Add_IBE_Data", FakeService::reply(QJsonObject{{"DATA", "0"}}));
                    }},
        SaveFailure{"connectionDropped", [](FakeService &service) { service.queueDrop("App", "Add_IBE_Data"); }}),
    [](const testing::TestParamInfo<SaveFailure> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The signed-in traveller's documents come packed: "|" between documents, "," between fields.
struct DocumentsCase
{
    const char *name;
    const char *documents;
    const char *type; // none: the order stops
    const char *number;
};

class FillInDocumentsTest : public FillInPageTest, public testing::WithParamInterface<DocumentsCase>
{};

TEST_P(FillInDocumentsTest, theSignedInTravellerGoesWithTheFirstOfTheirDocuments)
{
    const DocumentsCase &c = GetParam();
    service().queue("App", "Get_User", user());
    service().queue("App", "Get_Order", order());
    service().queue("App", "Right_User_Seat", verdict("1"));
    service().queue("App", "Get_Org_Data", orgs());
    service().queue("App", "Get_Org_Check_Data", approvers());
    // Entry 1 of the standard passengers is the signed-in traveller. It becomes the only entry,
    // and the insert below replaces its documents with those of the case.
    QJsonObject me = passengers().value("RET").toObject().value("Sys_Link_User_Data").toArray().at(1).toObject();
    me.insert("Sys_User_NO", c.documents);
    service().queue("App", "Get_Passenger_Data", ret(QJsonObject{{"Sys_Link_User_Data", QJsonArray{me}}}));
    open();
    fillEveryAskedRow();
    // A null type marks the cases without a usable document. The check fails before anything is
    // sent, so waiting for a save reply here would time out.
    if (!c.type) {
        ASSERT_TRUE(tapNamed(window.get(), "下一步"));
        EXPECT_EQ(nextAlertTitle(), "请正确选择证件信息");
        EXPECT_EQ(service().count("Add_IBE_Data"), 0);
        return;
    }
    service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] { tapNamed(window.get(), "下一步"); }));
    const QJsonObject traveller =
        service().last("Add_IBE_Data")->params().value("Sys_Passengers").toArray().at(0).toObject();
    EXPECT_EQ(traveller.value("PE_CLASS").toString(), QString::fromUtf8(c.type));
    EXPECT_EQ(traveller.value("PE_NO").toString(), QString::fromUtf8(c.number));
}

// Fields three and four are the document's type and number. With two documents the first wins. If
// the first has no number, the order stops and the complete second document is not used instead.
INSTANTIATE_TEST_SUITE_P(
    Packed, FillInDocumentsTest,
    testing::Values(DocumentsCase{"one", "D-1,陈思远,护照,E12345678", "护照", "E12345678"},
                    DocumentsCase{"two", "D-1,陈思远,身份证,110101198805120017|D-2,CHEN SIYUAN,护照,E12345678",
                                  "身份证", "110101198805120017"},
                    DocumentsCase{"firstWithoutNumber", "D-1,陈思远,身份证|0,LI SI,护照,E12345678", nullptr, nullptr},
                    DocumentsCase{"none", "", nullptr, nullptr}),
    [](const testing::TestParamInfo<DocumentsCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The traveller editor hands the traveller back after "确定  ", with or without a new document.
struct EditorReturnCase
{
    const char *name;
    const char *document; // the editor's document entry tapped, as heard; none: nothing changed
    const char *type;     // the traveller's document after the editor
    const char *number;
};

class FillInEditorCopiesTest : public FillInPageTest, public testing::WithParamInterface<EditorReturnCase>
{
protected:
    // Looks the cell up on each call, so a test does not hold on to a cell from before a reload.
    // Gives null if the row is drawn by another cell class.
    AP_User_NameTableViewCell *travellerRow()
    {
        return qobject_cast<AP_User_NameTableViewCell *>(cellAt({sectionOf("1"), 0}));
    }

    // Chooses the copies of the leg whose button says shown, in the insurance list.
    void chooseCopies(const QString &shown, const QString &copies)
    {
        QAbstractButton *leg = insurance_buttons::saying(travellerRow(), shown);
        ASSERT_NE(leg, nullptr) << shown.toStdString();
        leg->click();
        ASSERT_TRUE(tapNamed(window.get(), copies)) << accessibleNames(window.get()).join(", ").toStdString();
    }
};

TEST_P(FillInEditorCopiesTest, theCopiesOfBothLegsComeBackFromTheEditorAndAreCharged)
{
    const EditorReturnCase &c = GetParam();
    queueBusinessChain(order({leg("CA1501", "1000"), leg("CA1502", "800")}));
    open();
    // Two legs of 1090 and 890 for the one traveller.
    EXPECT_EQ(page->totalText(), "总金额¥1980.00");
    // The label is given as it is heard, with one space after the flight, where the button's title
    // has two.
    chooseCopies("国航CA1501 0份X30元▼", "2份X30元");
    chooseCopies("国航CA1502 0份X30元▼", "2份X30元");
    EXPECT_EQ(insurance_buttons::heard(travellerRow()), (QStringList{"国航CA1501 2份X30元▼", "国航CA1502 2份X30元▼"}));
    // Two legs with 2 copies of 30 add 120, and 1980 plus 120 is 2100.
    EXPECT_EQ(page->totalText(), "总金额¥2100.00");

    service().queue(
        "App", "Get_User_Data",
        ret(QJsonObject{{"Sys_User", QJsonObject{{"USER_NO", "0101"}}},
                        {"Sys_User_NO",
                         QJsonArray{QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E12345678"}},
                                    QJsonObject{{"USERNO_TYPE", "身份证"}, {"USERNO_NO", "110101198805120017"}}}}}));
    // Opening the editor requests the passengers again, so the chain's own reply to that request
    // is already used up.
    service().queue("App", "Get_Passenger_Data", passengers());
    AP_UserControllerViewController *editor = nullptr;
    ASSERT_TRUE(waitForReplies("Get_Passenger_Data", [&] {
        // The tap is made inside the wait because it opens the editor, whose requests are being
        // waited for.
        ASSERT_TRUE(tapRow(page->tableView(), {sectionOf("1"), 0}));
        editor = waitForTop<AP_UserControllerViewController>();
    }));
    ASSERT_NE(editor, nullptr);
    if (c.document) {
        ASSERT_TRUE(tapNamed(editor->view(), "证件信息"));
        ASSERT_TRUE(tapNamed(window.get(), c.document)) << accessibleNames(window.get()).join(", ").toStdString();
    }
    ASSERT_TRUE(tapRightBarButton(editor));
    // Taking the editor off the screen is not immediate, so the traveller is read only once the
    // form page is on top again.
    ASSERT_TRUE(waitUntil([&] { return topPage() == page; }));

    const QVariantMap traveller = page->setup()->travellers().value(0);
    EXPECT_EQ(traveller.value("userType").toString(), QString::fromUtf8(c.type));
    EXPECT_EQ(traveller.value("userNo").toString(), QString::fromUtf8(c.number));
    // The editor hands back a traveller that replaces the one in the form. If the copies were lost
    // on the way, the buttons would fall back to 0 and the total to 1980.
    EXPECT_EQ(insurance_buttons::heard(travellerRow()), (QStringList{"国航CA1501 2份X30元▼", "国航CA1502 2份X30元▼"}));
    EXPECT_EQ(page->totalText(), "总金额¥2100.00");

    // What the page shows is what the order is saved with: 2 copies of 30 on each leg.
    fillEveryAskedRow();
    service().queue("App", "Add_IBE_Data", ret(QJsonObject{{"DATA", "1"}}));
    ASSERT_TRUE(waitForReplies("Add_IBE_Data", [&] { tapNamed(window.get(), "下一步"); }));
    const QJsonObject sent = service().last("Add_IBE_Data")->params();
    QStringList insured;
    // Joins user, flight, copies and unit price into one line per insured leg, so a failure shows
    // whole entries instead of single fields.
    for (const QJsonValue &entry : sent.value("Sys_Passengers_bx").toArray())
        insured << QStringList{entry["USER_ID"].toString(), entry["KEY"].toString(), entry["NUMBER"].toString(),
                               entry["MONEYO"].toString()}
                       .join(' ');
    EXPECT_EQ(insured, (QStringList{"U-1001 CA1501 2 30", "U-1001 CA1502 2 30"}));
    const QJsonObject passenger = sent.value("Sys_Passengers").toArray().at(0).toObject();
    EXPECT_EQ(passenger.value("PE_SAFETYCOUNT").toString(), "2");
    // Despite its name this field holds 2 here, not the unit price of 30 or the amount of 60.
    EXPECT_EQ(passenger.value("PE_SAFETYPRICE").toString(), "2");
    EXPECT_EQ(passenger.value("PE_CLASS").toString(), QString::fromUtf8(c.type));
    EXPECT_NE(waitForTop<AP_MakeSureOrderViewController>(), nullptr);
}

// The first case changes nothing, so the loaded passport must remain. The second taps an entry
// whose number is masked, and the traveller must still end up with the full number.
INSTANTIATE_TEST_SUITE_P(
    Editor, FillInEditorCopiesTest,
    testing::Values(EditorReturnCase{"unchanged", nullptr, "护照", "E12345678"},
                    EditorReturnCase{"documentPicked", "身份证/11010119880512****", "身份证", "110101198805120017"}),
    [](const testing::TestParamInfo<EditorReturnCase> &info) { return std::string(info.param.name); });

} // namespace
