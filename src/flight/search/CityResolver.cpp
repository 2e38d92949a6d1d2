/*
 * Looks up city records by name in two sources: a fixed list built into the program and a table
 * handed to the constructor. readTable makes such a table from a file, and the lookups walk it in
 * order without changing it. resolve returns a pointer into the resolver's own table or into the
 * static list, so a record found in the table can be used only while the resolver lives.
 */
#include "CityResolver.h"

#include "net/DataBase.h"

#include <QVariantMap>

namespace flight {

namespace {

CityRecord cityName(const char *name, const char *key, const char *jianpin, const char *quanpin)
{
    // Filled by position, so the order here must follow the fields of CityRecord.
    return {QString::fromUtf8(name), QString::fromUtf8(key), QString::fromUtf8(jianpin), QString::fromUtf8(quanpin)};
}

} // namespace

CityResolver::CityResolver(QList<CityRecord> table)
    : m_table(std::move(table))
{
}

QList<CityRecord> CityResolver::readTable()
{
    QList<CityRecord> out;
    const auto list = DataBase().arrayWithContentsOfFile(QStringLiteral("CityData.sql"));
    if (!list)
        return out;
    for (const QVariant &item : *list) {
        const QVariantMap map = item.toMap();
        // An entry that is not a map converts to an empty one and is left out, so it leaves no
        // blank record behind.
        if (map.isEmpty())
            continue;
        out.append({map.value(QStringLiteral("CY_NAME")).toString(), map.value(QStringLiteral("CY_CODE")).toString(),
                    map.value(QStringLiteral("CY_PINYIN")).toString(),
                    map.value(QStringLiteral("CY_PINYINALL")).toString()});
    }
    return out;
}

const QList<CityRecord> &CityResolver::builtIn()
{
    static const QList<CityRecord> list{
        cityName("北京", "PEK", "BJ", "BEIJING"),   cityName("上海", "SHA", "SH", "SHANGHAI"),
        cityName("广州", "CAN", "GZ", "GUANGZHOU"), cityName("深圳", "SZX", "SZ", "SHENZHEN"),
        cityName("武汉", "WUH", "WH", "WUHAN"),     cityName("天津", "TSN", "TJ", "TIANJIN"),
        cityName("西安", "XIY", "XA", "XIAN"),      cityName("南京", "NKG", "NJ", "NANJING"),
        cityName("杭州", "HGH", "HZ", "HANGZHOU"),  cityName("成都", "CTU", "CD", "CHENGDU"),
        cityName("重庆", "CKG", "CQ", "CHONGQING"),
    };
    return list;
}

const CityRecord *CityResolver::resolve(const QString &text) const
{
    if (text.isEmpty())
        return nullptr;
    // Both lists are searched for an equal name before either is searched for a partial one;
    // otherwise a longer name that merely contains the text could win over the exact city.
    for (const CityRecord &city : builtIn())
        if (city.CY_NAME == text)
            return &city;
    for (const CityRecord &city : m_table)
        if (city.CY_NAME == text)
            return &city;
    for (const CityRecord &city : m_table)
        if (!city.CY_NAME.isEmpty() && city.CY_NAME.contains(text))
            return &city;
    // With an empty table, "京" ends here and gives 北京, which stands before 南京 in the list.
    for (const CityRecord &city : builtIn())
        if (city.CY_NAME.contains(text))
            return &city;
    return nullptr;
}

QString CityResolver::firstTableNameContaining(const QString &text) const
{
    for (const CityRecord &city : m_table)
        if (city.CY_NAME.contains(text))
            return city.CY_NAME;
    return {};
}

} // namespace flight
