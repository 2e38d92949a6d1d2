/*
 * Shows the user's flight, hotel or train orders, one kind at a time, and opens their details,
 * filters and payments. startList() resets m_list to a kind and filter and asks its first page;
 * load-more goes straight to requestPage(). Replies come back to takeReply(), which hands them to
 * m_list if their generation is still current and redraws the table. m_screeingDict holds the
 * filter and m_isDateBOOL tells whether a restarted list uses it, so both must be right before
 * startList() is called. viewWillAppear() also starts lists asked for from outside through
 * m_todayBool and m_orderSegmentIndex.
 */
#include "AP_OfferingHelpViewController.h"

#include "Hotel_OrderListTableViewCell.h"
#include "Hotel_screeningViewController.h"
#include "OrderCellKit.h"
#include "OrderReaders.h"
#include "OrderRequests.h"
#include "OrderRules.h"
#include "RightSortViewController.h"
#include "Train_ScreeningViewController.h"
#include "orderViewCell.h"
#include "platform/Alert.h"
#include "train_OrderListTabCell.h"

#include "net/DataBase.h"
#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/SegmentedControl.h"
#include "ui/AppRoutes.h"
#include "ui/CustomerRoles.h"
#include "ui/LineView.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

#include <QJsonDocument>
#include <QLabel>

#include <utility>

using orders::scaled;

namespace {

const QColor PageGrey(235, 235, 235);

} // namespace

AP_OfferingHelpViewController::AP_OfferingHelpViewController(QObject *parent)
    : ViewController(parent)
{
}

bool AP_OfferingHelpViewController::offersHotels() const
{
    return CustomerRoles::has(m_numberStr, QStringLiteral("hotel"));
}

void AP_OfferingHelpViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("订单"));
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(PageGrey));
    m_numberStr = DataBase().senderWithOpenUserNumber().value_or(QString());
    // Every customer books trains from the home page's 火车票 tile, so every
    // customer finds those orders here; hotels only where they are booked.
    m_segmentKinds = offersHotels() ? QList<OrderKind>{OrderKind::Flights, OrderKind::Hotels, OrderKind::Trains}
                                    : QList<OrderKind>{OrderKind::Flights, OrderKind::Trains};
    // Titles follow m_segmentKinds one for one, so a segment's index finds both its title and its
    // kind.
    m_ticketArr.clear();
    for (OrderKind kind : std::as_const(m_segmentKinds))
        m_ticketArr << segmentTitle(kind);
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("筛选  "), [this] { rightBtn(); }, this));

    m_TicketSegment = new platform::SegmentedControl(m_ticketArr, view());
    m_TicketSegment->setSelectedSegmentIndex(0);
    QFont normal = platform::Fonts::system(scaled(14));
    normal.setBold(true);
    QFont selected = platform::Fonts::system(scaled(15));
    selected.setBold(true);
    m_TicketSegment->setTitleLook(normal, QColor(109, 109, 109), false);
    m_TicketSegment->setTitleLook(selected, QColor(58, 175, 251), true);
    // Passes the kind's number, not the segment's index: without hotels, segment 1 is trains,
    // while 1 means hotels to selectorAct(). This relies on OrderKind numbering hotels 1 and
    // trains 2. An index outside the list yields the kind numbered 0, taken as flights.
    m_TicketSegment->valueChanged = [this](int segment) { selectorAct(int(m_segmentKinds.value(segment))); };

    m_ticketTabelView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_ticketTabelView->setBackgroundColor(PageGrey);
    m_ticketTabelView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_ticketTabelView->setShowsVerticalScrollIndicator(false);
    m_ticketTabelView->setDataSource(this);
    m_ticketTabelView->setDelegate(this);
    auto *header = new platform::RefreshControl;
    header->setFadesWithPull(true);
    header->setTitleFont(platform::Fonts::system(10));
    header->onRefresh = [this] { headerLoadData(); };
    m_ticketTabelView->setRefreshControl(header);
    auto *footer = new platform::LoadMoreFooter;
    footer->setTitle(QStringLiteral("下拉加载更多数据！"), platform::LoadMoreFooter::State::Idle);
    footer->setTitle(QStringLiteral("加载中 ..."), platform::LoadMoreFooter::State::Loading);
    footer->setTitle(QStringLiteral("没有更多数据！"), platform::LoadMoreFooter::State::NoMoreData);
    footer->onLoadMore = [this] { loadMoreData(); };
    m_ticketTabelView->setLoadMoreFooter(footer);

    m_TickNoDataView = new platform::ImageView(view());
    m_TickNoDataView->setContentMode(platform::ImageView::ScaleAspectFit);
    m_TickNoDataView->setImageNamed(QStringLiteral("暂无相关订单"));
    m_TickNoDataView->hide();

    // The hairline under the control, placed by layout.
    m_segmentLine = ui::lineView({}, m_TicketSegment);
    layout(platform::Screen::width(), platform::Screen::height());

    // The overlay stands only with the request it waits for: an asked list
    // starts when the tab appears, and the tab may be loaded unseen.
    if (m_orderSegmentIndex == 0 && !m_todayBool) {
        m_loading = std::make_unique<ui::LoadingScope>();
        startList(OrderKind::Flights, false);
    } else {
        m_loadingAtAppearance = true;
    }
}

void AP_OfferingHelpViewController::layout(int W, int H)
{
    // At a height of 667, 667 - 113 leaves 554 and the control gets 37; the table takes the
    // remaining 517. At a width of 375 the table is 365 wide and starts 5 from the left, which
    // leaves 5 on the right.
    const int segmentHeight = qRound((H - 113) * 37 / 554.0);
    m_TicketSegment->setGeometry(0, 0, W, segmentHeight);
    m_segmentLine->setGeometry(0, segmentHeight - 1, W, 1);
    m_ticketTabelView->setGeometry(5, segmentHeight, qRound(W - W / 37.5), H - 113 - segmentHeight);
    const QSize picture = m_TickNoDataView->image().size() / qMax(1.0, m_TickNoDataView->image().devicePixelRatio());
    m_TickNoDataView->setGeometry((W - picture.width()) / 2, (H - 113) / 2 - 64 - picture.height() / 2, picture.width(),
                                  picture.height());
}

void AP_OfferingHelpViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The first list, put off at load, comes with the overlay load would have shown.
    if (std::exchange(m_loadingAtAppearance, false)) {
        m_loading = std::make_unique<ui::LoadingScope>();
        // Whatever was asked for at load may have been withdrawn by now; flights are then shown,
        // as load would have done. Otherwise the branches below start the list under this overlay.
        if (!m_todayBool && m_orderSegmentIndex == 0) {
            startList(OrderKind::Flights, false);
            return;
        }
    }
    // Today's trips go before an asked list. The flag is used up here while m_orderSegmentIndex
    // stays, so a list asked for as well gets its turn at the next appearance.
    if (m_todayBool) {
        // Today's trips are flight orders, whatever kind was shown.
        m_todayBool = false;
        // Set so that a pull-to-refresh repeats the filter and the filter page is handed it. The
        // dictionary must be in place before startList(), which passes it to m_list.
        m_isDateBOOL = true;
        m_screeingDict = QJsonObject::fromVariantMap(m_todayDic);
        startList(OrderKind::Flights, true);
        return;
    }
    const int asked = m_orderSegmentIndex;
    // With nothing asked for, the list stands as it was, so coming back from a pushed page starts
    // no request here.
    if (asked == 0)
        return;
    m_isDateBOOL = false;
    startList(asked == 1 ? OrderKind::Hotels : asked == 2 ? OrderKind::Trains : OrderKind::Flights, false);
}

void AP_OfferingHelpViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_loading.reset();
    // From here a restart is unfiltered unless a filter page or today's trips set the flag again.
    // m_orderSegmentIndex is left alone, which is what brings an asked list back at the next
    // appearance.
    m_isDateBOOL = false;
    m_todayBool = false;
}

QString AP_OfferingHelpViewController::segmentTitle(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Flights:
        return QStringLiteral("机票");
    case OrderKind::Hotels:
        return QStringLiteral("酒店");
    case OrderKind::Trains:
        return QStringLiteral("火车");
    }
    return {};
}

void AP_OfferingHelpViewController::showSegmentOf(OrderKind kind)
{
    // A kind asked for without a segment of its own (hotels for a customer
    // who books none) shows with no segment chosen.
    if (m_TicketSegment) {
        // Without hotels the segments are flights and trains: trains give 1, while hotels give -1
        // and so NoSegment.
        const qsizetype segment = m_segmentKinds.indexOf(kind);
        m_TicketSegment->setSelectedSegmentIndex(segment >= 0 ? int(segment) : platform::SegmentedControl::NoSegment);
    }
}

void AP_OfferingHelpViewController::startList(OrderKind kind, bool filtered)
{
    // Compared before reset() changes the kind. When the kind is the same, as on a
    // pull-to-refresh, the old rows stay drawn until the reply, and cellForRowAtIndexPath() covers
    // a row asked for in between.
    const bool otherKind = kind != m_list.kind();
    m_list.reset(kind, filtered, m_screeingDict);
    showSegmentOf(kind);
    // Rows of the kind before never stand under the chosen one while it loads.
    if (otherKind)
        updatatView();
    requestPage();
}

void AP_OfferingHelpViewController::requestPage()
{
    const QJsonObject params = m_list.nextPageParams();
    // Stores the parameters as sent, so the filter page and the next filtered startList() work
    // from them.
    if (m_list.isFiltered())
        m_screeingDict = params;
    const int generation = m_list.generation();
    auto done = [this, generation](const net::Reply &reply) { takeReply(generation, reply); };
    switch (m_list.kind()) {
    case OrderKind::Flights:
        orders::getFlightOrders(params, this, done);
        break;
    case OrderKind::Hotels:
        orders::getHotelOrders(params, this, done);
        break;
    case OrderKind::Trains:
        orders::getTrainOrders(params, this, done);
        break;
    }
}

void AP_OfferingHelpViewController::takeReply(int generation, const net::Reply &reply)
{
    if (generation != m_list.generation())
        return; // a list no longer shown
    const net::Result<QJsonObject> page = orders::readOrderPage(reply);
    // Comes after the generation check: m_list may by now be set to another kind or filter, and a
    // late page must not be added to it.
    const OrdersTabList::Taken taken = m_list.take(page);
    m_loading.reset();
    platform::LoadMoreFooter *footer = m_ticketTabelView->loadMoreFooter();
    if (taken == OrdersTabList::Taken::Failed) {
        // A reset list must not leave the rows of the list before it drawn.
        updatatView();
        endRefresh();
        m_TickNoDataView->setVisible(m_list.isEmpty());
        platform::Alert::show(page.message, QString(), {});
        return;
    }
    setTitle(QStringLiteral("订单(%1)").arg(m_list.total()));
    updatatView();
    if (taken == OrdersTabList::Taken::Complete) {
        m_ticketTabelView->refreshControl()->endRefreshing();
        footer->setNoMoreData(true);
    } else {
        footer->setNoMoreData(false);
        endRefresh();
    }
    m_TickNoDataView->setVisible(m_list.isEmpty());
}

void AP_OfferingHelpViewController::endRefresh()
{
    m_ticketTabelView->refreshControl()->endRefreshing();
    m_ticketTabelView->loadMoreFooter()->endLoadingMore();
}

void AP_OfferingHelpViewController::updatatView()
{
    m_ticketTabelView->reloadData();
}

bool AP_OfferingHelpViewController::isShowingNoData() const
{
    return m_TickNoDataView && !m_TickNoDataView->isHidden();
}

void AP_OfferingHelpViewController::rightBtn()
{
    // Withdraws the asked list. Otherwise viewWillAppear() would start it again, unfiltered, on
    // the way back from the filter page and replace the filtered result.
    m_orderSegmentIndex = 0;
    OrderFilterViewController *page = nullptr;
    switch (m_list.kind()) {
    case OrderKind::Flights:
        page = new RightSortViewController;
        break;
    case OrderKind::Hotels:
        page = new Hotel_screeningViewController;
        break;
    case OrderKind::Trains:
        page = new Train_ScreeningViewController;
        break;
    }
    if (m_isDateBOOL) {
        page->setDict(m_screeingDict);
        page->setStr(QStringLiteral("筛选过"));
    }
    const OrderKind kind = m_list.kind();
    page->blockData = [this, kind](const QJsonObject &filter) {
        // The order counts: startList() reads m_screeingDict, and later refreshes read
        // m_isDateBOOL.
        m_screeingDict = filter;
        m_isDateBOOL = true;
        startList(kind, true);
    };
    push(page);
}

void AP_OfferingHelpViewController::selectorAct(int index)
{
    m_loading = std::make_unique<ui::LoadingScope>();
    // A filter belongs to the kind it was chosen for, so switching segments drops it. Below, 1 and
    // 2 stand for hotels and trains and every other number for flights.
    m_isDateBOOL = false;
    startList(index == 1 ? OrderKind::Hotels : index == 2 ? OrderKind::Trains : OrderKind::Flights, false);
}

void AP_OfferingHelpViewController::headerLoadData()
{
    m_ticketTabelView->loadMoreFooter()->setNoMoreData(false);
    startList(m_list.kind(), m_isDateBOOL);
}

void AP_OfferingHelpViewController::loadMoreData()
{
    // The shown list goes on with its own filter.
    requestPage();
}

void AP_OfferingHelpViewController::push(platform::ViewController *page)
{
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(page, true);
}

void AP_OfferingHelpViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                            const platform::IndexPath &indexPath)
{
    // As in rightBtn(), so that returning from the detail page does not restart the asked list.
    m_orderSegmentIndex = 0;
    tableView->deselectRowAtIndexPath(indexPath, true);
    const ui::AppRoutes &routes = ui::AppRoutes::shared();
    const int section = indexPath.section;
    // The detail callbacks outlive the tap and perhaps this controller; the QPointer turns null
    // when it is destroyed. They read m_isDateBOOL when they run, not at the tap, and
    // viewWillDisappear() may have cleared it by then.
    QPointer<AP_OfferingHelpViewController> self(this);
    // Each accessor gives null when it has no record of its kind at this section, so the first
    // that answers settles the kind, and a section no longer held opens nothing.
    if (const orderModel *order = m_list.flightAt(section)) {
        if (routes.flightOrderDetail)
            push(routes.flightOrderDetail(order->ORDER_ID, [self] {
                if (self)
                    self->startList(OrderKind::Flights, self->m_isDateBOOL);
            }));
    } else if (const Hotel_OrderListModel *hotel = m_list.hotelAt(section)) {
        // The approval tab passes its pending or approved status to this same route; an order
        // opened from here carries none, hence nullopt.
        if (routes.hotelOrderDetail)
            push(routes.hotelOrderDetail(hotel->HO_GUID, QStringLiteral("订单详情"), std::nullopt,
                                         [self](const QString &) {
                                             if (self)
                                                 self->startList(OrderKind::Hotels, self->m_isDateBOOL);
                                         }));
    } else if (const Train_OrderListModel *train = m_list.trainAt(section)) {
        if (routes.trainOrderDetail)
            push(routes.trainOrderDetail(train->TR_ID, [self](const QString &text) {
                // Reloads for the text 火车票 alone; other reports leave the list as it is.
                if (self && text == QStringLiteral("火车票"))
                    self->startList(OrderKind::Trains, self->m_isDateBOOL);
            }));
    }
}

void AP_OfferingHelpViewController::payTabeleViewClick(const QString &orderId, const QString &onlinePayType)
{
    const auto &route = ui::AppRoutes::shared().flightPayment;
    if (!route)
        return;
    QPointer<AP_OfferingHelpViewController> self(this);
    push(route(orderId, onlinePayType, [self](const QString &text) {
        if (!self)
            return;
        // 刷新 asks the flight list again from its first page, with the filter if one is still
        // active.
        if (text == QStringLiteral("刷新")) {
            self->startList(OrderKind::Flights, self->m_isDateBOOL);
        } else {
            self->m_list.reset(OrderKind::Flights, self->m_isDateBOOL, self->m_screeingDict);
            self->updatatView();
        }
    }));
}

void AP_OfferingHelpViewController::payTrainOrderListCell(const Train_OrderListModel &model)
{
    m_payModel = model;
    // 预付款 orders are paid at once without a page, from the copy kept in m_payModel; the others go
    // on to the payment page, whose 火车票 report reloads the trains.
    if (model.TR_PAY_MENTT == QStringLiteral("预付款")) {
        In_advanceHttp();
        return;
    }
    const auto &route = ui::AppRoutes::shared().trainPayment;
    if (!route)
        return;
    QPointer<AP_OfferingHelpViewController> self(this);
    push(route(model.TR_ID, [self](const QString &text) {
        if (self && text == QStringLiteral("火车票"))
            self->startList(OrderKind::Trains, self->m_isDateBOOL);
    }));
}

// Pays at one tap from the company's account; a second tap while the first
// is on its way sends nothing.
void AP_OfferingHelpViewController::In_advanceHttp()
{
    if (m_paying)
        return;
    m_paying = true;
    orders::payTrainOrder(m_payModel.TR_ID, this, [this](const net::Reply &reply) {
        // Cleared first and for every outcome, so a failed payment can be tried again.
        m_paying = false;
        const auto read = orders::readTrainPayment(reply);
        platform::Alert::show(read.message, QString(), {});
        // The message is shown for each outcome, but the list restarts after Paid alone. It does
        // so without a filter, and the cleared flag keeps later refreshes unfiltered as well.
        if (read.outcome == orders::TrainPayment::Paid) {
            m_isDateBOOL = false;
            startList(OrderKind::Trains, false);
        }
    });
}

int AP_OfferingHelpViewController::numberOfSections(platform::TableView *)
{
    // Each order is a section of one row, so a section number is an index into m_list throughout
    // this page.
    return m_list.count();
}

qreal AP_OfferingHelpViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    return m_list.rowHeight(indexPath.section);
}

platform::TableViewCell *AP_OfferingHelpViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                              const platform::IndexPath &indexPath)
{
    const int section = indexPath.section;
    using Style = platform::TableViewCell::Style;
    if (const orderModel *order = m_list.flightAt(section)) {
        auto *cell = new orderViewCell(Style::Default, QStringLiteral("HelpCellID"), *order);
        orders::frameRow(cell);
        // Through this delegate the cell reaches payTabeleViewClick(), as the train cell reaches
        // payTrainOrderListCell(); the hotel cell gets none, since this page has no payment step
        // for hotels.
        cell->delegate = this;
        return cell;
    }
    if (const Hotel_OrderListModel *hotel = m_list.hotelAt(section)) {
        auto *cell = new Hotel_OrderListTableViewCell(Style::Default, QStringLiteral("hotel_cellId"), *hotel);
        orders::frameRow(cell);
        return cell;
    }
    if (const Train_OrderListModel *train = m_list.trainAt(section)) {
        auto *cell = new train_OrderListTabCell(Style::Default, QStringLiteral("train_cellId"), *train);
        orders::frameRow(cell);
        cell->delegate = this;
        return cell;
    }
    // A row of a list no longer held (reset, reply not in yet).
    return new platform::TableViewCell(Style::Default, QStringLiteral("HelpCellID"));
}
