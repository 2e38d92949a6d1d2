#pragma once

#include "RegionModel.h"
#include "TradingAreaModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The filter page's choice without its widgets: four groups whose row 0 is
// "不限", one choice in the first two, several in the last two.
namespace hotel {

class ScreenChoice
{
public:
    enum Group { TradingArea = 1, Region = 2, Brand = 3, Service = 4 };
    static const QStringList &groupTitles(); // "商圈", "行政区", "品牌", "服务"
    static const QStringList &brandNames();  // the 31 brands

    // What the list hands in.
    void handIn(const QString &tradingArea, const QString &tradingId, const QString &region, const QString &regionId,
                const QStringList &brands, const QStringList &services);
    // The downloaded groups: a handed-in name marks its row; a name that
    // matches none marks no row, "不限" neither.
    void setTradingAreas(const QList<TradingAreaModel> &areas);
    void setRegions(const QList<RegionModel> &regions);

    // "不限" and the group's items.
    QStringList rows(Group group) const;
    bool isChosen(Group group, int row) const;
    void tap(Group group, int row);
    void reset();

    struct Result
    {
        QStringList tradingArea; // empty, or name and number
        QStringList district;    // name and number, both empty for none
        QStringList brands;
        QStringList services;
    };
    Result result() const;

    QString selectTradingArea, tradID, selectregion, regionID;
    QStringList selectbrand, selectService;

private:
    QStringList items(Group group) const;
    QList<bool> &flags(Group group);
    const QList<bool> &flags(Group group) const;
    void markAny(Group group);
    void markMany(Group group);

    QList<TradingAreaModel> m_areas;
    QList<RegionModel> m_regions;
    QList<bool> m_flags[4];
};

} // namespace hotel
