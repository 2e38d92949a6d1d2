/*
 * Opens the detail page of an application against a fake service and checks what its table makes
 * of the reply. open() queues the reply first, pushes the page, which then sends Get_Order_Detail
 * on its own, and waits for the answer. The travellers in the reply decide how many sections there
 * are, so section numbers differ between tests. Row taps are followed to the applicant page, the
 * traveller page and the text page.
 */
#include "intl/IntTickOrderDetailViewController.h"
#include "intl/CurrentUserInformation.h"
#include "intl/EditUserInformation.h"
#include "intl/interTicketOrderOneTableViewCell.h"
#include "intl/pressangersTableViewCell.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"
#include "ui/readMassageViewController.h"

#include <QJsonArray>
#include <QLabel>

using Section = IntTickOrderDetailViewController::Section;

namespace {

// One application with just the trip type and the return date left open. The outbound date carries
// a time, to show that it is cut off, and IA_LINKCONTENT is empty so that one text row has nothing
// to open.
QJsonObject apply(const QString &type, const QString &back = "2027-04-08")
{
    return {{"IA_GUIDID", "G-7"},      {"IA_ID", "GJ7"},
            {"IA_AIRTYPE", type},      {"IA_SCITYNAME", "北京"},
            {"IA_ECITYNAME", "东京"},  {"IA_SDATE", "2027-04-01 00:00:00"},
            {"IA_EDATE", back},        {"IA_STATES", "处理中"},
            {"IA_LINKNAME", "陈思远"}, {"IA_LINKPHONE", "13800138000"},
            {"IA_LINKYJ", "100020"},   {"IA_CONTENT", "东京转大阪"},
            {"IA_LINKCONTENT", ""}};
}

const QJsonObject kPassport{{"IP_PENAME", "LI LEI"}, {"IP_PECLASS", "护照"},        {"IP_PENO", "E10203040"},
                            {"IP_SEX", "男"},        {"IP_BIRTHDAY", "1990-01-01"}, {"IP_COUNTRY", "中国"}};
// A number of two characters, shorter than the four that are masked, so the mask runs into the
// text before it.
const QJsonObject kShort{{"IP_PENAME", "WANG FANG"}, {"IP_PECLASS", "护照"}, {"IP_PENO", "12"}};

class IntTickOrderDetailViewControllerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1");
    }
    // The reply has to be queued before the push, because the page sends its request as it
    // appears. The events are processed once more so that the table has settled before a test
    // reads it.
    IntTickOrderDetailViewController *open(const QJsonObject &reply)
    {
        show(new NoNavViewController);
        service().queue("InternationalApp", "Get_Order_Detail", reply);
        auto *page = new IntTickOrderDetailViewController;
        page->IntTickOrderNumStr = "G-7";
        // EXPECT and not ASSERT, since this helper returns a value and an ASSERT can only return
        // from a void function.
        EXPECT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }
    // Height of a section's first row, as the table lays it out.
    static qreal height(IntTickOrderDetailViewController *page, int section)
    {
        return page->approvalDetailsTabelView->rectForRowAtIndexPath({section, 0}).height();
    }
};

TEST_F(IntTickOrderDetailViewControllerTest, TheHeaderRowShowsTheReturnLineOnlyForAReturnTrip)
{
    struct Case
    {
        const char *what;
        QJsonObject apply;
        qreal height;
        bool returnLine;
        QString back;
    };
    // The trip type alone sets the height and the second line. A return trip dated "2027-4-8"
    // keeps its 112 points and its label, which is then blank; a one-way trip loses the label
    // although the reply holds a full return date.
    const Case cases[] = {
        {"return", apply("2"), 112, true, "08/04/2027  东京 -- 北京"},
        {"return without a full date", apply("2", "2027-4-8"), 112, true, ""},
        {"one way", apply("1"), 80, false, ""},
        {"unknown type", apply(""), 80, false, ""},
    };
    for (const Case &c : cases) {
        auto *page = open(FakeService::reply(
            {{"Sys_InternationalApply", c.apply}, {"Sys_International_Passengers", QJsonArray{kPassport}}}));
        EXPECT_EQ(page->title(), "申请单列表详情");
        const auto request = service().last("Get_Order_Detail");
        EXPECT_EQ(request->endpoint, "InternationalApp") << c.what;
        // The number given to the page goes out as the sole parameter, DATA.
        EXPECT_EQ(request->params(), QJsonObject({{"DATA", "G-7"}})) << c.what;
        EXPECT_EQ(height(page, 0), c.height) << c.what;
        auto *head = qobject_cast<interTicketOrderOneTableViewCell *>(
            page->approvalDetailsTabelView->cellForRowAtIndexPath({0, 0}));
        ASSERT_NE(head, nullptr) << c.what;
        EXPECT_EQ(head->DetailsAmountLabel->text(), "申请单号: GJ7");
        EXPECT_EQ(head->orderDetailsStatus->text(), "处理中");
        // The state's colour is part of the label's style sheet; "处理中" takes the grey that
        // stateColor() gives to it.
        EXPECT_TRUE(head->orderDetailsStatus->styleSheet().contains("#6D6D6D"));
        EXPECT_EQ(head->goDateWithPathLab->text(), "01/04/2027  北京 -- 东京") << c.what;
        // On a one-way trip the return label doesn't exist at all, so the pointer is tested before
        // its text is read.
        EXPECT_EQ(head->toDateWithPathLab != nullptr, c.returnLine) << c.what;
        if (head->toDateWithPathLab) {
            EXPECT_EQ(head->toDateWithPathLab->text(), c.back) << c.what;
        }
    }
}

TEST_F(IntTickOrderDetailViewControllerTest, SectionsFollowTheTravellers)
{
    struct Case
    {
        const char *what;
        QJsonArray travellers;
        QList<Section> kinds;
    };
    // Four sections are fixed, and each traveller adds one between the applicant and the
    // itinerary: none gives 4, two give 6.
    const Case cases[] = {
        {"none", {}, {Section::Header, Section::Applicant, Section::Itinerary, Section::Other}},
        {"two",
         {kPassport, kShort},
         {Section::Header, Section::Applicant, Section::Traveller, Section::Traveller, Section::Itinerary,
          Section::Other}},
    };
    for (const Case &c : cases) {
        auto *page = open(FakeService::reply(
            {{"Sys_InternationalApply", apply("1")}, {"Sys_International_Passengers", c.travellers}}));
        EXPECT_EQ(page->plan().kinds(), c.kinds) << c.what;
        // The table has to agree with the plan; if the two differed, a tap could lead to the wrong
        // section's page.
        EXPECT_EQ(page->approvalDetailsTabelView->numberOfSections(), c.kinds.size()) << c.what;
    }
    auto *page = open(FakeService::reply(
        {{"Sys_InternationalApply", apply("1")}, {"Sys_International_Passengers", QJsonArray{kPassport, kShort}}}));
    // Travellers start at section 2, after the header and the applicant, and keep the order of the
    // reply.
    auto *first =
        qobject_cast<pressangersTableViewCell *>(page->approvalDetailsTabelView->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->passengerName->text(), "LI LEI");
    // The mask covers the last four characters of "护照: E10203040" and leaves "护照: E1020".
    EXPECT_EQ(first->nationalityLab->text(), "护照: E1020****");
    EXPECT_EQ(height(page, 2), 70);
    auto *second =
        qobject_cast<pressangersTableViewCell *>(page->approvalDetailsTabelView->cellForRowAtIndexPath({3, 0}));
    ASSERT_NE(second, nullptr);
    // Here the last four characters of "护照: 12" include the colon and the blank, so they vanish
    // along with the number.
    EXPECT_EQ(second->nationalityLab->text(), "护照****");
    auto *applicant = page->approvalDetailsTabelView->cellForRowAtIndexPath({1, 0});
    EXPECT_EQ(applicant->textLabel()->text(), "陈思远");
    EXPECT_EQ(applicant->detailTextLabel()->text(), "联系电话：13800138000");
}

TEST_F(IntTickOrderDetailViewControllerTest, RowsOpenTheApplicantATravellerAndTheTexts)
{
    auto *page = open(FakeService::reply(
        {{"Sys_InternationalApply", apply("2")}, {"Sys_International_Passengers", QJsonArray{kPassport}}}));
    auto *table = page->approvalDetailsTabelView.data();

    ASSERT_TRUE(testing_support::tapRow(table, {1, 0}));
    auto *applicant = waitForTop<CurrentUserInformation>();
    ASSERT_NE(applicant, nullptr);
    // The applicant page is the one used for editing elsewhere, opened here in its read-only form.
    EXPECT_TRUE(applicant->isReadOnly());
    EXPECT_EQ(applicant->currentUserDic.value("IP_PENAME").toString(), "陈思远");
    EXPECT_EQ(applicant->currentUserDic.value("user_YB").toString(), "100020");
    // The seven contact keys are built from the IA_LINK fields of the application; the rest of the
    // record doesn't travel along.
    EXPECT_EQ(applicant->currentUserDic.size(), 7);
    // Popped without animation, so the detail page is on top again before the next row is tapped.
    navigation->popViewControllerAnimated(false);

    ASSERT_TRUE(testing_support::tapRow(table, {2, 0}));
    auto *traveller = waitForTop<EditUserInformation>();
    ASSERT_NE(traveller, nullptr);
    EXPECT_EQ(traveller->navTitle, "乘机人信息");
    EXPECT_EQ(traveller->mode(), EditUserInformation::Mode::View);
    // The reply calls it IP_BIRTHDAY; the traveller page reads UC_BIRTHDAY, so the record is
    // translated on the way.
    EXPECT_EQ(traveller->userDict.value("UC_BIRTHDAY").toString(), "1990-01-01");
    // A stored passenger has no phone, but the key is still passed with an empty text.
    EXPECT_EQ(traveller->userDict.value("user_Phone"), QJsonValue(""));
    navigation->popViewControllerAnimated(false);

    // With one traveller in section 2, the itinerary is section 3 and the other requirements are
    // section 4.
    ASSERT_TRUE(testing_support::tapRow(table, {3, 0}));
    auto *text = waitForTop<readMassageViewController>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->titleStr, "复杂行程");
    EXPECT_EQ(text->seleString, "东京转大阪");
    navigation->popViewControllerAnimated(false);

    // An empty free text opens nothing; nor does the header.
    const int depth = stackDepth();
    // IA_LINKCONTENT is empty in this reply, so section 4 takes the tap without pushing a page.
    ASSERT_TRUE(testing_support::tapRow(table, {4, 0}));
    ASSERT_TRUE(testing_support::tapRow(table, {0, 0}));
    EXPECT_EQ(stackDepth(), depth);
}

TEST_F(IntTickOrderDetailViewControllerTest, WithoutAReplyTheRowsStayEmpty)
{
    show(new NoNavViewController);
    // The request gets no answer at all, as when the connection is lost.
    service().queueDrop("InternationalApp", "Get_Order_Detail");
    auto *page = new IntTickOrderDetailViewController;
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(page); }));
    // IntTickOrderNumStr was never set, and the request still goes out, with DATA present and
    // empty.
    EXPECT_EQ(service().last("Get_Order_Detail")->params().value("DATA"), QJsonValue(""));
    // The four fixed sections stand even without data, and the empty trip type gives the header
    // its one-way height of 80.
    EXPECT_EQ(page->approvalDetailsTabelView->numberOfSections(), 4);
    EXPECT_EQ(height(page, 0), 80);
    EXPECT_EQ(page->approvalDetailsTabelView->cellForRowAtIndexPath({1, 0})->detailTextLabel()->text(), "联系电话：");
    // A lost reply passes silently on this page; the application list, in contrast, shows an
    // alert.
    EXPECT_EQ(alertText(), "");
}

} // namespace
