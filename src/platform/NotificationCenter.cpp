/*
 * Keeps observers in one list and calls the matching ones directly, in the order they were added,
 * before the post returns. Entries of destroyed owners linger until a post, a removal or a reset
 * clears them.
 */
#include "NotificationCenter.h"

#include <algorithm>

namespace platform {

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *owner, const QString &name, Handler handler, QObject *sender)
{
    if (!owner || !handler)
        return;
    // The flag is kept apart because a destroyed sender also reads as null, and its observer must
    // not start hearing everyone.
    m_entries.push_back({owner, name, sender, sender == nullptr, std::move(handler), m_nextId++});
}

void NotificationCenter::removeObserver(QObject *owner)
{
    std::erase_if(m_entries, [owner](const Entry &e) { return e.owner.isNull() || e.owner == owner; });
}

void NotificationCenter::removeObserver(QObject *owner, const QString &name)
{
    std::erase_if(m_entries, [&](const Entry &e) { return e.owner.isNull() || (e.owner == owner && e.name == name); });
}

void NotificationCenter::postNotification(const QString &name, QObject *object, const QVariantMap &userInfo)
{
    std::erase_if(m_entries, [](const Entry &e) { return e.owner.isNull(); });
    // Handlers may add or remove observers; work from the ids matched now.
    std::vector<quint64> ids;
    for (const Entry &e : m_entries)
        if (e.name == name && (e.anySender || (e.sender && e.sender == object)))
            ids.push_back(e.id);
    const Notification note{name, object, userInfo};
    for (quint64 id : ids) {
        // Searched afresh by id, as a handler may shift the list: with 1, 2 and 3 matched, if 1
        // removes 2, 3 still runs.
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry &e) { return e.id == id; });
        if (it == m_entries.end() || it->owner.isNull())
            continue;
        Handler handler = it->handler; // the entry may vanish while it runs
        handler(note);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [&](const Entry &e) { return !e.owner.isNull() && e.name == name; }));
}

void NotificationCenter::reset()
{
    // The id counter runs on, so a post under way cannot mistake a new entry for an old one.
    m_entries.clear();
}

} // namespace platform
