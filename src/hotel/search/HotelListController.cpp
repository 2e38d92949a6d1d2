/*
 * Runs the hotel list page: it opens the list of a search, shows its rows, loads further pages and
 * replaces the list when the sort, filter, price and star, keyword or stay changes. Each change is
 * first written to m_query, which then supplies the parameters of the request. Every replacing
 * request takes a new generation from m_query, and a reply whose generation is no longer current
 * is dropped, so a slow answer can't overwrite a newer list. Replies with rows end in showRows; on
 * a replacing request, all others end in setbackImage. Tapping a row asks the service about the
 * hotel before its detail page opens.
 */
#include "HotelListController.h"

#include "HotelListBars.h"
#include "HotelListControllerCell.h"
#include "HotelSearchForm.h"
#include "KeywordHotelAddressController.h"
#include "PriceStarBackFooterView.h"
#include "ScreenController.h"
#include "failImage.h"

#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/KeptRows.h"
#include "platform/LoadMoreFooter.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/TextNumbers.h"

#include <QDateTime>
#include <QEvent>

using hotel::ListOutcome;

HotelListController::HotelListController(QObject *parent)
    : NoNavViewController(parent)
{
}

// A page whose view was never loaded has no table, hence both checks. The cells kept here are the
// ones cellForRowAtIndexPath takes back through KeptRows.
HotelListController::~HotelListController()
{
    // The next list shows its first rows in these instead of building them.
    if (isViewLoaded() && tableView)
        platform::KeptRows::keep(tableView->visibleCells());
}

void HotelListController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QString());
    startDate = mainDict.value("S_DATE").toString();
    endDate = mainDict.value("E_DATE").toString();
    // Created before any view is built, because screenFootetView reads it for the price and star
    // button and the first request takes its generation from it.
    m_query = std::make_unique<hotel::HotelListQuery>(
        platform::Preferences::standard().stringForKey(hotel::HotelSearchForm::CodeKey), startDate, endDate,
        hotel::HotelListQuery::Searched::of(mainDict));
    const QString keyword = mainDict.value("GJZ_TXT").toString();
    // The search keyword is entered as both trading area and region, so openFilter hands it to the
    // filter page under either heading until a later choice changes it.
    m_query->selectTradingArea = keyword;
    m_query->selectregion = keyword;
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.
    setNavTitleHeaderView();
    buildTable();
    screenFootetView();
    // Watched only once the bars and table exist, since layoutList uses them unchecked. The
    // explicit layout below gives the first geometry without waiting for a resize.
    view()->installEventFilter(this);
    layout();
    httpRequestNetWorking();
}

// The event is only observed: it goes on to the base class in every case, so the view still
// handles its own resize.
bool HotelListController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return NoNavViewController::eventFilter(watched, event);
}

void HotelListController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    if (m_top.searchBar)
        m_top.searchBar->textField()->clearFocus();
}

void HotelListController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    if (m_top.searchBar)
        m_top.searchBar->textField()->clearFocus();
}

// --- views

void HotelListController::setNavTitleHeaderView()
{
    m_top = hotel::makeListTopBar(view(), mainDict.value("GJZ_TXT").toString(), [this] { openDateCalendar(); });
    // Needs startDate and endDate, which viewDidLoad has read before calling this.
    showStayButtons();
    // The field is never edited here: touching it opens the keyword page.
    m_top.searchBar->didBeginEditing = [this] {
        m_top.searchBar->textField()->clearFocus();
        openKeywordPage();
    };
}

void HotelListController::showStayButtons()
{
    // Takes the MM-dd part of a yyyy-MM-dd text; a text of five characters or fewer leaves only
    // the prefix.
    m_top.checkIn->setTitle(QStringLiteral("住 %1").arg(startDate.mid(5, 5)));
    m_top.checkOut->setTitle(QStringLiteral("离 %1").arg(endDate.mid(5, 5)));
}

void HotelListController::buildTable()
{
    tableView = hotel::makeListTable(
        view(), [this] { headerLoadData(); }, [this] { loadMoreData(); });
    tableView->setDataSource(this);
    tableView->setDelegate(this);
}

void HotelListController::screenFootetView()
{
    m_bottom = hotel::makeListBottomBar(view(), [this](int tag) { screenMethodClick(tag); });
    m_bottom.priceStar->setSelected(m_query->priceStarChosen()); // the search's own stars or prices
}

// Does nothing until the bars are built. The price and star panel is raised last because
// layoutList raises the bottom bar, which would otherwise lie over an open panel.
void HotelListController::layout()
{
    if (!m_top.bar)
        return;
    hotel::layoutList(m_top, m_bottom, {tableView, noData}, view()->width(), view()->height());
    if (m_backFooterView)
        m_backFooterView->raise();
}

// --- pages

void HotelListController::httpRequestNetWorking()
{
    // The overlay of an earlier empty list must not stay over the page while the new one loads.
    if (noData)
        noData->hide();
    const quint64 generation = m_query->beginReplacing();
    // Captures the generation by value, so the reply is measured against the request it belongs to
    // and not against whatever is current when it arrives.
    net::ReplyHandler done = [this, generation](const net::Reply &reply) {
        if (!m_query->isCurrent(generation))
            return;
        const auto page = hotel::readHotelPage(reply);
        if (page.outcome != ListOutcome::Rows) {
            setbackImage();
            return;
        }
        m_rows.replace(page.data.hotels);
        showRows(page.data, false);
    };
    // The reply ends the search page's overlay; a list gone first drops it with the reply.
    if (searchLoading)
        done = ui::endingLoading(std::exchange(searchLoading, nullptr), std::move(done));
    // DATA identifies the search to the service; this first request sends no other parameters from
    // the page.
    hotel::openHotelList(DATA, this, std::move(done));
}

// m_rows must already hold the new list, because its count is passed to m_query and the table
// reloads from it. With whereCount, set for the filter, price and sort requests, a total that
// reads below 1 is titled as 0; otherwise the service's text is shown as it came.
void HotelListController::showRows(const hotel::HotelListPage &page, bool whereCount)
{
    m_query->replaced(m_rows.count(), ui::integerValue(page.recordCount));
    QString count = page.recordCount;
    if (whereCount && ui::integerValue(count) < 1)
        count = QStringLiteral("0");
    setTitle(QStringLiteral("%1(%2家)").arg(cityName(), count));
    // The list before may have run to its end; the new one must be able to load more again.
    tableView->loadMoreFooter()->setNoMoreData(false);
    tableView->reloadData();
    tableView->setContentOffset(QPointF(0, 0)); // a new list starts at its top
    tableView->show();
    if (noData)
        noData->hide();
}

// Reached when a replacing request fails as well as when it finds nothing, so both show the same
// overlay and a count of 0. The table is hidden here and shown again by showRows.
void HotelListController::setbackImage()
{
    m_query->Page_Index = 0;
    setTitle(QStringLiteral("%1(0家)").arg(cityName()));
    if (!noData) {
        // Made the first time a list comes empty: most lists never show it.
        noData = failImage::initWith(view());
        layout();
    }
    noData->show();
    noData->raise();
    tableView->hide();
    tableView->reloadData();
}

// Pulling down sends no request: the rows stay, the footer may load again and the header's spinner
// ends.
void HotelListController::headerLoadData()
{
    tableView->loadMoreFooter()->setNoMoreData(false);
    endRefresh();
}

// Ends both controls whichever one was pulled, so every path can call it without knowing which is
// running.
void HotelListController::endRefresh()
{
    if (auto *header = tableView->refreshControl())
        header->endRefreshing();
    if (auto *footer = tableView->loadMoreFooter())
        footer->endLoadingMore();
}

// Asks for the page after the last one taken. It reads the current generation without starting a
// new one, since adding rows doesn't replace the list.
void HotelListController::loadMoreData()
{
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    const int page = m_query->nextPage();
    const quint64 generation = m_query->generation();
    hotel::listHotels(DATA, page, this, [this, page, generation](const net::Reply &reply) {
        // Cleared before any of the returns below; if one of them skipped it, no further page
        // could be loaded.
        m_loadingMore = false;
        // Rows of the old list must not be added to the new one, but the footer still has to stop.
        if (!m_query->isCurrent(generation)) {
            endRefresh();
            return; // the list was replaced meanwhile
        }
        const auto result = hotel::readHotelPage(reply);
        endRefresh();
        if (result.outcome == ListOutcome::Failed) {
            // The rows shown stay; the next pull-up asks the same page again.
            platform::Alert::show(result.message, QString(), {});
            return;
        }
        // m_query is told of the page only when it brought rows, and its answer decides whether
        // they are added, so the count it keeps and m_rows move together.
        if (result.outcome == ListOutcome::Rows
            && m_query->appended(page, int(result.data.hotels.size()), ui::integerValue(result.data.recordCount)))
            m_rows.append(result.data.hotels);
        tableView->reloadData();
    });
}

// --- replacing requests

void HotelListController::sendReplacing(bool keyAndStay)
{
    if (noData)
        noData->hide();
    // Callers change m_query before coming here, as the parameters are read from it below.
    const quint64 generation = m_query->beginReplacing();
    // The handler keeps the generation and the kind of request: whereCount is the opposite of
    // keyAndStay, so only a filtering reply has its total corrected to 0.
    auto done = ui::whileLoading(
        [this, generation, keyAndStay](const net::Reply &reply) { takeReplacing(generation, reply, !keyAndStay); });
    // A new keyword or stay goes out with keyParams; sort, filter and price and star go out with
    // whereParams.
    if (keyAndStay)
        hotel::hotelsByKeyAndStay(m_query->keyParams(), this, std::move(done));
    else
        hotel::filterHotels(m_query->whereParams(), this, std::move(done));
}

// The generation is checked before the rows are cleared, so a late reply can't empty a newer list.
// After that the old rows go in any case: on failure they would no longer match the choices shown
// in the bars.
void HotelListController::takeReplacing(quint64 generation, const net::Reply &reply, bool whereCount)
{
    if (!m_query->isCurrent(generation))
        return;
    m_rows.clear();
    const auto page = hotel::readHotelPage(reply);
    if (page.outcome != ListOutcome::Rows) {
        setbackImage();
        return;
    }
    m_rows.replace(page.data.hotels);
    showRows(page.data, whereCount);
}

// Filter and price only open a chooser, and their request waits for its callback. Sort has nothing
// to choose: a tap turns the order, changes the image and asks at once.
void HotelListController::screenMethodClick(int tag)
{
    if (tag == 13111) {
        openFilter();
    } else if (tag == 13112) {
        // Set on every opening, so the panel starts from the choice in force and not from one left
        // behind unconfirmed.
        backFooterView()->setChoice(m_query->stars(), m_query->bounds());
        backFooterView()->show();
    } else if (tag == 13113) {
        hotel::setBarImage(m_bottom.sort, m_query->toggleSort());
        sendReplacing(false);
    }
}

// Built at the first tap and kept for later ones. It starts hidden so that the caller can set its
// choice before showing it.
PriceStarBackFooterView *HotelListController::backFooterView()
{
    if (!m_backFooterView) {
        m_backFooterView = new PriceStarBackFooterView(view());
        m_backFooterView->hiden();
        m_backFooterView->priceStarBlock = [this](const QStringList &, const QStringList &codes,
                                                  const QStringList &bounds) {
            // The query comes first: the button's state and the request are both read from it.
            m_query->setPriceStar(codes, bounds);
            m_bottom.priceStar->setSelected(m_query->priceStarChosen());
            sendReplacing(false);
        };
    }
    return m_backFooterView;
}

// Opens the filter page with the present choices. An id is handed over only with its name, so an
// empty area or region never carries the id of an earlier one.
void HotelListController::openFilter()
{
    auto *page = new ScreenController;
    const bool area = !m_query->selectTradingArea.isEmpty();
    const bool region = !m_query->selectregion.isEmpty();
    page->selectTradingArea = area ? m_query->selectTradingArea : QString();
    page->tradID = area ? m_query->tradID : QString();
    page->selectregion = region ? m_query->selectregion : QString();
    page->regionID = region ? m_query->regionID : QString();
    page->selectbrand = m_query->selectbrand;
    page->selectService = m_query->serviceNames();
    // The pushed page holds this callback and may call it when the list is gone; the guarded
    // pointer is then null and the choice is dropped.
    QPointer<HotelListController> self(this);
    page->screenBlock = [self](const QStringList &tradingArea, const QStringList &district, const QStringList &brands,
                               const QStringList &services) {
        if (!self)
            return;
        self->m_query->setFilter(tradingArea, district, brands, services);
        self->m_bottom.screen->setSelected(self->m_query->filtered());
        self->sendReplacing(false);
    };
    navigationController()->pushViewController(page, true);
}

void HotelListController::openKeywordPage()
{
    auto *page = new KeywordHotelAddressController;
    page->topDict = cyDict;
    QPointer<HotelListController> self(this);
    // A keyword from the record callback counts as history and is shown as text; the region and
    // brand callbacks share the other handler, which shows it as placeholder.
    page->recordBlock = [self](const QString &keyword) {
        if (self)
            self->setKeywordTitle(keyword, true);
    };
    const auto other = [self](const QString &keyword) {
        if (self)
            self->setKeywordTitle(keyword, false);
    };
    page->administrativeRegionBlock = other;
    page->brandAreaBlock = other;
    navigationController()->pushViewController(page, true);
}

void HotelListController::setKeywordTitle(const QString &keyword, bool fromHistory)
{
    // A history keyword shows as the text; any other only as the
    // placeholder, so an earlier text must not hide it.
    m_top.searchBar->setText(fromHistory ? keyword : QString());
    m_top.searchBar->setPlaceholder(keyword);
    // Must come before the request, whose keyParams carry the keyword.
    m_query->setKeyword(keyword);
    sendReplacing(true);
}

void HotelListController::openDateCalendar()
{
    pickers::openStayCalendar(this, start_Date, end_Date, this);
}

// Takes seconds since the epoch and turns them into local calendar days. The raw values are kept
// for the next opening of the calendar; the yyyy-MM-dd texts go to the buttons, the query and the
// detail page.
void HotelListController::calendarViewConfirmClickWithStartDate(qint64 start, qint64 end)
{
    start_Date = start;
    end_Date = end;
    startDate = QDateTime::fromSecsSinceEpoch(start).date().toString(QStringLiteral("yyyy-MM-dd"));
    endDate = QDateTime::fromSecsSinceEpoch(end).date().toString(QStringLiteral("yyyy-MM-dd"));
    showStayButtons();
    m_query->setStay(startDate, endDate);
    sendReplacing(true);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

// --- rows

platform::TableViewCell *HotelListController::cellForRowAtIndexPath(platform::TableView *table,
                                                                    const platform::IndexPath &indexPath)
{
    // A cell is sought in three places, cheapest first: the table's own spare cells, those kept
    // from an earlier list, then a new one. The unchecked cast relies on this table holding no
    // other class under the identifier.
    auto *cell = static_cast<HotelListControllerCell *>(
        table->dequeueReusableCellWithIdentifier(HotelListControllerCell::Identifier));
    if (!cell)
        cell = qobject_cast<HotelListControllerCell *>(platform::KeptRows::take(HotelListControllerCell::Identifier));
    if (!cell)
        cell = new HotelListControllerCell;
    // A reused cell still shows another hotel until setModel overwrites it.
    if (const HotelListModel *record = m_rows.record(indexPath.row))
        cell->setModel(*record);
    return cell;
}

void HotelListController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const HotelListModel *record = m_rows.record(indexPath.row);
    if (!record || m_selecting)
        return; // one hotel at a time
    // A copy, because the list may be replaced while the reply is under way and the pointer into
    // m_rows would then dangle.
    const HotelListModel hotel = *record;
    HO_XGREAD = ui::integerValue(hotel.HO_XGREAD);
    // Blocks further taps until the reply, so quick taps can't push two detail pages.
    m_selecting = true;
    hotel::selectHotel(DATA, hotel.HO_HG_GUID, hotel.HO_TYPE, this, [this, hotel](const net::Reply &reply) {
        m_selecting = false;
        const auto result = hotel::readSelectHotel(reply);
        if (result.outcome == hotel::SelectOutcome::Failed) {
            platform::Alert::show(result.message, QString(), {});
            return;
        }
        // This outcome leaves the user on the list without a message.
        if (result.outcome == hotel::SelectOutcome::Stay)
            return;
        // The factory is a registered route and may be empty; the tap then opens nothing.
        const auto &makeDetail = ui::AppRoutes::shared().makeHotelDetail;
        if (!makeDetail)
            return;
        ui::HotelDetailInput input;
        input.type = ui::integerValue(hotel.HO_TYPE);
        input.X = hotel.HO_BX;
        input.Y = hotel.HO_BY;
        input.NAME = hotel.HO_HOTEL_NAME;
        input.GUID = hotel.HO_HG_GUID;
        // The stay is read when the reply comes, not when the row was tapped, unlike the hotel,
        // which was copied at the tap.
        input.startDate = startDate;
        input.endDate = endDate;
        input.HO_XGREAD = HO_XGREAD;
        if (platform::ViewController *page = makeDetail(input))
            navigationController()->pushViewController(page, true);
    });
}
