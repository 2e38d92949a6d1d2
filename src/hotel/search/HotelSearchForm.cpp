/*
 * Gathers the choices of the hotel search form and turns them into the parameters that register a
 * search. City, keyword, stars and prices are written at once into one shared JSON object, while
 * the stay and the trip nature wait in members until completeForQuery copies them in. The city
 * table must be set before names are looked up, and validate should pass before completeForQuery,
 * which has no value for a missing nature.
 */
#include "HotelSearchForm.h"

#include "net/DataBase.h"
#include "ui/TextNumbers.h"

#include <QDateTime>

namespace hotel {

const QString HotelSearchForm::CodeKey = QStringLiteral("ChiHotelCOOD");
const QString HotelSearchForm::NatureKey = QStringLiteral("G_OR_S");
const QString HotelSearchForm::CityTable = QStringLiteral("HotelCity_Name.plist");

namespace {

const QString kBeijing = QStringLiteral("北京");

QString line(const QDate &date, const QString &word)
{
    // "05月01日" and the space make seven characters, the value of DayWordStart; a change of format
    // must change that constant too.
    return date.toString(QStringLiteral("MM月dd日")) + QLatin1Char(' ') + word;
}

} // namespace

QList<HotelCity> HotelSearchForm::readCityTable()
{
    QList<HotelCity> table;
    const auto list = DataBase().arrayWithContentsOfFile(CityTable);
    if (!list)
        return table;
    for (const QVariant &item : *list) {
        const QVariantMap entry = item.toMap();
        table.append({entry.value("BASENAME").toString(), entry.value("CITYCODE").toString()});
    }
    return table;
}

const HotelCity *HotelSearchForm::cityNamed(const QString &name) const
{
    // The first entry wins if a name occurs twice. The pointer leads into m_cities and ends with
    // the next setCityTable.
    for (const HotelCity &city : m_cities)
        if (city.BASENAME == name)
            return &city;
    return nullptr;
}

std::optional<QString> HotelSearchForm::cityOfPlace(const QString &placeName) const
{
    // The name is tried as given before "市" is cut off, so a table entry that itself ends in "市"
    // is still found.
    for (const QString &candidate : {placeName, placeName.endsWith(u'市') ? placeName.chopped(1) : placeName})
        if (cityNamed(candidate))
            return candidate;
    return std::nullopt;
}

void HotelSearchForm::setCity(const QString &code, const QString &name)
{
    m_params->insert("CITYCODE", code);
    m_params->insert("CITYNAME", name);
}

void HotelSearchForm::takePickedCity(const QString &name)
{
    // A name the table lacks leaves the earlier city in force.
    if (const HotelCity *city = cityNamed(name))
        setCity(city->CITYCODE, city->BASENAME);
}

void HotelSearchForm::ensureCityForKeywordPage()
{
    if (m_params->contains("CITYNAME"))
        return;
    if (const HotelCity *city = cityNamed(kBeijing))
        setCity(city->CITYCODE, city->BASENAME);
}

void HotelSearchForm::setPriceStar(const QStringList &starCodes, const QStringList &bounds)
{
    m_params->insert("GRADE", starCodes.join(QLatin1Char(',')));
    m_params->insert("PRICE1", bounds.value(0));
    // All three keys are overwritten each time, so clearPriceStar leaves them present but empty.
    m_params->insert("PRICE2", bounds.size() > 1 ? bounds.at(1) : QString());
}

void HotelSearchForm::clearPriceStar()
{
    setPriceStar({}, {});
}

QString HotelSearchForm::priceStarText(const QStringList &texts)
{
    // The first text is the price, the second the first star: {"", "三星", "四星"} gives "三星,四星".
    if (texts.value(0).isEmpty() && texts.value(1).isEmpty())
        return {};
    QStringList shown;
    for (const QString &text : texts)
        if (!text.isEmpty())
            shown << text;
    return shown.join(QLatin1Char(','));
}

void HotelSearchForm::setDefaultStay(const QDate &today)
{
    m_checkIn = today;
    m_checkOut = today.addDays(1);
    m_defaultStay = true;
}

void HotelSearchForm::takeStay(qint64 start, qint64 end)
{
    start_Date = start;
    end_Date = end;
    // The seconds are read in local time, so a local midnight falls on the day that was picked.
    // Clearing the default flag makes the lines show weekdays, even if the range starts today.
    m_checkIn = QDateTime::fromSecsSinceEpoch(start).date();
    m_checkOut = QDateTime::fromSecsSinceEpoch(end).date();
    m_defaultStay = false;
}

int HotelSearchForm::nights() const
{
    // Calendar days are counted, not hours: 30 April to 2 May is 2 nights, whatever a clock change
    // does.
    return int(m_checkIn.daysTo(m_checkOut));
}

QString HotelSearchForm::nightsText() const
{
    return QStringLiteral("共%1晚").arg(nights());
}

QString HotelSearchForm::checkInLine() const
{
    return line(m_checkIn, m_defaultStay ? QStringLiteral("今天") : ui::weekdayOf(m_checkIn));
}

QString HotelSearchForm::checkOutLine() const
{
    return line(m_checkOut, m_defaultStay ? QStringLiteral("明天") : ui::weekdayOf(m_checkOut));
}

void HotelSearchForm::tapNature(Nature tapped)
{
    m_nature = m_nature == tapped ? Nature::None : tapped;
}

std::optional<QString> HotelSearchForm::validate() const
{
    if (m_nature == Nature::None)
        return QStringLiteral("请选择订票性质");
    return std::nullopt;
}

QJsonObject HotelSearchForm::completeForQuery()
{
    m_params->insert("G_OR_S", m_nature == Nature::Business ? QStringLiteral("1") : QStringLiteral("2"));
    // Unlike the keyword page's default, this one carries its own code and so works with an empty
    // city table.
    if (!m_params->contains("CITYNAME"))
        setCity(QStringLiteral("0101"), kBeijing);
    // Only absent keys are filled, so earlier choices survive. The defaults also stay in the
    // shared object, where holders of sharedParams see them.
    for (const char *key : {"GRADE", "GJZ_TXT", "PRICE1", "PRICE2"})
        if (!m_params->contains(QLatin1String(key)))
            m_params->insert(QLatin1String(key), QString());
    m_params->insert("S_DATE", m_checkIn.toString(QStringLiteral("yyyy-MM-dd")));
    m_params->insert("E_DATE", m_checkOut.toString(QStringLiteral("yyyy-MM-dd")));
    return *m_params;
}

QJsonObject HotelSearchForm::cityDictionary() const
{
    return {{"CITYCODE", cityCode()}, {"BASENAME", cityName()}};
}

} // namespace hotel
