#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace platform {

struct Notification
{
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Named notifications. An observer belongs to an owner object and goes away
// with it, so a destroyed screen is never called.
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    // sender: only notifications posted with that object; null for any.
    void addObserver(QObject *owner, const QString &name, Handler handler, QObject *sender = nullptr);
    void removeObserver(QObject *owner);
    void removeObserver(QObject *owner, const QString &name);

    void postNotification(const QString &name, QObject *object = nullptr, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;
    void reset();

private:
    struct Entry
    {
        QPointer<QObject> owner;
        QString name;
        QPointer<QObject> sender;
        bool anySender = true;
        Handler handler;
        quint64 id = 0;
    };
    std::vector<Entry> m_entries;
    quint64 m_nextId = 1;
};

} // namespace platform
