#pragma once

#include "platform/Clock.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace flight {

class CityResolver;

// The domestic flight search form without its widgets: cities, dates, trip
// kind, airline and cabin as the user chose them. The page copies taps in
// and draws what the form holds; search() turns it into the "Add_DB"
// parameters.
class SearchForm
{
public:
    // One way, on business, leaving today, any airline and cabin.
    explicit SearchForm(const QDate &today = platform::Clock::today());

    // The cities as picked; the buttons show a default for an empty one.
    QString from;
    QString to;
    QString fromTitle() const;
    QString toTitle() const;
    QString route() const; // "from--to" of the titles

    // Days as "yyyy年MM月dd日"; the return day counts only on a return trip.
    QString departure;
    QString back;
    bool returnTrip = false;
    bool business = true;
    QString airline; // a title of the airline list
    QString cabin;   // a title of the cabin list

    // Up to five, newest first.
    QStringList routes;
    void readRoutes();
    // A recent route's cities; false for one outside the list.
    bool takeRoute(int index);
    void swapCities();

    // A return trip comes back two days after the departure.
    void setReturnTrip(bool on);
    // A new departure moves the return day to two days after it.
    void setDeparture(const QString &day);
    // A return day on or before the departure moves the departure to the
    // day before it, never before today; true when the departure moved.
    bool setBack(const QString &day);
    int days() const; // from the departure to the return day

    // Remembers the trip's nature, airline, cabin and routes (the search
    // route first), as each search does before the cities are checked.
    void rememberChoices() const;

    struct Search
    {
        QJsonObject params; // "SC","EC","FG","CA","SE","ST","DA","SD","ED"
        QString fromName;   // the cities as the table names them
        QString toName;
    };
    // Nothing when either city is not known; otherwise the parameters, and
    // the trip kind is remembered for the pages after the search.
    std::optional<Search> search(const CityResolver &cities) const;

private:
    QDate m_today;
};

} // namespace flight
