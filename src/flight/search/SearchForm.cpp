#include "SearchForm.h"

#include "AirlineTable.h"
#include "CityResolver.h"
#include "SearchKeys.h"

#include "platform/Preferences.h"
#include "ui/FlightDate.h"

namespace flight {

SearchForm::SearchForm(const QDate &today)
    : departure(ui::FlightDate::longText(today))
    , back(ui::FlightDate::moved(departure, 2))
    , airline(AirlineTable::AnyAirline)
    , cabin(AirlineTable::AnyCabin)
    , m_today(today)
{
}

QString SearchForm::fromTitle() const
{
    return from.isEmpty() ? QStringLiteral("北京") : from;
}

QString SearchForm::toTitle() const
{
    return to.isEmpty() ? QStringLiteral("上海") : to;
}

QString SearchForm::route() const
{
    return QStringLiteral("%1--%2").arg(fromTitle(), toTitle());
}

void SearchForm::readRoutes()
{
    routes.clear();
    for (const QVariant &route : platform::Preferences::standard().arrayForKey(keys::RecentRoutes)) {
        if (routes.size() == 5)
            break;
        routes << route.toString();
    }
}

bool SearchForm::takeRoute(int index)
{
    if (index < 0 || index >= routes.size())
        return false;
    const QStringList parts = routes.at(index).split(QStringLiteral("--"));
    from = parts.value(0);
    to = parts.value(1);
    return true;
}

void SearchForm::swapCities()
{
    std::swap(from, to);
}

void SearchForm::setReturnTrip(bool on)
{
    returnTrip = on;
    if (on)
        back = ui::FlightDate::moved(departure, 2);
}

void SearchForm::setDeparture(const QString &day)
{
    departure = day;
    back = ui::FlightDate::moved(departure, 2);
}

bool SearchForm::setBack(const QString &day)
{
    back = day;
    if (ui::FlightDate::dayCount(departure, back) >= 1)
        return false;
    departure = ui::FlightDate::longText(qMax(m_today, ui::FlightDate::parse(back).addDays(-1)));
    return true;
}

int SearchForm::days() const
{
    return ui::FlightDate::dayCount(departure, back);
}

void SearchForm::rememberChoices() const
{
    auto &preferences = platform::Preferences::standard();
    preferences.setString(keys::Private, business ? QStringLiteral("0") : QStringLiteral("1"));
    const QString airlineText = AirlineTable::listText(airline);
    if (airlineText.isEmpty())
        preferences.removeObject(keys::Airline);
    else
        preferences.setString(keys::Airline, airlineText);
    if (cabin == AirlineTable::AnyCabin)
        preferences.removeObject(keys::Cabin);
    else
        preferences.setString(keys::Cabin, cabin);
    QStringList stored{route()};
    for (const QString &entry : routes)
        if (entry != stored.first())
            stored << entry;
    preferences.setObject(keys::RecentRoutes, stored);
    preferences.synchronize();
}

std::optional<SearchForm::Search> SearchForm::search(const CityResolver &cities) const
{
    const CityRecord *start = cities.resolve(from);
    const CityRecord *end = cities.resolve(to);
    if (!start || !end)
        return std::nullopt;
    const QString fg = returnTrip ? QStringLiteral("2") : QStringLiteral("1");
    auto &preferences = platform::Preferences::standard();
    preferences.setString(keys::Leg, fg);
    preferences.setString(keys::TripKind, fg);
    preferences.synchronize();
    return Search{QJsonObject{{"SC", start->CY_CODE},
                              {"EC", end->CY_CODE},
                              {"FG", fg},
                              {"CA", AirlineTable::codeOf(airline)},
                              {"SE", AirlineTable::cabinCodeOf(cabin)},
                              {"ST", ""},
                              {"DA", ""},
                              {"SD", departure},
                              {"ED", returnTrip ? back : QString()}},
                  start->CY_NAME, end->CY_NAME};
}

} // namespace flight
