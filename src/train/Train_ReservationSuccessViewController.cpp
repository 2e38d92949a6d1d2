/*
 * Shows a placed order as two one-row sections, a heading card and a card with the order's data,
 * and lets the user cancel, pay or open it. The cards are drawn from m_order, which
 * httpRequestData() fills from the service for the identifier in contentStr, so contentStr must be
 * set before the page appears. Cancelling and paying never edit m_order themselves: once accepted
 * they load the order again, and the redraw follows from that reply.
 */
#include "Train_ReservationSuccessViewController.h"

#include "FirstTableViewCell.h"
#include "SecondTableViewCell.h"
#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"
#include "TrainTicketsViewController.h"
#include "Train_OnlinePayViewController.h"
#include "Train_OrderDetailViewController.h"

#include "orders/OrderReaders.h"
#include "orders/OrderRequests.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/OrderFinishedNotification.h"

#include <QPointer>
#include <QPushButton>

Train_ReservationSuccessViewController::Train_ReservationSuccessViewController(QObject *parent)
    : NoLeftSlidViewController(parent)
{
}

void Train_ReservationSuccessViewController::viewDidLoad()
{
    NoLeftSlidViewController::viewDidLoad();
    setTitle(QStringLiteral("预定成功"));
    auto *goOn = platform::BarButtonItem::withTitle(
        QStringLiteral("继续订票"), [this] { coutinue(); }, this);
    navigationItem().setRightBarButtonItem(goOn);
    auto *home = platform::BarButtonItem::withTitle(
        QStringLiteral("返回首页"), [this] { back(); }, this);
    navigationItem().setLeftBarButtonItem(home);

    const int W = platform::Screen::width();
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setGeometry(5, 0, W - 10, platform::Screen::height());
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    auto *footer = new QPushButton(QStringLiteral("订单列表"));
    footer->setFixedSize(W - 10, 44);
    footer->setFont(platform::Fonts::system(16));
    footer->setStyleSheet(
        QStringLiteral("QPushButton { color: #FFFFFF; background-color: #079ceb; border: none; border-radius: 5px; }"));
    connect(footer, &QPushButton::clicked, this, [this] { finish(); });
    m_table->setTableFooterView(footer);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

void Train_ReservationSuccessViewController::viewWillAppear(bool animated)
{
    NoLeftSlidViewController::viewWillAppear(animated);
    // Coming back from the detail or payment page passes here too, so a change made there shows
    // without a message from that page.
    httpRequestData();
}

void Train_ReservationSuccessViewController::httpRequestData()
{
    // Numbers this load; the reply handler keeps the number it was started with. If load 1 is
    // still open when a payment starts load 2, the counter stands at 2 and the late reply to load
    // 1 is dropped instead of putting the old state back.
    const int generation = ++m_generation;
    train::orderDetail(contentStr, this, [this, generation](const net::Reply &reply) {
        if (generation != m_generation)
            return; // a later load answers for the page
        // A failed read leaves m_order as it was, so the page keeps showing the last order it
        // received.
        const auto read = train::readOrderDetail(reply);
        if (read.succeeded())
            m_order = read.data.order;
        m_table->reloadData();
    });
}

platform::TableViewCell *Train_ReservationSuccessViewController::cellForRowAtIndexPath(
    platform::TableView *, const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    // The card is worked out from m_order at each call and not stored, so it can't lag behind a
    // reload. heightForRowAtIndexPath() uses the same rule, which keeps the row as high as its
    // content needs.
    const train::ResultCard card = train::resultCard(m_order);
    if (indexPath.section == 0) {
        auto *cell = new FirstTableViewCell(Style::Default, QStringLiteral("FirstCell"));
        cell->setCornerRadius(5);
        if (card.cancelled)
            cell->showCancelled();
        return cell;
    }
    auto *cell = new SecondTableViewCell(Style::Value1, QStringLiteral("SecondCell"), card);
    cell->setCornerRadius(5);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    // Sends the card's cancel and pay taps to Train_CancellAction() and Train_PayBtnAction()
    // below.
    cell->delegate = this;
    return cell;
}

qreal Train_ReservationSuccessViewController::heightForRowAtIndexPath(platform::TableView *,
                                                                      const platform::IndexPath &indexPath)
{
    return indexPath.section == 0 ? 90 : train::resultCard(m_order).height;
}

qreal Train_ReservationSuccessViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    // The footer of the first section and the header of the second add up to 2.5 + 2.5 = 5, the
    // same gap as above the first card. The last footer's 20 sets the order list button apart from
    // the cards.
    return section == 0 ? 5 : 2.5;
}

qreal Train_ReservationSuccessViewController::heightForFooterInSection(platform::TableView *, int section)
{
    return section == 0 ? 2.5 : 20;
}

void Train_ReservationSuccessViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                                     const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    platform::NavigationController *navigation = navigationController();
    if (indexPath.section != 1 || !navigation)
        return;
    // Only the order card leads on; a tap on the heading card has merely been deselected by now.
    auto *detail = new Train_OrderDetailViewController;
    detail->setCoodeStr(m_order.TR_ID);
    // With this mark set the detail page does not call Train_Pay_block, and none is given to it
    // here; this page catches up through its own reload.
    detail->setTrainSuccesssStr(QStringLiteral("TrainSuccess"));
    navigation->pushViewController(detail, true);
}

void Train_ReservationSuccessViewController::Train_CancellAction()
{
    if (m_cancelling)
        return; // the first tap's answer is on its way
    m_cancelling = true;
    train::cancelOrder(contentStr, this, [this](const net::Reply &reply) {
        // Cleared before the outcome is looked at, so that an unanswered or refused cancellation
        // can be tried again.
        m_cancelling = false;
        const auto read = train::readOrderChange(reply);
        // Without an answer there is no message to show and no known change to load.
        if (read.outcome == train::OrderChange::Unanswered)
            return;
        platform::Alert::show(read.message, QString(), {});
        if (read.outcome == train::OrderChange::Accepted)
            httpRequestData();
    });
}

void Train_ReservationSuccessViewController::Train_PayBtnAction()
{
    // An order that pays in advance is settled by one request from this page; the others go
    // through the online payment page.
    if (train::paysInAdvance(m_order)) {
        In_advanceHttp();
        return;
    }
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *pay = new Train_OnlinePayViewController;
    pay->setTrainPayID(contentStr);
    // The payment page keeps this callback and may call it after the result page is gone. QPointer
    // turns null when its object is destroyed, so the call then does nothing, where a captured
    // this would dangle.
    QPointer<Train_ReservationSuccessViewController> self(this);
    pay->setTrain_Order_Block([self](const QString &) {
        if (self)
            self->httpRequestData();
    });
    navigation->pushViewController(pay, true);
}

void Train_ReservationSuccessViewController::In_advanceHttp()
{
    // One payment request at a time: a second tap before the reply would send the order for
    // payment again.
    if (m_paying)
        return;
    m_paying = true;
    orders::payTrainOrder(contentStr, this, [this](const net::Reply &reply) {
        m_paying = false;
        const auto read = orders::readTrainPayment(reply);
        platform::Alert::show(read.message, QString(), {});
        // The message is shown whatever the outcome, but only a paid order has changed and needs
        // loading.
        if (read.outcome == orders::TrainPayment::Paid)
            httpRequestData();
    });
}

void Train_ReservationSuccessViewController::coutinue()
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    // Pops to the first search page in the stack's order. When the stack holds none, the loop ends
    // and the page stays where it is.
    for (platform::ViewController *page : navigation->viewControllers()) {
        if (qobject_cast<TrainTicketsViewController *>(page)) {
            navigation->popToViewController(page, true);
            return;
        }
    }
}

void Train_ReservationSuccessViewController::back()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void Train_ReservationSuccessViewController::finish()
{
    // The notification goes out before the pop, and also when there is no navigation controller,
    // in which case back() does nothing.
    ui::postOrderFinished(ui::TrainOrders);
    back();
}
