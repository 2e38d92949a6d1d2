/*
 * Shows rebooked orders in a table and loads them page by page. An appearance, a pull-to-refresh
 * and the payment page's "刷新" answer all go through startFromFirstPage, while a pull-up asks for
 * the next page directly. Both ways meet in read_Singn_Pay_Data, whose reply ends in takeReply.
 * There m_list, the table, the footer and the empty picture are brought into step. m_generation
 * ties a reply to the load that asked for it. viewDidLoad has to run before a reply is handled,
 * because takeReply uses the views without testing them.
 */
#include "AP_WaitPayOrderViewController.h"

#include "OrderCellKit.h"
#include "OrderReaders.h"
#include "OrderRequests.h"
#include "OrderRules.h"
#include "orderViewCell.h"
#include "platform/Alert.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/AppRoutes.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>
#include <QPointer>

AP_WaitPayOrderViewController::AP_WaitPayOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_WaitPayOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("改签待支付订单"));
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    m_WaitPayTabView = new platform::TableView(platform::TableView::Style::Grouped, view());
    // Leaves 5 points on each side at a width of 375: 375 / 37.5 is 10, so the table is 365 wide
    // and starts at 5.
    m_WaitPayTabView->setGeometry(5, 2, qRound(W - W / 37.5), H - 64);
    m_WaitPayTabView->setBackgroundColor(QColor(235, 235, 235));
    m_WaitPayTabView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_WaitPayTabView->setShowsVerticalScrollIndicator(false);
    m_WaitPayTabView->setDataSource(this);
    m_WaitPayTabView->setDelegate(this);
    auto *header = new platform::RefreshControl;
    header->setTitle(QStringLiteral("刷新完成"), platform::RefreshControl::State::Idle);
    header->setTitle(QStringLiteral("下拉刷新"), platform::RefreshControl::State::Pulling);
    header->setTitle(QStringLiteral("正在刷新"), platform::RefreshControl::State::Refreshing);
    header->setTitleFont(platform::Fonts::system(orders::scaled(10)));
    header->onRefresh = [this] { headerLoadData(); };
    m_WaitPayTabView->setRefreshControl(header);
    auto *footer = new platform::LoadMoreFooter;
    footer->setTitle(QStringLiteral("没有更多数据！"), platform::LoadMoreFooter::State::NoMoreData);
    footer->onLoadMore = [this] { loadMoreData(); };
    m_WaitPayTabView->setLoadMoreFooter(footer);

    m_waitNoDataView = new platform::ImageView(view());
    m_waitNoDataView->setContentMode(platform::ImageView::ScaleAspectFit);
    m_waitNoDataView->setImageNamed(QStringLiteral("暂无相关订单"));
    const QPixmap image = m_waitNoDataView->image();
    // The pixmap's size is in device pixels, the geometry below in logical ones: 300 x 200 at
    // ratio 2 becomes 150 x 100. A null pixmap gives a 0 x 0 picture.
    const QSize picture = image.size() / qMax(1.0, image.devicePixelRatio());
    // Centred across; down, its centre lies 64 above the middle of the table's height. With H =
    // 667 and a picture 100 high the top is 301 - 64 - 50 = 187.
    m_waitNoDataView->setGeometry((W - picture.width()) / 2, (H - 64) / 2 - 64 - picture.height() / 2, picture.width(),
                                  picture.height());
    m_waitNoDataView->hide();
}

void AP_WaitPayOrderViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // Coming back from a detail or payment page also passes here, so a state changed there shows
    // up without a manual refresh.
    startFromFirstPage();
    m_WaitPayTabView->reloadData();
}

bool AP_WaitPayOrderViewController::isShowingNoData() const
{
    // isHidden reads the view's own flag, so the answer holds even while the page itself is not on
    // screen. Before viewDidLoad there is no picture and the answer is false.
    return m_waitNoDataView && !m_waitNoDataView->isHidden();
}

void AP_WaitPayOrderViewController::startFromFirstPage()
{
    // Must change before the request goes out, since the request captures it. Replies still under
    // way for the old generation are then ignored. The old rows stay in m_list until page 1 has
    // answered.
    ++m_generation;
    m_page_index = 0;
    read_Singn_Pay_Data();
}

void AP_WaitPayOrderViewController::headerLoadData()
{
    startFromFirstPage();
}

// Keeps the generation, so the page that arrives is added to the rows already held.
void AP_WaitPayOrderViewController::loadMoreData()
{
    read_Singn_Pay_Data();
}

void AP_WaitPayOrderViewController::read_Singn_Pay_Data()
{
    // Page and generation are captured by value, because both members may have moved on when the
    // reply comes. After a reset to 0 this asks for page 1.
    const int page = ++m_page_index;
    const int generation = m_generation;
    orders::getRebookedUnpaid(
        page, this, [this, generation, page](const net::Reply &reply) { takeReply(generation, page, reply); });
}

void AP_WaitPayOrderViewController::takeReply(int generation, int page, const net::Reply &reply)
{
    // A reply to generation 3 that comes after a refresh has made it 4 must not touch the rows or
    // the page index. It leaves the refresh indicators alone too: the newer request ends them.
    if (generation != m_generation)
        return;
    const net::Result<QJsonObject> read = orders::readOrderPage(reply);
    if (!read.succeeded()) {
        // What is shown stays; the next load-more asks this page again.
        m_page_index = page - 1;
        endRefresh();
        m_waitNoDataView->setVisible(m_list.isEmpty());
        platform::Alert::show(read.message, QString(), {});
        return;
    }
    const QJsonObject &payload = read.data;
    m_page_count = int(net::integerOf(payload.value(QStringLiteral("Record_Count"))));
    // Cleared only now that page 1 is here, so a failed refresh leaves the old rows in place.
    if (page == 1)
        m_list.clear(false);
    // received() counts reply elements, duplicates included, so it can be compared with the
    // service's total. With 23 orders and ten a page, it is 0, 10 and 20 before the three pages
    // and 23 after them; a further page would add nothing.
    if (m_list.received() < m_page_count)
        m_list.appendNew(payload.value(QStringLiteral("Sys_Order")).toArray());
    m_WaitPayTabView->reloadData();
    endRefresh();
    // The whole total held: a pull-up would only ask past the last page.
    m_WaitPayTabView->loadMoreFooter()->setNoMoreData(m_list.received() >= m_page_count);
    m_waitNoDataView->setVisible(m_list.isEmpty());
}

void AP_WaitPayOrderViewController::endRefresh()
{
    // Ends both, because a reply does not carry whether the header, the footer or an appearance
    // asked for it.
    m_WaitPayTabView->refreshControl()->endRefreshing();
    m_WaitPayTabView->loadMoreFooter()->endLoadingMore();
}

platform::TableViewCell *AP_WaitPayOrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                              const platform::IndexPath &indexPath)
{
    // Each order is a section of its own with a single row, so the section is the index into
    // m_list.
    const orderModel *order = m_list.at(indexPath.section);
    // A section the list no longer holds gets a plain cell, since the table needs one in any case.
    if (!order)
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("HelpCellID"));
    auto *cell = new orderViewCell(platform::TableViewCell::Style::Default, QStringLiteral("HelpCellID"), *order,
                                   orders::FlightRows::Rebooked);
    orders::frameRow(cell);
    // Lets calls made through orderTabdelegate reach payTabeleViewClick of this page.
    cell->delegate = this;
    return cell;
}

void AP_WaitPayOrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                            const platform::IndexPath &indexPath)
{
    // Done before the early return, so the row does not stay highlighted when no page opens.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const orderModel *order = m_list.at(indexPath.section);
    const auto &route = ui::AppRoutes::shared().flightOrderDetail;
    if (!order || !route)
        return;
    if (platform::ViewController *page = route(order->ORDER_ID, {}))
        if (platform::NavigationController *navigation = navigationController())
            navigation->pushViewController(page, true);
}

void AP_WaitPayOrderViewController::payTabeleViewClick(const QString &orderId, const QString &onlinePayType)
{
    const auto &route = ui::AppRoutes::shared().flightPayment;
    if (!route)
        return;
    // The payment page may call back after this controller is gone. The QPointer is null by then
    // and the callback does nothing, where a captured this would dangle.
    QPointer<AP_WaitPayOrderViewController> self(this);
    platform::ViewController *page = route(orderId, onlinePayType, [self](const QString &text) {
        // Only this exact text reloads the list; any other answer leaves it as it is.
        if (self && text == QStringLiteral("刷新"))
            self->startFromFirstPage();
    });
    if (page && navigationController())
        navigationController()->pushViewController(page, true);
}
