/*
 * Shows the order just submitted and routes the ways on from it. Each appearance asks the service
 * for the order named by ordNumber, which therefore has to be set before the page is shown. The
 * reply goes into mainDataArray, and the table reload draws the single row from there. The footer
 * reports its taps as numbers through a block: one starts the cancel, the other leaves for the
 * order list. A cancelled state reaches the page from three sides: the order read back, its own
 * cancel request, and the detail page's callback.
 */
#include "OrderCompletion.h"

#include "HotelControllerViewController.h"
#include "HotelOrderReaders.h"
#include "HotelOrderRequests.h"
#include "OrderCompletionCell.h"
#include "OrderCompletionFooterView.h"

#include "hotel/search/ChiHotel.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/OrderCompletionHeaderView.h"
#include "ui/OrderFinishedNotification.h"

#include <QEvent>

namespace {

// Used both to ask the table for a spare cell and to build a new one; if the two differed, no cell
// would be reused.
const QString kCell = QStringLiteral("OrderCompletionCellIdentifier");

} // namespace

OrderCompletion::OrderCompletion(QObject *parent)
    : NoNavViewController(parent)
{
}

// Builds the table with its header and footer first, then the bar buttons, and hooks into resizing
// last. No order data is needed yet, since the request goes out from viewWillAppear.
void OrderCompletion::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("提交成功"));
    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setBackgroundColor(QColor(235, 235, 235));
    mainTableView->setRowHeight(140);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    tableHeaderView = new OrderCompletionHeaderView;
    // The header and footer have their height set before the table takes them: 100 and 44.
    tableHeaderView->resize(view()->width(), 100);
    mainTableView->setTableHeaderView(tableHeaderView);

    footer = new OrderCompletionFooterView;
    footer->setColor(QColor(235, 235, 235));
    footer->resize(view()->width(), 44);
    // The footer sends 1 for cancelling and 2 for the order list; a number other than 1 also ends
    // in finish().
    footer->block = [this](int button) {
        if (button == 1)
            cancelOreder();
        else
            finish();
    };
    mainTableView->setTableFooterView(footer);

    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("返回首页"), [this] { leftpop(); }, this));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("继续下单"), [this] { rightpushViewController(); }, this));

    // Installed after the table exists, because eventFilter() uses mainTableView without a check.
    // The geometry set next covers the size the view already has, for which no further resize
    // event need come.
    view()->installEventFilter(this);
    mainTableView->setGeometry(view()->rect());
}

bool OrderCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        mainTableView->setGeometry(view()->rect());
    // The resize is observed, not consumed: the base class still decides what happens to the
    // event.
    return NoNavViewController::eventFilter(watched, event);
}

void OrderCompletion::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // Coming back from the detail page also lands here, so a cancel made there shows in the header
    // once the order has been read again.
    httpAddOrderRequest();
}

// Reads the order despite the name; nothing is added at the service. A failed read shows the
// service's message and leaves the row and header as they were.
void OrderCompletion::httpAddOrderRequest()
{
    hotel::getOrderInfo(ordNumber, hotel::OrderInfoVersion::None, this, [this](const net::Reply &reply) {
        const auto result = hotel::readSubmittedOrder(reply);
        if (!result.succeeded()) {
            examination(result.message);
            return;
        }
        // The state is compared as exact text, so another wording would leave the header as it is.
        if (result.data.HO_STATES == QStringLiteral("已取消"))
            tableHeaderView->showCancelled();
        mainDataArray.append(result.data);
        // The reload comes after the append because cellForRowAtIndexPath() takes its record from
        // the array.
        mainTableView->reloadData();
    });
}

// One tap, one cancel: the button is off until the service has answered.
void OrderCompletion::cancelOreder()
{
    // Second guard beside the disabled button: a call that arrives by another way while a cancel
    // is running sends no second request.
    if (m_cancelling)
        return;
    m_cancelling = true;
    footer->setCancelBusy(true);
    hotel::deleteOrderInfo(ordNumber, this, ui::whileLoading([this](const net::Reply &reply) {
                               // Cleared before the result is looked at, so the success and
                               // failure branches both leave the guard open again.
                               m_cancelling = false;
                               const auto result = hotel::readSubmittedCancel(reply);
                               if (!result.succeeded()) {
                                   // Only a failure gives the button back. After a success it
                                   // stays off from setCancelBusy(true) until showCancelled()
                                   // greys it for good.
                                   footer->setCancelBusy(false);
                                   examination(result.message);
                                   return;
                               }
                               // The alert can outlast the page, so its handler checks a QPointer
                               // instead of using this directly.
                               QPointer<OrderCompletion> self(this);
                               platform::Alert::show(result.message, QString(), {QStringLiteral("确定")}, [self](int) {
                                   if (self)
                                       self->showCancelled();
                               });
                           }));
}

// Changes what is shown and sends nothing. Calling it twice does no harm, as the footer just takes
// the same disabled state again.
void OrderCompletion::showCancelled()
{
    tableHeaderView->showCancelled();
    footer->disableCancel();
}

// Puts the text in the alert's title with one button and no handler, so the page stays as it is
// after the tap.
void OrderCompletion::examination(const QString &message)
{
    platform::Alert::show(message, QString(), {QStringLiteral("确定")});
}

void OrderCompletion::leftpop()
{
    navigationController()->popToRootViewControllerAnimated(true);
}

void OrderCompletion::rightpushViewController()
{
    // Walks the stack in order and stops at the first search page. It returns right after the pop,
    // since the stack being walked has then changed.
    for (platform::ViewController *page : navigationController()->viewControllers()) {
        if (qobject_cast<ChiHotel *>(page)) {
            navigationController()->popToViewController(page, true);
            return;
        }
    }
}

void OrderCompletion::finish()
{
    // The notification goes out before the pop and does not depend on it: without a navigation
    // controller the order list is still announced.
    ui::postOrderFinished(ui::HotelOrders);
    if (navigationController())
        navigationController()->popToRootViewControllerAnimated(true);
}

// --- table

int OrderCompletion::numberOfRowsInSection(platform::TableView *, int)
{
    // The row exists before the reply has come; until then it carries just its fixed captions.
    return 1;
}

platform::TableViewCell *OrderCompletion::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                const platform::IndexPath &)
{
    auto *cell = qobject_cast<OrderCompletionCell *>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new OrderCompletionCell(kCell);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        // Decided once, when the cell is made. A screen 320 wide shows the cell's own arrow image
        // and no accessory; one 375 wide shows the disclosure indicator and hides the image. Both
        // together would give the row two arrows.
        const bool narrow = platform::Screen::width() == 320;
        cell->img->setVisible(narrow);
        cell->setAccessoryType(narrow ? platform::TableViewCell::AccessoryType::None
                                      : platform::TableViewCell::AccessoryType::DisclosureIndicator);
    }
    // The image's visibility is settled by now, which matters because setModel() lays the cell out
    // and reserves room for it.
    if (!mainDataArray.isEmpty())
        cell->setModel(mainDataArray.first());
    return cell;
}

// Hands the order number on rather than the record, so the tap also works while the row is still
// empty. The detail page is fully configured before it is pushed.
void OrderCompletion::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    auto *detail = new HotelControllerViewController;
    detail->setOrder_ID(ordNumber);
    detail->setTitleName(QStringLiteral("订单详情"));
    detail->setHotelSuccessString(QStringLiteral("YES"));
    QPointer<OrderCompletion> self(this);
    // A non-zero value means the order was cancelled there. Just the footer is changed here; the
    // header follows from the order read on return.
    detail->setBlock([self](int cancelled) {
        if (self && cancelled)
            self->footer->disableCancel();
    });
    navigationController()->pushViewController(detail, true);
}
