#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The keyword history in the preferences: "cityData" (read by the search
// page) and "clearHistoryData.plist" (the keyword page's, cleared per city),
// each a list of the opener's dictionaries, oldest first, written together.
namespace hotel {

class HotelHistory
{
public:
    static const QString SearchKey; // "cityData"
    static const QString CityKey;   // "clearHistoryData.plist"
    // Each list keeps its newest entries up to this many.
    static constexpr int Cap = 100;

    // The search page's rows: the five newest keywords, newest first.
    static QStringList searchRows();
    // The keyword page's rows for a city: its keywords, newest first.
    static QStringList cityRows(const QString &cityName);

    // Appends the dictionary to both lists after dropping the entries of the
    // same keyword (entries without one, or all when it has none, stay).
    static void record(const QVariantMap &entry);
    // Drops the city's entries from the keyword page's list only.
    static void clearCity(const QString &cityName);

    // The stored city of a keyword: for a keyword back from the keyword page
    // the oldest entry of it wins; for a history row the newest.
    static std::optional<QVariantMap> cityOfChosenKeyword(const QString &keyword);
    static std::optional<QVariantMap> cityOfHistoryRow(const QString &keyword);
};

} // namespace hotel
