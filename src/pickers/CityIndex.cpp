/*
 * Turns a city file into letter groups and answers prefix searches over its names. A build looks
 * up the process-wide cache by file and keys, and on a miss or a changed file version reads the
 * records into an immutable Table that indexes share. The grouped lists are ready on return, while
 * the pinyin readings are filled in by a background task that search waits for. Hot cities are
 * held per index and depend on the current table, so each build works their readings out again.
 */
#include "CityIndex.h"

#include "platform/Documents.h"
#include "platform/MainQueue.h"
#include "platform/Pinyin.h"

#include <QSet>
#include <QVariantMap>

#include <condition_variable>
#include <future>
#include <mutex>

// Shared by the table and the worker that fills it. The lock guards ready and entries; after ready
// is set the entries no longer change, so the reference from wait() stays good without the lock
// for as long as the Readings object lives.
struct CityIndex::Readings
{
    std::mutex lock;
    std::condition_variable done;
    bool ready = false;
    std::vector<Entry> entries;

    const std::vector<Entry> &wait()
    {
        std::unique_lock hold(lock);
        done.wait(hold, [this] { return ready; });
        return entries;
    }
};

struct CityIndex::Table
{
    QStringList titleArray;
    QMap<QString, QStringList> dictionary;
    QStringList cities;
    Known known;
    std::shared_ptr<Readings> readings; // in the order of cities, ready or not
};

namespace {

// The tables indexed in this process, one for each file and keys, with the
// version of the file each was read from.
template <class Table>
struct Kept
{
    struct Slot
    {
        platform::Documents::Version version;
        // Shared so that several callers can wait for one build and all receive the same table.
        std::shared_future<std::shared_ptr<const Table>> table;
    };
    std::mutex lock;
    QHash<QString, Slot> byFile;
};

// A template because Table is a private nested type that this namespace cannot name itself; the
// static gives one cache per type.
template <class Table>
Kept<Table> &kept()
{
    static Kept<Table> k;
    return k;
}

// Names the converter read, for the hot lists (which change with the mode).
struct Converted
{
    std::mutex lock;
    QHash<QString, std::pair<QString, QString>> readings; // pinyin, initials
};

Converted &converted()
{
    static Converted c;
    return c;
}

// The modes whose tables differ (files or keys).
const QStringList &distinctModes()
{
    // Mode 3 reads the same table as 2, and mode 5 the same as the default, differing only in its
    // hot list.
    static const QStringList modes = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
    return modes;
}

} // namespace

// Starting with an empty table spares the accessors a null check. Its readings pointer is null,
// which search tests for.
CityIndex::CityIndex()
    : m_table(std::make_shared<const Table>())
{
}

const QStringList &CityIndex::titleArray() const
{
    return m_table->titleArray;
}

const QMap<QString, QStringList> &CityIndex::dictionary() const
{
    return m_table->dictionary;
}

const QStringList &CityIndex::cities() const
{
    return m_table->cities;
}

CityIndex::Mode CityIndex::modeFor(const QString &mode)
{
    if (mode == QLatin1String("1"))
        return {QStringLiteral("TrainCity_Data.sql"), QStringLiteral("TC_NAME"), QStringLiteral("TC_PY"), {}};
    if (mode == QLatin1String("2") || mode == QLatin1String("3"))
        return {QStringLiteral("HotelCity_Name.plist"), QStringLiteral("BASENAME"), QStringLiteral("PINGYIN"), {}};
    if (mode == QLatin1String("4"))
        return {QStringLiteral("internationalCity.plist"), QStringLiteral("CY_NAME"), QStringLiteral("CY_PINYINALL"),
                QStringLiteral("HotInternational.plist")};
    if (mode == QLatin1String("5"))
        return {QStringLiteral("CityData.sql"), QStringLiteral("CY_NAME"), QStringLiteral("CY_PINYINALL"),
                QStringLiteral("Hotdomestic.plist")};
    return {QStringLiteral("CityData.sql"), QStringLiteral("CY_NAME"), QStringLiteral("CY_PINYINALL"), {}};
}

QStringList CityIndex::builtInHotCities()
{
    return {"北京", "上海", "广州", "深圳", "武汉", "天津", "西安", "南京", "杭州", "成都", "重庆"};
}

QStringList CityIndex::hotCitiesOf(const QString &mode)
{
    const Mode m = modeFor(mode);
    if (m.hotTable.isEmpty())
        return builtInHotCities();
    QStringList names;
    for (const QVariant &record : platform::Documents::readArray(m.hotTable).value_or(QVariantList()))
        names.append(record.toMap().value(QStringLiteral("CY_NAME")).toString());
    return names;
}

void CityIndex::prepareTables()
{
    // The files' versions are taken here: the Documents folder is the main thread's.
    std::vector<std::pair<platform::Documents::Version, Mode>> tables;
    for (const QString &mode : distinctModes()) {
        const Mode m = modeFor(mode);
        tables.emplace_back(platform::Documents::version(m.table), m);
    }
    platform::MainQueue::background([tables] {
        for (const auto &[version, mode] : tables)
            tableAt(version, mode);
        // With nothing known, each name goes to the converter unless already cached. The returned
        // entries are dropped: the point is to fill the process-wide cache.
        const Known none;
        for (const QString &name : builtInHotCities())
            none.keptEntryOf(name);
    });
}

void CityIndex::build(const QString &mode)
{
    const Mode m = modeFor(mode);
    m_table = tableAt(platform::Documents::version(m.table), m);
    // The hot entries took their readings from the previous table's records, so they are derived
    // again from the new one.
    setHotCities(m_hotCities);
}

std::shared_ptr<const CityIndex::Table> CityIndex::tableAt(const platform::Documents::Version &version,
                                                           const Mode &mode)
{
    auto &k = kept<Table>();
    // The record keys are part of the cache key because one file read by other keys gives other
    // groups. The newline keeps the three parts apart.
    const QString key = mode.table + QLatin1Char('\n') + mode.nameKey + QLatin1Char('\n') + mode.pinyinKey;
    std::unique_lock hold(k.lock);
    auto &slot = k.byFile[key];
    if (slot.table.valid() && slot.version == version) {
        // The future is copied under the lock, since the slot may be replaced once it is released.
        // Waiting happens outside it, so a slow build does not hold up lookups of other tables.
        const auto table = slot.table;
        hold.unlock();
        return table.get(); // waits for one being built elsewhere
    }
    std::promise<std::shared_ptr<const Table>> made;
    // The future is published before the table is built, so a second caller finds it and waits
    // instead of reading the file again. A slot with an older version is replaced; indexes already
    // holding its table keep it.
    slot = {version, made.get_future().share()};
    hold.unlock();
    // Read a record at a time: a table's file is many times the size of the names it gives.
    auto table = makeTable([&version](const auto &take) { return platform::Documents::eachItemAt(version.path, take); },
                           mode.nameKey, mode.pinyinKey);
    made.set_value(table);
    return table;
}

void CityIndex::build(const QVariantList &records, const QString &nameKey, const QString &pinyinKey)
{
    m_table = makeTable(
        [&records](const auto &take) {
            for (const QVariant &record : records)
                take(record);
            return true;
        },
        nameKey, pinyinKey);
    setHotCities(m_hotCities);
}

std::shared_ptr<const CityIndex::Table> CityIndex::makeTable(const Records &records, const QString &nameKey,
                                                             const QString &pinyinKey)
{
    auto table = std::make_shared<Table>();
    Known &known = table->known;
    const QString initialsKey = initialsKeyFor(pinyinKey);
    QStringList groups[26];
    const bool whole = records([&](const QVariant &value) {
        const QVariantMap record = value.toMap();
        const QString pinyin = record.value(pinyinKey).toString();
        const QString name = record.value(nameKey).toString();
        // For a repeated name the first record with a reading wins. Capitals without spaces let a
        // typed prefix match: "cheng du" is kept as "CHENGDU". An empty value is not stored, which
        // leaves the gap to the converter.
        if (!pinyin.isEmpty() && !known.pinyin.contains(name))
            known.pinyin.insert(name, pinyin.toUpper().remove(QLatin1Char(' ')));
        const QString initials = initialsKey.isEmpty() ? QString() : record.value(initialsKey).toString();
        if (!initials.isEmpty() && !known.initials.contains(name))
            known.initials.insert(name, initials.toUpper().remove(QLatin1Char(' ')));
        // A record without pinyin is not listed, though its initials, if it has them, have been
        // kept above for a hot city of that name.
        if (pinyin.isEmpty())
            return;
        const QChar first = pinyin.at(0).toUpper();
        if (first < QLatin1Char('A') || first > QLatin1Char('Z'))
            return;
        // "Chengdu" starts with C, so it goes to group 2. The range check above keeps the index
        // within 0 to 25.
        groups[first.unicode() - 'A'].append(name);
    });
    if (!whole) { // a file that is no list reads as an empty one
        known = {};
        for (QStringList &group : groups)
            group.clear();
    }
    // Letters without cities get no title. The flat list follows letter order, then file order,
    // and the readings are made in that same order.
    for (int i = 0; i < 26; ++i) {
        if (groups[i].isEmpty())
            continue;
        const QString letter(QChar('A' + i));
        table->titleArray.append(letter);
        table->dictionary.insert(letter, groups[i]);
        table->cities += groups[i];
    }
    // The worker has its own copies (shared, not copied) and its own
    // readings: a table dropped meanwhile waits for nothing.
    auto readings = std::make_shared<Readings>();
    table->readings = readings;
    platform::MainQueue::background([readings, known, names = table->cities] {
        std::vector<Entry> entries;
        entries.reserve(size_t(names.size()));
        for (const QString &name : names)
            entries.push_back(known.entryOf(name));
        // The slow conversion is finished before the lock is taken; only the handover happens
        // under it.
        std::lock_guard hold(readings->lock);
        readings->entries = std::move(entries);
        readings->ready = true;
        readings->done.notify_all();
    });
    return table;
}

void CityIndex::setHotCities(const QStringList &names)
{
    m_hotCities = names;
    m_hotEntries.clear();
    // The entries run parallel to m_hotCities, repeated names included; search drops the repeats.
    for (const QString &name : names)
        m_hotEntries.push_back(m_table->known.keptEntryOf(name));
}

CityIndex::Entry CityIndex::Known::keptEntryOf(const QString &name) const
{
    // When the records supply both readings the converter is not needed, nor is the shared cache
    // and its lock.
    if (pinyin.contains(name) && initials.contains(name))
        return entryOf(name);
    auto &c = converted();
    {
        std::lock_guard hold(c.lock);
        const auto it = c.readings.constFind(name);
        // The table's own reading comes first and the cached one only fills a gap. The cache holds
        // plain converter output, so it serves any table.
        if (it != c.readings.constEnd())
            return {name, pinyin.value(name, it->first), initials.value(name, it->second)};
    }
    // Converted outside the lock to keep other threads moving. Two threads may convert the same
    // name at once; the later insert just replaces the earlier.
    const std::pair<QString, QString> reading{platform::Pinyin::fromChinese(name), platform::Pinyin::initials(name)};
    {
        std::lock_guard hold(c.lock);
        c.readings.insert(name, reading);
    }
    return {name, pinyin.value(name, reading.first), initials.value(name, reading.second)};
}

CityIndex::Entry CityIndex::Known::entryOf(const QString &name) const
{
    const auto p = pinyin.constFind(name);
    const auto i = initials.constFind(name);
    // The conditional calls the converter only for a missing reading, whereas value() with a
    // default would run it every time.
    return {name, p != pinyin.constEnd() ? p.value() : platform::Pinyin::fromChinese(name),
            i != initials.constEnd() ? i.value() : platform::Pinyin::initials(name)};
}

QString CityIndex::initialsKeyFor(const QString &pinyinKey)
{
    return pinyinKey == QLatin1String("CY_PINYINALL") ? QStringLiteral("CY_PINYIN") : QString();
}

QString CityIndex::recentKey(const QString &mode)
{
    // Each kind of city keeps its own: a hotel city is no airport.
    const QString table = modeFor(mode).table;
    if (table == QLatin1String("CityData.sql"))
        return QStringLiteral("currentCity");
    // The file name up to its first dot becomes the suffix: mode 2 gives
    // "currentCity-HotelCity_Name", which mode 3 shares.
    return QStringLiteral("currentCity-") + table.section(QLatin1Char('.'), 0, 0);
}

QStringList CityIndex::search(const QString &text) const
{
    QStringList result;
    // Every string starts with the empty one, so without this return an empty search would list
    // all cities.
    if (text.isEmpty())
        return result;
    const QString upper = text.toUpper();
    QSet<QString> seen;
    const auto take = [&](const std::vector<Entry> &entries) {
        for (const Entry &entry : entries) {
            // Readings are stored in capitals and compared with the capitalised text, so "cd"
            // finds 成都 by its initials "CD". The name is compared with the text as typed.
            if (!entry.pinyin.startsWith(upper) && !entry.initials.startsWith(upper) && !entry.name.startsWith(text))
                continue;
            if (seen.contains(entry.name))
                continue;
            seen.insert(entry.name);
            result.append(entry.name);
        }
    };
    // This can block the calling thread until the worker has finished; m_table keeps the readings
    // alive meanwhile.
    if (m_table->readings)
        take(m_table->readings->wait());
    take(m_hotEntries);
    return result;
}
