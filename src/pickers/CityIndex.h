#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

// The city picker's lists without widgets: a mode's city table grouped by
// the first letter of its pinyin, the hot cities, and the search over both.
// Every name gets its pinyin and initials once, when the lists are built:
// the record's own when it has them, the converter's otherwise. The
// converter takes about 40 µs a name, so a table's names are read in the
// background while the picker opens; a search waits for them.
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
    static Mode modeFor(const QString &mode);
    static QStringList builtInHotCities();
    // The hot-city names of a mode.
    static QStringList hotCitiesOf(const QString &mode);

    // Reads the mode's city table (a missing file is an empty list).
    void build(const QString &mode);
    // Groups records by the first letter of their pinyin key, names in file order.
    void build(const QVariantList &records, const QString &nameKey, const QString &pinyinKey);
    void setHotCities(const QStringList &names);

    const QStringList &titleArray() const { return m_titleArray; }
    const QMap<QString, QStringList> &dictionary() const { return m_dictionary; }
    const QStringList &cities() const { return m_cities; }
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
    };

    QStringList m_titleArray;
    QMap<QString, QStringList> m_dictionary;
    QStringList m_cities;
    QStringList m_hotCities;
    Known m_known;
    std::shared_ptr<Readings> m_cityEntries; // in the table's order, ready or not
    std::vector<Entry> m_hotEntries;
};
