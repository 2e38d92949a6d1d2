/*
 * Runs the search page: form state lives in m_form, the header view draws it, and each tap comes
 * in through buttonClick as a numbered tag. A handler changes m_form first and then redraws the
 * header from it, so a value the form has adjusted is what the user sees. A search turns the form
 * into request parameters, sends them, and on success stores the returned code and pushes the
 * flight list. Recent routes fill the table below the form, and choosing one copies its cities
 * back into m_form. The header has to exist before anything is shown or wired, which is why
 * viewDidLoad builds it early.
 */
#include "ChiTicket.h"

#include "AP_SearchController.h"
#include "AirlineTable.h"
#include "ChiTicketHeaderView.h"
#include "CityResolver.h"
#include "FlightReaders.h"
#include "FlightRequests.h"
#include "SearchKeys.h"

#include "pickers/AddressPickerDemo.h"
#include "pickers/CHTicketCommonlyUsedCityCell.h"
#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"
#include "ui/LoadingScope.h"
#include "ui/PopTableView.h"

#include <QEvent>

using flight::AirlineTable;
using ui::FlightDate;

namespace {

void showAlert(const QString &title)
{
    platform::Alert::show(title, QString(), {QStringLiteral("确定")});
}

} // namespace

ChiTicket::ChiTicket(QObject *parent)
    : NoNavViewController(parent)
{
}

// The observer added in viewDidLoad captures this page, so it has to be gone before the page is,
// or a later notification would call into a destroyed object.
ChiTicket::~ChiTicket()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

bool ChiTicket::popToFirst(platform::NavigationController *navigation)
{
    if (!navigation)
        return false;
    // Returning straight after the pop keeps the loop from going on over a stack that has just
    // changed.
    for (platform::ViewController *page : navigation->viewControllers()) {
        if (qobject_cast<ChiTicket *>(page)) {
            navigation->popToViewController(page, true);
            return true;
        }
    }
    return false;
}

// Builds the table first, then the header, then connects and fills the header. The two display
// calls near the end and the click wiring use m_headerView directly, so they must stay after
// headerView().
void ChiTicket::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    *parameterDict = {{"SC", "PEK"}, {"EC", "SHA"}, {"FG", "1"}};

    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    planeTicketTableView = new platform::TableView(platform::TableView::Style::Plain, root);
    planeTicketTableView->setObjectName(QStringLiteral("planeTicketTableView"));
    planeTicketTableView->setBackgroundColor(Qt::transparent);
    // Sizes are given for a screen 667 high and scaled: a row is 33 there and 66 on a screen twice
    // as high.
    planeTicketTableView->setRowHeight(platform::Screen::height() * 33.0 / 667);
    planeTicketTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    planeTicketTableView->setShowsVerticalScrollIndicator(false);
    planeTicketTableView->setTableFooterView(new QWidget);
    planeTicketTableView->setDataSource(this);
    planeTicketTableView->setDelegate(this);

    setTitleAndNavgation();
    planeTicketTableView->setTableHeaderView(headerView());
    setHeaderViewButtonClick();

    m_headerView->showDeparture(m_form.departure, FlightDate::weekday(m_form.departure));
    choosePublic(true);

    // Another page can hand over a city pair by posting this notification with "start" and "end".
    // Both cities are replaced together; a missing key reads as an empty string.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QStringLiteral("popViewControllerChiTicket"), [this](const platform::Notification &n) {
            m_form.from = n.userInfo.value(QStringLiteral("start")).toString();
            m_form.to = n.userInfo.value(QStringLiteral("end")).toString();
            showCities();
        });
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
}

// Lays the page out again whenever its root view changes size. The event is still passed to the
// base class, so the normal resize handling goes on.
bool ChiTicket::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

// Prefers the view's real size and falls back to the screen size, less 64 in height, while the
// view has none. With a width of 375 the margin is 10, so the table is 355 wide; it starts 10 from
// the top and reaches the bottom edge.
void ChiTicket::layout(int Wi, int Hi)
{
    if (!planeTicketTableView)
        return;
    const int w = view()->width() > 0 ? view()->width() : Wi;
    const int V = view()->height() > 0 ? view()->height() : Hi - 64;
    if (QWidget *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, w, V);
    const int margin = qRound(Wi * 10.0 / 375);
    planeTicketTableView->setGeometry(margin, margin, w - 2 * margin, qMax(0, V - margin));
}

// Runs at each appearance, so routes stored since the last one show up on return. The two dates
// are dropped from the shared dictionary and come back with the next search, which rewrites it
// whole. The table check covers an appearance before the view is loaded.
void ChiTicket::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    parameterDict->remove("SD");
    parameterDict->remove("ED");
    m_form.readRoutes();
    if (!m_form.routes.isEmpty() && planeTicketTableView)
        planeTicketTableView->reloadData();
}

void ChiTicket::showCities()
{
    m_headerView->showCities(m_form.fromTitle(), m_form.toTitle());
}

void ChiTicket::setTitleAndNavgation()
{
    setTitle(QStringLiteral("1/6 查询航班"));
    navigationItem().setLeftBarButtonItem(backItem([this] { popToLeftClick(); }));
}

void ChiTicket::popToLeftClick()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

// Creates the header on the first call and returns the same one afterwards. The starting cities
// come from the first recent route or, when there is none to take, from the first names in the
// city table that contain 北京 and 上海.
ChiTicketHeaderView *ChiTicket::headerView()
{
    if (m_headerView)
        return m_headerView;
    m_headerView = new ChiTicketHeaderView;
    // At 375 by 667 this gives 355 by 370, which holds the header's card of 353 by 350 with its 1
    // point inset.
    m_headerView->resize(platform::Screen::width() - 2 * qRound(platform::Screen::width() * 10.0 / 375),
                         qRound(platform::Screen::height() * 370.0 / 667));
    m_form.readRoutes();
    if (!m_form.takeRoute(0)) {
        const flight::CityResolver table(flight::CityResolver::readTable());
        m_form.from = table.firstTableNameContaining(QStringLiteral("北京"));
        m_form.to = table.firstTableNameContaining(QStringLiteral("上海"));
    }
    // The search starts from what the buttons show.
    m_form.from = m_form.fromTitle();
    m_form.to = m_form.toTitle();
    showCities();
    return m_headerView;
}

// Wires every button that controls() lists to buttonClick. The tag is read once here and captured,
// so it must be set before this call; changing the property later has no effect on the click.
void ChiTicket::setHeaderViewButtonClick()
{
    m_headerView->paintTripTabs(false);
    for (ui::Button *control : m_headerView->controls()) {
        const int tag = control->property("tag").toInt();
        connect(control, &QPushButton::clicked, this, [this, tag] { buttonClick(tag); });
    }
}

void ChiTicket::buttonClick(int tag)
{
    switch (tag) {
    case 6001:
    case 6002:
        chooseTripKind(tag == 6002);
        break;
    case 6003:
    case 6005:
        // A hook set from outside replaces the shared picker; it is then expected to report its
        // result through cityPicked.
        if (openCityPicker)
            openCityPicker(tag);
        else
            pushCityPicker(tag);
        break;
    case 6004:
        cityExchange();
        break;
    case 6006:
    case 6007:
        selectionDate(tag);
        break;
    case 6008:
    case 6009:
        chooseFromList(tag);
        break;
    case 6010:
        httpRequestData();
        break;
    case 6011:
    case 6012:
        choosePublic(tag == 6012);
        break;
    default:
        break;
    }
}

// The form switches first because the return date shown next is read back from it. Going back to
// one way leaves the return labels' text alone and just slides them out.
void ChiTicket::chooseTripKind(bool returnTrip)
{
    m_form.setReturnTrip(returnTrip);
    if (returnTrip) {
        m_headerView->showBack(m_form.back, FlightDate::weekday(m_form.back));
        m_headerView->differenceLabel->setText(QStringLiteral("2天"));
    }
    m_headerView->paintTripTabs(returnTrip);
    m_headerView->showReturnControls(returnTrip, true);
}

void ChiTicket::choosePublic(bool business)
{
    m_form.business = business;
    m_headerView->showBusiness(business);
}

// One popup serves both lists: tag 6008 picks airlines, the other tag cabins. The button's current
// title is passed in as the selected entry, so the titles have to match the list's wording. The
// choice is written to the form and the button together.
void ChiTicket::chooseFromList(int tag)
{
    const bool airline = tag == 6008;
    ui::Button *target = airline ? m_headerView->airlinesButton : m_headerView->seatButton;
    PopTableView *pop = PopTableView::popView();
    pop->title_1()->setText(airline ? QStringLiteral("请选择航空公司") : QStringLiteral("请选择舱位"));
    pop->setDataSource(airline ? AirlineTable::names() : AirlineTable::cabinNames());
    pop->setSeleStr(target->currentTitle());
    connect(pop, &PopTableView::popSelectedBlock, this, [this, airline](const QString &choice) {
        (airline ? m_form.airline : m_form.cabin) = choice;
        (airline ? m_headerView->airlinesButton : m_headerView->seatButton)->setTitle(choice);
    });
}

void ChiTicket::cityExchange()
{
    m_form.swapCities();
    showCities();
    planeTicketTableView->reloadData();
}

// Takes the result of either picker route. Tag 6003 sets the departure city and 6005 the arrival
// city; other tags are ignored.
void ChiTicket::cityPicked(int tag, const QString &name)
{
    if (tag != 6003 && tag != 6005)
        return;
    (tag == 6003 ? m_form.from : m_form.to) = name;
    (tag == 6003 ? m_headerView->frontAddress : m_headerView->backAddress)->setTitle(name);
}

void ChiTicket::pushCityPicker(int tag)
{
    if (!navigationController())
        return;
    auto *picker = new AddressPickerDemo;
    // The callback is held by the picker, not by this page, so a guarded pointer lets it do
    // nothing if the form has been destroyed in the meantime.
    QPointer<ChiTicket> self(this);
    picker->setBlock([self, tag](const QString &city) {
        if (self)
            self->cityPicked(tag, city);
    });
    navigationController()->pushViewController(picker, true);
}

// The calendar opens on the date being edited, departure for 6006 and return for 6007, converted
// to the calendar's start format.
void ChiTicket::selectionDate(int tag)
{
    const QString start = FlightDate::calendarStart(tag == 6006 ? m_form.departure : m_form.back);
    if (openCalendar) {
        openCalendar(tag, start);
        return;
    }
    QPointer<ChiTicket> self(this);
    CalendarHomeViewController::pushForFlightDay(navigationController(), start,
                                                 [self, tag](const CalendarDayModel &day) {
                                                     if (self)
                                                         self->datePicked(tag, day.toString(), day.getWeek());
                                                 });
}

// Changing one date can shift the other. A new departure therefore redraws the return date as
// well, with its weekday worked out from the form. A new return redraws the departure if setBack
// reports a move; the calendar's own weekday word is then set aside for one computed from the
// form's date.
void ChiTicket::datePicked(int tag, const QString &dayText, const QString &week)
{
    if (tag == 6006) {
        m_form.setDeparture(dayText);
        m_headerView->showDeparture(m_form.departure, week);
        m_headerView->showBack(m_form.back, FlightDate::weekday(m_form.back));
    } else if (tag == 6007) {
        const bool moved = m_form.setBack(dayText);
        if (moved)
            m_headerView->showDeparture(m_form.departure, FlightDate::weekday(m_form.departure));
        m_headerView->showBack(m_form.back, moved ? FlightDate::weekday(m_form.back) : week);
    }
    showDifference();
    planeTicketTableView->reloadData();
}

// A negative count leaves the label's previous text in place.
void ChiTicket::showDifference()
{
    const int days = m_form.days();
    if (days >= 0)
        m_headerView->differenceLabel->setText(QStringLiteral("%1天").arg(days));
}

// --- Search ---

void ChiTicket::httpRequestData()
{
    // The loading overlay is shared so that it can end on either path: by hand when no search can
    // be built, or through the wrapped reply handler, which takes it over by move.
    auto loading = std::make_shared<ui::LoadingScope>();
    m_form.rememberChoices();
    const std::optional<flight::SearchForm::Search> search =
        m_form.search(flight::CityResolver(flight::CityResolver::readTable()));
    if (!search) {
        loading->end();
        showAlert(QStringLiteral("暂未查询到该城市信息，请稍后再试"));
        return;
    }
    *parameterDict = search->params;
    // The handler keeps its own copy of the search, so editing the form while the request is
    // running does not alter the parameters and city names used for the reply.
    flight::addSearch(search->params, this,
                      ui::endingLoading(std::move(loading), [this, search = *search](const net::Reply &reply) {
                          handleSearchReply(reply, search);
                      }));
}

// A failed reply shows its message and leaves the stored code and the page stack untouched. On
// success the code is saved before the list is pushed, so it is already in the preferences when
// the list loads.
void ChiTicket::handleSearchReply(const net::Reply &reply, const flight::SearchForm::Search &search)
{
    const auto read = flight::readSearchAdded(reply);
    if (!read.succeeded()) {
        showAlert(read.message);
        return;
    }
    const QString &code = read.data;
    auto &preferences = platform::Preferences::standard();
    preferences.setString(flight::keys::SearchCode, code);
    preferences.synchronize();

    const QJsonObject params{{"CODE", code}, {"NO", search.params.value("FG")}, {"DAY", search.params.value("SD")}};
    auto *list = new AP_SearchController;
    // This hands over the pointer, not a copy: the list and the form see the same dictionary,
    // including what a later search writes to it. The list's own request gets separate copies of
    // params.
    list->parameterDict = parameterDict;
    list->dict.list = flight::FlightList::ByCode;
    list->dict.params = std::make_shared<QJsonObject>(params);
    list->dictTwo = params;
    const QString airlineText = AirlineTable::listText(m_form.airline);
    // Airline and cabin are passed on just when they narrow the search; otherwise the list keeps
    // its own defaults.
    if (!airlineText.isEmpty())
        list->airlinesText = airlineText;
    if (m_form.cabin != AirlineTable::AnyCabin)
        list->seatText = m_form.cabin;
    list->startCity = search.fromName;
    list->end = search.toName;
    if (navigationController())
        navigationController()->pushViewController(list, true);
    else
        delete list;
}

// --- Recent routes ---

platform::TableViewCell *ChiTicket::cellForRowAtIndexPath(platform::TableView *tableView,
                                                          const platform::IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("CHTicketCommonlyUsedCityCell");
    auto *cell = qobject_cast<CHTicketCommonlyUsedCityCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new CHTicketCommonlyUsedCityCell(platform::TableViewCell::Style::Default, identifier);
        cell->setBackgroundColor(Qt::transparent);
    }
    cell->CommonlyUsedCityLabelCenter->setText(m_form.routes.value(indexPath.row));
    return cell;
}

// The title gets its height from the same function the table asks, so the view fills the space
// reserved for it. That function ignores its arguments, hence the null table.
QWidget *ChiTicket::viewForHeaderInSection(platform::TableView *tableView, int)
{
    return ChiTicketHeaderView::recentRoutesTitle(tableView ? tableView->width() : platform::Screen::width(),
                                                  int(heightForHeaderInSection(nullptr, 0)));
}

// A screen 667 high leaves 603 below the 64 taken off, which gives exactly 50.
qreal ChiTicket::heightForHeaderInSection(platform::TableView *, int)
{
    return (platform::Screen::height() - 64) * 50.0 / 603;
}

// The row is deselected even if its route cannot be taken; in that case the cities on the form
// stay as they were.
void ChiTicket::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (m_form.takeRoute(indexPath.row))
        showCities();
}
