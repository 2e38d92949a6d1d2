/*
 * Keeps two lists of past searches in the preferences, oldest entry first: one for the general
 * history, one for the history by city. Recording adds the same entry to both, and the row methods
 * read backwards so that the newest comes first. Clearing a city changes only the second list, so
 * its keywords can still be found in the first.
 */
#include "HotelHistory.h"

#include "platform/Preferences.h"

namespace hotel {

// Both are plain preference keys, the second one too despite its ending. Renaming either would
// leave the history already saved under it unread.
const QString HotelHistory::SearchKey = QStringLiteral("cityData");
const QString HotelHistory::CityKey = QStringLiteral("clearHistoryData.plist");

namespace {

const QString kKeyword = QStringLiteral("GJZ_TXT");
const QString kCityName = QStringLiteral("CITYNAME");

QVariantList stored(const QString &key)
{
    return platform::Preferences::standard().arrayForKey(key);
}

// Moves a repeated keyword to the end instead of storing it twice: A, B, C plus A gives B, C, A.
// The city isn't compared, so a keyword searched again in another city replaces the earlier entry.
// An entry without a keyword replaces nothing.
QVariantList recorded(const QVariantList &list, const QVariantMap &entry)
{
    QVariantList out;
    const bool keyed = entry.contains(kKeyword);
    const QString keyword = entry.value(kKeyword).toString();
    for (const QVariant &item : list) {
        const QVariantMap old = item.toMap();
        if (keyed && old.contains(kKeyword) && old.value(kKeyword).toString() == keyword)
            continue;
        out.append(old);
    }
    out.append(entry);
    // The oldest entries sit at the front and go first.
    while (out.size() > HotelHistory::Cap)
        out.removeFirst();
    return out;
}

} // namespace

QStringList HotelHistory::searchRows()
{
    const QVariantList list = stored(SearchKey);
    QStringList rows;
    // The limit counts rows, not entries, so an entry without a keyword takes up none of the five
    // places.
    for (auto it = list.crbegin(); it != list.crend() && rows.size() < 5; ++it) {
        const QVariantMap entry = it->toMap();
        if (entry.contains(kKeyword))
            rows.append(entry.value(kKeyword).toString());
    }
    return rows;
}

QStringList HotelHistory::cityRows(const QString &cityName)
{
    const QVariantList list = stored(CityKey);
    QStringList rows;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const QVariantMap entry = it->toMap();
        if (entry.contains(kKeyword) && entry.contains(kCityName) && entry.value(kCityName).toString() == cityName)
            rows.append(entry.value(kKeyword).toString());
    }
    return rows;
}

void HotelHistory::record(const QVariantMap &entry)
{
    auto &preferences = platform::Preferences::standard();
    preferences.setObject(SearchKey, recorded(stored(SearchKey), entry));
    preferences.setObject(CityKey, recorded(stored(CityKey), entry));
    preferences.synchronize();
}

void HotelHistory::clearCity(const QString &cityName)
{
    QVariantList kept;
    for (const QVariant &item : stored(CityKey)) {
        const QVariantMap entry = item.toMap();
        if (entry.contains(kCityName) && entry.value(kCityName).toString() == cityName)
            continue;
        // Entries without a city name match no city and are kept.
        kept.append(entry);
    }
    auto &preferences = platform::Preferences::standard();
    preferences.setObject(CityKey, kept);
    preferences.synchronize();
}

// Returns the whole stored entry, or nothing if no entry has the keyword. It can differ from
// cityOfHistoryRow() only when the list holds the keyword more than once.
std::optional<QVariantMap> HotelHistory::cityOfChosenKeyword(const QString &keyword)
{
    const QVariantList list = stored(SearchKey);
    std::optional<QVariantMap> found;
    // Newest to oldest, the last match standing: the oldest entry wins.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const QVariantMap entry = it->toMap();
        if (entry.contains(kKeyword) && entry.value(kKeyword).toString() == keyword)
            found = entry;
    }
    return found;
}

std::optional<QVariantMap> HotelHistory::cityOfHistoryRow(const QString &keyword)
{
    const QVariantList list = stored(SearchKey);
    std::optional<QVariantMap> found;
    // Oldest to newest, the last match standing: the newest entry wins.
    for (const QVariant &item : list) {
        const QVariantMap entry = item.toMap();
        if (entry.contains(kKeyword) && entry.value(kKeyword).toString() == keyword)
            found = entry;
    }
    return found;
}

} // namespace hotel
