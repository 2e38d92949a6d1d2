#include "CityTables.h"

#include "AppOperations.h"
#include "AppReaders.h"
#include "IntTicketCityModel.h"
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

// The same of a value read where it stands in the reply.
QVariant plistValue(net::ValueCursor &value)
{
    switch (value.kind()) {
    case net::ValueCursor::Kind::Null:
        return QString();
    case net::ValueCursor::Kind::Array: {
        QVariantList list;
        value.items([&list](net::ValueCursor &item) { list << plistValue(item); });
        return list;
    }
    case net::ValueCursor::Kind::Object: {
        QVariantMap map; // of duplicate keys the last counts, as in the reply's dictionary
        value.members([&map](std::string_view key, net::ValueCursor &item) {
            map.insert(net::textOfUtf8(key), plistValue(item));
        });
        return map;
    }
    default:
        return value.value().toVariant();
    }
}

// Writes a table a city at a time, each city made as the last is written,
// so that a table never stands whole in memory beside the reply (the reader
// has seen that it has rows). An item the city makes nothing of is left out.
template <class City>
void storeList(const QString &file, const net::ReplyList &list, City city)
{
    platform::Documents::writeList(file, [&](platform::PropertyList::ListWriter &out) {
        bool held = true;
        list.each([&](net::ValueCursor &item) {
            if (!held)
                return;
            if (const QVariant made = city(item); made.isValid())
                held = out.append(made);
        });
        return held;
    });
    CityIndex::prepareTables(); // a new table is indexed before a picker needs it
}

// A table kept as the service sends it.
void storeWhole(const QString &file, const net::ReplyList &list)
{
    storeList(file, list, [](net::ValueCursor &item) { return plistValue(item); });
}

// An international table keeps ten keys of each city.
void storeInternational(const QString &file, const net::Reply &reply)
{
    const auto table = readInternationalCities(reply);
    if (!table.succeeded())
        return;
    storeList(file, table.data, [](net::ValueCursor &item) {
        if (item.kind() != net::ValueCursor::Kind::Object)
            return QVariant();
        return plistValue(net::dictionaryFrom(IntTicketCityModel::fields().record(item)));
    });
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

void CityTables::keepCity(const net::ReplyList &cities)
{
    storeWhole(QStringLiteral("CityData.sql"), cities);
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
        if (const auto cities = readDomesticCities(reply); cities.succeeded())
            keepCity(cities.data);
        return;
    case Table::Hotel:
        if (const auto cities = readHotelCities(reply); cities.succeeded())
            storeWhole(QStringLiteral("HotelCity_Name.plist"), cities.data);
        return;
    case Table::Train:
        if (const auto stations = readTrainStations(reply); stations.succeeded())
            storeWhole(QStringLiteral("TrainCity_Data.sql"), stations.data);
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
