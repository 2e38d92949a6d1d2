/*
 * Runs a city chooser in which one table shows three fixed sections (current, recent and hot
 * cities) followed by a section per index letter, while a second table shows search hits. The city
 * mode picks the index, the hot list and the preferences key of the recent cities, so a mode
 * notification rebuilds the index and reloads the table. Both tables use this object as data
 * source and delegate, and the callbacks tell them apart by comparing the table pointer. Taps on
 * cell buttons and on plain rows both end in choose(), which stores the city and then tells the
 * delegate.
 */
#include "BAddressPickerController.h"

#include "BCurrentCityCell.h"
#include "BHotCityCell.h"
#include "BRecentCityCell.h"
#include "PickerView.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/NotificationCenter.h"
#include "platform/Pinyin.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const QString ToggleNotification = QStringLiteral("BAddressPickerController_NotificationCenter");
constexpr int SearchBarHeight = 44;
constexpr int StatusBarHeight = 20;

// The page's own view, the colour of which changes while searching.
PickerView *pageView(platform::ViewController *page)
{
    // The unchecked cast holds because loadView() makes the view a PickerView; a page with another
    // kind of view must not be passed here.
    return static_cast<PickerView *>(page->view());
}

} // namespace

// The mode is set in the initialiser list because initData() at the end of the body already builds
// the index from it.
BAddressPickerController::BAddressPickerController(const QRect &frame, const QString &mode, QObject *parent)
    : platform::ViewController(parent)
    , m_isIntege(mode)
    , m_frame(frame)
{
    platform::Pinyin::prepare();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, ToggleNotification, [this](const platform::Notification &n) { pushViewTableController(n); });
    initData();
}

BAddressPickerController::~BAddressPickerController()
{
    // The observer's lambda captures this, so it must be gone before the object is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

QWidget *BAddressPickerController::loadView()
{
    auto *view = new PickerView(Qt::white);
    // A resize can arrive before viewDidLoad() has made the search bar and table, which is why
    // layout() tests each pointer before using it.
    view->onResize = [this](int W, int H) { layout(W, H); };
    view->setGeometry(m_frame);
    return view;
}

void BAddressPickerController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    // The search bar comes first because initTableView() hands it to the search display
    // controller; layout() comes last, when there is something to place.
    initSearchBar();
    initTableView();
    layout(view()->width(), view()->height());
}

const QMap<QString, QStringList> &BAddressPickerController::dictionary()
{
    // The flag makes repeated calls cheap: the table callbacks come through here for each row and
    // header, and only the first call after a reset builds the index.
    if (!m_indexBuilt) {
        m_indexBuilt = true;
        m_index.build(m_isIntege);
    }
    return m_index.dictionary();
}

void BAddressPickerController::searchCityPathArr(const QVariantList &records, const QString &nameKey,
                                                 const QString &pinyinKey)
{
    m_index.build(records, nameKey, pinyinKey);
    // Marking the index as built keeps dictionary() from replacing these records with the mode's
    // own cities; the next mode notification clears the flag again.
    m_indexBuilt = true;
}

QStringList BAddressPickerController::city() const
{
    return CityIndex::hotCitiesOf(m_isIntege);
}

void BAddressPickerController::initData()
{
    dictionary();
    cities = m_index.cities();
}

void BAddressPickerController::setDataSource(BAddressPickerDataSource *dataSource)
{
    // A null source is ignored and the present hot cities stay. Before the view is loaded there is
    // no table to reload, and the list is read when the table asks for its cells.
    if (!dataSource)
        return;
    hotCities = dataSource->arrayOfHotCitiesInAddressPicker(this);
    m_index.setHotCities(hotCities);
    if (m_tableView)
        m_tableView->reloadData();
}

void BAddressPickerController::pushViewTableController(const platform::Notification &notification)
{
    m_isIntege = notification.userInfo.value(QStringLiteral("object")).toString();
    // The flag has to be cleared before initData(), which otherwise would get the old mode's index
    // back from dictionary(). The hot cities now come from the mode and replace those a data
    // source gave.
    m_indexBuilt = false;
    hotCities = city();
    m_index.setHotCities(hotCities);
    initData();
    if (m_tableView)
        m_tableView->reloadData();
}

void BAddressPickerController::saveCurrentCity(const QString &city)
{
    auto &preferences = platform::Preferences::standard();
    const QString key = CityIndex::recentKey(m_isIntege);
    QStringList recent = preferences.objectForKey(key).toStringList();
    // A city already stored keeps its place. With "A, B" stored, choosing C gives "C, A", while
    // choosing B leaves "A, B".
    if (!recent.contains(city)) {
        recent.prepend(city);
        while (recent.size() > 2)
            recent.removeLast();
    }
    preferences.setObject(key, recent);
}

bool BAddressPickerController::hasRecentCities() const
{
    // Tests for the key, not for the list's length. The row height, header, footer and cell
    // visibility of section 1 all depend on this answer and must agree.
    return platform::Preferences::standard().contains(CityIndex::recentKey(m_isIntege));
}

void BAddressPickerController::initSearchBar()
{
    m_searchBar = new platform::SearchBar(view());
    m_searchBar->setPlaceholder(QStringLiteral("输入城市名或拼音"));
}

void BAddressPickerController::initTableView()
{
    m_tableView = new platform::TableView(platform::TableView::Style::Plain, view());
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setSectionIndexBackgroundColor(Qt::transparent);
    m_tableView->setSectionIndexColor(Qt::gray);
    auto *footer = new QWidget;
    footer->setFixedHeight(0);
    m_tableView->setTableFooterView(footer);
    // The delegate first: the rows are laid out once, when the data source comes.
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);

    // The controller needs both the search bar and the main table, so it is made after them. Its
    // results table gets the same data source and delegate as the main one.
    m_searchDisplay = new platform::SearchDisplayController(m_searchBar, m_tableView, this);
    platform::TableView *results = m_searchDisplay->searchResultsTableView();
    results->setDataSource(this);
    results->setDelegate(this);
    // The hits are stored before true asks for the reload, so the row count and cell texts come
    // from the new list.
    m_searchDisplay->shouldReloadTableForSearchString = [this](const QString &text) {
        resultArray = m_index.search(text);
        return true;
    };
    m_searchDisplay->willBeginSearch = [this] { beginSearch(); };
    m_searchDisplay->willEndSearch = [this] { endSearch(); };
}

void BAddressPickerController::layout(int W, int H)
{
    Q_UNUSED(H);
    const int SW = platform::Screen::width();
    const int SH = platform::Screen::height();
    // While searching, everything moves down by 20 - 13 = 7: the bar starts at 7 and the table at
    // 44 + 7 = 51. Otherwise they start at 0 and 44.
    const int shift = m_searchDisplay && m_searchDisplay->isActive() ? StatusBarHeight - 13 : 0;
    if (m_searchBar)
        m_searchBar->setGeometry(0, shift, W, SearchBarHeight);
    // The table's size comes from the screen, not from W and H: on a screen 667 high it is 667 -
    // 44 - 60 = 563 high, searching or not.
    if (m_tableView)
        m_tableView->setGeometry(0, SearchBarHeight + shift, SW, SH - SearchBarHeight - 60);
    if (m_searchDisplay && m_tableView)
        m_searchDisplay->searchResultsTableView()->setGeometry(m_tableView->geometry());
}

void BAddressPickerController::beginSearch()
{
    if (m_delegate)
        m_delegate->beginSearch(m_searchBar);
    pageView(this)->setColor(QColor(198, 198, 203));
    layout(view()->width(), view()->height());
}

void BAddressPickerController::endSearch()
{
    if (m_delegate)
        m_delegate->endSearch(m_searchBar);
    resultArray.clear();
    // Queued so that the layout runs after the present callback has returned, since layout() reads
    // whether the search is still active.
    QMetaObject::invokeMethod(
        this,
        [this] {
            layout(view()->width(), view()->height());
            pageView(this)->setColor(Qt::white);
        },
        Qt::QueuedConnection);
}

void BAddressPickerController::choose(const QString &city)
{
    // Without a delegate the choice is dropped and not stored among the recent cities either. With
    // one, the city is stored before the delegate hears of it.
    if (!m_delegate)
        return;
    saveCurrentCity(city);
    m_delegate->addressPicker(this, city);
}

// ---------------------------------------------------------------- table

int BAddressPickerController::numberOfSections(platform::TableView *tableView)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return 1;
    // The three fixed sections come before the letters, so letter i is section i + 3; 20 letters
    // give 23 sections. The other callbacks subtract the same 3.
    return int(titleArray().size()) + 3;
}

int BAddressPickerController::numberOfRowsInSection(platform::TableView *tableView, int section)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return int(resultArray.size());
    // Each fixed section is a single row whose cell holds its own buttons.
    if (section < 3)
        return 1;
    return int(dictionary().value(titleArray().value(section - 3)).size());
}

platform::TableViewCell *BAddressPickerController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                         const platform::IndexPath &indexPath)
{
    using platform::TableViewCell;
    const bool results = m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView();
    if (!results && indexPath.section == 0) {
        if (auto *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("currentCityCell")))
            return cell;
        return new BCurrentCityCell(TableViewCell::Style::Default, QStringLiteral("currentCityCell"));
    }
    if (!results && indexPath.section == 1) {
        // Made anew: the recent cities are the mode's own.
        auto *cell = new BRecentCityCell(TableViewCell::Style::Default, QStringLiteral("recentCityCell"),
                                         CityIndex::recentKey(m_isIntege));
        // With nothing stored the row still exists, so the cell is hidden to match its height of
        // 0.
        cell->setVisible(hasRecentCities());
        return cell;
    }
    if (!results && indexPath.section == 2) {
        // Made anew: the hot list changes with the mode.
        return new BHotCityCell(TableViewCell::Style::Default, QStringLiteral("hotCityCell"), hotCities);
    }
    TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell"));
    if (!cell)
        cell = new TableViewCell(TableViewCell::Style::Default, QStringLiteral("Cell"));
    cell->textLabel()->setFont(platform::Fonts::system(16));
    // Reused cells still carry their former text, so it is set each time. An index outside the
    // list yields an empty string instead of a failure.
    cell->textLabel()->setText(
        results ? resultArray.value(indexPath.row)
                : dictionary().value(titleArray().value(indexPath.section - 3)).value(indexPath.row));
    return cell;
}

QStringList BAddressPickerController::sectionIndexTitles(platform::TableView *tableView)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return {};
    QStringList titles = {QStringLiteral("当前"), QStringLiteral("最近"), QStringLiteral("热门")};
    for (const QString &letter : titleArray())
        titles.append(QStringLiteral("    %1").arg(letter));
    return titles;
}

int BAddressPickerController::sectionForSectionIndexTitle(platform::TableView *, const QString &, int index)
{
    // The index can be returned as it is because sectionIndexTitles() gives one title per section
    // in the same order: title 3 is the first letter, which is section 3.
    return index;
}

qreal BAddressPickerController::heightForRowAtIndexPath(platform::TableView *tableView,
                                                        const platform::IndexPath &indexPath)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return 42;
    switch (indexPath.section) {
    case 0:
        return 66;
    case 1:
        return hasRecentCities() ? 66 : 0;
    case 2:
        // Room for three cities to a line, 51 per line plus 15: 7 cities take 3 lines, so 3 * 51 +
        // 15 = 168. Dividing by 3.0 matters, as integer division would lose the part-filled line
        // before ceil() sees it.
        return std::ceil(hotCities.size() / 3.0) * 51 + 15;
    default:
        return 42;
    }
}

qreal BAddressPickerController::heightForHeaderInSection(platform::TableView *tableView, int section)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return 0.01;
    // Collapses the header of an empty recent section; viewForHeaderInSection() returns a bare
    // widget for the same case.
    if (section == 1 && !hasRecentCities())
        return 0.01;
    return 28;
}

qreal BAddressPickerController::heightForFooterInSection(platform::TableView *tableView, int section)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return 5;
    if (section == 1 && !hasRecentCities())
        return 0.01;
    return 5;
}

QWidget *BAddressPickerController::viewForHeaderInSection(platform::TableView *tableView, int section)
{
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView())
        return new QWidget;
    QString title;
    if (section == 0)
        title = QStringLiteral("当前城市");
    else if (section == 1)
        title = hasRecentCities() ? QStringLiteral("最近访问城市") : QString();
    else if (section == 2)
        title = QStringLiteral("热门城市");
    else
        title = titleArray().value(section - 3);
    if (section == 1 && title.isEmpty())
        return new QWidget;
    const int SW = platform::Screen::width();
    auto *header = new platform::ColorView(QColor(235, 235, 235));
    header->resize(SW, 28);
    auto *label = new QLabel(title, header);
    label->setObjectName(QStringLiteral("sectionTitle"));
    label->setFont(platform::Fonts::system(14));
    label->setGeometry(15, 0, SW - 15, 28);
    return header;
}

QWidget *BAddressPickerController::viewForFooterInSection(platform::TableView *, int)
{
    return new QWidget;
}

void BAddressPickerController::willDisplayCell(platform::TableView *, platform::TableViewCell *cell,
                                               const platform::IndexPath &)
{
    // The button's text is taken as the city name, so whatever a button shows is what gets stored
    // and reported. Plain cells match none of the casts and are handled by
    // didSelectRowAtIndexPath().
    auto chooseTitle = [this](QPushButton *button) { choose(button->text()); };
    if (auto *current = qobject_cast<BCurrentCityCell *>(cell))
        current->buttonWhenClick(chooseTitle);
    else if (auto *recent = qobject_cast<BRecentCityCell *>(cell))
        recent->buttonWhenClick(chooseTitle);
    else if (auto *hot = qobject_cast<BHotCityCell *>(cell))
        hot->buttonWhenClick(chooseTitle);
}

void BAddressPickerController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                       const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (m_searchDisplay && tableView == m_searchDisplay->searchResultsTableView()) {
        choose(resultArray.value(indexPath.row));
        return;
    }
    // The fixed sections report through their buttons, so a tap on the row itself chooses nothing.
    if (indexPath.section < 3)
        return;
    choose(dictionary().value(titleArray().value(indexPath.section - 3)).value(indexPath.row));
}
