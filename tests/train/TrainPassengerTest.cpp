/*
 * Drives the passenger page of a train ticket on a test screen and reads its table back as text.
 * open() turns a ticket's JSON into a page and pushes it, value() reads one row, and each test
 * compares what comes out. The tests cover the refund section per ticket state, the masked
 * document number and the call button. Calls to the dialler go into a list that belongs to the
 * fixture, so a test can tell that nothing further was dialled.
 */
#include "TrainOrderReplies.h"

#include "train/Train_passengerViewController.h"

#include "orders/OrderRules.h"
#include "platform/Dialler.h"
#include "support/ScreenTest.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

class TrainPassengerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The handler writes to this fixture's list, so it must not outlive the fixture; TearDown
        // clears it.
        platform::Dialler::setHandler([this](const QString &address) { dialled << address; });
        show(new platform::ViewController);
    }
    void TearDown() override
    {
        platform::Dialler::setHandler({});
        ScreenTest::TearDown();
    }

    Train_passengerViewController *open(const QJsonObject &ticket)
    {
        auto *page = new Train_passengerViewController;
        page->setSelePassengerModel(net::recordFrom<Train_PassengersModel>(ticket));
        return push(page);
    }

    static QString value(Train_passengerViewController *page, int section, int row)
    {
        platform::TableView *table = page->passengerTabel();
        table->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::Top, false);
        platform::TableViewCell *cell = table->cellForRowAtIndexPath({section, row});
        return cell ? cell->detailTextLabel()->text() : QStringLiteral("<none>");
    }

    QStringList dialled;
};

TEST_F(TrainPassengerTest, TheRefundSectionFollowsTheState)
{
    struct Case
    {
        QJsonValue state;
        int sections, refundRows;
        QString label, colour, firstValue;
    };
    const QString red = orders::standardRed().name();
    // The Undefined case stands for a ticket without the state key: it still gets five refund rows
    // and the red colour, but an empty label. Only "未退票" leaves the section out. The spaces after
    // the time in the pending case are part of the expected text.
    const Case cases[] = {
        {"未退票", 1, 0, "", "", ""},
        {"退票申请中", 2, 1, "申请中", "#fd8231", "2026-12-17 10:12:40       "},
        {"已退票", 2, 5, "已退票", red, ""},
        {QJsonValue::Undefined, 2, 5, "", red, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state.toString().toStdString());
        QJsonObject ticket = train_replies::ticket("TP-1", "李娜", "", "05",
                                                   {{"TP_REFOUND_TIME", "2026-12-17 10:12:40"},
                                                    {"TP_REFOUND_FEE", "27.7"},
                                                    {"TP_TMONEY_FEE", "525.8"},
                                                    {"TP_TMONEY_STATES", "已退款"}});
        // Removed first so that the Undefined case has no key at all, which is not the same as an
        // empty state.
        ticket.remove("TP_REFOUND_STATES");
        if (!c.state.isUndefined())
            ticket.insert("TP_REFOUND_STATES", c.state);
        auto *page = open(ticket);
        EXPECT_EQ(page->title(), "乘车人信息");
        platform::TableView *table = page->passengerTabel();
        EXPECT_EQ(table->numberOfSections(), c.sections);
        EXPECT_EQ(table->numberOfRowsInSection(0), 6);
        if (c.sections == 2) {
            EXPECT_EQ(table->numberOfRowsInSection(1), c.refundRows);
            EXPECT_EQ(value(page, 1, 0), c.firstValue);
            auto *state = table->cellForRowAtIndexPath({1, 0})->findChild<QLabel *>("refundState");
            ASSERT_TRUE(state);
            EXPECT_EQ(state->text(), c.label);
            EXPECT_EQ(state->palette().color(QPalette::WindowText), QColor(c.colour));
        }
        if (c.refundRows == 5) {
            EXPECT_EQ(value(page, 1, 1), "已退款");
            // The amounts agree with each other: 525.8 returned plus a fee of 27.7 makes 553.5.
            EXPECT_EQ(value(page, 1, 2), "¥ 553.5");
            EXPECT_EQ(value(page, 1, 3), "¥ 27.7");
            EXPECT_EQ(value(page, 1, 4), "¥ 525.8");
        }
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainPassengerTest, TheDocumentNumberIsMasked)
{
    struct Case
    {
        QString number, shown;
    };
    // The last four characters turn into asterisks only when there are more than four: "G1234"
    // becomes "G****", while "1234" and the empty number are shown as they are.
    const Case cases[] = {{"110101198801012345", "11010119880101****"}, {"G1234", "G****"}, {"1234", "1234"}, {"", ""}};
    for (const Case &c : cases) {
        auto *page = open(train_replies::ticket("TP-1", "李娜", "未退票", "05", {{"TP_PE_NO", c.number}}));
        EXPECT_EQ(value(page, 0, 2), c.shown);
        EXPECT_EQ(value(page, 0, 1), "身份证");
        EXPECT_EQ(value(page, 0, 5), "13800138001");
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(TrainPassengerTest, TheCallButtonDialsTheMobileOnly)
{
    auto *page = open(train_replies::ticket("TP-1", "李娜", "未退票"));
    tap(widgetReadAs(page->view(), "拨打电话"));
    EXPECT_EQ(dialled, QStringList{"tel:13800138001"});
    navigation->popViewControllerAnimated(false);
    // With an empty phone the tap must add nothing, so the list still holds just the number from
    // the first page.
    page = open(train_replies::ticket("TP-1", "李娜", "未退票", "05", {{"TP_PE_PHONE", ""}}));
    tap(widgetReadAs(page->view(), "拨打电话"));
    EXPECT_EQ(dialled, QStringList{"tel:13800138001"});
}

} // namespace
