/*
 * Runs the keyword page: buildForm() makes the tabs and their lists, sendLists() asks for the
 * contents, and the replies fill the lists or lay a no-data overlay. The form can be built again
 * while requests are out, and the search text can change before its reply comes, so a counter for
 * each lets late replies be dropped. showPagesInView() decides what is visible and has to run
 * after a change to the pages, the live results or the withdrawn grid. Every choice, from a list,
 * a tile or the live results, ends in choose(), which calls the opener back and closes the page.
 */
#include "KeywordHotelAddressController.h"

#include "AdminUICollectionReusableView.h"
#include "AdministrativeRegionCollectionViewCell.h"
#include "BrandTableView.h"
#include "HotelHistory.h"
#include "HotelRequests.h"
#include "KeywordTabPages.h"
#include "RecordTableView.h"
#include "SearchBarTableView.h"
#include "failImage.h"

#include "platform/ColorView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/NoNavViewController.h"

#include <QEvent>
#include <QPalette>

using hotel::HotelHistory;

namespace {

// Puts the footer's 10 by 10 "more" mark at the middle of its parent's bottom edge. In a footer
// 320 wide and 44 high it lies at x 155, y 34. A footer without the mark passes null, which is
// ignored.
void place(QWidget *more)
{
    if (more && more->parentWidget())
        more->setGeometry(more->parentWidget()->width() / 2 - 5, more->parentWidget()->height() - 10, 10, 10);
}

} // namespace

KeywordHotelAddressController::KeywordHotelAddressController(QObject *parent)
    : platform::ViewController(parent)
{
}

void KeywordHotelAddressController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    QWidget *root = view();
    // Page background: white, which the page's view fills from its palette.
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, Qt::white);
    root->setPalette(palette);
    // Read before buildForm(), which makes the history tab only when there are rows here.
    mainDataArr = HotelHistory::cityRows(topDict->value("CITYNAME").toString());
    m_pageOverlay = failImage::initWith(root);
    overlays << m_pageOverlay;

    searchVc = new platform::SearchBar;
    searchVc->setPlaceholder(QStringLiteral("关键字/酒店/地址"));
    searchVc->setMinimumSize(platform::Screen::width() - 100, 30);
    searchVc->textDidChange = [this](const QString &text) { searchTextChanged(text); };
    navigationItem().setTitleView(searchVc);
    // The back action may be called after the controller is gone, so it holds a guarded pointer
    // and checks it before asking for the navigation controller.
    QPointer<KeywordHotelAddressController> self(this);
    navigationItem().setLeftBarButtonItem(NoNavViewController::backItem(
        [self] {
            if (self && self->navigationController())
                self->navigationController()->popViewControllerAnimated(true);
        },
        this));
    mainArrInteger = 3;
    buildForm();
    root->installEventFilter(this);
}

bool KeywordHotelAddressController::eventFilter(QObject *watched, QEvent *event)
{
    // The page has no layout manager: a resize of the root view is what places the parts again.
    // The event is still passed on to the base class.
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return platform::ViewController::eventFilter(watched, event);
}

void KeywordHotelAddressController::buildForm()
{
    // Replies to the previous form's lists carry the old number and are dropped. Without this they
    // would add their names to the new form's lists a second time.
    ++m_formGeneration;
    // Deleting the tab pages deletes the list widgets too, since these are children of the pages'
    // host. The pointers to them are stale until they are set again below.
    delete m_tabPages;
    tradingAreaArr.clear();
    administrativeRegionArr.clear();
    // The history list is not always made again, so its pointer must be cleared here; layout()
    // takes null to mean that there is none.
    recordTableView = nullptr;
    QStringList titles{QStringLiteral("热门商圈"), QStringLiteral("热门品牌"), QStringLiteral("行政区")};
    if (!mainDataArr.isEmpty())
        titles.prepend(QStringLiteral("历史记录"));
    // Starting at 11002 without a history keeps a tab's tag the same in both cases: 热门商圈 is 11002
    // whether it is the first tab or the second.
    m_tabPages = new KeywordTabPages(view(), titles, mainDataArr.isEmpty() ? 11002 : 11001, this);
    connect(m_tabPages, &KeywordTabPages::pagesMoved, this, &KeywordHotelAddressController::showPagesInView);
    tabs = m_tabPages->tabs();
    QWidget *pages = m_tabPages->pagesHost();
    m_gridWithdrawn = false;
    // Gives a list its footer button, whose tag tells addTradingAreaData() what was tapped. The
    // width of 200 is provisional: layout() stretches the footer to the page.
    const auto footer = [this](RecordTableView *table, const QString &title, int tag, bool more) {
        ui::Button *button = AdminUICollectionReusableView::footerButton(title, tag, more, nullptr);
        button->resize(200, 44);
        connect(button, &QPushButton::clicked, this, [this, tag] { addTradingAreaData(tag); });
        table->setTableFooterView(button);
    };
    if (!mainDataArr.isEmpty()) {
        recordTableView = new RecordTableView(pages);
        recordTableView->setObjectName(QStringLiteral("recordTableView"));
        recordTableView->mainData = mainDataArr;
        recordTableView->reloadData(); // the history is at hand: it waits for no list of the service
        // A keyword picked from the history is not recorded again, unlike one picked from the
        // three lists below.
        recordTableView->recordBlock = [this](const QString &text) { choose(recordBlock, text, false); };
        footer(recordTableView, QStringLiteral("————— 清除历史记录 —————"), 12004, false);
        m_tabPages->addPage(recordTableView);
    }
    tradingAreaTableView = new RecordTableView(pages);
    tradingAreaTableView->setObjectName(QStringLiteral("tradingAreaTableView"));
    tradingAreaTableView->mainInteger = mainArrInteger;
    tradingAreaTableView->recordBlock = [this](const QString &text) { choose(administrativeRegionBlock, text, true); };
    footer(tradingAreaTableView, QStringLiteral("————— 更多商圈 —————"), 12001, true);
    brandTableView = new BrandTableView(pages);
    brandTableView->setObjectName(QStringLiteral("brandTableView"));
    brandTableView->brandBlock = [this](const QString &text) { choose(brandAreaBlock, text, true); };
    footer(brandTableView, QStringLiteral("————— 更多品牌—————"), 12002, true);
    administrativeRegionCollectionView = new platform::ColorView(Qt::white, pages);
    administrativeRegionCollectionView->setObjectName(QStringLiteral("administrativeRegionCollectionView"));
    m_gridFooter = new AdminUICollectionReusableView(administrativeRegionCollectionView);
    // Any count but 8 makes layoutGrid() show every tile, and with exactly 8 districts the short
    // form already holds them all.
    m_gridFooter->adminBlock = [this] {
        adminiInteger = int(administrativeRegionArr.size());
        layoutGrid();
    };
    // Pages are matched to tabs by position alone, so this order must follow the titles above,
    // with the history page, if there is one, added before these.
    for (QWidget *page : {static_cast<QWidget *>(tradingAreaTableView), static_cast<QWidget *>(brandTableView),
                          administrativeRegionCollectionView})
        m_tabPages->addPage(page);
    // The order matters: layout() gives the pages their size, selectTab() works out its positions
    // from that size, and the lists are asked for once the widgets they fill exist.
    layout();
    selectTab(0);
    sendLists();
}

void KeywordHotelAddressController::layout()
{
    if (!m_tabPages)
        return;
    const int W = view()->width();
    m_tabPages->layout(W, view()->height());
    for (RecordTableView *table :
         {recordTableView, tradingAreaTableView, static_cast<RecordTableView *>(brandTableView)})
        if (table && table->tableFooterView()) {
            table->tableFooterView()->resize(W, 44);
            place(table->tableFooterView()->findChild<QWidget *>(QStringLiteral("more")));
        }
    if (searchBarTableView)
        searchBarTableView->setGeometry(view()->rect());
    // Overlays that went with an earlier form leave null pointers here. Those lying on a list or
    // in the pages' host are skipped, as their coordinates are not the root view's.
    for (const QPointer<failImage> &overlay : overlays)
        if (overlay && overlay->parentWidget() == view())
            overlay->setGeometry(view()->rect());
    layoutGrid();
    showPagesInView();
}

// Only what is in view is shown, so that a reader hears nothing else: the
// pages beside the one in view (off the screen, until a swipe or a tab
// turns to them) and the page's own overlay, which only the district page
// leaves bare once its grid is withdrawn; the live results cover them all.
void KeywordHotelAddressController::viewDidAppear(bool animated)
{
    // Catches up on the calls that returned early while the view was not yet visible.
    platform::ViewController::viewDidAppear(animated);
    showPagesInView();
}

void KeywordHotelAddressController::showPagesInView()
{
    // The lists take their size as the page first shows, so that a list
    // hidden since then is filled at its size and shows as filled.
    if (!m_tabPages || !view()->isVisible())
        return;
    // With pages 320 wide and the second tab at rest this spans x 320 to 639, so only the second
    // page meets it. Halfway through a swipe it meets two pages, and both are shown.
    const QRect inView = m_tabPages->inView();
    const bool covered = searchBarTableView && !searchBarTableView->isHidden();
    bool bare = false;
    for (QWidget *page : m_tabPages->pages()) {
        const bool seen = !covered && page->geometry().intersects(inView);
        // A withdrawn grid is never shown again in this form. When its place is in view, the
        // page's own overlay is shown instead.
        if (page == administrativeRegionCollectionView && m_gridWithdrawn)
            bare = seen;
        else
            page->setVisible(seen);
        // A picture taken of the page (a grab, as the walks take) lays out a
        // hidden list with updates off, and rows it builds then would stay
        // undrawn once the list shows: they draw.
        if (seen)
            for (QWidget *part : page->findChildren<QWidget *>())
                if (!part->updatesEnabled())
                    part->setUpdatesEnabled(true);
    }
    // The overlay laid where a withdrawn grid was goes with the pages.
    for (failImage *overlay : m_tabPages->pagesHost()->findChildren<failImage *>(Qt::FindDirectChildrenOnly))
        overlay->setVisible(!covered && overlay->geometry().intersects(inView));
    m_tabPages->setTabsVisible(!covered);
    if (m_pageOverlay)
        m_pageOverlay->setVisible(bare);
}

// Lays the district tiles four to a row and puts the footer under the last row. Hidden tiles take
// no place, so the footer moves down when the rest are shown.
void KeywordHotelAddressController::layoutGrid()
{
    QWidget *grid = administrativeRegionCollectionView;
    if (!grid)
        return;
    const auto tiles = grid->findChildren<AdministrativeRegionCollectionViewCell *>();
    const int W = grid->width();
    // The 75 is five gaps of 15: one at each side and three between the tiles. A grid 375 wide
    // gives tiles of 75.
    const int tileWidth = (W - 75) / 4;
    int shown = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        // Here 8 stands for the short form, which sendLists() sets when there are more than seven
        // districts. Any other value, the initial 0 included, shows every tile.
        const bool visible = adminiInteger == 8 ? i < 8 : true;
        tiles.at(i)->setVisible(visible);
        if (!visible)
            continue;
        // Tile 5 is in column 1 of row 1: with tiles 75 wide it lies at x 105, y 70.
        tiles.at(i)->setGeometry(15 + (i % 4) * (tileWidth + 15), 15 + (i / 4) * 55, tileWidth, 40);
        ++shown;
    }
    // Rounds up to whole rows: 8 tiles take 2 rows, 9 take 3.
    const int rows = (shown + 3) / 4;
    m_gridFooter->setGeometry(0, 15 + rows * 55, W, 60);
}

void KeywordHotelAddressController::selectTab(int index)
{
    if (m_tabPages)
        m_tabPages->selectTab(index);
}

int KeywordHotelAddressController::selectedTab() const
{
    return m_tabPages ? m_tabPages->selectedTab() : 0;
}

// Sends three independent requests whose replies may come in any order. Each handler first
// compares its captured form number with the current one, before it touches a list.
void KeywordHotelAddressController::sendLists()
{
    const QString code = topDict->isEmpty() ? QString() : topDict->value("CITYCODE").toString();
    const quint64 generation = m_formGeneration;
    // The trading areas' reply ends the overlay, and so does a failure of any list.
    auto loading = std::make_shared<ui::LoadingScope>();
    const auto tradingAreas = [this, generation](const net::Reply &reply) {
        if (generation != m_formGeneration)
            return;
        const auto names = hotel::readNameList(reply);
        if (!names.succeeded()) {
            noData(tradingAreaTableView);
            return;
        }
        // Kept here as well as in the table, because addTradingAreaData() takes its count from
        // this list.
        tradingAreaArr.append(names.data);
        tradingAreaTableView->mainData = tradingAreaArr;
        tradingAreaTableView->reloadData();
    };
    hotel::keywordLandmarks(code, hotel::LandmarkKind::TradingAreas, this, ui::endingLoading(loading, tradingAreas));
    hotel::keywordLandmarks(code, hotel::LandmarkKind::Brands, this,
                            [this, generation, loading](const net::Reply &reply) {
                                if (generation != m_formGeneration)
                                    return;
                                const auto names = hotel::readNameList(reply);
                                // A reply that succeeds with no names just leaves the table empty;
                                // for brands and trading areas only a failed one brings the
                                // overlay. Districts treat both alike.
                                if (!names.succeeded()) {
                                    loading->end();
                                    noData(brandTableView);
                                    return;
                                }
                                brandTableView->mainData = names.data;
                                brandTableView->reloadData();
                            });
    // Districts are looked up by the city's name, the other two lists by its code. BASENAME stands
    // in when CITYNAME is missing or empty.
    QString city = topDict->value("CITYNAME").toString();
    if (city.isEmpty())
        city = topDict->value("BASENAME").toString();
    hotel::keywordDistricts(city, this, [this, generation, loading](const net::Reply &reply) {
        if (generation != m_formGeneration)
            return;
        auto read = hotel::readKeywordDistricts(reply);
        // A failure shows as an empty list does, without a message.
        if (!read.succeeded() || read.data.isEmpty()) {
            loading->end();
            noData(administrativeRegionCollectionView);
            return;
        }
        const QList<AdminiModel> &districts = read.data;
        administrativeRegionArr.append(districts);
        if (administrativeRegionArr.size() > 7)
            adminiInteger = 8;
        for (const AdminiModel &district : districts) {
            auto *tile =
                new AdministrativeRegionCollectionViewCell(district.HT_NAME, administrativeRegionCollectionView);
            // Copied into the click handler, since the district it comes from is gone once this
            // reply has been handled.
            const QString name = district.HT_NAME;
            connect(tile, &QPushButton::clicked, this, [this, name] { choose(administrativeRegionBlock, name, true); });
            // A child added to a parent already on screen stays hidden until it is shown.
            tile->show();
        }
        m_gridFooter->raise(); // read after the tiles above it
        layoutGrid();
    });
}

// Marks a list as having nothing to show. A table stays and carries the overlay as its child; the
// district grid is hidden and its overlay takes its place among the pages.
void KeywordHotelAddressController::noData(QWidget *list)
{
    // Only an empty list shows the overlay; a filled district grid stays.
    if (list == administrativeRegionCollectionView) {
        // Must be set before showPagesInView() runs, or that would show the grid again.
        m_gridWithdrawn = true;
        list->hide();
    } else if (auto *table = qobject_cast<platform::TableView *>(list))
        table->reloadData();
    // A child of the hidden grid would be hidden with it, so the grid's overlay goes into the
    // pages' host. It takes the grid's rectangle, by which showPagesInView() tells whether it is
    // in view.
    overlays << failImage::initWith(list == administrativeRegionCollectionView ? list->parentWidget() : list);
    if (list == administrativeRegionCollectionView)
        overlays.last()->setGeometry(list->geometry());
    showPagesInView();
}

void KeywordHotelAddressController::addTradingAreaData(int tag)
{
    const auto hideSender = [this](RecordTableView *table) {
        if (table && table->tableFooterView())
            table->tableFooterView()->hide();
    };
    if (tag == 12001) {
        hideSender(tradingAreaTableView);
        // Outlives the form: buildForm() hands this count to the next trading area table as its
        // mainInteger.
        mainArrInteger = int(tradingAreaArr.size());
        tradingAreaTableView->mainInteger = 0;
        tradingAreaTableView->reloadData();
    } else if (tag == 12002) {
        hideSender(brandTableView);
        brandTableView->mainInteger = 0;
        brandTableView->reloadData();
    } else if (tag == 12004) {
        clearHistory();
    }
}

// The stored history goes first, then the rows held here. buildForm() looks at those rows alone,
// so emptying them is what leaves the history tab out. The other lists are asked for again.
void KeywordHotelAddressController::clearHistory()
{
    HotelHistory::clearCity(topDict->value("CITYNAME").toString());
    mainDataArr.clear();
    buildForm();
}

// --- live search

void KeywordHotelAddressController::searchTextChanged(const QString &text)
{
    // Raised even for an empty text, so that a late reply does not fill the list after the field
    // was cleared. After typing "a" and then "ab", the reply to "a" carries the older number and
    // is dropped.
    ++m_liveGeneration; // replies to earlier texts no longer apply
    if (text.isEmpty()) {
        if (searchBarTableView)
            searchBarTableView->hide();
        // With the results hidden they no longer count as covering the page, and the tabs and the
        // page in view come back.
        showPagesInView();
        return;
    }
    if (!searchBarTableView) {
        searchBarTableView = new SearchBarTableView(view());
        // Live results go back through the district callback but, unlike a tapped district, are
        // not recorded in the history.
        searchBarTableView->searchBarBlock = [this](const QString &chosen) {
            choose(administrativeRegionBlock, chosen, false);
        };
    }
    searchBarTableView->setGeometry(view()->rect());
    searchBarTableView->show();
    // A form built after this list was first made lies above it among the root's children.
    searchBarTableView->raise();
    showPagesInView();
    httpSearchBar(text);
}

// Expects the results list to exist, as searchTextChanged() ensures. The old results are cleared
// at once, so they do not stand under the new text while the reply is awaited; a failed reply
// leaves the list empty.
void KeywordHotelAddressController::httpSearchBar(const QString &text)
{
    searchBarTableView->mainDataArr.clear();
    searchBarTableView->reloadData();
    const quint64 generation = m_liveGeneration;
    hotel::queryCity(topDict->value("CITYCODE").toString(), text, this,
                     [this, generation, text](const net::Reply &reply) {
                         if (generation != m_liveGeneration || !searchBarTableView)
                             return;
                         if (const auto names = hotel::readNameList(reply); names.succeeded()) {
                             searchBarTableView->keyword = text;
                             searchBarTableView->mainDataArr.append(names.data);
                         }
                         searchBarTableView->reloadData();
                     });
}

// --- choosing

void KeywordHotelAddressController::choose(const std::function<void(const QString &)> &callback, const QString &text,
                                           bool record)
{
    // Without a callback nothing is recorded, but the page still closes.
    if (callback) {
        callback(text);
        // The opener's callback has written the keyword into topDict by now.
        if (record) {
            QVariantMap entry;
            // Values that are not JSON strings are recorded as empty ones, because toString() does
            // not convert numbers.
            for (auto it = topDict->begin(); it != topDict->end(); ++it)
                entry.insert(it.key(), it.value().toString());
            HotelHistory::record(entry);
        }
    }
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
