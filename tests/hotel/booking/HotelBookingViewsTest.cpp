/*
 * Exercises the views the booking pages are built from: the breakdown of charges and the footer
 * button for it, the guarantee rules header, the card row and the order's price table. Most tests
 * fill a view's public fields, reload its table where it has one, and read the labels back.
 * Opening and closing the breakdown needs a real page with a footer, which FooterPage supplies.
 * Geometry is compared with exact numbers, so the tests depend on the screen size in force.
 */
#include "hotel/booking/CreditCell.h"
#include "hotel/booking/DetailedView.h"
#include "hotel/booking/DetailedViewCell.h"
#include "hotel/booking/DetailsOfChargesView.h"
#include "hotel/booking/DetailsOfChargesViewCell.h"
#include "hotel/booking/GuaranteeRulesLayout.h"
#include "hotel/booking/HeaderLabelText.h"
#include "hotel/booking/footPriceBtn.h"

#include "support/ScreenTest.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>

using namespace testing_support;

namespace {

// A page with a footer where the fill-in and confirm pages keep theirs.
class FooterPage : public NoNavViewController
{
public:
    // Both pointers stay null until viewDidLoad() has run, so a test reads them after show().
    QWidget *footer = nullptr;
    DetailsOfChargesView *priceView = nullptr;

protected:
    void viewDidLoad() override
    {
        NoNavViewController::viewDidLoad();
        footer = new QWidget(view());
        // On a screen 667 high the footer starts at 667 - 48 - 64 = 555.
        footer->setGeometry(0, platform::Screen::height() - 48 - 64, platform::Screen::width(), 48);
        // Made without a parent or a place; openAbove() positions it against the footer.
        priceView = new DetailsOfChargesView;
    }
};

class HotelBookingViewsTest : public ScreenTest
{
protected:
    struct Row
    {
        // The texts as the cell shows them, with currency sign and unit, not the values they came
        // from.
        QString date, breakfast, price, rooms;
    };

    // Gives the view a size and shows it before reloading, then lets pending events run so the
    // cells can be read. On a cell of another class it returns the rows gathered so far, and the
    // caller's size check reports the gap instead of a null pointer being read.
    static QList<Row> rowsOf(DetailsOfChargesView &view)
    {
        view.resize(375, 600);
        view.show();
        view.mainTableView->reloadData();
        QCoreApplication::processEvents();
        QList<Row> rows;
        for (int i = 0; i < view.mainTableView->numberOfRowsInSection(0); ++i) {
            auto *cell = qobject_cast<DetailsOfChargesViewCell *>(view.mainTableView->cellForRowAtIndexPath({0, i}));
            if (!cell)
                return rows;
            rows.append({cell->date->text(), cell->breakfast->text(), cell->price->text(), cell->numberRoom->text()});
        }
        return rows;
    }

    static DaysListModel night(const QString &date, const QString &amount)
    {
        DaysListModel night;
        night.HR_DATE = date;
        night.HR_AMOUNT = amount;
        return night;
    }
};

TEST_F(HotelBookingViewsTest, BreakdownListsOrdinaryNightsFromCheckInAcrossTheYearEnd)
{
    DetailsOfChargesView view;
    view.day = 3;
    // The dates are counted on from check-in, so the third of three nights falls on 1 January
    // 2016.
    view.startDate = "2015年12月30日";
    view.breakfast = "含早";
    view.numberRoom = "X 2间";
    // Prices go to nights by position. One is text and one a number, since both forms have to be
    // read, and the third night has none.
    view.mainDataArray = {QJsonObject{{"RatePlan_Price", "299.8"}}, QJsonObject{{"RatePlan_Price", 300}}};
    const QList<Row> rows = rowsOf(view);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].date, "2015-12-30");
    EXPECT_EQ(rows[1].date, "2015-12-31");
    EXPECT_EQ(rows[2].date, "2016-01-01");
    EXPECT_EQ(rows[0].price, "¥ 299"); // cut, not rounded, and not times the rooms
    EXPECT_EQ(rows[1].price, "¥ 300");
    EXPECT_EQ(rows[2].price, ""); // a night without an entry shows its date alone
    for (const Row &row : rows) {
        EXPECT_EQ(row.breakfast, "含早");
        EXPECT_EQ(row.rooms, "X 2间");
    }
}

TEST_F(HotelBookingViewsTest, BreakdownListsAgreementNightsByTheirOwnDates)
{
    DetailsOfChargesView view;
    // This type switches the breakdown to daysListArray. The start date and the prices of "1" are
    // set only to show that neither reaches the rows.
    view.type = "自签酒店";
    view.day = 2;
    view.startDate = "2027-06-01";
    view.mainDataArray = {QJsonObject{{"RatePlan_Price", "1"}}, QJsonObject{{"RatePlan_Price", "1"}}};
    view.daysListArray = {night("2027-06-14 00:00:00", "450.5"), night("2027-06-15", "300")};
    const QList<Row> rows = rowsOf(view);
    ASSERT_EQ(rows.size(), 2);
    // Cutting the time off leaves the space that stood before it; the second date had no time and
    // so no space.
    EXPECT_EQ(rows[0].date, "2027-06-14 ");
    EXPECT_EQ(rows[0].price, "¥ 450");
    EXPECT_EQ(rows[1].date, "2027-06-15");
    EXPECT_EQ(rows[1].price, "¥ 300");
}

TEST_F(HotelBookingViewsTest, BreakdownWithoutNightsKeepsTheOwnersTotal)
{
    DetailsOfChargesView view;
    // day is left unset, so there are no rows, and reloading must not overwrite the total the
    // owner wrote.
    view.price->setText("¥ 1120");
    EXPECT_TRUE(rowsOf(view).isEmpty());
    EXPECT_EQ(view.price->text(), "¥ 1120");
    EXPECT_EQ(view.pay->text(), "到店支付");
    EXPECT_EQ(view.detailed->text(), "费用明细");
}

TEST_F(HotelBookingViewsTest, OpenBreakdownMeetsTheFooterAndStaysOnScreen)
{
    struct Case
    {
        int nights, screenHeight, height;
    };
    // The expected heights fit 134 plus 44 for each night, limited to three fifths of the screen
    // and cut to a whole number. Two nights give 134 + 88 = 222. Ten would need 574 and stop at
    // 400, twelve would need 662 and stop at 537 on the higher screen.
    for (const Case &c : {Case{2, 667, 222}, Case{10, 667, 400}, Case{12, 896, 537}, Case{0, 667, 134}})
        EXPECT_EQ(DetailsOfChargesView::openHeight(c.nights, c.screenHeight), c.height) << c.nights;

    auto *page = show(new FooterPage);
    DetailsOfChargesView *view = page->priceView;
    QSignalSpy closed(view, &DetailsOfChargesView::closed);
    // The same view opens twice with different nights, so the second opening must work out its
    // height and rows afresh.
    for (int nights : {2, 12}) {
        view->day = nights;
        view->openAbove(page->footer);
        EXPECT_TRUE(view->isOpen());
        // QRect::bottom() is the last row inside the view, so one more is the row where the footer
        // begins.
        EXPECT_EQ(view->geometry().bottom() + 1, page->footer->y()) << nights;
        EXPECT_GE(view->y(), 0) << nights;
        EXPECT_EQ(view->height(), DetailsOfChargesView::openHeight(nights, 667));
        EXPECT_EQ(view->mainTableView->numberOfRowsInSection(0), nights);
        // A tap on the dim cover closes it; the price button opens it again.
        QWidget *cover = widgetReadAs(page->view(), "关闭费用明细");
        ASSERT_NE(cover, nullptr);
        tap(cover);
        EXPECT_FALSE(view->isOpen());
        EXPECT_FALSE(cover->isVisible());
        // Once closed, the view lies below the page's lower edge.
        EXPECT_GE(view->y(), page->view()->height());
    }
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(HotelBookingViewsTest, BreakdownClosesWhenThePageGoes)
{
    auto *page = show(new FooterPage);
    DetailsOfChargesView *view = page->priceView;
    QSignalSpy closed(view, &DetailsOfChargesView::closed);
    view->day = 1;
    view->openAbove(page->footer);
    // Covering the page with another one has to close the breakdown and report it once, without a
    // tap on the cover.
    push(new NoNavViewController);
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(closed.count(), 1);
    navigation->popViewControllerAnimated(false);
    // After coming back, the view may be hidden or parked below the page; either counts as closed.
    EXPECT_FALSE(view->isVisible() && view->y() < page->view()->height());
}

TEST_F(HotelBookingViewsTest, PriceButtonSitsOnTheFooterClosedAndShowsItsState)
{
    QWidget footer;
    footer.resize(375, 48);
    footPriceBtn *button = footPriceBtn::inFooter(&footer);
    // The button takes 225 of the footer's 375, which is three fifths.
    EXPECT_EQ(button->geometry(), QRect(0, 0, 225, 48));
    // Selected stands for the closed breakdown and goes with the "up" image; clearing it stands
    // for open.
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->img->imageName(), "icon_foot_price_up");
    button->setSelected(false);
    EXPECT_EQ(button->img->imageName(), "icon_foot_price_down");
}

// Opening and closing the breakdown changes the button's image, never what a reader hears of it.
TEST_F(HotelBookingViewsTest, PriceButtonKeepsItsNameAndTotalAsItOpensAndCloses)
{
    QWidget footer;
    footer.resize(375, 48);
    footer.show();
    footPriceBtn *button = footPriceBtn::inFooter(&footer);
    button->price->setText("总金额 ¥ 2604");
    // Starts unselected and returns there, so the name is checked after a change in either
    // direction.
    for (bool selected : {false, true, false}) {
        button->setSelected(selected);
        EXPECT_EQ(accessibleText(button), "总金额") << selected;
        EXPECT_TRUE(accessibleNames(&footer).contains("总金额 ¥ 2604")) << selected;
    }
}

TEST_F(HotelBookingViewsTest, GuaranteeRulesTakeTheHeightTheirTextNeeds)
{
    HeaderLabelText rules;
    const QString shortRule = "到店担保";
    const QString longRule = QString("预订此房型需要提供信用卡担保，入住当日18点后取消将扣除首晚房费。").repeated(4);
    EXPECT_GT(HeaderLabelText::ruleHeight(longRule, 375), HeaderLabelText::ruleHeight(shortRule, 375));
    rules.setRule(longRule, 375);
    // The text height comes from the class itself, so the frames below hold whatever font the
    // machine has. The label's width is 375 - 45 = 330.
    const int t = HeaderLabelText::ruleHeight(longRule, 375);
    EXPECT_EQ(rules.geometry(), QRect(0, 0, 375, t + 35));
    EXPECT_EQ(rules.header->geometry(), QRect(35, 26, 330, t + 10));
    EXPECT_EQ(rules.title->text(), "担保规则:");
    EXPECT_EQ(rules.img->imageName(), "ico_attention");
    EXPECT_EQ(rules.title->geometry(), QRect(15, 15, 120, 14));
    EXPECT_EQ(rules.img->geometry(), QRect(15, 34, 15, 15));
    rules.setRuleShown(false);
    // isHidden() reads the part's own state; isVisible() would be false here anyway, as the header
    // is never shown.
    EXPECT_TRUE(rules.title->isHidden());
    EXPECT_TRUE(rules.img->isHidden());
    EXPECT_TRUE(rules.header->isHidden());
}

TEST_F(HotelBookingViewsTest, GuaranteeRulesStartClearOfTheirCaptionAndMark)
{
    const QString oneLine = "到店担保";
    const QString twoLines = "晚于20:00到店或预订3间及以上，需提供信用卡担保；未入住将扣除首晚房费。";
    for (const int width : {375, 414})
        for (const QString &rule : {oneLine, twoLines}) {
            // A new header for each pair, so no frame is left over from the rule before.
            HeaderLabelText rules;
            rules.setRule(rule, width);
            EXPECT_EQ(rules.height(), HeaderLabelText::ruleHeight(rule, width) + 35);
            rules_layout::expectRuleClear(&rules, width, QStringLiteral("%1 at %2").arg(rule).arg(width).toStdString());
        }
}

TEST_F(HotelBookingViewsTest, CardRowClearPassesItsTitleAndIndex)
{
    struct Case
    {
        int screenWidth, margin;
    };
    for (const Case &c : {Case{375, 15}, Case{414, 20}, Case{320, 15}}) {
        // Set before the cell is made, so that its layout can follow the width: the margin is 20
        // at 414 but 15 at 375 and 320.
        platform::Screen::setSize(c.screenWidth, 667);
        CreditCell cell;
        cell.resize(c.screenWidth, 44);
        cell.show();
        EXPECT_EQ(cell.title->x(), c.margin) << c.screenWidth;
        EXPECT_EQ(cell.textFild->placeholderText(), "请输入");
        EXPECT_EQ(cell.delectImg->x() + cell.delectImg->width(), cell.contentView()->width());
    }
    platform::Screen::setSize(375, 667);

    CreditCell cell;
    QList<std::pair<QString, int>> cleared;
    QObject::connect(&cell, &CreditCell::telBlock, [&](const QString &title, int row) {
        cleared.append({title, row});
    });
    cell.title->setText("信用卡号");
    cell.setRow(3);
    // The field's tag is 200 plus the row, so row 3 gives 203.
    EXPECT_EQ(cell.textFild->property("tag").toInt(), 203);
    tap(cell.delectImg);
    ASSERT_EQ(cleared.size(), 1);
    EXPECT_EQ(cleared[0], std::make_pair(QString("信用卡号"), 3));
    // With null for receiver and slot this drops every connection to telBlock, including the
    // lambda, which has no name to disconnect by.
    QObject::disconnect(&cell, &CreditCell::telBlock, nullptr, nullptr);
    tap(cell.delectImg); // nothing to tell
}

TEST_F(HotelBookingViewsTest, OrderPriceTableShowsEachNight)
{
    DetailedView view;
    view.resize(375, 300);
    // A night is date, price and number of rooms as bare text; the cell adds the currency sign and
    // the unit.
    view.nights = {{"2027-06-14", "450", "2"}};
    view.mainTableView->reloadData();
    auto *cell = qobject_cast<DetailedViewCell *>(view.mainTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->date->text(), "2027-06-14");
    EXPECT_EQ(cell->price->text(), "¥ 450");
    EXPECT_EQ(cell->numberRoom->text(), "X 2间");
    EXPECT_EQ(view.pay->text(), "前台现付");
}

} // namespace
