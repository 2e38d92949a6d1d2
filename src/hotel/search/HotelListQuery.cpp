/*
 * Keeps the parameters of the result list's two kinds of request and the paging state. Each
 * parameter object is built on first use from the constructor's values and edited in place
 * afterwards. The two are independent: a new keyword or stay changes only the key object, a
 * filter, price or sort only the where object. For paging, beginReplacing precedes a request that
 * replaces the list, and replaced or appended records what its reply brought.
 */
#include "HotelListQuery.h"

#include "HotelServices.h"

namespace hotel {

HotelListQuery::Searched HotelListQuery::Searched::of(const QJsonObject &searchParams)
{
    return {searchParams.value("GRADE").toString(), searchParams.value("PRICE1").toString(),
            searchParams.value("PRICE2").toString(), searchParams.value("GJZ_TXT").toString()};
}

HotelListQuery::HotelListQuery(QString code, QString sDate, QString eDate, const Searched &searched)
    : m_code(std::move(code))
    , m_sDate(std::move(sDate))
    , m_eDate(std::move(eDate))
    , m_keyword(searched.keyword)
    , m_stars(searched.stars.split(QLatin1Char(','), Qt::SkipEmptyParts))
{
    // The position carries the meaning: with only an upper bound "500" the list is {"", "500"}, so
    // value(1) still finds it. A lower bound alone makes a list of one, and value(1) then gives an
    // empty string.
    if (!searched.price2.isEmpty())
        m_bounds = {searched.price1, searched.price2};
    else if (!searched.price1.isEmpty())
        m_bounds = {searched.price1};
}

void HotelListQuery::ensureWhere()
{
    // An object already built is kept, since building it again would put the sort, the zones and
    // the services back to their starting values.
    if (m_where)
        return;
    m_where = QJsonObject{{"Code", m_code},
                          {"PageCount", "1"},
                          {"RecrodCount", "10"},
                          {"DESC", "1"},
                          {"XZQ", ""},
                          {"Price1", m_bounds.value(0)},
                          {"Price2", m_bounds.value(1)},
                          {"XJ", m_stars.join(QLatin1Char(','))},
                          {"Hotel_Name", ""},
                          {"Service", ""}};
}

const QJsonObject &HotelListQuery::whereParams()
{
    ensureWhere();
    return *m_where;
}

QString HotelListQuery::toggleSort()
{
    ensureWhere();
    // The first tap takes "DESC" from "1" to "2" and price from 0 to 2; the second takes both to
    // 1. Both must flip together, or the button's image would no longer match the order requested.
    m_where->insert("DESC", m_where->value("DESC").toString() == QLatin1String("1") ? "2" : "1");
    price = price == 2 ? 1 : 2;
    return price == 2 ? QStringLiteral("ico_data_jiage_shengxu") : QStringLiteral("ico_data_jiage_jiangxu");
}

void HotelListQuery::setFilter(const QStringList &tradingArea, const QStringList &district, const QStringList &brands,
                               const QStringList &services)
{
    ensureWhere();
    selectbrand.clear();
    selectService.clear();
    // Each answer replaces the previous one whole, so an empty tradingArea or district drops the
    // earlier choice.
    selectTradingArea = tradID = selectregion = regionID = QString();
    if (!tradingArea.isEmpty()) {
        selectTradingArea = tradingArea.value(0);
        tradID = tradingArea.value(1);
    }
    if (!district.isEmpty()) {
        selectregion = district.value(0);
        regionID = district.value(1);
    }
    QStringList zones;
    if (!tradID.isEmpty())
        zones << tradID;
    if (!regionID.isEmpty())
        zones << regionID;
    // Trading area and district share this key: "12" and "7" give "12,7", one alone gives no
    // comma.
    m_where->insert("XZQ", zones.join(QLatin1Char(',')));
    selectbrand = brands;
    QStringList codes;
    for (const QString &name : services) {
        // A name with code 0 is neither remembered nor sent, which keeps selectService and the
        // "Service" text in step.
        const int code = HotelServices::codeOf(name);
        if (code == 0)
            continue;
        selectService << code;
        codes << QString::number(code);
    }
    m_where->insert("Hotel_Name", brands.join(QLatin1Char(',')));
    m_where->insert("Service", codes.join(QLatin1Char(',')));
}

bool HotelListQuery::filtered() const
{
    return !selectTradingArea.isEmpty() || !regionID.isEmpty() || !selectbrand.isEmpty() || !selectService.isEmpty();
}

QStringList HotelListQuery::serviceNames() const
{
    QStringList names;
    for (int code : selectService)
        names << HotelServices::nameOf(code);
    return names;
}

void HotelListQuery::setPriceStar(const QStringList &stars, const QStringList &bounds)
{
    ensureWhere();
    m_stars = stars;
    m_bounds = bounds.mid(0, 2);
    m_where->insert("XJ", m_stars.join(QLatin1Char(',')));
    m_where->insert("Price1", m_bounds.value(0));
    m_where->insert("Price2", m_bounds.value(1));
}

void HotelListQuery::ensureKey()
{
    if (m_key)
        return;
    m_key = QJsonObject{{"CODE", m_code}, {"IN_DAY", m_sDate}, {"OUT_DAY", m_eDate}, {"Key_Content", m_keyword}};
}

const QJsonObject &HotelListQuery::keyParams()
{
    ensureKey();
    return *m_key;
}

void HotelListQuery::setKeyword(const QString &keyword)
{
    ensureKey();
    m_key->insert("Key_Content", keyword);
}

void HotelListQuery::setStay(const QString &inDay, const QString &outDay)
{
    ensureKey();
    m_key->insert("IN_DAY", inDay);
    m_key->insert("OUT_DAY", outDay);
    m_key->insert("PageCount", "1");
    m_key->insert("RecrodCount", "10");
}

quint64 HotelListQuery::beginReplacing()
{
    // Raising the generation makes isCurrent refuse the numbers handed out before, and nextPage
    // counts from page 1 again.
    pageCount = 1;
    return ++m_generation;
}

void HotelListQuery::replaced(int rows, int recordCount)
{
    shown = rows;
    Page_Index = recordCount;
    pageCount = 1;
}

bool HotelListQuery::appended(int page, int rows, int recordCount)
{
    Page_Index = recordCount;
    // With 25 hotels in tens, nextPage gives 2, then 3, then 3 again once all are shown. That
    // repeated reply refreshes the count but must not add its rows twice.
    if (page == pageCount)
        return false; // the last page asked again
    pageCount = page;
    shown += rows;
    return true;
}

} // namespace hotel
