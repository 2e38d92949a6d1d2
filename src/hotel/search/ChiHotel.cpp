/*
 * Runs the hotel search page around one form object, which holds the city, stay, keyword, price,
 * star and nature. Header signals, pickers and the keyword page change the form first or together
 * with the header, so the two have to be kept in step. The table below lists past searches, and
 * its section header carries the query button. A query is validated, completed to a parameter set
 * and sent; the code that comes back opens the hotel list. Locating is a side path that ends in
 * stopLocating() on success and on failure alike.
 */
#include "ChiHotel.h"

#include "ChiHotelHeaderView.h"
#include "ChiHotelRecordCell.h"
#include "HotelHistory.h"
#include "HotelListController.h"
#include "HotelRequests.h"
#include "KeywordHotelAddressController.h"
#include "PriceStarBackFooterView.h"

#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Location.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/RoundedCorners.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>

using hotel::HotelHistory;
using hotel::HotelSearchForm;

ChiHotel::ChiHotel(QObject *parent)
    : NoNavViewController(parent)
{
}

ChiHotel::~ChiHotel() = default;

// Null until viewDidLoad() has built the header, so a caller has to check.
QWidget *ChiHotel::cityRow() const
{
    return headerView ? headerView->cityButton : nullptr;
}

QWidget *ChiHotel::stayRow() const
{
    return headerView ? headerView->stayButton : nullptr;
}

void ChiHotel::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("酒店查询"));
    // Read first, because the city lookups for the picker and for locating go through this table.
    form.setCityTable(HotelSearchForm::readCityTable());
    recordArr = HotelHistory::searchRows();

    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.

    tableView = new platform::TableView(platform::TableView::Style::Plain, root);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setBackgroundColor(ui::colorWithHexString(QStringLiteral("#ebebeb")));
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    headerView = new ChiHotelHeaderView;
    headerView->resize(platform::Screen::width() - 10, ChiHotelHeaderView::Height);
    // Connected once here, as the header lives as long as the table.
    hearHeader();
    tableView->setTableHeaderView(headerView);
    tableView->setDataSource(this);
    tableView->setDelegate(this);

    // The default stay must be set before showStay(), which reads its lines from the form.
    form.setDefaultStay(platform::Clock::today());
    showStay();
    // Installed once the table exists, since the filter leads to layout(), which uses it
    // unchecked.
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
}

void ChiHotel::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // The keyword page records a choice after this page took it: show it on return.
    recordArr = HotelHistory::searchRows();
    if (tableView)
        tableView->reloadData();
}

bool ChiHotel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

// Width comes from the screen and height from the view; the second argument is not used. On a
// screen 320 wide the table gets 310, the same width the header was given.
void ChiHotel::layout(int W, int)
{
    const int V = view()->height();
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, V);
    tableView->setGeometry(5, 5, W - 10, qMax(0, V - 5));
    // Applied again after each geometry change, so the corners fit the new size.
    platform::setRoundedCorners(tableView, 10);
}

// Copies the stay from the form to the header; call it after each change of the dates.
void ChiHotel::showStay()
{
    headerView->showStay(form.checkInLine(), form.checkOutLine(), HotelSearchForm::DayWordStart, form.nightsText());
}

void ChiHotel::showCity(const QString &name)
{
    headerView->cityName->setText(name);
}

// --- form taps

void ChiHotel::hearHeader()
{
    connect(headerView, &ChiHotelHeaderView::cityTapped, this, &ChiHotel::openCityPicker);
    connect(headerView, &ChiHotelHeaderView::locateTapped, this, &ChiHotel::locate);
    connect(headerView, &ChiHotelHeaderView::stayTapped, this, &ChiHotel::openStayCalendar);
    connect(headerView, &ChiHotelHeaderView::keywordTapped, this, &ChiHotel::openKeywordPage);
    connect(headerView, &ChiHotelHeaderView::keywordCleared, this, [this] {
        form.clearKeyword();
        headerView->clearKeyword();
    });
    connect(headerView, &ChiHotelHeaderView::priceStarTapped, this, [this] { backFooterView()->show(); });
    connect(headerView, &ChiHotelHeaderView::priceStarCleared, this, [this] {
        form.clearPriceStar();
        headerView->showPriceStar(QString());
    });
    connect(headerView, &ChiHotelHeaderView::isZYg, this, [this](bool business) {
        // The tap goes to the form, and both buttons are then drawn from the nature it reports, so
        // the form decides what is selected.
        form.tapNature(business ? HotelSearchForm::Nature::Business : HotelSearchForm::Nature::Private);
        headerView->setNature(true, form.nature() == HotelSearchForm::Nature::Business);
        headerView->setNature(false, form.nature() == HotelSearchForm::Nature::Private);
    });
}

void ChiHotel::openCityPicker()
{
    // The picker may answer after this page is gone, so the callback goes through a QPointer.
    QPointer<ChiHotel> self(this);
    pickers::openCityPicker(this, QStringLiteral("2"), [self](const QString &city) {
        if (self)
            self->takeCityName(city);
    });
}

// Takes a city from the picker or from locating. A change of city drops the keyword, which
// belonged to the city before.
void ChiHotel::takeCityName(const QString &name)
{
    form.takePickedCity(name);
    const hotel::HotelCity *city = form.cityNamed(name);
    // The comparison uses the table's BASENAME, and a name not found in the table counts as empty
    // text. It must run before showCity(), which overwrites the label it reads.
    if (headerView->cityName->text() == (city ? city->BASENAME : QString()))
        return; // the city shown already: the keyword stays
    showCity(name);
    form.clearKeyword();
    headerView->clearKeyword();
}

void ChiHotel::openStayCalendar()
{
    // The stay the form shows, so the calendar opens on it.
    pickers::openStayCalendar(this, form.checkIn().startOfDay().toSecsSinceEpoch(),
                              form.checkOut().startOfDay().toSecsSinceEpoch(), this);
}

// Receives the chosen stay in seconds, updates form and header, and then closes the calendar.
void ChiHotel::calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate)
{
    form.takeStay(startDate, endDate);
    showStay();
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

// Opens the keyword page with the form's current parameters and waits for a choice from one of its
// three lists.
void ChiHotel::openKeywordPage()
{
    // Comes before sharedParams(), so that the parameters handed over already include the city it
    // settles.
    form.ensureCityForKeywordPage();
    auto *page = new KeywordHotelAddressController;
    page->topDict = form.sharedParams();
    QPointer<ChiHotel> self(this);
    // One callback serves all three lists, as each choice ends in the same step. It keeps a
    // QPointer because the keyword page holds it.
    const auto back = [self](const QString &keyword) {
        if (!self)
            return;
        self->headerView->keywordArrow->hide();
        self->setKeywordTitle(keyword);
    };
    page->recordBlock = back;
    page->brandAreaBlock = back;
    page->administrativeRegionBlock = back;
    navigationController()->pushViewController(page, true);
}

void ChiHotel::applyStoredCity(const std::optional<QVariantMap> &entry)
{
    // No stored city means the current one stays, in the form and in the header.
    if (!entry)
        return;
    showCity(entry->value("CITYNAME").toString());
    form.setCity(entry->value("CITYCODE").toString(), entry->value("CITYNAME").toString());
}

// Takes the keyword chosen on the keyword page and, where the history knows it, the city stored
// with it. An empty keyword skips the history and leaves the city alone.
void ChiHotel::setKeywordTitle(const QString &keyword)
{
    if (!keyword.isEmpty()) {
        // Read again here because the list was last filled when this page appeared.
        recordArr = HotelHistory::searchRows();
        applyStoredCity(HotelHistory::cityOfChosenKeyword(keyword));
    }
    form.setKeyword(keyword);
    headerView->showChosenKeyword(keyword);
    tableView->reloadData();
}

// --- locating

void ChiHotel::locate()
{
    headerView->setLocating(true);
    if (platform::Location::locationServicesEnabled()) {
        startLocator();
        return;
    }
    QPointer<ChiHotel> self(this);
    platform::Alert::show(QStringLiteral("提示"), QStringLiteral("定位不成功 ,请确认开启定位"),
                          {QStringLiteral("确定"), QStringLiteral("取消")}, [self](int index) {
                              if (!self)
                                  return;
                              // The first button tries anyway; the other gives up and passes the
                              // label's own text back, so the city shown does not change.
                              if (index == 0)
                                  self->startLocator();
                              else
                                  self->stopLocating(self->headerView->cityName->text());
                          });
}

void ChiHotel::startLocator()
{
    // A search still running is dropped first, so just one locator can answer. Deleting a null
    // pointer does nothing.
    delete loactionManager;
    loactionManager = new platform::Location(this);
    loactionManager->didUpdateLocations = [this](const QList<QGeoPositionInfo> &locations) {
        // Stopped at the first delivery, so further positions do not start another lookup of the
        // place name.
        loactionManager->stopUpdatingLocation();
        if (locations.isEmpty()) {
            stopLocating(QStringLiteral("定位失败"));
            return;
        }
        loactionManager->reverseGeocodeLocation(
            locations.last().coordinate(),
            [this](const QList<platform::Placemark> &places, const QString &) { located(places); });
    };
    // Also a locator that never answers: the location service gives up after its time limit.
    loactionManager->didFailWithError = [this](const QString &) { stopLocating(QStringLiteral("定位失败")); };
    loactionManager->startUpdatingLocation();
}

// Turns the place found into a city of the form. No place, or a place without a matching city,
// ends with the failure text in the header.
void ChiHotel::located(const QList<platform::Placemark> &places)
{
    if (places.isEmpty()) {
        stopLocating(QStringLiteral("定位失败"));
        return;
    }
    const platform::Placemark &place = places.last();
    // A place without a locality is looked up by its administrative area instead.
    const auto city = form.cityOfPlace(place.locality.isEmpty() ? place.administrativeArea : place.locality);
    // On success the label's own text is put back, because takeCityName() compares against it:
    // locating the city already shown then keeps the keyword.
    stopLocating(city ? headerView->cityName->text() : QStringLiteral("定位失败"));
    if (city)
        takeCityName(*city);
}

// Ends a search with the text to show as city. It also runs when no locator was started, as after
// the alert's second button.
void ChiHotel::stopLocating(const QString &shown)
{
    // Done with this locator: a late answer must not change the city again.
    if (loactionManager) {
        loactionManager->stopUpdatingLocation();
        // Deleted later and not at once, since this can run inside one of the locator's own
        // callbacks, which would otherwise be destroyed while executing.
        loactionManager->deleteLater();
        loactionManager = nullptr;
    }
    showCity(shown);
    headerView->setLocating(false);
}

// --- price and star

PriceStarBackFooterView *ChiHotel::backFooterView()
{
    // Built on first use and kept, so later taps show the same panel. It is hidden right away,
    // because the caller decides when to show it.
    if (!m_backFooterView) {
        m_backFooterView = new PriceStarBackFooterView(view());
        m_backFooterView->hiden();
        m_backFooterView->priceStarBlock = [this](const QStringList &texts, const QStringList &codes,
                                                  const QStringList &bounds) { takePriceStar(texts, codes, bounds); };
    }
    return m_backFooterView;
}

void ChiHotel::takePriceStar(const QStringList &texts, const QStringList &codes, const QStringList &bounds)
{
    // The codes and bounds go to the form for the query, while the texts serve just the header.
    form.setPriceStar(codes, bounds);
    headerView->showPriceStar(HotelSearchForm::priceStarText(texts));
}

// --- history

int ChiHotel::numberOfRowsInSection(platform::TableView *, int)
{
    // The extra row is the caption above the history, so an empty history still gives one row.
    return 1 + int(recordArr.size());
}

platform::TableViewCell *ChiHotel::cellForRowAtIndexPath(platform::TableView *table,
                                                         const platform::IndexPath &indexPath)
{
    auto *cell =
        static_cast<ChiHotelRecordCell *>(table->dequeueReusableCellWithIdentifier(ChiHotelRecordCell::Identifier));
    if (!cell)
        cell = new ChiHotelRecordCell;
    if (indexPath.row == 0)
        cell->setText(QStringLiteral("————— 历史记录 —————"), true);
    else
        cell->setText(recordArr.value(indexPath.row - 1), false);
    return cell;
}

// Makes a new header on each call and points m_query at the newest button. On a screen 320 wide
// the button is 290, which leaves 10 on both sides of the 310 wide table.
QWidget *ChiHotel::viewForHeaderInSection(platform::TableView *, int)
{
    auto *header = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")));
    header->setObjectName(QStringLiteral("queryHeader"));
    m_query = new ui::Button(header);
    m_query->setObjectName(QStringLiteral("queryButton"));
    m_query->setTitle(QStringLiteral("查      询"));
    m_query->setTitleColor(Qt::white);
    m_query->setStyleSheet(QStringLiteral("QPushButton{background:#079ceb;border-radius:5px;}"));
    m_query->setGeometry(10, 8, platform::Screen::width() - 30, 44);
    connect(m_query, &QPushButton::clicked, this, [this] { queryClick(); });
    return header;
}

void ChiHotel::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // Rejects the caption and rows past the end before at() is used, which requires a valid index.
    // With three records, rows 1 to 3 pass and 0 and 4 do not.
    if (indexPath.row < 1 || indexPath.row > recordArr.size())
        return;
    const QString keyword = recordArr.at(indexPath.row - 1);
    form.setKeyword(keyword);
    headerView->showChosenKeyword(keyword);
    // The city comes from the entry behind this history row; without one the current city stays.
    applyStoredCity(HotelHistory::cityOfHistoryRow(keyword));
}

// --- query

void ChiHotel::queryClick()
{
    // A message means the form is incomplete: it is shown, and neither the preferences nor the
    // service are touched.
    if (const auto message = form.validate()) {
        platform::Alert::show(*message, QString(), {QStringLiteral("确定")});
        return;
    }
    const QJsonObject params = form.completeForQuery();
    auto &preferences = platform::Preferences::standard();
    // The nature is stored before the request, so the choice is remembered even when the query
    // fails.
    preferences.setString(HotelSearchForm::NatureKey, params.value("G_OR_S").toString());
    preferences.synchronize();
    httpDATA(params);
}

void ChiHotel::httpDATA(const QJsonObject &params)
{
    // Shared, because the reply handler holds it first and the hotel list takes it over on
    // success.
    auto loading = std::make_shared<ui::LoadingScope>();
    // The parameters are captured by value, so the list gets the set that was sent, even if the
    // form changes before the reply.
    hotel::addQueryCache(params, this, [this, params, loading](const net::Reply &reply) {
        const net::Result<QString> result = hotel::readQueryCache(reply);
        if (!result.succeeded()) {
            // Ended before the alert appears, so the loading overlay does not stay up with it.
            loading->end();
            platform::Alert::show(result.message, QString(), {});
            return;
        }
        auto *list = new HotelListController;
        list->cyDict = std::make_shared<QJsonObject>(form.cityDictionary());
        // The reply's data is the code of the cached query; the list receives it along with the
        // parameters, and it is stored only after a success.
        list->DATA = result.data;
        list->mainDict = params;
        list->navTitle = params.value("CITYNAME").toString();
        auto &preferences = platform::Preferences::standard();
        preferences.setString(HotelSearchForm::CodeKey, result.data);
        preferences.synchronize();
        // The overlay stays up until the list's first page has come.
        list->searchLoading = loading;
        navigationController()->pushViewController(list, true);
    });
}
