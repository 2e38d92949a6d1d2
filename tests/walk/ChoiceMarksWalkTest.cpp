#include "support/SampleServiceScreenTest.h"
#include "support/TestHelpers.h"

#include "app/AppDelegate.h"
#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/search/AP_SearchController.h"
#include "flight/search/ChiTicket.h"
#include "hotel/orders/HotelControllerViewController.h"
#include "hotel/search/ChiHotel.h"
#include "hotel/search/HotelRequests.h"
#include "hotel/search/HotelSearchForm.h"
#include "hotel/search/PriceStarBackFooterView.h"
#include "hotel/search/ScreenController.h"
#include "pickers/AP_MZSiftTableView.h"
#include "pickers/AP_Org_NameTableViewController.h"
#include "platform/Preferences.h"
#include "platform/TableViewCell.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "travellers/commonPassengerVC.h"
#include "ui/Button.h"

#include <QAbstractButton>
#include <QAccessible>

#include <algorithm>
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

class SampleScreens;
// Shows a screen against the sample service; where its marks are.
using Opener = std::function<QWidget *(SampleScreens &)>;

struct MarkCase
{
    const char *screen;
    Opener open;
    std::vector<Mark> before;
    const char *tap; // what a finger touches; none when the tap closes the page
    std::vector<Mark> after;
    QAccessible::Role role; // what every mark reads as, a row or a button
};

// The first shown control or row under root that reads by name and reports a
// choice, and holds no other one that does: a button drawing the mark of the
// row it is in, read by the row's words, is the choice.
QWidget *markReadAs(QWidget *root, const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
        const QString heard = read ? read->text(QAccessible::Name) : QString();
        if ((heard == name || heard.startsWith(name + QStringLiteral(", "))) && read->state().checkable)
            found << widget;
    }
    const auto innermost = std::find_if(found.cbegin(), found.cend(), [&found](const QWidget *widget) {
        return std::none_of(found.cbegin(), found.cend(), [widget](const QWidget *inside) {
            return inside != widget && widget->isAncestorOf(inside);
        });
    });
    return innermost == found.cend() ? nullptr : *innermost;
}

void expectMarks(QWidget *root, const std::vector<Mark> &marks, QAccessible::Role role, const char *when)
{
    for (const Mark &mark : marks) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(when), QString::fromUtf8(mark.name)).toStdString());
        QWidget *found = markReadAs(root, QString::fromUtf8(mark.name));
        ASSERT_NE(found, nullptr) << "no mark reports a state";
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(found);
        EXPECT_EQ(read->state().checked, mark.checked);
        // A mark reads as what it draws, not as a push button or a list item.
        EXPECT_EQ(read->role(), role);
    }
}

class SampleScreens : public SampleServiceScreenTest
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

    // The filter panel of the flight list that the search form's first search
    // opens, on one of its columns.
    QWidget *flightFilter(const QString &column)
    {
        show(new ChiTicket);
        EXPECT_TRUE(waitForReplies("Add_DB", [&] { tapNamed(window.get(), "搜   索"); }));
        auto *list = waitForTop<AP_SearchController>();
        if (!list || !waitForReplyCount("Get_Air_DB", 1))
            return nullptr;
        EXPECT_TRUE(waitForReplies("Get_Air_Data", [&] { tapNamed(window.get(), "筛选"); }));
        AP_MZSiftTableView *panel = list->footerView();
        EXPECT_TRUE(tapNamed(panel, column));
        return panel;
    }

    // The price and star sheet of the hotel search, open.
    QWidget *starSheet()
    {
        auto *page = show(new ChiHotel);
        EXPECT_TRUE(tapNamed(page->view(), "价格/星级"));
        return page->view()->findChild<PriceStarBackFooterView *>();
    }

protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        AppDelegate::installRoutes();
    }
};

class ChoiceMarksWalkTest : public SampleScreens, public testing::WithParamInterface<MarkCase>
{};

QWidget *flightApproval(SampleScreens &test)
{
    auto *page = new AP_OrderDetailViewController;
    page->setApprovalOrderData(QStringLiteral("F201705060031"));
    return test.pushed(page, "Get_Order_Detail");
}

QWidget *hotelApproval(SampleScreens &test)
{
    auto *page = new HotelControllerViewController;
    page->setOrder_ID(QStringLiteral("9B2D0010-5C1E-4A7F-8E3D-2F6A1B0C0010"));
    page->setTitleName(QStringLiteral("审批详情"));
    page->setIsExamination(0);
    return test.pushed(page, "Get_Order_Info");
}

Opener hotelFilter(const char *group)
{
    return [group](SampleScreens &test) -> QWidget * {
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

QWidget *starSheet(SampleScreens &test)
{
    return test.starSheet();
}

QWidget *departments(SampleScreens &test)
{
    auto *page = new AP_Org_NameTableViewController;
    page->seleStr_ID = QStringLiteral("ORG-0061-02"); // 财务中心
    return test.pushed(page, "Get_Org_Data");
}

QWidget *travellers(SampleScreens &test)
{
    auto *page = new AP_User_NameTableViewController;
    page->titleName = QStringLiteral("请选择乘机人");
    return test.pushed(page, "Get_Passenger_Data");
}

// The passengers page in its edit mode, where each row shows a mark.
QWidget *passengersEditing(SampleScreens &test)
{
    auto *page = new commonPassengerVC;
    QWidget *view = test.pushed(page, "Get_Temp_Passenger_Data");
    EXPECT_TRUE(tapRightBarButton(page));
    QCoreApplication::processEvents();
    return view;
}

Opener flightFilter(const char *column)
{
    return [column](SampleScreens &test) { return test.flightFilter(QString::fromUtf8(column)); };
}

// Every mark reads as checked or not, and a tap turns the state it reports.
TEST_P(ChoiceMarksWalkTest, marksReportTheirStateBeforeAndAfterATap)
{
    const MarkCase &c = GetParam();
    QWidget *root = c.open(*this);
    ASSERT_NE(root, nullptr);
    expectMarks(root, c.before, c.role, "before");
    if (!c.tap)
        return;
    QWidget *tapped = markReadAs(root, QString::fromUtf8(c.tap));
    ASSERT_NE(tapped, nullptr);
    touch(tapped);
    QCoreApplication::processEvents();
    expectMarks(root, c.after, c.role, "after");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChoiceMarksWalkTest,
    testing::Values(MarkCase{"flightApproval",
                             flightApproval,
                             {{"同意", true}, {"不同意", false}},
                             "不同意",
                             {{"同意", false}, {"不同意", true}},
                             QAccessible::RadioButton},
                    MarkCase{"hotelApproval",
                             hotelApproval,
                             {{"同意", true}, {"不同意", false}},
                             "不同意",
                             {{"同意", false}, {"不同意", true}},
                             QAccessible::RadioButton},
                    // Any number of options of a column are ticked, the no-restriction row among them.
                    MarkCase{"flightFilterCabins",
                             flightFilter("舱位"),
                             {{"不限舱位", true}, {"经济舱", false}, {"公务舱", false}},
                             "经济舱",
                             {{"不限舱位", false}, {"经济舱", true}, {"公务舱", false}},
                             QAccessible::CheckBox},
                    MarkCase{"flightFilterAirlines",
                             flightFilter("航空公司"),
                             {{"不限航空公司", true}, {"东方航空", false}},
                             "东方航空",
                             {{"不限航空公司", false}, {"东方航空", true}},
                             QAccessible::CheckBox},
                    MarkCase{"hotelFilterDistricts",
                             hotelFilter("行政区"),
                             {{"不限", true}, {"海淀区", false}},
                             "海淀区",
                             {{"不限", false}, {"海淀区", true}},
                             QAccessible::RadioButton},
                    MarkCase{"hotelFilterBrands",
                             hotelFilter("品牌"),
                             {{"不限", true}, {"如家", false}},
                             "如家",
                             {{"不限", false}, {"如家", true}},
                             QAccessible::CheckBox},
                    MarkCase{"hotelFilterServices",
                             hotelFilter("服务"),
                             {{"不限", true}, {"免费wifi", false}},
                             "免费wifi",
                             {{"不限", false}, {"免费wifi", true}},
                             QAccessible::CheckBox},
                    // Several star kinds are on at once; "不限" is on while none is.
                    MarkCase{"hotelStars",
                             starSheet,
                             {{"不限", true}, {"经济/客栈", false}, {"公寓", false}},
                             "公寓",
                             {{"不限", false}, {"经济/客栈", false}, {"公寓", true}},
                             QAccessible::CheckBox},
                    MarkCase{"departments",
                             departments,
                             {{"财务中心", true}, {"华东商贸集团", false}},
                             nullptr,
                             {},
                             QAccessible::RadioButton},
                    MarkCase{"travellers",
                             travellers,
                             {{"陈思远", false}, {"李雷", false}},
                             "陈思远",
                             {{"陈思远", true}, {"李雷", false}},
                             QAccessible::CheckBox}),
    [](const auto &info) { return std::string(info.param.screen); });

// The first text a reader hears of a row.
QString firstText(QWidget *row)
{
    return QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name).section(QStringLiteral(", "), 0, 0);
}

// The rows shown under root, top to bottom.
QList<platform::TableViewCell *> shownRows(QWidget *root)
{
    QList<platform::TableViewCell *> rows = root->findChildren<platform::TableViewCell *>();
    rows.removeIf([](const QWidget *row) { return !row->isVisible(); });
    std::stable_sort(rows.begin(), rows.end(), [root](const QWidget *a, const QWidget *b) {
        return a->mapTo(root, QPoint()).y() < b->mapTo(root, QPoint()).y();
    });
    return rows;
}

struct RowsCase
{
    const char *screen;
    Opener open;
    std::vector<const char *> taps; // rows a finger touches first, by their first text
    std::vector<const char *> checked;
    int notChecked; // -1: as many as the list shows
    // What every row reads as: a radio button where one choice is made, a
    // check box where several are.
    QAccessible::Role role;
};

void PrintTo(const RowsCase &c, std::ostream *out)
{
    *out << c.screen;
}

class MarkedRowsWalkTest : public SampleScreens, public testing::WithParamInterface<RowsCase>
{};

// Every row of a list of choices reads as checkable: the chosen ones checked,
// every other one not checked, rather than without a state; and as the kind
// of choice it is, which is all some readers hear of it.
TEST_P(MarkedRowsWalkTest, everyRowReadsCheckedOrNotChecked)
{
    const RowsCase &c = GetParam();
    QWidget *root = c.open(*this);
    ASSERT_NE(root, nullptr);
    for (const char *name : c.taps) {
        const QList<platform::TableViewCell *> rows = shownRows(root);
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [name](QWidget *row) { return firstText(row) == QString::fromUtf8(name); });
        ASSERT_NE(row, rows.cend()) << name;
        touch(*row);
        QCoreApplication::processEvents();
    }
    QStringList checked, withoutState;
    int notChecked = 0;
    QStringList readOtherwise;
    for (platform::TableViewCell *row : shownRows(root)) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(row);
        if (read->role() != c.role)
            readOtherwise << firstText(row);
        const QAccessible::State state = read->state();
        if (!state.checkable)
            withoutState << firstText(row);
        else if (state.checked)
            checked << firstText(row);
        else
            ++notChecked;
    }
    EXPECT_EQ(withoutState, QStringList());
    EXPECT_EQ(readOtherwise, QStringList()) << "not read as role " << c.role;
    QStringList expected;
    for (const char *name : c.checked)
        expected << QString::fromUtf8(name);
    EXPECT_EQ(checked, expected);
    if (c.notChecked >= 0)
        EXPECT_EQ(notChecked, c.notChecked);
    else
        EXPECT_GT(notChecked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MarkedRowsWalkTest,
    testing::Values(
        RowsCase{"flightTimes", flightFilter("起飞时段"), {}, {"不限"}, 3, QAccessible::CheckBox},
        RowsCase{"flightTimesTicked",
                 flightFilter("起飞时段"),
                 {"下午(12-18点)", "上午(06-12点)"},
                 {"上午(06-12点)", "下午(12-18点)"},
                 2,
                 QAccessible::CheckBox},
        RowsCase{"flightTimesBackToAny",
                 flightFilter("起飞时段"),
                 {"上午(06-12点)", "下午(18-24点)", "不限"},
                 {"不限"},
                 3,
                 QAccessible::CheckBox},
        RowsCase{"flightCabins", flightFilter("舱位"), {"公务舱"}, {"公务舱"}, 3, QAccessible::CheckBox},
        RowsCase{"flightAirlines", flightFilter("航空公司"), {}, {"不限航空公司"}, -1, QAccessible::CheckBox},
        RowsCase{"travellers", travellers, {}, {}, 6, QAccessible::CheckBox},
        RowsCase{"travellersChosen", travellers, {"陈思远", "李雷"}, {"陈思远", "李雷"}, 4, QAccessible::CheckBox},
        // The tick of a row in edit mode is a button of its own, read as the check box.
        RowsCase{"passengersEditing", passengersEditing, {}, {}, 2, QAccessible::ListItem},
        RowsCase{"passengersEditingChosen", passengersEditing, {"吴刚"}, {"吴刚"}, 1, QAccessible::ListItem},
        RowsCase{"hotelTradingAreas", hotelFilter("商圈"), {}, {"不限"}, 7, QAccessible::RadioButton},
        RowsCase{"hotelDistricts", hotelFilter("行政区"), {"朝阳区"}, {"朝阳区"}, 10, QAccessible::RadioButton},
        RowsCase{"hotelBrands", hotelFilter("品牌"), {"如家", "7天"}, {"如家", "7天"}, -1, QAccessible::CheckBox},
        RowsCase{"hotelServices", hotelFilter("服务"), {}, {"不限"}, -1, QAccessible::CheckBox}),
    [](const auto &info) { return std::string(info.param.screen); });

} // namespace
