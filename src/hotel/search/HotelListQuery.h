#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The result list's requests without its widgets: the kept filter-and-sort
// and keyword-and-stay parameters, the paging, and which replies still count.
namespace hotel {

class HotelListQuery
{
public:
    // What the search page searched with besides the city and the stay; it
    // stays in force on the list until the list changes it, as the service
    // applies what each request sends.
    struct Searched
    {
        QString stars;          // "GRADE": star codes joined by ","
        QString price1, price2; // "PRICE1", "PRICE2": the price bounds
        QString keyword;        // "GJZ_TXT"
        static Searched of(const QJsonObject &searchParams);
    };

    // code: the search code; sDate, eDate: the search's stay ("yyyy-MM-dd").
    HotelListQuery(QString code, QString sDate, QString eDate, const Searched &searched = {});

    const QString &code() const { return m_code; }

    // --- "Select_Hotel_Where_Data", built at first use and kept
    const QJsonObject &whereParams();
    // The sort button: "DESC" flips "1" ↔ "2"; the button's image after the tap.
    QString toggleSort();
    int price = 0; // 0 not sorted, 2 ascending, 1 descending
    // The filter page's answer (trading area: empty or name and number;
    // district: name and number; brand names; service names).
    void setFilter(const QStringList &tradingArea, const QStringList &district, const QStringList &brands,
                   const QStringList &services);
    bool filtered() const;
    // The price and star sheet's answer.
    void setPriceStar(const QStringList &stars, const QStringList &bounds);
    bool priceStarChosen() const { return !m_stars.isEmpty() || !m_bounds.isEmpty(); }
    // The star codes and the price bounds in force (none, the lower, or both),
    // as the sheet reports them and opens on them.
    const QStringList &stars() const { return m_stars; }
    const QStringList &bounds() const { return m_bounds; }

    QString selectTradingArea, tradID, selectregion, regionID;
    QStringList selectbrand;
    QList<int> selectService;
    // The chosen services as the filter page names them.
    QStringList serviceNames() const;

    // --- "Select_Hotel_InAndOutAndKey_Data", built at first use and kept
    const QJsonObject &keyParams();
    void setKeyword(const QString &keyword);
    // A stay confirmed on the list; also adds the paging keys, which stay.
    void setStay(const QString &inDay, const QString &outDay);

    // --- paging and replies
    // A request that replaces the list: later replies to older requests no
    // longer count. Returns the request's generation.
    quint64 beginReplacing();
    quint64 generation() const { return m_generation; }
    bool isCurrent(quint64 generation) const { return generation == m_generation; }

    // The rows shown and the count ("Record_Count") the last page gave.
    int shown = 0;
    int Page_Index = 0;
    int pageCount = 1;
    // The page a pull-up asks for: the next while rows are missing, else the last again.
    int nextPage() const { return shown < Page_Index ? pageCount + 1 : pageCount; }
    // A list reply with rows replaced the list.
    void replaced(int rows, int recordCount);
    // A further page with rows came: added only when it was a new page.
    bool appended(int page, int rows, int recordCount);

private:
    void ensureWhere();
    void ensureKey();

    QString m_code;
    QString m_sDate;
    QString m_eDate;
    QString m_keyword;
    QStringList m_stars;
    QStringList m_bounds;
    std::optional<QJsonObject> m_where;
    std::optional<QJsonObject> m_key;
    quint64 m_generation = 0;
};

} // namespace hotel
