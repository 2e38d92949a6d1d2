#include "CityTables.h"

#include "AppOperations.h"
#include "AppReaders.h"
#include "IntTicketCityModel.h"
#include "net/DataBase.h"
#include "pickers/CityIndex.h"
#include "platform/Documents.h"
#include "platform/MainQueue.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace app {

namespace {

// A property list holds no null: the service's nulls become empty texts,
// so one null does not cost the whole table.
QVariant plistValue(const QJsonValue &value)
{
    if (value.isNull())
        return QString();
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue &item : value.toArray())
            list << plistValue(item);
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), plistValue(it.value()));
        return map;
    }
    return value.toVariant();
}

void storeList(const QString &file, const QJsonArray &list)
{
    DataBase().senderWithKeepCatalogue(file, plistValue(list));
    CityIndex::prepareTables(); // a new table is indexed before a picker needs it
}

// An international table keeps ten keys of each city.
void storeInternational(const QString &file, const net::Reply &reply)
{
    const auto table = readInternationalCities(reply);
    if (!table.succeeded())
        return;
    QJsonArray cities;
    for (const IntTicketCityModel &city : net::recordsFrom<IntTicketCityModel>(table.data))
        cities.append(net::dictionaryFrom(city));
    storeList(file, cities);
}

} // namespace

// Lives as long as some copy of the request's handler: its end tells the
// tables the request is over, whether the handler ran or was let go.
struct CityTables::Flight
{
    Flight(CityTables *owner, Table table)
        : owner(owner)
        , table(table)
    {
    }
    Flight(const Flight &) = delete;
    Flight &operator=(const Flight &) = delete;

    QPointer<CityTables> owner;
    Table table;
    bool answered = false;

    ~Flight()
    {
        if (owner)
            owner->landed(table, answered);
    }
};

CityTables::CityTables(QObject *parent)
    : QObject(parent)
{
}

CityTables::~CityTables() = default;

void CityTables::keepCityData(Repeat repeat)
{
    ask(Table::Domestic, repeat);
}

void CityTables::keepCity()
{
    platform::Documents::writePropertyList(QStringLiteral("CityData.sql"), CityArrayData);
    CityIndex::prepareTables();
}

void CityTables::hotelCity_Name(Repeat repeat)
{
    ask(Table::Hotel, repeat);
}

void CityTables::trainCityrequest(Repeat repeat)
{
    ask(Table::Train, repeat);
}

void CityTables::internationalRquest(Repeat repeat)
{
    ask(Table::International, repeat);
}

void CityTables::HotCityInternationalRquest(Repeat repeat)
{
    ask(Table::HotInternational, repeat);
}

void CityTables::domesticRquest(Repeat repeat)
{
    ask(Table::HotDomestic, repeat);
}

void CityTables::ask(Table table, Repeat repeat)
{
    if (repeat == Repeat::UnlessUnderWay && m_underWay.value(table) > 0)
        return;
    ++m_underWay[table];
    auto flight = std::make_shared<Flight>(this, table);
    net::ReplyHandler done = [this, flight](const net::Reply &reply) {
        flight->answered = true;
        take(flight->table, reply);
    };
    switch (table) {
    case Table::Domestic:
        return domesticCities(this, std::move(done));
    case Table::Hotel:
        return hotelCities(this, std::move(done));
    case Table::Train:
        return trainStations(this, std::move(done));
    case Table::International:
        return internationalCities(this, std::move(done));
    case Table::HotInternational:
        return hotInternationalCities(this, std::move(done));
    case Table::HotDomestic:
        return hotDomesticCities(this, std::move(done));
    }
}

void CityTables::take(Table table, const net::Reply &reply)
{
    switch (table) {
    case Table::Domestic:
        if (const auto cities = readDomesticCities(reply); cities.succeeded()) {
            CityArrayData = plistValue(cities.data).toList();
            keepCity();
        }
        return;
    case Table::Hotel:
        if (const auto cities = readHotelCities(reply); cities.succeeded())
            storeList(QStringLiteral("HotelCity_Name.plist"), cities.data);
        return;
    case Table::Train:
        if (const auto stations = readTrainStations(reply); stations.succeeded())
            storeList(QStringLiteral("TrainCity_Data.sql"), stations.data);
        return;
    case Table::International:
        return storeInternational(QStringLiteral("internationalCity.plist"), reply);
    case Table::HotInternational:
        return storeInternational(QStringLiteral("HotInternational.plist"), reply);
    case Table::HotDomestic:
        return storeInternational(QStringLiteral("Hotdomestic.plist"), reply);
    }
}

void CityTables::landed(Table table, bool answered)
{
    if (--m_underWay[table] > 0 || answered)
        return;
    // Given up without an answer: the next session's request brings the table.
    platform::MainQueue::async(this, [this, table] { ask(table, Repeat::UnlessUnderWay); });
}

} // namespace app
