/*
 * Opens the passenger page with scripted service replies and checks the table it builds from them.
 * The page is given one passenger, asks for that person's rebookings and refunds in two separate
 * requests, and lays out fixed passenger and booked-flight sections followed by one section per
 * rebooking and per refund. The helpers build the reply JSON, and the fixture queues it before the
 * page is pushed, because the push is what sends the requests. Later tests check the status button
 * on a segment card, which opens this page, and the way in from two order pages.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/AP_OrderDetailViewController.h"
#include "flight/orders/UpPassengersViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "flight/orders/detailButton.h"
#include "flight/orders/endorseTableViewCell.h"
#include "flight/orders/refunded_TableViewCell.h"
#include "flight/orders/reundingTableViewCell.h"

#include "platform/Dialler.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace testing_support;
using Section = UpPassengersViewController::Section;

namespace {

// Goes through the same JSON-to-record conversion as a reply, so the tests also cover the key
// names. ORDER_ID "F1" and PE_ID "P1" are the pair the page's requests must carry; the other
// values reappear in the rows of section 0.
passengersModel traveller(const QString &peNo = "AB12345678")
{
    QJsonObject json = samples::passenger("P1", "S1", "王伟");
    json.insert("ORDER_ID", "F1");
    json.insert("PE_NO", peNo);
    json.insert("PE_CLASS", "身份证");
    json.insert("PE_PHONE", "13800138000");
    json.insert("PE_Org_Name", "市场部");
    json.insert("PE_Cost_Name", "市场费用");
    json.insert("PE_PROJECTNO", "P-01");
    json.insert("PE_UATP_CARDNO", "CA0001");
    return net::recordFrom<passengersModel>(json);
}

// One rebooking entry. Only the state and flight number vary, and the fee of 300 is present
// whatever the state, so a card that hides its fee does so because of the state and not because
// the amount is missing.
QJsonObject change(const QString &state, const QString &flight = "CA1502")
{
    return {{"PE_Sign_States", state},      {"PE_Sign_Time", "2026-12-15 10:20"},
            {"PE_Sign_Date", "2026-12-24"}, {"PE_Sign_S_Time", "09:00"},
            {"PE_Sign_E_Time", "11:15"},    {"PE_Sign_FlightNo", flight},
            {"PE_Sign_Seat", "Y"},          {"PE_Sign_Fee", "300"}};
}

// Sys_App_Sign holds the flight as first booked and fills section 1; Sys_App_Sign_List holds the
// rebookings, which become one card each. The two flights differ in date, times and number, so a
// mix-up between them shows.
QJsonObject signs(const QJsonArray &changes)
{
    return samples::reply(QJsonObject{{"Sys_App_Sign",
                                       QJsonObject{{"PE_Sign_Date", "2026-12-20"},
                                                   {"PE_Sign_S_Time", "08:00"},
                                                   {"PE_Sign_E_Time", "10:15"},
                                                   {"PE_Sign_FlightNo", "CA1501"},
                                                   {"PE_Sign_Seat", "Y"}}},
                                      {"Sys_App_Sign_List", changes}});
}

// The suffix is glued onto each amount to make the entries of a list distinguishable:
// refunded("2") has a service fee of "1002" and a ticket refund of "8802". Five different base
// values also reveal an amount under the wrong caption.
QJsonObject refunded(const QString &suffix)
{
    return {{"RP_S_OR_T", "退款" + suffix}, {"RP_SERVICE_FEE", "100" + suffix}, {"RP_R_FEE", "880" + suffix},
            {"RP_R_BX_FEE", "20" + suffix}, {"RP_JJ_FEE", "50" + suffix},       {"PE_Sign_FlightNo", "CA1501"},
            {"PE_Sign_Seat", "Y"}};
}

// RA_DATE sits beside the list rather than inside its elements, so rows for a pending refund share
// one date.
QJsonObject refunds(const QJsonValue &isNew, const QJsonArray &list)
{
    QJsonObject ret{{"Sys_Refound_Passengers", list}, {"Sys_Refound_Apply", QJsonObject{{"RA_DATE", "2026-12-16"}}}};
    // Undefined stands for a reply without the key, which is a different input from IsNew being an
    // empty string.
    if (!isNew.isUndefined())
        ret.insert("IsNew", isNew);
    return samples::reply(ret);
}

// The two "no records" replies take different forms: here the FAG flag is "0", while the refund
// reply below keeps the default flag and simply has no list in it.
const QJsonObject noSigns = samples::reply(QJsonObject{}, "0");
const QJsonObject noRefunds = samples::reply(QJsonObject{});

} // namespace

class UpPassengersTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // Gives the navigation stack a root, so a page can be pushed on top of it and popped again
        // within one test.
        show(new platform::ViewController);
    }

    void TearDown() override
    {
        // The handler is set on the class, not on a page, and would outlive the test.
        // theCallButtonDialsThePassenger installs a lambda that refers to a local list, so it must
        // be gone before a later test dials.
        platform::Dialler::setHandler({});
        ScreenTest::TearDown();
    }

    // Queues both replies, pushes the page and returns once both have been handled. signDelayMs
    // holds back the rebooking reply only, which lets a test choose the order of arrival.
    UpPassengersViewController *open(const QJsonObject &signReply, const QJsonObject &refundReply,
                                     const passengersModel &passenger = traveller(), int signDelayMs = 0)
    {
        service().queue("App", "Get_Sign_DataList_Ex", signReply, signDelayMs);
        service().queue("App", "Get_Refound_DataList", refundReply);
        auto *page = new UpPassengersViewController;
        // Has to precede the push: the passenger is the only source for the order and passenger
        // identifiers in the two requests.
        page->setPe_passenger(passenger);
        // Taken before the push because one test may open several pages. The wait below is
        // therefore for one more reply than before, not for a fixed total.
        const int before = service().count("Get_Sign_DataList_Ex");
        EXPECT_TRUE(waitForReplies("Get_Refound_DataList", [&] { push(page); }));
        // The first wait covers the refund reply alone. With a delay set, the rebooking reply
        // comes later and needs its own wait.
        EXPECT_TRUE(waitForReplyCount("Get_Sign_DataList_Ex", before + 1));
        // Runs events still pending after the last reply, so the caller reads the table in its
        // settled state.
        QCoreApplication::processEvents();
        return page;
    }

    // Scrolls without animation and runs the resulting events before the lookup, so the row is on
    // screen when its cell is asked for. The result can be tested for null by the caller.
    static platform::TableViewCell *cellAt(UpPassengersViewController *page, int section, int row = 0)
    {
        page->passengerTabel()->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::Top, false);
        QCoreApplication::processEvents();
        return page->passengerTabel()->cellForRowAtIndexPath({section, row});
    }

    // Walks the sections by the count the page reports to its table, so the list has the order the
    // user sees, and a missing or additional section makes the comparison fail.
    static QList<Section> kinds(UpPassengersViewController *page)
    {
        QList<Section> out;
        for (int s = 0; s < page->numberOfSections(page->passengerTabel()); ++s)
            out << page->sectionAt(s).kind;
        return out;
    }

    // Asks the page's own height method, so no cell has to be on screen.
    static qreal height(UpPassengersViewController *page, int section, int row = 0)
    {
        return page->heightForRowAtIndexPath(page->passengerTabel(), {section, row});
    }
};

TEST_F(UpPassengersTest, asksForBothListsOfThePassengerAtOnce)
{
    auto *page = open(noSigns, noRefunds);
    EXPECT_EQ(page->title(), "乘机人信息");
    for (const char *fun : {"Get_Sign_DataList_Ex", "Get_Refound_DataList"}) {
        const auto sent = service().last(fun);
        ASSERT_TRUE(sent) << fun;
        EXPECT_EQ(sent->endpoint, "App");
        // Compares the whole parameter object, so an additional key fails as surely as a missing
        // one.
        EXPECT_EQ(sent->params(), (QJsonObject{{"ORDER_ID", "F1"}, {"PE_ID", "P1"}})) << fun;
        EXPECT_FALSE(sent->body.contains("Version")) << fun;
    }
    // Opening the page may send each request once only; a second load on appearing would raise
    // these counts.
    EXPECT_EQ(service().count("Get_Sign_DataList_Ex"), 1);
    EXPECT_EQ(service().count("Get_Refound_DataList"), 1);
}

TEST_F(UpPassengersTest, withoutRecordsShowsThePassengerAndTheFlightAsBooked)
{
    auto *page = open(noSigns, noRefunds);
    EXPECT_EQ(kinds(page), (QList<Section>{Section::Passenger, Section::Before}));
    // Seven rows are the name row plus the six captioned rows checked in the loop below.
    EXPECT_EQ(page->numberOfRowsInSection(page->passengerTabel(), 0), 7);
    EXPECT_EQ(page->numberOfRowsInSection(page->passengerTabel(), 1), 5);
    EXPECT_EQ(height(page, 0, 0), 65);
    EXPECT_EQ(height(page, 0, 3), 40);
    EXPECT_EQ(height(page, 1, 4), 40);
    EXPECT_DOUBLE_EQ(page->heightForHeaderInSection(page->passengerTabel(), 0), 5);
    EXPECT_DOUBLE_EQ(page->heightForHeaderInSection(page->passengerTabel(), 1), 30);
    EXPECT_FALSE(page->singleModel());

    platform::TableViewCell *name = cellAt(page, 0, 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->textLabel()->text(), "王伟");
    EXPECT_EQ(name->detailTextLabel()->text(), "市场部");
    const QStringList captions{"证件类型", "证件号", "成本中心", "项目编号", "手机号", "里程卡"};
    // The document number has ten characters and its last four are starred: "AB12345678" becomes
    // "AB1234****". The other values appear unchanged.
    const QStringList values{"身份证", "AB1234****", "市场费用", "P-01", "13800138000", "CA0001"};
    for (int row = 1; row <= 6; ++row) {
        platform::TableViewCell *cell = cellAt(page, 0, row);
        ASSERT_TRUE(cell);
        // Row 0 is the name row and has no caption in these lists, hence the shift by one.
        EXPECT_EQ(cell->textLabel()->text(), captions[row - 1]);
        EXPECT_EQ(cell->detailTextLabel()->text(), values[row - 1]);
    }
    // No flight before rebooking: the captions alone.
    platform::TableViewCell *cabin = cellAt(page, 1, 4);
    ASSERT_TRUE(cabin);
    EXPECT_EQ(cabin->textLabel()->text(), "舱    位");
    // A known cabin reads "Y舱". Without a flight the suffix must go too, leaving an empty text
    // instead of a lone "舱".
    EXPECT_EQ(cabin->detailTextLabel()->text(), "");
}

// Stars replace the last four characters only when there are more than four. "12345" keeps one
// character and gives "1****", while "1234" is already too short and stays as it is, like the
// empty number.
TEST_F(UpPassengersTest, masksTheDocumentNumberBeyondFourCharacters)
{
    const struct
    {
        QString number;
        QString shown;
    } cases[] = {{"AB12345678", "AB1234****"}, {"12345", "1****"}, {"1234", "1234"}, {"", ""}};
    // Index 2 is the document number, since passengerLines follows the order of the rows: name,
    // document type, number.
    for (const auto &c : cases)
        EXPECT_EQ(UpPassengersViewController::passengerLines(traveller(c.number)).value(2).value, c.shown)
            << c.number.toStdString();
}

TEST_F(UpPassengersTest, rebookingCardsKeepReplyOrderAndShowTheFeeOnlyForAnUpgrade)
{
    // Two states in a fixed order with different flight numbers, so a card in the wrong place is
    // recognised by its flight.
    auto *page = open(signs({change("改期中", "MU5101"), change("有改升")}), noRefunds);
    EXPECT_EQ(kinds(page), (QList<Section>{Section::Passenger, Section::Before, Section::Change, Section::Change}));
    // The card without a fee is 220 high and the one with a fee 260: the additional line accounts
    // for 40.
    EXPECT_EQ(height(page, 2), 220);
    EXPECT_EQ(height(page, 3), 260);

    platform::TableViewCell *booked = cellAt(page, 1, 3);
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->detailTextLabel()->text(), "CA1501");
    EXPECT_EQ(cellAt(page, 1, 4)->detailTextLabel()->text(), "Y舱");

    auto *first = qobject_cast<endorseTableViewCell *>(cellAt(page, 2));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->endorse_FlightNo->text(), "MU5101");
    EXPECT_EQ(first->endorseStatus->text(), "改期中");
    // array holds the captions of the card's lines: five without the fee, and a sixth, "改签费",
    // appended at the end for an upgrade.
    EXPECT_EQ(first->array.size(), 5);
    // isVisibleTo asks whether the label would show if the card did, so the answer does not depend
    // on the window's state.
    EXPECT_FALSE(first->enderse_Fee->isVisibleTo(first));

    auto *second = qobject_cast<endorseTableViewCell *>(cellAt(page, 3));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->endorseStatus->text(), "有改升");
    EXPECT_EQ(second->endorseDate->text(), "2026-12-15 10:20");
    EXPECT_EQ(second->endorse_Sign_Date->text(), "2026-12-24");
    EXPECT_EQ(second->endorse_S_Time->text(), "09:00");
    EXPECT_EQ(second->endorse_E_Time->text(), "11:15");
    EXPECT_EQ(second->enderse_Seat->text(), "Y");
    EXPECT_EQ(second->enderse_Fee->text(), "¥ 300");
    EXPECT_EQ(second->array.last(), "改签费");
    EXPECT_TRUE(second->enderse_Fee->isVisibleTo(second));
}

TEST_F(UpPassengersTest, aRebookingStateTheReplyLeavesOutCountsAsEmpty)
{
    // The upgrade's green is given as colour fractions; name() turns them into "#1a9f0b", the
    // notation searched for in the style sheet. Missing, empty and pending states share the orange
    // badge.
    const struct
    {
        QJsonValue state; // undefined: the key is left out
        int rows;
        qreal height;
        QString badge;
    } cases[] = {
        {QJsonValue(QJsonValue::Undefined), 5, 220, "#fd8231"},
        {"", 5, 220, "#fd8231"},
        {"改期中", 5, 220, "#fd8231"},
        {"有改升", 6, 260, QColor::fromRgbF(0.102f, 0.624f, 0.043f).name()},
    };
    for (const auto &c : cases) {
        QJsonObject json = change("x");
        // change() sets a state of its own. It is removed first so that the undefined case really
        // reaches the record without the key.
        json.remove("PE_Sign_States");
        if (!c.state.isUndefined())
            json.insert("PE_Sign_States", c.state);
        const changeModel record = net::recordFrom<changeModel>(json);
        endorseTableViewCell cell(platform::TableViewCell::Style::Default, "changID", record);
        EXPECT_EQ(cell.array.size(), c.rows) << c.state.toString().toStdString();
        EXPECT_TRUE(cell.endorseStatus->styleSheet().contains(c.badge)) << c.state.toString().toStdString();
        // showsFee must agree with the lines the cell has built: true for six, false for five.
        EXPECT_EQ(endorseTableViewCell::showsFee(record), c.rows == 6);
    }
}

TEST_F(UpPassengersTest, aPendingRefundShowsOneApplicationRowPerListElement)
{
    // The list elements are empty on purpose. With IsNew "1" they only determine how many rows
    // there are; the date shown comes from Sys_Refound_Apply.
    auto *page = open(noSigns, refunds("1", {QJsonObject{}, QJsonObject{}}));
    EXPECT_EQ(kinds(page), (QList<Section>{Section::Passenger, Section::Before, Section::Refund, Section::Refund}));
    for (int section : {2, 3}) {
        EXPECT_EQ(height(page, section), 35);
        auto *cell = qobject_cast<reundingTableViewCell *>(cellAt(page, section));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->reunding_Status->text(), "退票申请中");
        EXPECT_EQ(cell->ereunding_Date->text(), "2026-12-16");
    }
    QWidget *header = page->viewForHeaderInSection(page->passengerTabel(), 2);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->findChild<QLabel *>("headerWord")->text(), "退票");
    // The header was requested directly and not through the table, so the test disposes of it.
    delete header;
}

TEST_F(UpPassengersTest, completedRefundCardsShowEachAmountOnItsOwnLine)
{
    // IsNew "0" selects the completed cards, 235 high, where "1" gives the 35 high application
    // rows.
    auto *page = open(noSigns, refunds("0", {refunded("1"), refunded("2")}));
    EXPECT_EQ(page->refoundMutableArr().size(), 2);
    EXPECT_EQ(refunded_TableViewCell::captions(),
              (QStringList{"收款/退款", "退票费", "实退票款", "实退保险", "实退机建", "实退燃油", "实退金额"}));
    for (int i : {0, 1}) {
        const QString n = QString::number(i + 1);
        EXPECT_EQ(height(page, 2 + i), 235);
        auto *cell = qobject_cast<refunded_TableViewCell *>(cellAt(page, 2 + i));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lab_Status->text(), "已退票");
        QStringList shown;
        // values() is read in the order of captions(), so position links an amount to its caption.
        // For the second card the list starts "退款2", "1002", "8802".
        for (QLabel *value : cell->values())
            shown << value->text();
        // Insurance and airport fee under their own captions; fuel and total have no amount.
        EXPECT_EQ(shown, (QStringList{"退款" + n, "100" + n, "880" + n, "20" + n, "50" + n, "", ""}));
        // The text comparison cannot tell where a label sits. These two checks put insurance one
        // line of 28 below the ticket refund and the airport fee one line below that.
        EXPECT_EQ(cell->Lab_R_BX_FEE->y(), cell->Lab_R_FEE->y() + 28);
        EXPECT_EQ(cell->Lab_JJ_FEE->y(), cell->Lab_R_BX_FEE->y() + 28);
    }
}

// A missing, unfamiliar or empty IsNew still yields one section per list element: two fixed
// sections plus three give five. The rows are plain cells of height 44, neither of the two refund
// cells.
TEST_F(UpPassengersTest, aRefundListWithoutAKnownStateGivesEmptyRows)
{
    for (const QJsonValue &isNew : {QJsonValue(QJsonValue::Undefined), QJsonValue("2"), QJsonValue("")}) {
        auto *page = open(noSigns, refunds(isNew, {QJsonObject{}, QJsonObject{}, QJsonObject{}}));
        EXPECT_EQ(page->numberOfSections(page->passengerTabel()), 5);
        for (int section : {2, 3, 4}) {
            EXPECT_EQ(height(page, section), 44);
            platform::TableViewCell *cell = cellAt(page, section);
            ASSERT_TRUE(cell);
            EXPECT_FALSE(qobject_cast<reundingTableViewCell *>(cell));
            EXPECT_FALSE(qobject_cast<refunded_TableViewCell *>(cell));
        }
        // Takes the page off again so the next round starts from the root.
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(UpPassengersTest, failedRepliesLeaveTheFirstTwoSections)
{
    const QJsonObject failedSigns = signs({change("有改升")});
    // Keeps the complete rebooking data and changes the flag alone. The page must go by FAG and
    // ignore records that come with "0".
    QJsonObject refused = failedSigns;
    refused.insert("FAG", "0");
    // The opposite case for refunds: the reply succeeds and names a state but contains no list, so
    // the page holds no refund array.
    auto *page = open(refused, samples::reply(QJsonObject{{"IsNew", "1"}}));
    EXPECT_EQ(kinds(page), (QList<Section>{Section::Passenger, Section::Before}));
    EXPECT_FALSE(page->singleModel());
    EXPECT_FALSE(page->sail_refundArr());

    // Second half: neither request is answered at all, and the page must still show its two fixed
    // sections.
    service().queueDrop("App", "Get_Sign_DataList_Ex");
    service().queueDrop("App", "Get_Refound_DataList");
    auto *dropped = new UpPassengersViewController;
    dropped->setPe_passenger(traveller());
    EXPECT_TRUE(waitForReplies("Get_Refound_DataList", [&] { push(dropped); }));
    EXPECT_EQ(dropped->numberOfSections(dropped->passengerTabel()), 2);
}

TEST_F(UpPassengersTest, rebookingsStayBeforeRefundsWhateverArrivesFirst)
{
    // The 300 ms delay makes the refund reply arrive first. The section order must come from the
    // kind of record and not from the time of arrival.
    auto *page = open(signs({change("有改升")}), refunds("1", {QJsonObject{}}), traveller(), 300);
    EXPECT_EQ(kinds(page), (QList<Section>{Section::Passenger, Section::Before, Section::Change, Section::Refund}));
    EXPECT_TRUE(qobject_cast<endorseTableViewCell *>(cellAt(page, 2)));
    EXPECT_TRUE(qobject_cast<reundingTableViewCell *>(cellAt(page, 3)));
}

TEST_F(UpPassengersTest, theCallButtonDialsThePassenger)
{
    QStringList dialled;
    // Records addresses instead of dialling. Comparing the whole list afterwards also proves that
    // one tap dials once.
    platform::Dialler::setHandler([&dialled](const QString &address) { dialled << address; });
    auto *page = open(noSigns, noRefunds);
    platform::TableViewCell *name = cellAt(page, 0, 0);
    ASSERT_TRUE(name);
    QWidget *call = widgetReadAs(name, "拨打电话");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->size(), QSize(65, 65));
    tap(call);
    EXPECT_EQ(dialled, QStringList{"tel:13800138000"});
}

// --- the passenger status button on a segment card

TEST_F(UpPassengersTest, statusButtonBadgeFollowsRefundThenRebookingState)
{
    const QJsonValue absent(QJsonValue::Undefined);
    const struct
    {
        QJsonValue refund;
        QJsonValue state;
        bool shown;
        QString text;
        QString colour;
    } cases[] = {
        {absent, absent, false, "", ""},
        {"", "", false, "", ""},
        {absent, "有改升", true, "有改升", QColor::fromRgbF(0.102f, 0.624f, 0.043f).name()},
        {absent, "改期中", true, "改期中", "#fd8231"},
        {"已退票", "改期中", true, "已退票", "#ff0000"},
        {"已退票", absent, true, "已退票", "#ff0000"},
    };
    QList<passengersModel> passengers;
    for (const auto &c : cases) {
        // The identifiers count up from P0 with the size of the list, so the six passengers differ
        // although they share segment S1.
        QJsonObject json = samples::passenger(QString("P%1").arg(passengers.size()), "S1");
        json.remove("PE_REFOUND");
        json.remove("PE_Sign_States");
        if (!c.refund.isUndefined())
            json.insert("PE_REFOUND", c.refund);
        if (!c.state.isUndefined())
            json.insert("PE_Sign_States", c.state);
        passengers << net::recordFrom<passengersModel>(json);
    }
    // One card holds all the cases, and its buttons must follow the order of the list, because the
    // loop pairs button i with case i.
    detailPathTableViewCell card(platform::TableViewCell::Style::Value1, "pathCellID", passengers);
    card.resize(375, 430);
    const auto buttons = card.passengerButtons();
    // An assertion, not an expectation: the loop indexes the cases by button number and would run
    // past them with more buttons than cases.
    ASSERT_EQ(buttons.size(), int(std::size(cases)));
    for (int i = 0; i < buttons.size(); ++i) {
        const auto &c = cases[i];
        QLabel *badge = buttons[i]->detailStatusLabel;
        EXPECT_EQ(badge->isVisibleTo(&card), c.shown) << i;
        if (!c.shown)
            continue;
        EXPECT_EQ(badge->text(), c.text) << i;
        EXPECT_TRUE(badge->styleSheet().contains(c.colour)) << i << badge->styleSheet().toStdString();
    }
}

TEST_F(UpPassengersTest, statusButtonPlacesAvatarNameAndBadge)
{
    const passengersModel passenger = traveller();
    detailButton button(QRect(0, 0, 50, 70), "有改升", "王伟", passenger);
    // The head is centred on top, the name under it, the badge beside the head's top.
    EXPECT_EQ(button.HeadImage->geometry(), QRect(5, 0, 40, 40));
    EXPECT_EQ(button.detailNameLabel->text(), "王伟");
    EXPECT_EQ(button.detailNameLabel->geometry(), QRect(0, 45, 50, 18));
    EXPECT_TRUE(textFits(button.detailNameLabel));
    // The badge begins at 15 and is 55 wide, so it reaches 70 and extends 20 beyond the button's
    // own width.
    EXPECT_EQ(button.detailStatusLabel->geometry(), QRect(15, 0, 55, 18));
    EXPECT_EQ(button.detailStatusLabel->text(), "有改升");
    EXPECT_EQ(button.SeleModel().PE_ID, "P1");
}

TEST_F(UpPassengersTest, aLongNameUnderTheHeadEndsInAnEllipsisAndIsCutAtNeitherEnd)
{
    const passengersModel passenger = traveller();
    detailButton button(QRect(0, 0, 50, 70), "", "ZHANG XIAOYAN", passenger);
    platform::ElidingLabel *name = button.detailNameLabel;
    EXPECT_EQ(name->geometry(), QRect(0, 45, 50, 18));
    // text() keeps the full name; only shownText() is shortened. The checks below read the latter.
    EXPECT_EQ(name->text(), "ZHANG XIAOYAN");
    const QString shown = name->shownText();
    EXPECT_TRUE(shown.startsWith("Z")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("…")) << shown.toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->contentsRect().width());
    EXPECT_FALSE(inkAtEdges(name, Qt::LeftEdge | Qt::RightEdge));
}

// --- opening from the order pages

TEST_F(UpPassengersTest, aPassengerOnTheOrderDetailOpensTheirPage)
{
    service().setDefault("App", "Get_Sign_DataList_Ex", noSigns);
    service().setDefault("App", "Get_Refound_DataList", noRefunds);
    QJsonObject detail = samples::twoSegments();
    QJsonArray people;
    for (const QJsonValue &p : detail.value("Sys_Passengers").toArray()) {
        QJsonObject o = p.toObject();
        // The passenger page takes the order number from the passenger record, so the sample
        // passengers need one for the request to carry "F1".
        o.insert("ORDER_ID", "F1");
        people << o;
    }
    detail.insert("Sys_Passengers", people);
    // No fees, so no fee section comes between the header and the segments, and section 2 is the
    // second segment.
    service().queue("App", "Get_Sign_Pay_DataList", samples::reply(QJsonObject{{"Sys_Sign", QJsonArray{}}}));
    service().queue("App", "Get_Order_Detail", samples::reply(detail));
    auto *order = new approvalDetailsViewController;
    order->setOrderData("F1");
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(order); }));
    QCoreApplication::processEvents();

    platform::TableView *rows = partReadAs<platform::TableView>(order->view(), "订单详情");
    ASSERT_TRUE(rows);
    rows->scrollToRowAtIndexPath({2, 0}, platform::TableView::ScrollPosition::Top, false);
    QCoreApplication::processEvents();
    auto *card = qobject_cast<detailPathTableViewCell *>(rows->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(card);
    // The second segment has a single passenger, P2. P1 arriving at the opened page would mean
    // that the first segment's list was used.
    ASSERT_EQ(card->passengerButtons().size(), 1);
    service().setDefault("App", "Get_Order_Detail", samples::reply(detail));
    ASSERT_TRUE(waitForReplies("Get_Refound_DataList", [&] { tapNamed(card, "王伟"); }));
    auto *page = waitForTop<UpPassengersViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pe_passenger().PE_ID, "P2");
    EXPECT_EQ(service().last("Get_Refound_DataList")->params(), (QJsonObject{{"ORDER_ID", "F1"}, {"PE_ID", "P2"}}));
}

TEST_F(UpPassengersTest, aPassengerOnTheApproversPageOpensTheirPage)
{
    service().setDefault("App", "Get_Sign_DataList_Ex", noSigns);
    service().setDefault("App", "Get_Refound_DataList", noRefunds);
    service().queue("App", "Get_Order_Detail", samples::reply(samples::twoSegments()));
    auto *order = new AP_OrderDetailViewController;
    order->setApprovalOrderData("F1");
    order->setSeleSegment(1);
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { push(order); }));
    QCoreApplication::processEvents();
    detailPathTableViewCell *card = nullptr;
    // The page may hold more than one card; hidden ones are skipped, so the tap goes to a card the
    // user can see.
    for (QWidget *w : order->view()->findChildren<detailPathTableViewCell *>())
        if (w->isVisible())
            card = qobject_cast<detailPathTableViewCell *>(w);
    ASSERT_TRUE(card);
    ASSERT_TRUE(waitForReplies("Get_Sign_DataList_Ex", [&] { tapNamed(card, "王伟"); }));
    auto *page = waitForTop<UpPassengersViewController>();
    ASSERT_TRUE(page);
    // Compared with the model of the tapped button rather than a fixed value, so the check follows
    // whichever segment the card shows.
    EXPECT_EQ(page->pe_passenger().SAIL_ID, card->passengerButtons().first()->SeleModel().SAIL_ID);
}

TEST_F(UpPassengersTest, headerWordsAndRebookingCardsScaleTheirTextWithTheScreenWidth)
{
    // Set before the page is created, so headers and cells are built for this width. The expected
    // size is 0.0373 * 540 = 20.142, rounded to 20 pixels.
    platform::Screen::setSize(540, 960);
    auto *page = open(signs({change("有改升")}), noRefunds);
    const int expected = qRound(0.0373 * 540);
    std::unique_ptr<QWidget> header(page->viewForHeaderInSection(page->passengerTabel(), 2));
    ASSERT_TRUE(header);
    auto *word = header->findChild<QLabel *>("headerWord");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->font().pixelSize(), expected);
    auto *card = qobject_cast<endorseTableViewCell *>(cellAt(page, 2));
    ASSERT_TRUE(card);
    for (QLabel *label : {card->endorseStatus, card->endorseDate, card->endorse_Sign_Date, card->enderse_Fee})
        EXPECT_EQ(label->font().pixelSize(), expected) << label->text().toStdString();
}
