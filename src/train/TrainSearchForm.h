#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The train search form without its widgets: the two stations, the date
// title, the trip nature, the recent routes and the three Documents files
// a search writes.
namespace train {

class TrainSearchForm
{
public:
    static const QString DateFile;     // "train_ScreenDate.sql": the date title of the last search
    static const QString NatureFile;   // "train_Typ.plist": the trip nature of the last search
    static const QString RoutesFile;   // "trainTicketsCity.plist": recent routes, newest first
    static const QString SameStations; // "出发地和目的地不能相同"
    static constexpr int ShownRoutes = 5;

    // Reads the files as the page opens: the date title (a stored later day
    // as stored, else today), the routes, and the stations of the first route.
    void load(const QDate &today);
    // The recent routes again (as the page appears): at most five, in file order.
    void reloadRoutes();

    QString departure() const { return m_departure; }
    QString arrival() const { return m_arrival; }
    // "yyyy年MM月dd日 周一": 14 characters.
    QString dateTitle() const { return m_dateTitle; }
    QString nature() const { return m_nature; }
    bool isBusiness() const { return m_nature == QStringLiteral("因公"); }
    const QStringList &routes() const { return m_routes; }

    void setDeparture(const QString &name) { m_departure = name; }
    // The message that refuses an arrival equal to the departure.
    std::optional<QString> setArrival(const QString &name);
    void swap() { std::swap(m_departure, m_arrival); }
    // A recent route ("北京--上海") fills both stations.
    void takeRoute(const QString &route);
    void takeDay(const QDate &day);
    void setNature(const QString &nature) { m_nature = nature; }

    // The calendar's chosen day, "yyyy-MM-dd".
    QString calendarDate() const;

    // What the list opens with: SCITY, ECITY, DATE ("yyyy-MM-dd"), DescType "2", Desc "1".
    QJsonObject listParams() const;

    // A search writes the date before the list is pushed, the nature and
    // the route after it.
    void saveDate() const;
    void saveNatureAndRoute() const;
    // The booking pages' trip nature: the first element of the nature file, "" without one.
    static QString savedNature();
    static bool savedBusiness() { return savedNature() == QStringLiteral("因公"); }

    // The date title of a day: the day and its own weekday.
    static QString titleOf(const QDate &day);

private:
    QString m_departure = QStringLiteral("北京");
    QString m_arrival = QStringLiteral("上海");
    QString m_dateTitle;
    QString m_nature = QStringLiteral("因公");
    QStringList m_routes;
};

} // namespace train
