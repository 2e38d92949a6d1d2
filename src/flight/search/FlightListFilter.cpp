/*
 * Stands between a flight list and its filter panel. The first open makes the panel and wires its
 * callback and notifications to the signals here; each open then fills it, asks for the airlines
 * and shows it without waiting for the reply. The other methods do nothing while there is no
 * panel.
 */
#include "FlightListFilter.h"

#include "AP_CompanyDataModel.h"
#include "AirlineTable.h"
#include "FlightListRows.h"
#include "FlightReaders.h"
#include "FlightRequests.h"
#include "ListQuery.h"
#include "pickers/AP_MZSiftTableView.h"

#include "platform/Animations.h"
#include "platform/NotificationCenter.h"

#include <QRect>

using flight::AirlineTable;

FlightListFilter::FlightListFilter(QWidget *over, QObject *parent)
    : QObject(parent)
    , m_over(over)
{
}

void FlightListFilter::make()
{
    m_panel = new AP_MZSiftTableView(m_over);
    m_panel->logoOf = [](const QString &code) { return FlightListRows::logoUrl(code); };
    // Direct, so that the list's rewrite of the choice reaches the panel.
    m_panel->selectFinish = [this](QStringList &dates, QStringList &places, QStringList &companies, int btnNum) {
        // The lists go through by reference, so a directly connected slot that changes them
        // changes the panel's own lists before this call returns.
        emit selectFinish(dates, places, companies, btnNum);
    };
    // Stays hidden until open has filled it.
    m_panel->hide();
    // Only this panel's notifications: another list's panel posts the same names.
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(
        this, QStringLiteral("removeAllObjects"), [this](const platform::Notification &) { emit removeAllObjects(); },
        m_panel);
    center.addObserver(
        this, QStringLiteral("dismissView"), [this](const platform::Notification &) { emit dismissView(); }, m_panel);
}

void FlightListFilter::open(const std::optional<QString> &presetCabin, const std::optional<QString> &presetAirline,
                            const QString &searchCode, const QString &leg)
{
    if (!m_panel)
        make();
    AP_MZSiftTableView *panel = m_panel;
    panel->open(flight::ListQuery::timeBandTitles(), AirlineTable::cabinNames(), presetCabin, presetAirline);
    flight::listAirlines(searchCode, leg, this, [this](const net::Reply &reply) {
        const auto read = flight::readAirlines(reply);
        // The panel may have been destroyed while the request ran; the guarded pointer is then
        // null. After a failed read the panel keeps what it was opened with.
        if (!read.succeeded() || !m_panel)
            return;
        // The names begin with the entry for any airline, which has no code, so names are one
        // longer than codes: codes[0] belongs to names[1].
        QStringList names{AirlineTable::AnyAirline};
        QStringList codes;
        for (const AP_CompanyDataModel &airline : read.data) {
            names.append(airline.a0);
            codes.append(airline.a2);
        }
        m_panel->showAirlines(names, codes);
    });
    panel->presentView();
    panel->show();
    panel->raise();
}

void FlightListFilter::retitleTimeBands()
{
    if (m_panel)
        m_panel->dateDataSource = flight::ListQuery::timeBandTitles();
}

void FlightListFilter::slideAway(int W, int H)
{
    // On a 667 high screen the panel's top moves to 603, the height that is left once 64 is taken
    // off.
    if (m_panel)
        platform::Animations::animate(true, m_panel, "geometry", QRect(0, H - 64, W, H / 2), {}, 500);
}

void FlightListFilter::raise()
{
    if (m_panel)
        m_panel->raise();
}
