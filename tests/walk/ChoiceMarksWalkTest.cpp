#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/search/HotelRequests.h"
#include "hotel/search/HotelSearchForm.h"
#include "hotel/search/ScreenController.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "platform/Preferences.h"
#include "travellers/AP_User_NameTableViewController.h"

#include <QAbstractButton>
#include <QAccessible>

#include <functional>
#include <vector>

using namespace testing_support;

namespace {

// A mark as a screen reader finds it: the control or row read by these words
// (a row by the texts it shows, its first one these), reporting a choice.
struct Mark
{
    const char *name;
    bool checked;
};

class ChoiceMarksWalkTest;

struct MarkCase
{
    const char *screen;
    // Shows the screen against the sample service; where its marks are.
    std::function<QWidget *(ChoiceMarksWalkTest &)> open;
    std::vector<Mark> before;
    const char *tap; // what a finger touches; none when the tap closes the page
    std::vector<Mark> after;
};

// The first shown control or row under root that reads by name and reports a choice.
QWidget *markReadAs(QWidget *root, const QString &name)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
        const QString heard = read ? read->text(QAccessible::Name) : QString();
        if ((heard == name || heard.startsWith(name + QStringLiteral(", "))) && read->state().checkable)
            return widget;
    }
    return nullptr;
}

void expectMarks(QWidget *root, const std::vector<Mark> &marks, const char *when)
{
    for (const Mark &mark : marks) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(when), QString::fromUtf8(mark.name)).toStdString());
        QWidget *found = markReadAs(root, QString::fromUtf8(mark.name));
        ASSERT_NE(found, nullptr) << "no mark reports a state";
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(found);
        EXPECT_EQ(read->state().checked, mark.checked);
        // A mark of a button reads as what it draws, not as a push button.
        if (qobject_cast<QAbstractButton *>(found)) {
            EXPECT_TRUE(read->role() == QAccessible::RadioButton || read->role() == QAccessible::CheckBox)
                << read->role();
        }
    }
}

class ChoiceMarksWalkTest : public SampleServiceScreenTest, public testing::WithParamInterface<MarkCase>
{
public:
    // Pushes the page over a first one and waits for its reply.
    QWidget *pushed(platform::ViewController *page, const char *reply)
    {
        show(new platform::ViewController);
        EXPECT_TRUE(waitForReplies(QString::fromLatin1(reply), [&] { push(page); }));
        QCoreApplication::processEvents();
        return page->view();
    }

protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::installRoutes();
    }
};

QWidget *flightApproval(ChoiceMarksWalkTest &test)
{
    auto *page = new AP_OrderDetailViewController;
    page->setApprovalOrderData(QStringLiteral("F201705060031"));
    return test.pushed(page, "Get_Order_Detail");
}

QWidget *hotelApproval(ChoiceMarksWalkTest &test)
{
    auto *page = new HotelControllerViewController;
    page->setOrder_ID(QStringLiteral("9B2D0010-5C1E-4A7F-8E3D-2F6A1B0C0010"));
    page->setTitleName(QStringLiteral("审批详情"));
    page->setIsExamination(0);
    return test.pushed(page, "Get_Order_Info");
}

std::function<QWidget *(ChoiceMarksWalkTest &)> hotelFilter(const char *group)
{
    return [group](ChoiceMarksWalkTest &test) -> QWidget * {
        // The lists are those of the city the last search registered.
        QString code;
        EXPECT_TRUE(waitForReplies("Add_Hotel_Query_Cache", [&] {
            hotel::addQueryCache({{"CITYCODE", "110100"}, {"S_DATE", "2027-01-08"}, {"E_DATE", "2027-01-10"}}, nullptr,
                                 [&code](const net::Reply &reply) { code = hotel::readQueryCache(reply).data; });
        }));
        platform::Preferences::standard().setString(hotel::HotelSearchForm::CodeKey, code);
        auto *page = new ScreenController;
        QWidget *view = test.pushed(page, "Get_Sys_Hotel_Districts");
        EXPECT_TRUE(waitForIdleNetwork());
        EXPECT_TRUE(tapNamed(view, QString::fromUtf8(group)));
        return view;
    };
}

QWidget *departments(ChoiceMarksWalkTest &test)
{
    auto *page = new AP_Org_NameTableViewController;
    page->seleStr_ID = QStringLiteral("ORG-0061-02"); // 财务中心
    return test.pushed(page, "Get_Org_Data");
}

QWidget *travellers(ChoiceMarksWalkTest &test)
{
    auto *page = new AP_User_NameTableViewController;
    page->titleName = QStringLiteral("请选择乘机人");
    return test.pushed(page, "Get_Passenger_Data");
}

// Every mark reads as checked or not, and a tap turns the state it reports.
TEST_P(ChoiceMarksWalkTest, marksReportTheirStateBeforeAndAfterATap)
{
    const MarkCase &c = GetParam();
    QWidget *root = c.open(*this);
    ASSERT_NE(root, nullptr);
    expectMarks(root, c.before, "before");
    if (!c.tap)
        return;
    QWidget *tapped = markReadAs(root, QString::fromUtf8(c.tap));
    ASSERT_NE(tapped, nullptr);
    touch(tapped);
    QCoreApplication::processEvents();
    expectMarks(root, c.after, "after");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChoiceMarksWalkTest,
    testing::Values(MarkCase{"flightApproval",
                             flightApproval,
                             {{"同意", true}, {"不同意", false}},
                             "不同意",
                             {{"同意", false}, {"不同意", true}}},
                    MarkCase{"hotelApproval",
                             hotelApproval,
                             {{"同意", true}, {"不同意", false}},
                             "不同意",
                             {{"同意", false}, {"不同意", true}}},
                    MarkCase{"hotelFilterDistricts",
                             hotelFilter("行政区"),
                             {{"不限", true}, {"海淀区", false}},
                             "海淀区",
                             {{"不限", false}, {"海淀区", true}}},
                    MarkCase{"hotelFilterBrands",
                             hotelFilter("品牌"),
                             {{"不限", true}, {"如家", false}},
                             "如家",
                             {{"不限", false}, {"如家", true}}},
                    MarkCase{"departments", departments, {{"财务中心", true}, {"华东商贸集团", false}}, nullptr, {}},
                    MarkCase{"travellers", travellers, {{"陈思远", false}}, "陈思远", {{"陈思远", true}}}),
    [](const auto &info) { return std::string(info.param.screen); });

} // namespace
