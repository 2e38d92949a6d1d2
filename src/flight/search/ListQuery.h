#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace flight {

// The sort and filter of a flight list without its widgets: the footer's
// sort taps and the filter panel's choices in, the "Get_Where_Data"
// parameters out.
class ListQuery
{
public:
    // The search code and leg; the day only when the list shows one.
    ListQuery(const QString &code, const QString &leg, const QString &day = QString());

    // Each tap turns the sort: time first falls ("4") then rises ("3"),
    // price first rises ("1") then falls ("2"). True when the time now
    // falls, or the price now rises. Either keeps its turn while the other
    // sorts.
    bool sortByTime();
    bool sortByPrice();
    // Opening the filter panel sorts by time rising and turns nothing.
    void sortForFilter();

    // The panel's choices by their titles; an empty title clears what came
    // before it, a title the list does not know is left out.
    void setTimeBands(const QStringList &titles);
    void clearTimeBands();
    void setCabins(const QStringList &titles);
    // Airlines by the names the panel shows; gives them back as the table
    // names them.
    QStringList setAirlines(const QStringList &names);

    void setDay(const QString &day);
    void setLeg(const QString &leg);

    // "CODE","NO","DateType","SDate","CA","SEAT","ASC" and, once set, "DAY".
    QJsonObject params() const;

    // The panel's time bands, "不限" first.
    static QStringList timeBandTitles();

private:
    QString m_code;
    QString m_leg;
    std::optional<QString> m_day;
    QString m_asc;
    QString m_bands;
    QString m_cabins;
    QString m_airlines;
    bool m_timeFalling = false;
    bool m_priceRising = false;
};

} // namespace flight
