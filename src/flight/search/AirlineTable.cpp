/*
 * Holds the fixed airline list and translates between its names, their codes and the other
 * spellings in use. names and codes are both built from kAirlines, so a new airline is one new
 * entry there, and its position sets its place in the form. The lists are built on the first call
 * and returned by reference afterwards.
 */
#include "AirlineTable.h"

namespace flight {

const QString AirlineTable::AnyAirline = QStringLiteral("不限航空公司");
const QString AirlineTable::AnyCabin = QStringLiteral("不限舱位");

namespace {

struct Airline
{
    const char *name;
    const char *code;
};

// The first entry repeats the text of AnyAirline and must match it, or listText would no longer
// recognise the name that names() puts first.
constexpr Airline kAirlines[] = {
    {"不限航空公司", ""}, {"中国国航", "CA"},   {"海南航空", "HU"},     {"东方航空", "MU"}, {"南方航空", "CZ"},
    {"山东航空", "SC"},   {"四川航空", "3U"},   {"深圳航空", "ZH"},     {"上海航空", "FM"}, {"吉祥航空", "HO"},
    {"厦门航空", "MF"},   {"祥鹏航空", "8L"},   {"中国联合航空", "KN"}, {"东星航空", "8C"}, {"春秋航空", "9C"},
    {"奥凯航空", "BK"},   {"大新华航空", "CN"}, {"瑞丽航空", "DR"},     {"东海航空", "DZ"}, {"成都航空", "EU"},
    {"华夏航空", "G5"},   {"长龙航空", "GJ"},   {"天津航空", "GS"},     {"首都航空", "JD"}, {"昆明航空", "KY"},
    {"河北航空", "NS"},   {"重庆航空", "OQ"},   {"西部航空", "PN"},     {"青岛航空", "QW"}, {"西藏航空", "TV"},
    {"河南航空", "VD"},   {"云南英安", "YI"},
};

} // namespace

const QStringList &AirlineTable::names()
{
    static const QStringList list = [] {
        QStringList out;
        for (const Airline &a : kAirlines)
            out << QString::fromUtf8(a.name);
        return out;
    }();
    return list;
}

// A repeated name would keep only its last code here, yet appear twice in names().
const QHash<QString, QString> &AirlineTable::codes()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> out;
        for (const Airline &a : kAirlines)
            out.insert(QString::fromUtf8(a.name), QString::fromUtf8(a.code));
        return out;
    }();
    return table;
}

const QStringList &AirlineTable::cabinNames()
{
    static const QStringList list{AnyCabin, QStringLiteral("经济舱"), QStringLiteral("公务舱"),
                                  QStringLiteral("头等舱")};
    return list;
}

QString AirlineTable::cabinCodeOf(const QString &name)
{
    if (name == QStringLiteral("经济舱"))
        return QStringLiteral("Y");
    if (name == QStringLiteral("公务舱"))
        return QStringLiteral("C");
    if (name == QStringLiteral("头等舱"))
        return QStringLiteral("F");
    return {};
}

QString AirlineTable::listText(const QString &buttonTitle)
{
    if (buttonTitle == AnyAirline)
        return {};
    if (buttonTitle == QStringLiteral("中国国航"))
        return QStringLiteral("国际航空");
    return buttonTitle;
}

// Undoes listText for the one airline it renames: "中国国航" goes out as "国际航空" and comes back as
// "中国国航". "中联航空" is mapped in this direction only.
QString AirlineTable::tableName(const QString &panelName)
{
    if (panelName == QStringLiteral("中联航空"))
        return QStringLiteral("中国联合航空");
    if (panelName == QStringLiteral("国际航空"))
        return QStringLiteral("中国国航");
    return panelName;
}

} // namespace flight
