/*
 * Keeps one flight list's sort and filter as ready-made parameter strings. The setters turn panel
 * titles into codes joined by commas, each call replacing the former choice, and params() copies
 * the current state into a request. Both sorts write the same m_asc, so the latest one wins, while
 * their direction flags stay apart.
 */
#include "ListQuery.h"

#include "AirlineTable.h"

namespace flight {

ListQuery::ListQuery(const QString &code, const QString &leg, const QString &day)
    : m_code(code)
    , m_leg(leg)
{
    // An empty day leaves m_day unset, so params() omits "DAY"; setDay() sets it even when given
    // an empty text.
    if (!day.isEmpty())
        m_day = day;
}

bool ListQuery::sortByTime()
{
    m_timeFalling = !m_timeFalling;
    m_asc = m_timeFalling ? QStringLiteral("4") : QStringLiteral("3");
    return m_timeFalling;
}

bool ListQuery::sortByPrice()
{
    m_priceRising = !m_priceRising;
    m_asc = m_priceRising ? QStringLiteral("1") : QStringLiteral("2");
    return m_priceRising;
}

void ListQuery::sortForFilter()
{
    // m_timeFalling stays as it was: if the last time tap gave "4", the next one still gives "3".
    m_asc = QStringLiteral("3");
}

QStringList ListQuery::timeBandTitles()
{
    return {QStringLiteral("不限"), QStringLiteral("上午(06-12点)"), QStringLiteral("下午(12-18点)"),
            QStringLiteral("下午(18-24点)")};
}

void ListQuery::setTimeBands(const QStringList &titles)
{
    const QStringList known = timeBandTitles();
    QStringList bands;
    for (const QString &title : titles) {
        // The band's number is its index in the known titles. Index 0, "不限", and -1 for an unknown
        // title both add nothing, so the first and third bands give "1,3" and "不限" alone gives an
        // empty string.
        if (title.isEmpty())
            bands.clear();
        else if (const qsizetype band = known.indexOf(title); band > 0)
            bands << QString::number(band);
    }
    m_bands = bands.join(u',');
}

void ListQuery::clearTimeBands()
{
    m_bands.clear();
}

void ListQuery::setCabins(const QStringList &titles)
{
    QStringList cabins;
    for (const QString &title : titles) {
        const QString code = AirlineTable::cabinCodeOf(title);
        if (!code.isEmpty())
            cabins << code;
        else if (title.isEmpty())
            cabins.clear();
    }
    m_cabins = cabins.join(u',');
}

QStringList ListQuery::setAirlines(const QStringList &names)
{
    QStringList tableNames;
    QStringList codes;
    for (const QString &name : names) {
        // An airline without a code stays in the returned names but not in the filter, so the two
        // lists can differ in length.
        tableNames << AirlineTable::tableName(name);
        const QString code = AirlineTable::codeOf(tableNames.last());
        if (!code.isEmpty())
            codes << code;
    }
    m_airlines = codes.join(u',');
    return tableNames;
}

void ListQuery::setDay(const QString &day)
{
    m_day = day;
}

void ListQuery::setLeg(const QString &leg)
{
    m_leg = leg;
}

QJsonObject ListQuery::params() const
{
    QJsonObject params{{"CODE", m_code},   {"NO", m_leg},      {"DateType", ""}, {"SDate", m_bands},
                       {"CA", m_airlines}, {"SEAT", m_cabins}, {"ASC", m_asc}};
    if (m_day)
        params.insert("DAY", *m_day);
    return params;
}

} // namespace flight
