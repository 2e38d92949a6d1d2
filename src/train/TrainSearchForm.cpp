/*
 * Holds the state of a train search and keeps it in property-list files between searches. load
 * takes the date title, the recent routes and the first route's stations from them; later picks
 * change memory alone until the two save methods write. The travel day has no field of its own: it
 * is parsed back out of the first 11 characters of the date title whenever a date is needed.
 */
#include "TrainSearchForm.h"

#include "ui/FlightDate.h"

#include "platform/Documents.h"

namespace train {

using platform::Documents;
using ui::FlightDate;

const QString TrainSearchForm::DateFile = QStringLiteral("train_ScreenDate.sql");
const QString TrainSearchForm::NatureFile = QStringLiteral("train_Typ.plist");
const QString TrainSearchForm::RoutesFile = QStringLiteral("trainTicketsCity.plist");
const QString TrainSearchForm::SameStations = QStringLiteral("出发地和目的地不能相同");

namespace {

const QString kRouteJoin = QStringLiteral("--");

QStringList storedTexts(const QString &file)
{
    QStringList out;
    for (const QVariant &item : Documents::readArray(file).value_or(QVariantList()))
        out << item.toString();
    return out;
}

} // namespace

QString TrainSearchForm::titleOf(const QDate &day)
{
    return FlightDate::longText(day) + QLatin1Char(' ') + FlightDate::weekdayOf(day);
}

void TrainSearchForm::load(const QDate &today)
{
    m_dateTitle = titleOf(today);
    const QStringList stored = storedTexts(DateFile);
    if (!stored.isEmpty()) {
        // "2024年05月01日 周三" is cut to its first 11 characters, the day without the weekday.
        const QDate day = FlightDate::parse(stored.first().left(11));
        if (day.isValid() && day > today)
            m_dateTitle = stored.first();
    }
    reloadRoutes();
    if (!m_routes.isEmpty())
        takeRoute(m_routes.first());
}

void TrainSearchForm::reloadRoutes()
{
    m_routes = storedTexts(RoutesFile).mid(0, ShownRoutes);
}

std::optional<QString> TrainSearchForm::setArrival(const QString &name)
{
    // A refused name leaves the old arrival in place.
    if (name == m_departure)
        return SameStations;
    m_arrival = name;
    return std::nullopt;
}

void TrainSearchForm::takeRoute(const QString &route)
{
    // value() gives an empty station for a missing half instead of failing on the index.
    const QStringList parts = route.split(kRouteJoin);
    m_departure = parts.value(0);
    m_arrival = parts.value(1);
}

void TrainSearchForm::takeDay(const QDate &day)
{
    m_dateTitle = titleOf(day);
}

QString TrainSearchForm::calendarDate() const
{
    return FlightDate::shortText(FlightDate::parse(m_dateTitle.left(11)));
}

QJsonObject TrainSearchForm::listParams() const
{
    return {{"SCITY", m_departure}, {"ECITY", m_arrival}, {"DATE", calendarDate()}, {"DescType", "2"}, {"Desc", "1"}};
}

void TrainSearchForm::saveDate() const
{
    Documents::writePropertyList(DateFile, QVariantList{m_dateTitle});
}

QString TrainSearchForm::savedNature()
{
    const auto stored = Documents::readArray(NatureFile);
    return stored && !stored->isEmpty() ? stored->first().toString() : QString();
}

void TrainSearchForm::saveNatureAndRoute() const
{
    Documents::writePropertyList(NatureFile, QVariantList{m_nature});
    // The searched route goes first and its older copy is skipped: with A--B and C--D known,
    // searching C--D writes C--D, A--B. As m_routes holds at most five, the file holds at most
    // six.
    QStringList routes{m_departure + kRouteJoin + m_arrival};
    for (const QString &route : m_routes) {
        if (!routes.contains(route))
            routes << route;
    }
    Documents::writePropertyList(RoutesFile, QVariant(routes).toList());
}

} // namespace train
