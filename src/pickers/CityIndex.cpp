#include "CityIndex.h"

#include "platform/Documents.h"
#include "platform/MainQueue.h"
#include "platform/Pinyin.h"

#include <QSet>
#include <QVariantMap>

#include <condition_variable>
#include <mutex>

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

void CityIndex::build(const QString &mode)
{
    const Mode m = modeFor(mode);
    build(platform::Documents::readArray(m.table).value_or(QVariantList()), m.nameKey, m.pinyinKey);
}

void CityIndex::build(const QVariantList &records, const QString &nameKey, const QString &pinyinKey)
{
    m_titleArray.clear();
    m_dictionary.clear();
    m_known = {};
    const QString initialsKey = initialsKeyFor(pinyinKey);
    QStringList groups[26];
    for (const QVariant &value : records) {
        const QVariantMap record = value.toMap();
        const QString pinyin = record.value(pinyinKey).toString();
        const QString name = record.value(nameKey).toString();
        if (!pinyin.isEmpty() && !m_known.pinyin.contains(name))
            m_known.pinyin.insert(name, pinyin.toUpper().remove(QLatin1Char(' ')));
        const QString initials = initialsKey.isEmpty() ? QString() : record.value(initialsKey).toString();
        if (!initials.isEmpty() && !m_known.initials.contains(name))
            m_known.initials.insert(name, initials.toUpper().remove(QLatin1Char(' ')));
        if (pinyin.isEmpty())
            continue;
        const QChar first = pinyin.at(0).toUpper();
        if (first < QLatin1Char('A') || first > QLatin1Char('Z'))
            continue;
        groups[first.unicode() - 'A'].append(name);
    }
    m_cities.clear();
    for (int i = 0; i < 26; ++i) {
        if (groups[i].isEmpty())
            continue;
        const QString letter(QChar('A' + i));
        m_titleArray.append(letter);
        m_dictionary.insert(letter, groups[i]);
        m_cities += groups[i];
    }
    // The worker has its own copies (shared, not copied) and its own
    // readings: a picker closed meanwhile waits for nothing.
    auto readings = std::make_shared<Readings>();
    m_cityEntries = readings;
    platform::MainQueue::background([readings, known = m_known, names = m_cities] {
        std::vector<Entry> entries;
        entries.reserve(size_t(names.size()));
        for (const QString &name : names)
            entries.push_back(known.entryOf(name));
        std::lock_guard hold(readings->lock);
        readings->entries = std::move(entries);
        readings->ready = true;
        readings->done.notify_all();
    });
    setHotCities(m_hotCities);
}

void CityIndex::setHotCities(const QStringList &names)
{
    m_hotCities = names;
    m_hotEntries.clear();
    for (const QString &name : names)
        m_hotEntries.push_back(m_known.entryOf(name));
}

CityIndex::Entry CityIndex::Known::entryOf(const QString &name) const
{
    const auto p = pinyin.constFind(name);
    const auto i = initials.constFind(name);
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
    return QStringLiteral("currentCity-") + table.section(QLatin1Char('.'), 0, 0);
}

QStringList CityIndex::search(const QString &text) const
{
    QStringList result;
    if (text.isEmpty())
        return result;
    const QString upper = text.toUpper();
    QSet<QString> seen;
    const auto take = [&](const std::vector<Entry> &entries) {
        for (const Entry &entry : entries) {
            if (!entry.pinyin.startsWith(upper) && !entry.initials.startsWith(upper) && !entry.name.startsWith(text))
                continue;
            if (seen.contains(entry.name))
                continue;
            seen.insert(entry.name);
            result.append(entry.name);
        }
    };
    if (m_cityEntries)
        take(m_cityEntries->wait());
    take(m_hotEntries);
    return result;
}
