/*
 * Runs the return leg's flight list on top of FlightListPage. Loading the view turns the hand-over
 * in pushDict into the first request, puts the outbound summary between date bar and table, and
 * asks for the flights. A later day move sends its own request with a looser reading. Days and
 * flights that clash with the outbound dates in pushDict are turned away before a cabin page
 * opens.
 */
#include "ReturnJourneyListController.h"

#include "AP_SearchTableViewCell.h"
#include "FlightTimes.h"
#include "GoFlightView.h"
#include "ReturnBerthListController.h"
#include "SearchKeys.h"

#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"

#include <QLabel>

using ui::FlightDate;

ReturnJourneyListController::ReturnJourneyListController(QObject *parent)
    : FlightListPage(parent)
{
}

QString ReturnJourneyListController::searchCode() const
{
    return platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
}

void ReturnJourneyListController::viewDidLoad()
{
    // The saved airline and cabin are taken over before the base class loads its view; without a
    // saved value the members keep what they had.
    auto &preferences = platform::Preferences::standard();
    if (preferences.contains(flight::keys::Airline))
        airlinesText = preferences.stringForKey(flight::keys::Airline);
    if (preferences.contains(flight::keys::Cabin))
        seatText = preferences.stringForKey(flight::keys::Cabin);
    FlightListPage::viewDidLoad();
    // Has to come before the date bar is filled and the flights are loaded: it writes the "SD"
    // read below and sets up the request that loadFlights() sends.
    postNotificationName_dic(pushDict);
    // The cities are swapped because the hand-over names them for the outbound trip: from A to B
    // it reads "2/6 B至A".
    setTitle(QStringLiteral("2/6 %1至%2")
                 .arg(pushDict.value(QStringLiteral("end_City")).toString(),
                      pushDict.value(QStringLiteral("start_City")).toString()));
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_fancheng_fanhui"), [this] { returnController(); }));

    // The date bar starts on the hand-over's date.
    selectionDate->setText(net::textOf(parameterDict->value("SD")));
    headerTitle->setTitle(
        QStringLiteral("%1 %2").arg(FlightDate::monthDay(goDataString), FlightDate::weekday(goDataString)));
    goFlightView = new GoFlightView(view());
    goFlightView->setObjectName(QStringLiteral("GoFlightView"));
    goFlightView->fill(pushDict);
    layoutBelowDateBar(0, 0, 0);
    view()->resize(view()->size()); // lays the table out below the summary
    loadFlights();
}

void ReturnJourneyListController::postNotificationName_dic(const QVariantMap &handOver)
{
    // With fewer than three entries the hand-over is not read at all: the leg falls back to "2"
    // and the day to an empty text. A full one without "No" also gets leg "2", but keeps its own
    // "DATE".
    const bool full = handOver.size() >= 3;
    const QString no = full && handOver.contains(QStringLiteral("No")) ? handOver.value(QStringLiteral("No")).toString()
                                                                       : QStringLiteral("2");
    const QString day = full ? handOver.value(QStringLiteral("DATE")).toString() : QString();
    parameterDict->insert("SD", day);
    resetRequest(flight::FlightList::ByCode, {{"CODE", searchCode()}, {"NO", no}, {"DAY", day}});
}

int ReturnJourneyListController::tableTop() const
{
    // Until the summary exists the base class's top applies; afterwards the table starts on the
    // pixel row right under it.
    return goFlightView ? goFlightView->geometry().bottom() + 1 : FlightListPage::tableTop();
}

void ReturnJourneyListController::layoutBelowDateBar(int, int, int)
{
    // Does nothing until both widgets exist, so a call made before viewDidLoad() has created the
    // summary is harmless. The three arguments are ignored, as the summary has a fixed height of
    // 70.
    if (goFlightView && dateBar)
        goFlightView->setGeometry(0, dateBar->geometry().bottom() + 1, view()->width(), 70);
}

QString ReturnJourneyListController::dayMoveStart() const
{
    const QString shown = shownDate();
    // A shown text under six characters is taken as no full date, and goDataString stands in for
    // it.
    return shown.size() < 6 ? goDataString : shown;
}

// An empty result means the day is allowed. With an outbound on 2024-05-10, 2024-05-09 is refused
// and 2024-05-10 itself passes, since a same-day return is possible; rowTapped() then compares the
// clock times. If either date cannot be read, nothing is refused.
QString ReturnJourneyListController::refusedDay(const QString &text) const
{
    // A return that leaves before the outbound would still be booked and ticketed.
    const QDate outbound = FlightDate::parse(pushDict.value(QStringLiteral("outboundDate")).toString());
    const QDate day = FlightDate::parse(text);
    if (outbound.isValid() && day.isValid() && day < outbound)
        return QStringLiteral("返程日期不能早于去程日期");
    return {};
}

void ReturnJourneyListController::previousDayMoved(const QString &text)
{
    parameterDict->insert("SD", text);
}

void ReturnJourneyListController::calendarDayTaken(const QString &text)
{
    goDataString = text;
}

// Tells three endings apart: no answer gives the message and leaves the table and sort buttons
// alone, a list that takeFlights() accepts enables them, and anything else, a list it turns down
// included, switches sorting off.
void ReturnJourneyListController::loadFlights()
{
    holdLoading();
    clearRows();
    sendList(false, [this](const net::Reply &reply) {
        const auto read = flight::readFlights(reply);
        if (read.outcome == flight::ListOutcome::Unanswered) {
            examination(QStringLiteral("指定航线不存在或没有直飞航班"));
            return;
        }
        if (read.outcome == flight::ListOutcome::Listed && takeFlights(read.data)) {
            showTable(true);
            oneBtn->setEnabled(true);
            setSortEnabled(true);
            return;
        }
        setSortEnabled(false);
        showTable(false);
    });
}

void ReturnJourneyListController::addremHTTPDay()
{
    holdLoading();
    backImage->hide();
    SearchTableView->hide();
    clearRows();
    setLeg(QStringLiteral("2"));
    // The code is read afresh from the preferences, and the leg is set back to "2" above, so both
    // must be in place before sendList() goes out.
    dict.params->insert("CODE", searchCode());
    sendList(false, [this](const net::Reply &reply) {
        // The day move's own rule: "Error" is not looked at.
        const auto read = flight::readFlights(reply, flight::ErrorCheck::Ignored);
        if (read.outcome == flight::ListOutcome::Listed && takeFlights(read.data)) {
            showTable(true);
            oneBtn->setEnabled(true);
            setSortEnabled(true);
            return;
        }
        // An unanswered day move ends here too, without the message loadFlights() gives.
        setSortEnabled(false);
        showTable(false);
    });
}

void ReturnJourneyListController::rowTapped(int section, const AP_SearchTableViewCell *cell)
{
    // Null for a section outside the rows, for example when they have been cleared since the table
    // was drawn.
    const AP_SearchControllerModel *record = m_rows.record(section);
    if (!record || !navigationController())
        return;
    // A return that leaves before the outbound lands would still be booked and ticketed.
    const flight::FlightMoment landing{
        FlightDate::parse(pushDict.value(QStringLiteral("outboundArrivalDate")).toString()),
        flight::clockOf(pushDict.value(QStringLiteral("outboundArrivalTime")).toString())};
    // A record without a date counts as leaving on the day the list shows. With a landing at
    // 14:30, a return at 14:30 the same day is refused and one at 14:31 goes on; if the hand-over
    // has no arrival date, nothing is refused.
    if (flight::leavesBeforeLanding(flight::departureOf(*record, dayMoveStart()), landing)) {
        examination(QStringLiteral("返程航班起飞时间早于去程到达时间"), QString());
        return;
    }
    auto *cabins = new ReturnBerthListController;
    // A copy of the record, set before the push: the cabin page books with its KEY, and this list
    // may drop its rows later.
    cabins->model = *record;
    // Without a cell the logo's address is built from the record's airline code instead.
    cabins->imgUrl = cell ? cell->imgUrl() : FlightListRows::logoUrl(record->CA);
    navigationController()->pushViewController(cabins, true);
}

void ReturnJourneyListController::returnController()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
