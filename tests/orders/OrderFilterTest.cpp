/*
 * Checks the order filter at two levels: the OrderFilterForm model alone, then the view
 * controllers that wrap it. Form tests build a form from the flight, train or hotel configuration,
 * change rows through the choose calls or open(), and read the outgoing JSON from confirm(). Page
 * tests push a page above a root controller and record what its blockData callback hands back.
 * Flight city codes depend on a property list that some tests write first, so the same city can go
 * out under different codes.
 */
#include "OrdersFixture.h"

#include "orders/Hotel_screeningViewController.h"
#include "orders/OrderFilterForm.h"
#include "orders/RightSortViewController.h"
#include "orders/Train_ScreeningViewController.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"

#include "platform/BarButtonItem.h"
#include "platform/Documents.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "ui/PopTableView.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

// What a date, city or choice row shows while nothing is chosen. confirm() sends an empty string
// in its place.
const QString Choose = "请选择";

// May be called after a form is built: the form consults the table when it confirms, so a later
// write still changes the code that goes out.
void writeCityTable(const QVariantList &cities)
{
    platform::Documents::writePropertyList("CityData.sql", cities);
}

QVariantMap city(const QString &name, const QString &code)
{
    return {{"CY_NAME", name}, {"CY_CODE", code}};
}

} // namespace

class OrderFilterFormTest : public OrdersTest
{};

TEST_F(OrderFilterFormTest, freshFormsConfirmTheirDefaults)
{
    const QString from = HalfYearAgo, to = Today;
    // Comparing whole objects pins the set of keys as well as the values, so an extra or missing
    // key fails too. Only the S_DATE and E_DATE pair starts filled; rows showing a marker or 全部 go
    // out empty.
    EXPECT_EQ(OrderFilterForm(OrderFilterForm::flights()).confirm(),
              (QJsonObject{{"S_DATE", from},
                           {"E_DATE", to},
                           {"SAIL_S_DATE", ""},
                           {"SAIL_E_DATE", ""},
                           {"PE_NAME", ""},
                           {"SAIL_F_NO", ""},
                           {"SAIL_S_CITY", ""},
                           {"SAIL_E_CITY", ""},
                           {"ORDER_STATES", ""},
                           {"ORDER_CHECK_STATES", ""}}));
    EXPECT_EQ(OrderFilterForm(OrderFilterForm::trains()).confirm(),
              (QJsonObject{{"S_DATE", from},
                           {"E_DATE", to},
                           {"SAIL_S_DATE", ""},
                           {"SAIL_E_DATE", ""},
                           {"PE_NAME", ""},
                           {"C_NO", ""},
                           {"S_CITY", ""},
                           {"E_CITY", ""},
                           {"ORDER_STATES", ""},
                           {"ORDER_CHECK_STATES", ""}}));
    // Hotels have a single date and no range, hence no default dates: all seven conditions start
    // empty.
    EXPECT_EQ(OrderFilterForm(OrderFilterForm::hotels()).confirm(),
              (QJsonObject{{"ORDER_ID", ""},
                           {"IN_NAME", ""},
                           {"IN_DATE", ""},
                           {"CITY_NAME", ""},
                           {"HOTEL_NAME", ""},
                           {"ORDER_STATES", ""},
                           {"ORDER_CHECK_STATES", ""}}));
}

TEST_F(OrderFilterFormTest, datePairsRefuseAStartAfterTheirEnd)
{
    for (const auto &config : {OrderFilterForm::flights(), OrderFilterForm::trains()}) {
        OrderFilterForm form(config);
        // The default end date. Moving the start onto it leaves an empty margin, so one day more
        // must be refused.
        const QString end = form.value("E_DATE");
        EXPECT_TRUE(form.chooseDate("S_DATE", end)); // equal is fine
        EXPECT_FALSE(form.chooseDate("S_DATE", QDate::fromString(end, "yyyy-MM-dd").addDays(1).toString("yyyy-MM-dd")));
        // A refused date leaves the row as it was, here at the last accepted start.
        EXPECT_EQ(form.value("S_DATE"), end);
        EXPECT_FALSE(form.chooseDate("E_DATE", "2000-01-01"));
        // The second pair takes an end while its start shows the marker.
        EXPECT_TRUE(form.chooseDate("SAIL_E_DATE", "2016-05-12"));
        // With the end at 2016-05-12, a start on the 13th breaks the order and one on the 11th
        // keeps it.
        EXPECT_FALSE(form.chooseDate("SAIL_S_DATE", "2016-05-13"));
        EXPECT_TRUE(form.chooseDate("SAIL_S_DATE", "2016-05-11"));
    }
    // IN_DATE has no partner row, so no order is checked and dates far apart are both accepted.
    OrderFilterForm hotels(OrderFilterForm::hotels());
    EXPECT_TRUE(hotels.chooseDate("IN_DATE", "1999-01-01"));
    EXPECT_TRUE(hotels.chooseDate("IN_DATE", "2099-01-01"));
}

TEST_F(OrderFilterFormTest, flightCitiesGoOutAsCodes)
{
    OrderFilterForm form(OrderFilterForm::flights());
    form.chooseCity("SAIL_S_CITY", "北京");
    form.chooseCity("SAIL_E_CITY", "拉萨");
    EXPECT_EQ(form.confirm().value("SAIL_S_CITY").toString(), "PEK"); // no table: the built-in eleven
    EXPECT_EQ(form.confirm().value("SAIL_E_CITY").toString(), "");    // nobody knows it

    // The rows hold city names, and the code is looked up again at each confirm(). The written
    // table wins over the built-in codes, so 北京 changes from PEK to BJS without being chosen
    // again.
    writeCityTable({city("北京", "BJS"), city("拉萨", "LXA")});
    EXPECT_EQ(form.confirm().value("SAIL_S_CITY").toString(), "BJS");
    EXPECT_EQ(form.confirm().value("SAIL_E_CITY").toString(), "LXA");

    // Train cities go out by name, even though the table written above has a code for this one.
    OrderFilterForm trains(OrderFilterForm::trains());
    trains.chooseCity("S_CITY", "北京");
    EXPECT_EQ(trains.confirm().value("S_CITY").toString(), "北京");
}

TEST_F(OrderFilterFormTest, reopeningShowsThePreviousFilter)
{
    // The table knows only 北京, so turning SHA back into 上海 has to fall back on the built-in
    // cities.
    writeCityTable({city("北京", "BJS")});
    OrderFilterForm form(OrderFilterForm::flights());
    // The object has the form of an earlier confirm(): city codes, and empty strings for unset
    // rows. The non-empty second argument is what makes the form load it.
    form.open({{"S_DATE", "2016-01-01"},
               {"E_DATE", "2016-02-01"},
               {"SAIL_S_DATE", ""},
               {"SAIL_S_CITY", "BJS"},
               {"SAIL_E_CITY", "SHA"},
               {"ORDER_STATES", "已出票"},
               {"ORDER_CHECK_STATES", ""},
               {"PE_NAME", "张"},
               {"Page_Index", "3"}},
              "筛选过");
    EXPECT_EQ(form.value("S_DATE"), "2016-01-01");
    EXPECT_EQ(form.value("SAIL_S_DATE"), Choose);
    EXPECT_TRUE(form.showsPlaceholder("SAIL_S_DATE"));
    EXPECT_EQ(form.value("SAIL_S_CITY"), "北京");
    EXPECT_EQ(form.value("SAIL_E_CITY"), "上海");
    EXPECT_EQ(form.value("ORDER_STATES"), "已出票");
    // For flights an empty state reads back as the real choice 全部, not as the placeholder marker.
    EXPECT_EQ(form.value("ORDER_CHECK_STATES"), "全部");
    EXPECT_FALSE(form.showsPlaceholder("ORDER_CHECK_STATES"));
    EXPECT_EQ(form.value("PE_NAME"), "张");
    // Page_Index matches no row, so it is dropped instead of being carried into the next filter.
    EXPECT_FALSE(form.confirm().contains("Page_Index"));

    // Clearing goes back to the configuration's defaults, not to the filter that was opened.
    form.clear();
    EXPECT_EQ(form.value("S_DATE"), HalfYearAgo);
    EXPECT_EQ(form.value("SAIL_S_CITY"), Choose);
    EXPECT_EQ(form.value("PE_NAME"), "");

    OrderFilterForm hotels(OrderFilterForm::hotels());
    // Hotels differ in two ways: an empty state shows the placeholder, and the city is stored by
    // name with no code lookup.
    hotels.open({{"ORDER_STATES", ""}, {"ORDER_CHECK_STATES", "已确认"}, {"CITY_NAME", "北京"}}, "筛选过");
    EXPECT_EQ(hotels.value("ORDER_STATES"), Choose);
    EXPECT_TRUE(hotels.showsPlaceholder("ORDER_STATES"));
    EXPECT_EQ(hotels.value("ORDER_CHECK_STATES"), "已确认");
    EXPECT_EQ(hotels.value("CITY_NAME"), "北京");

    OrderFilterForm fresh(OrderFilterForm::flights());
    // With an empty second argument the object is ignored, so the row keeps its default 全部.
    fresh.open({{"ORDER_STATES", "已出票"}}, "");
    EXPECT_EQ(fresh.value("ORDER_STATES"), "全部");
}

TEST_F(OrderFilterFormTest, allMeansNoConditionExceptForHotels)
{
    OrderFilterForm flights(OrderFilterForm::flights());
    flights.chooseChoice("ORDER_STATES", "全部");
    // 无需审批 is a condition of its own and goes out unchanged; only 全部 is turned into an empty
    // string.
    flights.chooseChoice("ORDER_CHECK_STATES", "无需审批");
    EXPECT_EQ(flights.confirm().value("ORDER_STATES").toString(), "");
    EXPECT_EQ(flights.confirm().value("ORDER_CHECK_STATES").toString(), "无需审批");
    OrderFilterForm trains(OrderFilterForm::trains());
    trains.chooseChoice("ORDER_STATES", "待出票");
    EXPECT_EQ(trains.confirm().value("ORDER_STATES").toString(), "待出票");
    EXPECT_EQ(trains.row("ORDER_CHECK_STATES")->choices.size(), 4);
    OrderFilterForm hotels(OrderFilterForm::hotels());
    // For hotels 全部 is sent as chosen, while the untouched approval row still goes out empty. The
    // two cases must stay distinct.
    hotels.chooseChoice("ORDER_STATES", "全部");
    EXPECT_EQ(hotels.confirm().value("ORDER_STATES").toString(), "全部");
    EXPECT_EQ(hotels.confirm().value("ORDER_CHECK_STATES").toString(), "");
}

class OrderFilterPageTest : public OrdersTest
{
protected:
    // Builds the stack root then page, so a test starts at depth 2 and a closed page brings it
    // back to 1. The filter, the text and the callback are set before the push, and the callback
    // writes into the fixture's members.
    template <class Page>
    Page *open(const QJsonObject &dict = {}, const QString &str = {})
    {
        auto *root = new platform::ViewController;
        show(root);
        auto *page = new Page;
        page->setDict(dict);
        page->setStr(str);
        page->blockData = [this](const QJsonObject &filter) {
            handed = filter;
            ++calls;
        };
        push(page);
        return page;
    }

    // The last filter handed over; calls tells a single hand-over from a repeated one.
    QJsonObject handed;
    int calls = 0;
};

TEST_F(OrderFilterPageTest, confirmHandsTheFilterOnceAndCloses)
{
    auto *page = open<RightSortViewController>();
    EXPECT_EQ(page->title(), "订单筛选");
    EXPECT_EQ(page->navigationItem().rightBarButtonItems().value(0)->title(), "查询  ");
    platform::TextField *name = page->field("PE_NAME");
    ASSERT_TRUE(name);
    type(name, "Zhang");
    page->rightBtn();
    // Closing may take a while, so the test waits for the page to leave the stack before it counts
    // the calls.
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handed.value("PE_NAME").toString(), "Zhang");
    EXPECT_EQ(handed.size(), 10);
    EXPECT_EQ(stackDepth(), 1);
}

TEST_F(OrderFilterPageTest, aDateBreakingItsRangeIsRefusedWithTheAlert)
{
    auto *page = open<Train_ScreeningViewController>();
    const QString end = page->form().value("E_DATE");
    // getSelectDate() is given a date and a type but no row, so the tap before it decides which
    // row is filled.
    page->tapRow("S_DATE");
    page->getSelectDate(QDate::fromString(end, "yyyy-MM-dd").addDays(1).toString("yyyy-MM-dd"), 0);
    EXPECT_EQ(nextAlertTitle(), "温馨提示");
    EXPECT_EQ(nextAlertMessage(), "开始日期不能超过截止时间,请重试!");
    EXPECT_EQ(page->form().value("S_DATE"), HalfYearAgo);
    page->getSelectDate("2016-01-01", 1); // another type is ignored
    EXPECT_EQ(page->form().value("S_DATE"), HalfYearAgo);
}

TEST_F(OrderFilterPageTest, cityRowsTakeThePickersName)
{
    std::function<void(const QString &)> chosen;
    // Replaces the real picker with a plain controller and keeps its callback, so the test can
    // choose a city itself.
    OrderFilterViewController::setCityPickerMaker([&](std::function<void(const QString &)> cb) {
        chosen = cb;
        return new platform::ViewController;
    });
    auto *page = open<RightSortViewController>();
    page->tapRow("SAIL_S_CITY");
    EXPECT_EQ(stackDepth(), 3);
    ASSERT_TRUE(chosen);
    chosen("北京");
    // The plain controller does not close itself, so the test pops it.
    navigation->popViewControllerAnimated(false);
    EXPECT_EQ(page->form().value("SAIL_S_CITY"), "北京");
    page->rightBtn();
    EXPECT_EQ(handed.value("SAIL_S_CITY").toString(), "PEK");
    // The maker is static and outlives this page, and the lambda refers to the local variable
    // chosen. Resetting it keeps later tests from calling into a dead reference.
    OrderFilterViewController::setCityPickerMaker({});
}

TEST_F(OrderFilterPageTest, choiceRowsOpenTheirListWithTheCurrentTextMarked)
{
    auto *page = open<Hotel_screeningViewController>(QJsonObject{{"ORDER_STATES", "已确认"}}, "筛选过");
    page->tapRow("ORDER_STATES");
    PopTableView *pop = page->choiceList();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->title_1()->text(), "选择订单状态");
    EXPECT_EQ(pop->dataSource().size(), 9);
    EXPECT_EQ(pop->seleStr(), "已确认");
    // Calling the block directly does what picking an entry in the list would do.
    pop->popSelectedBlock("满房");
    EXPECT_EQ(page->form().value("ORDER_STATES"), "满房");
}

TEST_F(OrderFilterPageTest, clearLeavesThePreviousFilterForTheDefaults)
{
    auto *page = open<RightSortViewController>(
        QJsonObject{{"S_DATE", "2016-01-01"}, {"E_DATE", "2016-02-01"}, {"ORDER_STATES", "已出票"}}, "筛选过");
    EXPECT_EQ(page->form().value("ORDER_STATES"), "已出票");
    ASSERT_TRUE(page->cleanButton());
    tap(page->cleanButton());
    // Clearing empties the text that made the page load its old filter. It neither hands anything
    // over nor closes the page; that waits for rightBtn().
    EXPECT_EQ(page->str(), "");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stackDepth(), 2);
    page->rightBtn();
    EXPECT_EQ(handed.value("S_DATE").toString(), HalfYearAgo);
    EXPECT_EQ(handed.value("ORDER_STATES").toString(), "");
}

TEST_F(OrderFilterPageTest, theDomesticCityPickerFillsTheRow)
{
    auto *page = open<Train_ScreeningViewController>();
    page->tapRow("E_CITY");
    auto *picker = waitForTop<AddressPickerDemo>();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isInteger.isEmpty());
    // The test calls the picker's result method itself. The picker then closes on its own, which
    // is why the train page is awaited next.
    picker->addressPicker(nullptr, "南京");
    ASSERT_TRUE(waitForTop<Train_ScreeningViewController>());
    EXPECT_EQ(page->form().value("E_CITY"), "南京");
    page->rightBtn();
    EXPECT_EQ(handed.value("E_CITY").toString(), "南京");
}
