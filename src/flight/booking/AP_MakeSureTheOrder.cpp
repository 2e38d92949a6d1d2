/*
 * Shows the outcome of a flight booking: a table with one section per order, a status header, and
 * a payment countdown while an order waits for payment. viewDidLoad() subscribes to the
 * notifications of the rows and the countdown, then asks for the orders of code. httpRequest()
 * hands a good reply to showOrders(), which stores the orders and has rebuildList() make a table
 * with the fitting title, image and offset. A completed cancellation, a payment, the countdown's
 * end and the way back from the detail page all lead to httpRequest() again, so what is shown
 * follows a new reply. code and type must be set before the view loads.
 */
#include "AP_MakeSureTheOrder.h"

#include "AP_HeaderViewSuccessful.h"
#include "AP_SuccessfulCell.h"
#include "BookingReaders.h"
#include "BookingRequests.h"
#include "CountDownHeaderView.h"
#include "ResultOrderNotifications.h"
#include "ReturnTicketCell.h"

#include "flight/orders/OnlinePayViewController.h"
#include "flight/orders/approvalDetailsViewController.h"
#include "flight/search/ChiTicket.h"
#include "net/Reply.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/RoundedCorners.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/OrderFinishedNotification.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// rebuildList() compares titles with this text to decide on the header image, so both places must
// use this one constant.
const QString kWaitingTitle = QStringLiteral("您的订单已生成，请尽快支付。");

} // namespace

AP_MakeSureTheOrder::AP_MakeSureTheOrder(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_MakeSureTheOrder::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // The page's own grey only; the rows keep their white.
    view()->setObjectName(QStringLiteral("AP_MakeSureTheOrder"));
    view()->setStyleSheet(QStringLiteral("QWidget#AP_MakeSureTheOrder { background-color: rgb(235, 235, 235); }"));
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withTitle(QStringLiteral("返回首页"), [this] { leftpop(); }));
    navigationItem().setRightBarButtonItem(
        platform::BarButtonItem::withTitle(QStringLiteral("继续订票"), [this] { rightpushViewController(); }));
    // The countdown's end reloads the orders of this page only while it exists.
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, CountDownHeaderView::kTimeUpNotification, [this](const auto &) { httpRequest(code); });
    // The order rows ask through these; the ID comes under "object".
    center.addObserver(this, flightbooking::kCancelNotification, [this](const platform::Notification &note) {
        cancelOrd(note.userInfo.value(QStringLiteral("object")).toString());
    });
    center.addObserver(this, flightbooking::kPayNotification, [this](const platform::Notification &note) {
        payBtnClick(note.userInfo.value(QStringLiteral("object")).toString());
    });
    // A failed booking gets its header and footer at once, without waiting for the reply. In the
    // other case mainTableView stays null until showOrders() first builds it, hence the null
    // checks elsewhere.
    if (type == QLatin1String("0"))
        rebuildList(5, QString());
    httpRequest(code);
}

void AP_MakeSureTheOrder::examination(const QString &text)
{
    platform::Alert::show(text, QString(), {QStringLiteral("确定")});
}

void AP_MakeSureTheOrder::finish()
{
    // The orders tab shows the flight orders afresh, the new one among them.
    ui::postOrderFinished(ui::FlightOrdersAfresh);
    if (navigationController())
        navigationController()->popToRootViewControllerAnimated(true);
}

void AP_MakeSureTheOrder::leftpop()
{
    // The order is made whichever way the page is left: the orders tab, a
    // flight list by default, must show it when it next appears.
    ui::postOrderListAsked(ui::FlightOrdersAfresh);
    if (navigationController())
        navigationController()->popToRootViewControllerAnimated(true);
}

void AP_MakeSureTheOrder::rightpushViewController()
{
    ui::postOrderListAsked(ui::FlightOrdersAfresh);
    if (!navigationController())
        return;
    // Goes back to the first ChiTicket in the stack, and leaves the stack alone if there is none.
    // Returning straight after the pop ends the walk over a list that the pop may have changed.
    for (platform::ViewController *page : navigationController()->viewControllers())
        if (qobject_cast<ChiTicket *>(page)) {
            navigationController()->popToViewController(page, true);
            return;
        }
}

void AP_MakeSureTheOrder::httpRequest(const QString &orderCode)
{
    flightbooking::listOrders(orderCode, this, ui::whileLoading([this](const net::Reply &reply) {
                                  const auto read = flightbooking::readOrderList(reply);
                                  if (!read.succeeded()) {
                                      // The reload matters after the detail page's back button,
                                      // which empties mainDataArray before asking: the table then
                                      // drops rows that no longer have an order. On a first reply
                                      // there may be no table yet.
                                      if (mainTableView)
                                          mainTableView->reloadData();
                                      return;
                                  }
                                  showOrders(read.data);
                              }));
}

// Expects at least one order, since first() and last() need an element. Each matching order
// rebuilds the table, so with several matches the last rebuild decides title and offset.
void AP_MakeSureTheOrder::showOrders(const QList<AP_SccessfulModel> &orders)
{
    mainDataArray = orders;
    orderNO = orders.first().ORDER_ID;
    payType = orders.last().ORDER_SUBPMTYPE;
    bool waiting = false;
    // Worked out before the loop because a ticketed order may come ahead of a waiting one: for
    // ticketed, then waiting, the first must already know that it may not set its own title.
    const bool anyWaits =
        std::any_of(orders.cbegin(), orders.cend(), [](const AP_SccessfulModel &o) { return o.waitsForPayment(); });
    for (const AP_SccessfulModel &order : orders) {
        if (order.waitsForPayment()) {
            // Only the first waiting order sets the countdown's date; later ones leave it running.
            // The offset of 40 below keeps the table clear of the countdown, which is 40 high.
            if (!waiting)
                countDown()->setDate(order.ORDER_ACCEPTDATE);
            waiting = true;
            countDown()->show();
            rebuildList(40, kWaitingTitle);
        }
        if (order.isCancelled())
            rebuildList(5, QStringLiteral("您的订单已取消。"));
        // A paid order says what it is now, not that it waits for payment.
        if (order.isTicketed() && !anyWaits)
            rebuildList(5, order.ORDER_STATES, HeaderImage::None);
    }
    if (waiting) {
        mainTableView->reloadData();
        return;
    }
    // No order waits any more, so the countdown goes. deleteLater() clears the QPointer only when
    // the object is really destroyed; setting it to null now makes a later countDown() create a
    // new view instead of reusing the dying one.
    if (countView)
        countView->deleteLater();
    countView = nullptr;
    // The empty title keeps the text and image that the loop may have set, while the table moves
    // up to 5.
    rebuildList(5, QString())->reloadData();
}

// Creates the countdown on first need and returns the same one until showOrders() drops it. clock
// is read only at creation, so it must be set before the first waiting order is shown.
CountDownHeaderView *AP_MakeSureTheOrder::countDown()
{
    if (!countView) {
        countView = new CountDownHeaderView(view());
        countView->setClock(clock);
        countView->setGeometry(0, 0, view()->width(), 40);
    }
    return countView;
}

// Replaces the whole table and returns the new one, not yet reloaded. The old table is deleted
// later, so a handler of its own that led here can still finish.
platform::TableView *AP_MakeSureTheOrder::rebuildList(int top, const QString &title, HeaderImage image)
{
    if (mainTableView) {
        if (header)
            header->setParent(nullptr); // kept for the next list
        mainTableView->deleteLater();
    }
    const int W = view()->width();
    const int H = view()->height();
    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    // Polished first: the page's style sheet would otherwise hand the list
    // back a white background, and the gaps between orders show it.
    mainTableView->ensurePolished();
    mainTableView->setBackgroundColor(QColor(235, 235, 235));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    const bool failed = type == QLatin1String("0");
    // With a view 375 wide and 600 high and top 40, the table lies at (5, 40), is 365 wide and 560
    // high, and so ends at the view's bottom edge. A failed booking ignores top.
    mainTableView->setGeometry(5, failed ? 5 : top, W - 10, failed ? H - 64 : H - top);
    platform::setRoundedCorners(mainTableView, 5);
    setTitle(failed ? QStringLiteral("6/6 预定失败") : QStringLiteral("6/6 预定成功"));

    // The header survives rebuilds: a title set earlier stays until a later one replaces it.
    if (!header) {
        // headerTitle points into header, so the two are always renewed together.
        header = new AP_HeaderViewSuccessful;
        headerTitle = header->headerTitle;
    }
    if (failed) {
        headerTitle->setTitle(QStringLiteral("预定失败,请稍后再试!"));
        headerImage = QStringLiteral("icon_pay_wrong");
    }
    // An empty title changes neither text nor image. Otherwise None clears the image, the waiting
    // title leaves it as it was, and any other title, such as the cancelled one, brings the
    // warning image.
    if (!title.isEmpty()) {
        headerTitle->setTitle(title);
        if (image == HeaderImage::None)
            headerImage.clear();
        else if (title != kWaitingTitle)
            headerImage = QStringLiteral("icon_pay_wrong");
    }
    header->setImageName(headerImage);
    header->resize(W, 100);
    platform::setRoundedCorners(header, 5);
    mainTableView->setTableHeaderView(header);

    orderListButton = new QPushButton(QStringLiteral("订单列表"));
    orderListButton->setObjectName(QStringLiteral("orderListButton"));
    orderListButton->resize(W, 44);
    orderListButton->setStyleSheet(QStringLiteral("color: white; background-color: #079ceb; border: none;"));
    connect(orderListButton, &QPushButton::clicked, this, [this] { finish(); });
    platform::setRoundedCorners(orderListButton, 5);
    mainTableView->setTableFooterView(orderListButton);
    mainTableView->show();
    return mainTableView;
}

// Both the cell and the row height ask this, so the two agree for a section. A section outside
// mainDataArray counts as a plain row.
bool AP_MakeSureTheOrder::isReturnTicketRow(int section) const
{
    return section >= 0 && section < mainDataArray.size() && mainDataArray[section].holdsTwoLegs();
}

int AP_MakeSureTheOrder::numberOfSections(platform::TableView *)
{
    // A failed booking shows no rows even if the request returned orders; header and footer
    // remain. Otherwise the section number is the index into mainDataArray.
    return type == QLatin1String("0") ? 0 : int(mainDataArray.size());
}

int AP_MakeSureTheOrder::numberOfRowsInSection(platform::TableView *, int)
{
    return 1;
}

platform::TableViewCell *AP_MakeSureTheOrder::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                    const platform::IndexPath &indexPath)
{
    // value() yields a default order when the section is out of range, which can happen while
    // mainDataArray is emptied for a reload. The const reference keeps that temporary alive to the
    // end of the method.
    const AP_SccessfulModel &order = mainDataArray.value(indexPath.section);
    if (isReturnTicketRow(indexPath.section)) {
        auto *cell = qobject_cast<ReturnTicketCell *>(
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("returnTicketCellIndexPath")));
        if (!cell)
            cell = new ReturnTicketCell;
        cell->setModel(order);
        return cell;
    }
    // The two row kinds use separate reuse identifiers, so a recycled cell of one kind is not
    // offered for the other; a null result of the cast leads to a new cell.
    auto *cell = qobject_cast<AP_SuccessfulCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("AP_MakeSureTheOrder")));
    if (!cell)
        cell = new AP_SuccessfulCell;
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->number = number;
    cell->setModel(order);
    cell->showState();
    return cell;
}

qreal AP_MakeSureTheOrder::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const bool cancelled = mainDataArray.value(indexPath.section).isCancelled();
    if (isReturnTicketRow(indexPath.section))
        return cancelled ? 150 : 200;
    return cancelled ? 125 : 170;
}

qreal AP_MakeSureTheOrder::heightForHeaderInSection(platform::TableView *, int section)
{
    // The second section's header is a thin line: a screen height of 667 gives 0.5. With the
    // footer of 5 above it, the gap after the first order is 5.5, while later gaps are 10.
    return section == 1 ? platform::Screen::height() / 1334.0 : 5;
}

void AP_MakeSureTheOrder::cancelOrd(const QString &orderId)
{
    // The button index follows the list: 0 is "确定", and any other answer keeps the order. orderId
    // is captured by value because the answer arrives after this method has returned.
    platform::Alert::show(QStringLiteral("温馨提示:"), QStringLiteral("确定要取消订单吗？"),
                          {QStringLiteral("确定"), QStringLiteral("取消")}, [this, orderId](int button) {
                              if (button == 0)
                                  cancelRequest(orderId);
                              else
                                  enableCancelButtons();
                          });
}

void AP_MakeSureTheOrder::enableCancelButtons()
{
    // The rows are filled anew, and a row's cancel button with them.
    if (mainTableView)
        mainTableView->reloadData();
}

void AP_MakeSureTheOrder::cancelRequest(const QString &orderId)
{
    // Without an ID no request is sent; the rows are still refilled, so that the cancel button
    // works for another try.
    if (orderId.isEmpty()) {
        enableCancelButtons();
        examination(QStringLiteral("网络异常请重试！"));
        return;
    }
    flightbooking::cancelOrder(orderId, this, ui::whileLoading([this](const net::Reply &reply) {
                                   const auto read = flightbooking::readOrderCancelled(reply);
                                   if (read.outcome != flightbooking::CancelOutcome::Cancelled) {
                                       enableCancelButtons();
                                       examination(read.message);
                                       return;
                                   }
                                   // The orders are asked for again only once the user has closed
                                   // the message.
                                   platform::Alert::show(read.message, QString(), {QStringLiteral("确定")},
                                                         [this](int) { httpRequest(code); });
                               }));
}

void AP_MakeSureTheOrder::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    // The tapped row stays white: no grey highlight is left behind the detail page.
    tableView->deselectRowAtIndexPath(indexPath);
    if (platform::TableViewCell *cell = tableView->cellForRowAtIndexPath(indexPath))
        cell->setBackgroundColor(Qt::white);
    post(mainDataArray.value(indexPath.section).ORDER_ID);
}

void AP_MakeSureTheOrder::post(const QString &orderId)
{
    // orderNO stays unset until showOrders() has run once, so here it tells whether any orders
    // have arrived. The page opened is that of orderId, not of orderNO.
    if (!orderNO) {
        examination(QStringLiteral("网络异常请稍后再试！"));
        return;
    }
    auto *detail = new approvalDetailsViewController;
    detail->setTickSuccessString(QStringLiteral("TickSuccess"));
    detail->setOrderData(orderId);
    detail->setController(QStringLiteral("预定成功"));
    // The detail page holds this callback and may call it when this page is gone, so it captures a
    // QPointer and checks it first.
    detail->setPopBlock([self = QPointer(this)] {
        if (!self)
            return;
        self->mainDataArray.clear();
        self->httpRequest(self->code);
    });
    if (navigationController())
        navigationController()->pushViewController(detail, true);
}

void AP_MakeSureTheOrder::payBtnClick(const QString &orderId)
{
    auto *pay = new OnlinePayViewController;
    pay->setOnlinePayOrderData(orderId);
    // payType comes from the last order of the latest reply and is used whichever order is paid.
    pay->setOnlinePayType(payType);
    // A payment changes the order: its row, the countdown and the buttons follow it.
    pay->setList_Block([self = QPointer(this)](const QString &) {
        if (self)
            self->httpRequest(self->code);
    });
    if (navigationController())
        navigationController()->pushViewController(pay, true);
}
