#pragma once

#include "platform/Documents.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

// The city picker's lists without widgets: a mode's city table grouped by
// the first letter of its pinyin, the hot cities, and the search over both.
// Every name gets its pinyin and initials once: the record's own when it has
// them, the converter's otherwise. The converter takes about 40 µs a name,
// so a table's names are read in the background; a search waits for them.
// A table's lists are built once for the process and kept until the file
// changes (a newly downloaded table is indexed anew), so that a picker
// opening again only lays out its rows; prepareTables builds them ahead,
// off the main thread, for the first opening.
class CityIndex
{
public:
    struct Mode
    {
        QString table; // Documents file
        QString nameKey;
        QString pinyinKey;
        QString hotTable; // empty: the built-in hot list
    };
    CityIndex();

    static Mode modeFor(const QString &mode);
    static QStringList builtInHotCities();
    // The hot-city names of a mode.
    static QStringList hotCitiesOf(const QString &mode);

    // Indexes every mode's city table and converts the built-in hot
    // cities in the background, where not done yet for the files as they are.
    static void prepareTables();

    // The mode's city table, read (a missing file is an empty list) and
    // indexed unless the process has it already.
    void build(const QString &mode);
    // Groups records by the first letter of their pinyin key, names in file order.
    void build(const QVariantList &records, const QString &nameKey, const QString &pinyinKey);
    void setHotCities(const QStringList &names);

    const QStringList &titleArray() const;
    const QMap<QString, QStringList> &dictionary() const;
    const QStringList &cities() const;
    const QStringList &hotCities() const { return m_hotCities; }

    // The preference holding the mode's recent cities.
    static QString recentKey(const QString &mode);
    // The record key of a table's initials ("CD" for 成都), empty when it has none.
    static QString initialsKeyFor(const QString &pinyinKey);

    // Names (cities first, then hot cities, each once) whose pinyin or
    // initials begin with the text in capitals or whose name begins with the text.
    QStringList search(const QString &text) const;

private:
    struct Entry
    {
        QString name;
        QString pinyin;
        QString initials;
    };
    struct Readings;
    // What the table gives for the names; the converter fills the gaps.
    struct Known
    {
        QHash<QString, QString> pinyin;
        QHash<QString, QString> initials;
        Entry entryOf(const QString &name) const;
        // As entryOf, a converted name kept for the process.
        Entry keptEntryOf(const QString &name) const;
    };
    struct Table;
    // Hands each record to take; false when they did not all come (the
    // table is then empty).
    using Records = std::function<bool(const std::function<void(const QVariant &)> &take)>;
    static std::shared_ptr<const Table> makeTable(const Records &records, const QString &nameKey,
                                                  const QString &pinyinKey);
    static std::shared_ptr<const Table> tableAt(const platform::Documents::Version &version, const Mode &mode);

    std::shared_ptr<const Table> m_table; // never null
    QStringList m_hotCities;
    std::vector<Entry> m_hotEntries;
};
