#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace flight {

// The airlines and cabin classes the search form offers, shared by every
// page of the flight search.
class AirlineTable
{
public:
    static const QString AnyAirline; // "不限航空公司"
    static const QString AnyCabin;   // "不限舱位"

    // The 32 names in the form's order, "不限航空公司" first.
    static const QStringList &names();
    // Name → IATA designator ("不限航空公司" → "").
    static const QHash<QString, QString> &codes();
    static QString codeOf(const QString &name) { return codes().value(name); }

    // "不限舱位", "经济舱", "公务舱", "头等舱".
    static const QStringList &cabinNames();
    // "" , "Y", "C", "F"; "" for anything else.
    static QString cabinCodeOf(const QString &name);

    // The airline text handed to the lists: "国际航空" for "中国国航",
    // nothing for "不限航空公司", else the name.
    static QString listText(const QString &buttonTitle);
    // The names the service uses in the panel that differ from the table's.
    static QString tableName(const QString &panelName);
};

} // namespace flight
