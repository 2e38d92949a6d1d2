#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

// The hotel search form without its widgets: the search parameters, the
// stay, the trip nature, and the preference keys the search writes.
namespace hotel {

// One entry of the hotel-city table ("HotelCity_Name.plist").
struct HotelCity
{
    QString BASENAME;
    QString CITYCODE;
};

class HotelSearchForm
{
public:
    static const QString CodeKey;   // "ChiHotelCOOD": the search code of the last accepted registration
    static const QString NatureKey; // "G_OR_S": "1" business, "2" private
    static const QString CityTable; // "HotelCity_Name.plist"

    enum class Nature { None, Business, Private };

    // The hotel-city table from the Documents folder; empty when missing.
    static QList<HotelCity> readCityTable();
    void setCityTable(QList<HotelCity> table) { m_cities = std::move(table); }
    const HotelCity *cityNamed(const QString &name) const;
    // A located place's name as the picker's choice of its city ("深圳" or
    // "深圳市"): the table's name for it, or nothing.
    std::optional<QString> cityOfPlace(const QString &placeName) const;

    // The search parameters as they grow; what the registration sends once
    // completed, and the keyword page's city context.
    QJsonObject &params() { return *m_params; }
    const QJsonObject &params() const { return *m_params; }
    // The same dictionary, for a page that reads it after the form changed it.
    std::shared_ptr<QJsonObject> sharedParams() const { return m_params; }
    QString cityName() const { return m_params->value("CITYNAME").toString(); }
    QString cityCode() const { return m_params->value("CITYCODE").toString(); }

    // --- city
    void setCity(const QString &code, const QString &name);
    // A name from the picker: the table's entry of it becomes the search's city.
    void takePickedCity(const QString &name);
    // The keyword page opened with no city yet takes 北京's table entry.
    void ensureCityForKeywordPage();

    // --- keyword and price/star
    void setKeyword(const QString &keyword) { m_params->insert("GJZ_TXT", keyword); }
    void clearKeyword() { setKeyword(QString()); }
    // Stars and price bounds as the sheet reports them.
    void setPriceStar(const QStringList &starCodes, const QStringList &bounds);
    void clearPriceStar();
    // The row's text of the sheet's choice (the price text, then the star
    // texts): the texts given, joined by ","; empty without a price or a star.
    static QString priceStarText(const QStringList &texts);

    // --- stay
    // Today and tomorrow, as calendar days.
    void setDefaultStay(const QDate &today);
    // A range confirmed in the calendar (seconds since 1970 of local midnights).
    void takeStay(qint64 start, qint64 end);
    QDate checkIn() const { return m_checkIn; }
    QDate checkOut() const { return m_checkOut; }
    qint64 start_Date = 0;
    qint64 end_Date = 0;
    int nights() const;
    QString nightsText() const; // "共%1晚"
    // "MM月dd日 " and "今天"/"明天" for the default stay, else the weekday.
    QString checkInLine() const;
    QString checkOutLine() const;
    // The length of the date part of a line; the rest is its day word.
    static constexpr int DayWordStart = 7;

    // --- trip nature: a tap turns the button over and the other one off
    void tapNature(Nature tapped);
    Nature nature() const { return m_nature; }

    // --- query
    // The message that stops the query, if any.
    std::optional<QString> validate() const;
    // Fills the defaults and the stay in: what the registration sends.
    QJsonObject completeForQuery();
    // "CITYCODE" and "BASENAME" of the searched city, for the list's keyword page.
    QJsonObject cityDictionary() const;

private:
    std::shared_ptr<QJsonObject> m_params = std::make_shared<QJsonObject>();
    QList<HotelCity> m_cities;
    QDate m_checkIn;
    QDate m_checkOut;
    bool m_defaultStay = true;
    Nature m_nature = Nature::None;
};

} // namespace hotel
