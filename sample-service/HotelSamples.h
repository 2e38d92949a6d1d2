#pragma once

#include "HotelRates.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

// The hotel search of the sample service: "Add_Hotel_Query_Cache" issues a
// code and keeps the search under it; the sort, filter, keyword and stay
// requests change the kept search; "Select_Hotel_Data" pages its hotels,
// taken from the hotel table (Select_Hotel_Data.json) by city, keyword,
// prices, stars, zones, brands and services. The keyword and filter pages'
// areas and districts come from the filter pages' files, by city.
// "Select_Hotel" keeps the chosen hotel under the code, and the search and
// stay requests the stay ("S_DATE"/"E_DATE", then "IN_DAY"/"OUT_DAY"); the
// two detail operations answer their file with that hotel's name, address,
// grade and list picture first, its rooms priced for the hotel and the stay (HotelRates);
// bookings are accepted, and the plan or room kept, but for one plan and one
// room, which are full. The fill-in pages get their file with the chosen
// hotel, the booked room, the stay's nights and their prices; a five-star
// agreement hotel asks a card for every booking. "Right_DB" asks a card from
// three rooms on, for an arrival after 20:00, or after 18:00 where the
// booked plan says so, for the first night of each room; the order caches
// are kept under the search code.
class HotelSamples
{
public:
    // The reply of an operation's data file for an envelope.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;

    explicit HotelSamples(Files files);

    static bool handles(const QString &funName);
    QJsonObject reply(const QString &funName, const QJsonObject &envelope);

    // The city code a search's "CITYCODE" stands for ("0101" is 北京's).
    static QString cityOf(const QString &code);

    // The hotel web pages under /BizFunction/: a page naming its path and
    // query; nothing for another path.
    static std::optional<QByteArray> webPage(const QUrl &url);

    // The order a fill-in page cached under a search code, as it was sent
    // but for the card: its number masked, its security code dropped.
    std::optional<QJsonObject> cachedOrder(const QString &code, bool agreement) const;
    // The hotel, room and plan booked under a search code as an order names
    // them ("HO_HG_GUID", "HO_HG_ID", "HO_ROOM_ID", "HO_PRODUCT_ID", "HO_CITY_NAME"), with
    // the search's trip nature ("HO_G_OR_S"); a text is empty where the search has none.
    QJsonObject bookedHotel(const QString &code) const;

private:
    struct Search
    {
        QString city;
        QString keyword;
        QString price1, price2;
        QStringList stars;
        QStringList zones;
        QStringList brands;
        QStringList services;
        QString desc;      // empty until sorted: "2" rising, "1" falling price
        QString nature;    // "G_OR_S": "1" business, "2" private
        QJsonObject hotel; // the one chosen with "Select_Hotel"
        HotelRates::Stay stay;
        QString roomId, planId; // the last accepted booking of the hotel
    };

    QJsonObject addSearch(const QJsonObject &params);
    QJsonObject page(const QString &code, int page);
    QJsonArray hotelsOf(const Search &search) const;
    bool matches(const QJsonObject &hotel, const Search &search) const;
    QStringList namesOf(const QString &funName, const QString &listKey, const QString &nameKey,
                        const QString &city) const;
    QJsonObject cityList(const QString &funName, const QString &listKey, const QString &city) const;
    QJsonObject queryCity(const QJsonObject &params) const;
    QJsonObject selectHotel(const QString &funName, const QJsonObject &envelope);
    QJsonObject detail(const QString &funName, const QJsonObject &envelope) const;
    QJsonObject booking(const QString &funName, const QJsonObject &envelope);
    QJsonObject fillIn(const QString &funName, const QJsonObject &envelope) const;
    // The detail of the search's hotel, priced for its stay.
    QJsonObject pricedDetail(const QString &code, bool agreement) const;
    std::optional<HotelRates::Booked> bookedOf(const QString &code, bool agreement) const;
    QJsonObject guaranteeCheck(const QJsonObject &params) const;
    QJsonObject cache(const QString &funName, const QJsonObject &params);

    struct Cache
    {
        bool agreement = false;
        QJsonObject order;
    };

    Files m_files;
    QHash<QString, Search> m_searches;
    QHash<QString, Cache> m_caches;
    int m_next = 1;
};
