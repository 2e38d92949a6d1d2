/*
 * Checks what happens after a booking and how an order's detail header looks. The booking result
 * pages post a notification from finish(), and an observer decodes which order list it asks for.
 * The header test passes the result of trainOrderHeader() to a cell and reads back its labels,
 * colours and images, applying it twice to the same cell.
 */
#include "OrdersFixture.h"

#include "hotel/orders/OrderCompletion.h"
#include "orders/detailsOneTableViewCell.h"
#include "platform/ImageView.h"
#include "platform/NotificationCenter.h"
#include "train/Train_ReservationSuccessViewController.h"
#include "ui/OrderFinishedNotification.h"

#include <QLabel>

using namespace testing_support;

class OrderPagesTest : public OrdersTest
{};

// The post that selects the orders tab names the list it is to show.
TEST_F(OrderPagesTest, bookingResultPagesPostTheListTheyAskFor)
{
    // Neither page asks for -1, so a post that never arrives shows up as a failure.
    int seen = -1;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kOrderFinishedNotification,
        [&](const platform::Notification &note) { seen = ui::askedOrderSegment(note); });
    OrderCompletion hotel;
    hotel.finish();
    // Checked straight after finish() with no waiting, so the post has to be delivered
    // synchronously.
    EXPECT_EQ(seen, 1);
    Train_ReservationSuccessViewController train;
    train.finish();
    EXPECT_EQ(seen, 2);
}

TEST_F(OrderPagesTest, theDetailHeaderShowsItsLookAndATicketLineOnlyWithANumber)
{
    detailsOneTableViewCell cell(platform::TableViewCell::Style::Value1, "trainDetail_OneCellid");
    EXPECT_EQ(cell.DetailsAmountLabel->text(), "订  单  号:");
    cell.apply(orders::trainOrderHeader("已出票", "已支付", "预付款", "因私", "T2016000001", "E123456"));
    EXPECT_EQ(cell.orderDetailsStatus->text(), "已出票");
    EXPECT_EQ(cell.orderDetailsStatus->palette().color(QPalette::WindowText), QColor("#18A145"));
    EXPECT_EQ(cell.orderPayStatus->text(), "已支付");
    EXPECT_EQ(cell.orderPayTypImage->imageName(), "icon_yufu");
    EXPECT_EQ(cell.ORDER_ISWEBImage->imageName(), "icon_yinsi");
    EXPECT_EQ(cell.orderDetailsAmount->text(), "T2016000001");
    ASSERT_TRUE(cell.ticketNumberLabel);
    EXPECT_EQ(cell.ticketNumberLabel->text(), "取  票  号:  E123456");
    // The same cell is filled again, this time without a ticket number. The label must go and its
    // pointer become null, so code using ticketNumberLabel has to check it first.
    cell.apply(orders::trainOrderHeader("已出票", "已支付", "预付款", "因私", "T2016000001", ""));
    EXPECT_EQ(cell.ticketNumberLabel, nullptr);
    EXPECT_EQ(cell.selectionStyle(), platform::TableViewCell::SelectionStyle::None);
}
