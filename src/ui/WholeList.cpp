/*
 * Guards the loads and saves of a whole list with three flags and a generation number. A load must
 * succeed before send lets anything out, and forget withdraws that permission again. Both paths
 * report through done, with an empty text for success.
 */
#include "WholeList.h"

namespace ui {

const QString WholeListCore::NotLoaded = QStringLiteral("保存异常!");

WholeListCore::WholeListCore(WholeListOperations operations, QObject *context)
    : m_operations(std::move(operations))
    , m_context(context)
{
}

void WholeListCore::forget()
{
    // Each load remembers the generation it began in, so a late reply is dropped without calling
    // its done.
    ++m_generation;
    m_loaded = false;
    m_loading = false;
    clearRecords();
}

void WholeListCore::request(std::function<void(const QJsonArray &)> fill, Done done)
{
    m_loading = true;
    const int generation = m_generation;
    m_operations.load(m_context, [this, generation, fill, done](const net::Reply &reply) {
        if (generation != m_generation)
            return;
        m_loading = false;
        const net::Result<QJsonArray> read = m_operations.read(reply);
        if (read.succeeded()) {
            // Old records go only once the new list has been read; a failed reload leaves them and
            // the loaded flag as they were.
            clearRecords();
            fill(read.data);
            m_loaded = true;
        }
        if (done)
            done(read.succeeded() ? QString() : read.message);
    });
}

void WholeListCore::send(const QJsonArray &elements, const QString &fallback, std::function<void()> commit, Done done)
{
    if (m_saving)
        return; // one save at a time; the one under way answers
    if (!m_loaded) {
        if (done)
            done(NotLoaded);
        return;
    }
    m_saving = true;
    m_operations.save(elements, m_context, [this, fallback, commit, done](const net::Reply &reply) {
        m_saving = false;
        const net::Result<> saved = m_operations.readSaved(reply, fallback);
        if (saved.succeeded() && commit)
            commit();
        if (done)
            done(saved.succeeded() ? QString() : saved.message);
    });
}

} // namespace ui
