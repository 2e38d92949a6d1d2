/*
 * Holds the filter page's choice in four groups: one trading area, one region, and several brands
 * and services. Each group has its chosen names and a list of row flags, where row 0 is "不限" and
 * item i is row i + 1. handIn() brings in an earlier choice, setTradingAreas() and setRegions()
 * add rows for their lists, and tap() changes names and flags together. result() reads the names
 * and numbers, not the flags.
 */
#include "ScreenChoice.h"

#include "HotelServices.h"

namespace hotel {

const QStringList &ScreenChoice::groupTitles()
{
    static const QStringList titles{QStringLiteral("商圈"), QStringLiteral("行政区"), QStringLiteral("品牌"),
                                    QStringLiteral("服务")};
    return titles;
}

const QStringList &ScreenChoice::brandNames()
{
    // The text is split at spaces, so a brand name cannot contain one.
    static const QStringList names =
        QStringLiteral("如家 开元 雅悦 7天 龙福宫 银座 和平 建国 智选假日 新世纪 锐思特 长城 金沙 "
                       "99旅馆 丽华 新世界 金港 华天 保利 格林 都市 小筑 富润 苹果 时代 "
                       "蓝天 龙腾 金辉 颐和 森林 桃园")
            .split(QLatin1Char(' '));
    return names;
}

QList<bool> &ScreenChoice::flags(Group group)
{
    // Groups count from 1 and the array from 0.
    return m_flags[group - 1];
}

const QList<bool> &ScreenChoice::flags(Group group) const
{
    return m_flags[group - 1];
}

QStringList ScreenChoice::items(Group group) const
{
    QStringList out;
    switch (group) {
    case TradingArea:
        for (const TradingAreaModel &area : m_areas)
            out << area.HL_NAME;
        break;
    case Region:
        for (const RegionModel &region : m_regions)
            out << region.HT_NAME;
        break;
    case Brand:
        out = brandNames();
        break;
    case Service:
        out = HotelServices::names();
        break;
    }
    return out;
}

QStringList ScreenChoice::rows(Group group) const
{
    return QStringList{QStringLiteral("不限")} + items(group);
}

void ScreenChoice::handIn(const QString &tradingArea, const QString &tradingId, const QString &region,
                          const QString &regionId, const QStringList &brands, const QStringList &services)
{
    selectTradingArea = tradingArea;
    tradID = tradingId;
    selectregion = region;
    regionID = regionId;
    // Brands and services are added to those already held, while the area and the region above are
    // replaced.
    selectbrand.append(brands);
    selectService.append(services);
    // Only the "不限" flag is set for these two; their other flags are built when setTradingAreas()
    // and setRegions() bring the lists.
    flags(TradingArea) = {selectTradingArea.isEmpty()};
    flags(Region) = {selectregion.isEmpty()};
    markMany(Brand);
    markMany(Service);
}

void ScreenChoice::markMany(Group group)
{
    const QStringList &chosen = group == Brand ? selectbrand : selectService;
    QList<bool> &f = flags(group);
    // The flags follow items() after the leading one. With only "开元", the second brand, chosen,
    // they start false, false, true.
    f = {chosen.isEmpty()};
    for (const QString &item : items(group))
        f << chosen.contains(item);
}

// The choice is matched by name, so one handed in before the list came gets its row marked now. A
// name missing from the list marks no row, but stays chosen.
void ScreenChoice::setTradingAreas(const QList<TradingAreaModel> &areas)
{
    m_areas = areas;
    QList<bool> &f = flags(TradingArea);
    f = {selectTradingArea.isEmpty()};
    for (const TradingAreaModel &area : areas)
        f << (!selectTradingArea.isEmpty() && area.HL_NAME == selectTradingArea);
}

void ScreenChoice::setRegions(const QList<RegionModel> &regions)
{
    m_regions = regions;
    QList<bool> &f = flags(Region);
    f = {selectregion.isEmpty()};
    for (const RegionModel &region : regions)
        f << (!selectregion.isEmpty() && region.HT_NAME == selectregion);
}

bool ScreenChoice::isChosen(Group group, int row) const
{
    // A row beyond the flags reads as not chosen.
    return flags(group).value(row, false);
}

void ScreenChoice::markAny(Group group)
{
    QList<bool> &f = flags(group);
    // rows() has "不限" even when a group has no items, so the first flag exists. Only flags change
    // here; callers clear the names themselves.
    f = QList<bool>(rows(group).size(), false);
    f[0] = true;
}

void ScreenChoice::tap(Group group, int row)
{
    if (row < 0 || row >= rows(group).size())
        return;
    QList<bool> &f = flags(group);
    // Rebuilds flags that don't match the rows, so that f[row] below is in range; f refers to the
    // same list and sees the new size.
    if (f.size() != rows(group).size())
        markAny(group);
    if (group == TradingArea || group == Region) {
        QString &name = group == TradingArea ? selectTradingArea : selectregion;
        QString &number = group == TradingArea ? tradID : regionID;
        if (row == 0) {
            name = number = QString();
            markAny(group);
            return;
        }
        if (group == TradingArea) {
            name = m_areas.at(row - 1).HL_NAME;
            number = m_areas.at(row - 1).HL_NO;
        } else {
            name = m_regions.at(row - 1).HT_NAME;
            number = m_regions.at(row - 1).HT_NO;
        }
        // One choice at a time: the old mark goes before the new one is set, and tapping the
        // chosen row again leaves it chosen.
        f.fill(false);
        f[row] = true;
        return;
    }
    QStringList &chosen = group == Brand ? selectbrand : selectService;
    if (row == 0) {
        chosen.clear();
        markAny(group);
        return;
    }
    const QString item = rows(group).at(row);
    // Brands and services switch on and off one by one, and the name list keeps the order of the
    // taps.
    f[row] = !f[row];
    if (f[row])
        chosen.append(item);
    else
        chosen.removeAll(item);
    // Taking off the last item lights "不限" again. Choosing every item does not, unlike the star
    // kinds on the price sheet.
    f[0] = chosen.isEmpty();
}

void ScreenChoice::reset()
{
    selectTradingArea = tradID = selectregion = regionID = QString();
    selectbrand.clear();
    selectService.clear();
    for (Group group : {TradingArea, Region, Brand, Service})
        markAny(group);
}

ScreenChoice::Result ScreenChoice::result() const
{
    Result result;
    // With no area chosen, tradingArea keeps its default value, whereas district is set in either
    // case, to empty texts if no region is chosen.
    if (!selectTradingArea.isEmpty())
        result.tradingArea = {selectTradingArea, tradID};
    result.district = {selectregion, regionID};
    result.brands = selectbrand;
    result.services = selectService;
    return result;
}

} // namespace hotel
