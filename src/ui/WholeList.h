#pragma once

#include "net/RecordMapping.h"
#include "net/Reply.h"
#include "net/ReplyReading.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

// The two operations behind a list the service keeps whole: one reads it,
// the other replaces all of it.
struct WholeListOperations
{
    // Reads the list...
    std::function<void(QObject *context, net::ReplyHandler done)> load;
    // ...replaces the stored list with these elements...
    std::function<void(const QJsonArray &elements, QObject *context, net::ReplyHandler done)> save;
    // ...and their readers: the list, or the message that says why not; a
    // save's outcome, with the page's fallback when the service says nothing.
    std::function<net::Result<QJsonArray>(const net::Reply &reply)> read;
    std::function<net::Result<>(const net::Reply &reply, const QString &fallback)> readSaved;
};

// The loads and saves behind one screen's copy of a whole list. Every save
// replaces the stored list, so none is sent before a load has succeeded:
// a failed or slow load must never let one element stand for them all.
class WholeListCore
{
public:
    // The message to show; empty on success.
    using Done = std::function<void(const QString &failure)>;

    // What the screens say when they may not save yet.
    static const QString NotLoaded;

    WholeListCore(WholeListOperations operations, QObject *context);
    virtual ~WholeListCore() = default;

    bool isLoaded() const { return m_loaded; }
    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }

    // Leaving the screen: the lists go, and a load still under way no longer counts.
    void forget();

protected:
    void request(std::function<void(const QJsonArray &)> fill, Done done);
    // The list goes out only when loaded; a second save while one is under
    // way is dropped. commit runs once the service took it; a refusal
    // without a text of the service's own reports fallback.
    void send(const QJsonArray &elements, const QString &fallback, std::function<void()> commit, Done done);
    virtual void clearRecords() = 0;

private:
    WholeListOperations m_operations;
    QPointer<QObject> m_context;
    int m_generation = 0;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_saving = false;
};

// A screen's copy of a whole list as the service's dictionaries and as records.
template <class R>
class WholeList : public WholeListCore
{
public:
    using WholeListCore::WholeListCore;

    QJsonArray dataArray;
    QList<R> modelArray;

    void load(Done done)
    {
        request(
            [this](const QJsonArray &raw) {
                dataArray = raw;
                modelArray = net::recordsFrom<R>(raw);
            },
            std::move(done));
    }

    // Sends next as the whole list; it becomes modelArray once the service took it.
    void save(const QList<R> &next, const QString &fallback, Done done)
    {
        QJsonArray elements;
        for (const R &record : next)
            elements.append(net::dictionaryFrom(record));
        send(
            elements, fallback, [this, next] { modelArray = next; }, std::move(done));
    }

protected:
    void clearRecords() override
    {
        dataArray = {};
        modelArray.clear();
    }
};

} // namespace ui
