/*
 * Shows the approval lists: flight or hotel orders, pending or approved, loaded page by page. A
 * change of either segmented control or a pull-down empties the records and asks page 1; load-more
 * asks the page after the last one taken. request() fixes the shown product and status from the
 * controls and gives the request a new generation, and takeReply() drops a reply whose generation
 * is no longer current. The table then draws from m_flights or m_hotels, as m_product says. A
 * tapped row opens a detail page through AppRoutes, which can call back to reload the list.
 */
#include "AP_ApprovalViewController.h"

#include "ApprovalOneTableViewCell.h"
#include "Hotel_ApprovalTableViewCell.h"
#include "OrderCellKit.h"
#include "OrderReaders.h"
#include "OrderRequests.h"
#include "OrderRules.h"
#include "platform/Alert.h"

#include "net/DataBase.h"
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

#include <QLabel>
#include <QPointer>

using orders::scaled;

namespace {

const QColor PageGrey(235, 235, 235);
// The order matters: a title's index is the status, 0 pending and 1 approved, and takeReply() puts
// the count on the segment with that index.
const QStringList Statuses{QStringLiteral("待审批"), QStringLiteral("已审批")};

// Builds either control with its first segment chosen. The callers set valueChanged afterwards, so
// this first choice cannot reach selectorAct() before the table exists.
platform::SegmentedControl *segmentedControl(const QStringList &titles, QWidget *parent)
{
    auto *control = new platform::SegmentedControl(titles, parent);
    control->setSelectedSegmentIndex(0);
    QFont normal = platform::Fonts::system(scaled(14));
    normal.setBold(true);
    QFont selected = platform::Fonts::system(scaled(15));
    selected.setBold(true);
    control->setTitleLook(normal, QColor(109, 109, 109), false);
    control->setTitleLook(selected, ui::colorWithHexString(QStringLiteral("#079ceb")), true);
    return control;
}

} // namespace

AP_ApprovalViewController::AP_ApprovalViewController(QObject *parent)
    : ViewController(parent)
{
}

int AP_ApprovalViewController::recordCount() const
{
    return int(m_product == 0 ? m_flights.size() : m_hotels.size());
}

void AP_ApprovalViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("审批"));
    m_numberStr = DataBase().senderWithOpenUserNumber().value_or(QString());
    m_loading = std::make_unique<ui::LoadingScope>();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(PageGrey));

    m_ApprovalSegment = segmentedControl({QStringLiteral("机票"), QStringLiteral("酒店")}, view());
    m_statusSgement = segmentedControl(Statuses, view());
    m_ApprovalSegment->valueChanged = [this](int) { selectorAct(); };
    m_statusSgement->valueChanged = [this](int) { selectorAct(); };

    m_RefreshView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_RefreshView->setBackgroundColor(PageGrey);
    m_RefreshView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_RefreshView->setShowsVerticalScrollIndicator(false);
    m_RefreshView->setDataSource(this);
    m_RefreshView->setDelegate(this);
    auto *header = new platform::RefreshControl;
    header->setFadesWithPull(true);
    header->setTitleFont(platform::Fonts::system(10));
    header->onRefresh = [this] { headerLoadData(); };
    m_RefreshView->setRefreshControl(header);
    auto *footer = new platform::LoadMoreFooter;
    footer->setTitle(QStringLiteral("下拉加载更多数据！"), platform::LoadMoreFooter::State::Idle);
    footer->setTitle(QStringLiteral("加载中 ..."), platform::LoadMoreFooter::State::Loading);
    footer->setTitle(QStringLiteral("没有更多数据！"), platform::LoadMoreFooter::State::NoMoreData);
    footer->onLoadMore = [this] { loadMoreData(); };
    m_RefreshView->setLoadMoreFooter(footer);

    m_NoDataView = new platform::ImageView(view());
    m_NoDataView->setContentMode(platform::ImageView::ScaleAspectFit);
    m_NoDataView->setImageNamed(QStringLiteral("暂无相关订单"));
    m_NoDataView->hide();

    // The hairlines under both controls, placed by layout.
    m_approvalLine = ui::lineView({}, m_ApprovalSegment);
    m_statusLine = ui::lineView({}, m_statusSgement);
    layout(platform::Screen::width(), platform::Screen::height());
    request();
}

void AP_ApprovalViewController::layout(int W, int H)
{
    // At a height of 667, 667 - 113 leaves 554, which gives controls of 37 and, with hotels, a
    // table of 480. Other heights scale these parts, and qRound keeps them whole.
    const int control = qRound((H - 113) * 37 / 554.0);
    const bool hotels = CustomerRoles::has(m_numberStr, QStringLiteral("hotel"));
    // Without hotels the product control moves up by its own height, out of the view, and its
    // choice stays on flights. The status control takes the top place and the table gains the
    // freed height: 480 + 37 = 517 at a height of 667.
    m_ApprovalSegment->setGeometry(0, hotels ? 0 : -control, W, control);
    m_statusSgement->setGeometry(0, hotels ? control : 0, W, control);
    m_approvalLine->setGeometry(0, control - 1, W, 1);
    m_statusLine->setGeometry(0, control - 1, W, 1);
    const int tableTop = hotels ? 2 * control : control;
    const int tableHeight = qRound((H - 113) * 480 / 554.0) + (hotels ? 0 : control);
    m_RefreshView->setGeometry(5, tableTop, qRound(W - W * 2 / 75.0), tableHeight);
    const QPixmap image = m_NoDataView->image();
    // The pixmap's size counts device pixels, so an image 300 pixels wide with a ratio of 2 takes
    // 150 here. qMax keeps a ratio below 1 from enlarging the picture.
    const QSize picture = image.size() / qMax(1.0, image.devicePixelRatio());
    m_NoDataView->setGeometry((W - picture.width()) / 2, (H - 113) / 2 - 64 - picture.height() / 2, picture.width(),
                              picture.height());
}

void AP_ApprovalViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_loading.reset();
}

bool AP_ApprovalViewController::isShowingNoData() const
{
    return m_NoDataView && !m_NoDataView->isHidden();
}

void AP_ApprovalViewController::reloadFromFirstPage()
{
    // Index and records are reset together: page 1 appended to kept records would show them twice.
    // The table is not reloaded here, so it may still ask for sections no longer held; the row
    // methods check for that.
    m_Page_Index = 1;
    m_flights.clear();
    m_hotels.clear();
    request();
}

void AP_ApprovalViewController::request()
{
    m_noDate = false;
    // The controls are read here and nowhere else, so m_product and m_status describe the list
    // being asked for until the next request.
    m_product = m_ApprovalSegment->selectedSegmentIndex() == 1 ? 1 : 0;
    m_status = m_statusSgement->selectedSegmentIndex() == 1 ? 1 : 0;
    // Each request outdates the one before it. If a load-more overlaps a refresh, both asking page
    // 1, the first reply is dropped and the page is not appended twice.
    const int generation = ++m_generation;
    auto done = [this, generation](const net::Reply &reply) { takeReply(generation, reply); };
    if (m_product == 0)
        orders::getFlightApprovals(m_status == 1, m_Page_Index, this, done);
    else
        orders::getHotelApprovals(m_status == 1, m_Page_Index, this, done);
}

void AP_ApprovalViewController::takeReply(int generation, const net::Reply &reply)
{
    if (generation != m_generation)
        return; // a list no longer asked for
    // Comes after the generation check, so a late reply to an old request leaves the overlay up
    // for the one still awaited.
    m_loading.reset();
    const net::Result<QJsonObject> page = orders::readOrderPage(reply);
    if (!page.succeeded()) {
        // Keeps what is held; the next load-more asks the same page again. A
        // reset list must not leave the rows of the list before it drawn.
        m_RefreshView->reloadData();
        endRefresh();
        m_NoDataView->setVisible(recordCount() == 0);
        platform::Alert::show(page.message, QString(), {});
        return;
    }
    const QJsonObject &payload = page.data;
    m_page_Idx = int(net::integerOf(payload.value(QStringLiteral("Record_Count"))));
    // Compares what was held before this page with the total. With 12 records in pages of ten, the
    // first two replies find 0 and 10 held and append; a third finds 12 and marks the list
    // complete. A total of 0 is complete at once.
    if (recordCount() < m_page_Idx) {
        if (m_product == 0) {
            for (const QJsonValue &element : payload.value(QStringLiteral("Sys_Order")).toArray())
                if (element.isObject())
                    m_flights.append(ApprovalModel::from(element.toObject()));
        } else {
            m_hotels.append(Hotel_OrderListModel::fields().list(payload.value(QStringLiteral("Sys_Hotel_Order"))));
        }
    } else {
        m_noDate = true;
    }
    m_RefreshView->reloadData();
    if (m_noDate) {
        m_RefreshView->refreshControl()->endRefreshing();
        m_RefreshView->loadMoreFooter()->setNoMoreData(true);
    } else {
        m_RefreshView->loadMoreFooter()->setNoMoreData(false);
        endRefresh();
    }
    // m_status serves as the segment index too; a total of 12 pending orders gives 待审批（12）.
    m_statusSgement->setTitle(
        (m_status == 0 ? QStringLiteral("待审批（%1）") : QStringLiteral("已审批（%1）")).arg(m_page_Idx), m_status);
    m_NoDataView->setVisible(recordCount() == 0);
    ++m_Page_Index;
}

void AP_ApprovalViewController::endRefresh()
{
    m_RefreshView->refreshControl()->endRefreshing();
    m_RefreshView->loadMoreFooter()->endLoadingMore();
}

void AP_ApprovalViewController::headerLoadData()
{
    m_RefreshView->loadMoreFooter()->setNoMoreData(false);
    reloadFromFirstPage();
}

void AP_ApprovalViewController::loadMoreData()
{
    request();
}

void AP_ApprovalViewController::selectorAct()
{
    m_loading = std::make_unique<ui::LoadingScope>();
    // By the time the table reloads below, request() has switched m_product and the records are
    // empty, so no sections are drawn.
    reloadFromFirstPage();
    // The rows of the list before never stand under the chosen one while it loads.
    m_RefreshView->reloadData();
}

qreal AP_ApprovalViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // Each record is a section of one row, so the section is the record's index. A section past
    // the end, possible between clearing the records and the reload, gets height 0 here and a
    // plain cell below.
    const int section = indexPath.section;
    if (m_product == 0)
        return section < m_flights.size() ? orders::approvalRowHeight(m_flights[section]) : 0;
    return section < m_hotels.size() ? orders::HotelRowHeight : 0;
}

platform::TableViewCell *AP_ApprovalViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                          const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    const int section = indexPath.section;
    if (m_product == 0 && section < m_flights.size()) {
        const ApprovalModel &order = m_flights[section];
        auto *cell = new ApprovalOneTableViewCell(Style::Value1, QStringLiteral("cellID"), order, m_status);
        orders::frameRow(cell);
        return cell;
    }
    if (m_product == 1 && section < m_hotels.size()) {
        auto *cell =
            new Hotel_ApprovalTableViewCell(Style::Value1, QStringLiteral("hotel_cellId"), m_hotels[section], m_status);
        orders::frameRow(cell, false);
        return cell;
    }
    return new platform::TableViewCell(Style::Value1, QStringLiteral("cellID"));
}

void AP_ApprovalViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                        const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const int section = indexPath.section;
    const ui::AppRoutes &routes = ui::AppRoutes::shared();
    // The detail page may call back after this controller is destroyed; the QPointer is null by
    // then and the callback does nothing. The text it passes is ignored.
    QPointer<AP_ApprovalViewController> self(this);
    const auto reload = [self](const QString &) {
        if (self)
            self->reloadFromFirstPage();
    };
    platform::ViewController *page = nullptr;
    if (m_product == 0 && section < m_flights.size()) {
        if (routes.flightApproval)
            page = routes.flightApproval(m_flights[section].ORDER_ID, m_status, reload);
    } else if (m_product == 1 && section < m_hotels.size()) {
        if (routes.hotelOrderDetail)
            page = routes.hotelOrderDetail(m_hotels[section].HO_GUID, QStringLiteral("审批详情"), m_status, reload);
    }
    // Also null when the section is no longer held or the route is not set; the tap then does no
    // more than deselect the row.
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(page, true);
}
