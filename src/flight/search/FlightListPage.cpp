/*
 * Runs a page that lists flights for one day: date bar on top, table below, footer with sorting
 * and filter. A request goes out in one of two forms, the plain parameters in dict or those of the
 * ListQuery, and m_byQuery says which. Day moves, sorts and filter confirms change these
 * parameters first and then load again. Replies pass through sendList, which lets only the latest
 * one through, and end as rows that the table reads by section.
 */
#include "FlightListPage.h"

#include "AP_SearchTableViewCell.h"
#include "FlightDateBar.h"
#include "FlightListFilter.h"
#include "FlightListFooter.h"
#include "FlightListRows.h"
#include "Flight_StopView.h"
#include "ListQuery.h"
#include "pickers/AP_MZSiftTableView.h"

#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Accessibility.h"
#include "platform/ImageView.h"
#include "platform/KeptRows.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"

#include <QEvent>

using ui::FlightDate;

FlightListPage::FlightListPage(QObject *parent)
    : NoNavViewController(parent)
{
}

FlightListPage::~FlightListPage()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The next list shows its first rows in these instead of building them.
    if (isViewLoaded() && SearchTableView)
        platform::KeptRows::keep(SearchTableView->visibleCells());
}

AP_MZSiftTableView *FlightListPage::footerView() const
{
    return m_filter ? m_filter->panel() : nullptr;
}

flight::ListQuery &FlightListPage::query()
{
    // Made on first use with the date of that moment. Later days reach it through setDay, so a
    // change of day must go through that method too.
    if (!m_query)
        m_query.emplace(searchCode(), initialWhereLeg(), shownDate());
    return *m_query;
}

void FlightListPage::sendQuery()
{
    dict.list = flight::FlightList::ByWhere;
    // Must be set before the request, because setLeg and sendList both look at it to choose the
    // parameters.
    m_byQuery = true;
    httpNetWorking();
}

void FlightListPage::resetRequest(flight::FlightList list, const QJsonObject &params)
{
    dict.list = list;
    // A new object takes the place of the old one, so whoever still shares the earlier parameters
    // does not see them change.
    dict.params = std::make_shared<QJsonObject>(params);
    // Only the choice of parameters goes back; a query already made keeps its sorts and filters
    // for the next sendQuery.
    m_byQuery = false;
}

void FlightListPage::setLeg(const QString &leg)
{
    dict.params->insert("NO", leg);
    if (m_byQuery)
        query().setLeg(leg);
}

void FlightListPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    QWidget *root = view();
    // Made first so that the views created after it lie above it.
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    buildDateBar();
    buildTable();
    buildFooter();
    buildFilter();
    backImage = new platform::ImageView(root); // its picture drawn when first shown
    backImage->setObjectName(QStringLiteral("backImage"));
    backImage->hide();
    root->installEventFilter(this);
    // Comes last because layout uses the bar, the table, the footer, the filter and the picture,
    // and checks only the bar for null.
    layout(platform::Screen::width(), platform::Screen::height());
}

bool FlightListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    // The event is passed on, so the view still handles its own resize.
    return NoNavViewController::eventFilter(watched, event);
}

void FlightListPage::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // The filter object exists from viewDidLoad on; its panel may not, and then this does nothing.
    m_filter->retitleTimeBands();
}

void FlightListPage::viewDidDisappear(bool animated)
{
    NoNavViewController::viewDidDisappear(animated);
    m_filter->slideAway(platform::Screen::width(), platform::Screen::height());
}

// --- Views ---

void FlightListPage::buildDateBar()
{
    auto *bar = new FlightDateBar(view());
    connect(bar, &FlightDateBar::tapped, this, &FlightListPage::dataDayAndbackDay);
    dateBar = bar;
    previousDay = bar->previousDay;
    headerTitle = bar->headerTitle;
    nextDay = bar->nextDay;
    selectionDate = bar->selectionDate;
    platform::Accessibility::setValueCaption(
        headerTitle, leg() == QLatin1String("2") ? QStringLiteral("返回日期") : QStringLiteral("出发日期"));
}

void FlightListPage::buildTable()
{
    SearchTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    SearchTableView->setObjectName(QStringLiteral("SearchTableView"));
    SearchTableView->setBackgroundColor(Qt::transparent);
    SearchTableView->setDataSource(this);
    SearchTableView->setDelegate(this);
    SearchTableView->setRowHeight(FlightListRows::rowHeight(platform::Screen::height()));
    SearchTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
}

void FlightListPage::buildFooter()
{
    // The preset airline and cabin are read here, so they have to be set before the view loads to
    // make the filter button start as active.
    auto *footer = new FlightListFooter(airlinesText.has_value() || seatText.has_value(), view());
    connect(footer, &FlightListFooter::tapped, this, &FlightListPage::buttonClick);
    footerBar = footer;
    oneBtn = footer->oneBtn;
    twoBtn = footer->twoBtn;
    threeBtn = footer->threeBtn;
}

void FlightListPage::layout(int Wi, int Hi)
{
    if (!dateBar)
        return;
    const qreal W = Wi;
    // Before the view has a height, the screen's less 64 stands in for it.
    const int V = view()->height() > 0 ? view()->height() : Hi - 64;
    if (QWidget *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, view()->width(), V);
    static_cast<FlightDateBar *>(dateBar)->place(Wi, Hi);
    layoutBelowDateBar(Wi, Hi, V);
    const int top = tableTop();
    // The table ends 10 above the 49 high footer; with V = 603 its height is 544 - top. A very low
    // view gives 0 instead of a negative height.
    SearchTableView->setGeometry(qRound(W * 5 / 375), top, qRound(W - 2 * W * 5 / 375), qMax(0, V - 49 - top - 10));
    static_cast<FlightListFooter *>(footerBar)->place(Wi, V);
    // Centred across, and 64 above the middle: with V = 603 the top is 201 - 64 = 137 in whole
    // pixels.
    backImage->setGeometry((view()->width() - 200) / 2, qMax(0, (V - 200) / 2 - 64), 200, 200);
    dateBar->raise();
    footerBar->raise();
    // Raised after the two bars, so an open panel covers them.
    m_filter->raise();
}

void FlightListPage::showTable(bool show)
{
    // Most lists have flights: the picture of none is drawn the first time it shows.
    if (!show && backImage->imageName().isEmpty())
        backImage->setImageNamed(QStringLiteral("noinformation"));
    // The table and the picture exclude each other; both are switched here so that they can't show
    // together.
    SearchTableView->setVisible(show);
    backImage->setVisible(!show);
}

void FlightListPage::setShownDate(const QString &text)
{
    selectionDate->setText(text);
    headerTitle->setTitle(QStringLiteral("%1 %2").arg(FlightDate::monthDay(text), FlightDate::weekday(text)));
}

void FlightListPage::setDay(const QString &text)
{
    // Written even while the query is in use, because the stop-over request reads its day from
    // here.
    dict.params->insert("DAY", text);
    // Asks whether a query exists and not whether it is in use: one that is idle now may be sent
    // by the next sort and must not carry an old day.
    if (m_query)
        m_query->setDay(text);
}

void FlightListPage::examination(const QString &text)
{
    // The alert may be answered after the page is gone; the guarded pointer then makes the answer
    // do nothing.
    QPointer<FlightListPage> self(this);
    platform::Alert::show(text, QString(), {QStringLiteral("确定")}, [self](int) {
        if (self && self->navigationController())
            self->navigationController()->popViewControllerAnimated(true);
    });
}

// --- Requests ---

void FlightListPage::sendList(bool within15s, std::function<void(const net::Reply &)> done)
{
    // Each request takes its own number. If two requests take 7 and 8, the reply to 7 no longer
    // matches and is dropped, whichever comes first, and the overlay stays until 8 is answered.
    const quint64 generation = ++m_generation;
    auto handler = [this, generation, done = std::move(done)](const net::Reply &reply) {
        if (generation != m_generation)
            return; // a later request of the list answers for it
        // Taken down before done runs, so an empty or failed reply ends the overlay as well.
        m_loading.reset();
        done(reply);
    };
    // Copied when sent, so a later change of day or sort doesn't touch a request already under
    // way.
    const QJsonObject params = m_byQuery ? query().params() : *dict.params;
    if (within15s)
        flight::listFlightsWithin15s(dict.list, params, this, std::move(handler));
    else
        flight::listFlights(dict.list, params, this, std::move(handler));
}

void FlightListPage::holdLoading()
{
    // An earlier scope is replaced, not added to, so the page holds at most one, which the reply
    // handler in sendList drops.
    m_loading = std::make_unique<ui::LoadingScope>();
}

bool FlightListPage::takeFlights(const flight::FlightLists &lists)
{
    // False leaves the present rows as they are and lets the caller decide what an empty answer
    // means.
    if (lists.either().isEmpty())
        return false;
    applyRows(lists.either());
    return true;
}

void FlightListPage::httpNetWorking()
{
    // Selection comes back only with a reply that holds flights, so rows of the earlier list can't
    // be chosen meanwhile.
    if (selectionOffWhileLoading())
        setRowSelection(false);
    if (isShow != 1)
        holdLoading();
    // Has to come before sendList, which copies the parameters at once.
    setLeg(leg());
    sendList(false, [this](const net::Reply &reply) {
        const auto read = flight::readFlights(reply);
        // Every outcome but Listed counts as an empty list, so a failure and a day without flights
        // both end in the picture.
        const QList<AP_SearchControllerModel> flights =
            read.outcome == flight::ListOutcome::Listed ? read.data.hData : QList<AP_SearchControllerModel>();
        if (flights.isEmpty()) {
            clearRows();
            showTable(false);
            return;
        }
        // The rows are replaced before the table is shown, so it doesn't appear with the earlier
        // ones.
        applyRows(flights);
        showTable(true);
        setRowSelection(true);
    });
}

// --- Date bar ---

void FlightListPage::dataDayAndbackDay(int tag)
{
    const QString current = dayMoveStart();
    // From today there is no way back; this is checked before the day is moved at all.
    if (tag == 6101 && FlightDate::isToday(current)) {
        examination(QStringLiteral("无法选择当前日期的前一天数据"), QString());
    } else if (tag == 6101 || tag == 6103) {
        const QString moved = FlightDate::moved(current, tag == 6101 ? -1 : 1);
        // Asked before anything is changed: after a refusal the title, the hidden date and the
        // parameters still agree on the old day.
        if (const QString refusal = refusedDay(moved); !refusal.isEmpty()) {
            examination(refusal, QString());
            return;
        }
        // The shown date goes first and the parameters follow, both before addremHTTPDay, so that
        // they already name the new day when it runs.
        setShownDate(moved);
        setDay(moved);
        if (tag == 6101)
            previousDayMoved(moved);
        addremHTTPDay();
    } else if (tag == 6102) {
        const QString start = FlightDate::calendarStart(current);
        QPointer<FlightListPage> self(this);
        // When set, this function takes the place of pushing the calendar page.
        if (openCalendar)
            openCalendar(start);
        else
            CalendarHomeViewController::pushForFlightDay(navigationController(), start,
                                                         [self](const CalendarDayModel &day) {
                                                             // The day is picked later, when the page may no
                                                             // longer exist. The pick then goes the same way as
                                                             // any other, refusal included.
                                                             if (self)
                                                                 self->calendarPicked(day.toString());
                                                         });
    }
}

void FlightListPage::calendarPicked(const QString &dayText)
{
    // As with the day buttons, a refused day leaves the list untouched.
    if (const QString refusal = refusedDay(dayText); !refusal.isEmpty()) {
        examination(refusal, QString());
        return;
    }
    holdLoading();
    // The picture from an earlier empty day would otherwise stay visible while the new day loads.
    backImage->hide();
    setShownDate(dayText);
    setDay(dayText);
    calendarDayTaken(dayText);
    loadFlights();
}

// --- Footer and filter panel ---

void FlightListPage::buttonClick(int tag)
{
    // Even the filter's tap turns the list to "Get_Where_Data", with its
    // first parameters until a sort or a confirm.
    dict.list = flight::FlightList::ByWhere;
    if (tag == 6202) {
        const bool falling = query().sortByTime();
        FlightListFooter::setButtonImage(
            twoBtn, falling ? QStringLiteral("ico_date_soft_down") : QStringLiteral("ico_date_soft_up"));
        // The list follows one sort at a time, so the other button goes back to the image without
        // a direction. The price branch does the same for time.
        FlightListFooter::setButtonImage(threeBtn, QStringLiteral("ico_price_soft"));
        sendQuery();
    } else if (tag == 6203) {
        const bool rising = query().sortByPrice();
        FlightListFooter::setButtonImage(
            threeBtn, rising ? QStringLiteral("ico_price_soft_up") : QStringLiteral("ico_price_soft_down"));
        FlightListFooter::setButtonImage(twoBtn, QStringLiteral("ico_date_soft"));
        sendQuery();
    } else if (tag == 6201) {
        openFilter();
    }
}

void FlightListPage::buildFilter()
{
    // Made without a parent, so the unique_ptr is its only owner.
    m_filter = std::make_unique<FlightListFilter>(view());
    connect(m_filter.get(), &FlightListFilter::selectFinish, this, &FlightListPage::selectFinish);
    connect(m_filter.get(), &FlightListFilter::removeAllObjects, this, [this] { airlinesText.reset(); });
    connect(m_filter.get(), &FlightListFilter::dismissView, this, [this] {
        // The time bands are emptied in the form that the next request will read: the query when
        // it is in use, otherwise the plain parameters.
        if (m_byQuery)
            query().clearTimeBands();
        else
            dict.params->insert("SDate", "");
        FlightListFooter::setButtonImage(oneBtn, QStringLiteral("ico_data_screen"));
    });
}

void FlightListPage::openFilter()
{
    // The presets are handed over before they are reset below. They tick the panel once; the next
    // opening passes none, so the user's own choice isn't overruled by the search form.
    m_filter->open(seatText, airlinesText, searchCode(), leg());
    seatText.reset();
    airlinesText.reset();
    // Only prepares the query. No list request is sent until the panel is confirmed.
    query().sortForFilter();
    oneBtn->setSelected(!oneBtn->isSelected());
}

void FlightListPage::selectFinish(QStringList &dates, QStringList &places, QStringList &companies, int)
{
    // Worked out first, because the lists are emptied below and the footer image depends on what
    // was chosen.
    const bool any = !dates.isEmpty() || !places.isEmpty() || !companies.isEmpty();
    FlightListFooter::setButtonImage(
        oneBtn, any ? QStringLiteral("ico_data_screen_active") : QStringLiteral("ico_data_screen"));

    query().setTimeBands(dates);
    // These are the panel's own lists, passed by reference: clearing them empties the panel's
    // columns too, while the query keeps the choice.
    dates.clear();
    query().setCabins(places);
    places.clear();
    // The panel gets back the airlines as the query returns them, not the ones it sent.
    companies = query().setAirlines(companies);
    sendQuery();
}

// --- Stop-overs ---

void FlightListPage::httpRuest_NO(const QString &flightNo, const QString &)
{
    // The day comes from the list's parameters; the date that the cell passes along is not used.
    const QString day = net::textOf(dict.params->value("DAY"));
    if (day.isEmpty()) {
        examination(QStringLiteral("出现错误"), QStringLiteral("请稍后重试！"));
        return;
    }
    // Read now and captured by value, so the reply handler doesn't need the page.
    const bool emptyAlert = emptyStopsAlert();
    flight::flightStops(flightNo, day, this, [emptyAlert](const net::Reply &reply) {
        const auto read = flight::readFlightStops(reply);
        Flight_StopView::showStops(read.succeeded(), read.data, emptyAlert);
    });
}

// --- Table ---

platform::TableViewCell *FlightListPage::cellForRowAtIndexPath(platform::TableView *tableView,
                                                               const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_SearchTableViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(AP_SearchTableViewCell::Identifier));
    // Next come rows left by a list destroyed earlier, and only then is a new one built.
    if (!cell)
        cell = qobject_cast<AP_SearchTableViewCell *>(platform::KeptRows::take(AP_SearchTableViewCell::Identifier));
    if (!cell) {
        // Made where the table shows it: moving a row's many labels there afterwards costs as much again.
        cell = new AP_SearchTableViewCell(AP_SearchTableViewCell::Identifier, tableView->viewport());
    }
    // Set again on every pass: a reused row may come from another list and still hold a callback
    // to that page.
    cell->searchBlock = [this](const QString &flightNo, const QString &date) { httpRuest_NO(flightNo, date); };
    // Each flight is a section of its own, so the section and not the row is the index.
    if (const AP_SearchControllerModel *record = m_rows.record(indexPath.section)) {
        cell->setModel(*record);
        cell->date = record->startDate;
    }
    return cell;
}

void FlightListPage::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    // A section without a record ignores the tap, so rowTapped gets only sections that have one.
    if (!m_rows.record(indexPath.section))
        return;
    // The cast gives null when there is no cell of this type, so rowTapped has to allow for a null
    // cell.
    rowTapped(indexPath.section,
              qobject_cast<const AP_SearchTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)));
}
