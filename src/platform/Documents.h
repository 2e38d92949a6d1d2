#pragma once

#include "PropertyList.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform {

// Named files in the app's Documents folder. Every write replaces the file
// atomically and leaves it readable by the owner only.
class Documents
{
public:
    static QString root();
    static void setRoot(const QString &dir);

    static QString path(const QString &name);
    static bool exists(const QString &name);

    static bool writeText(const QString &name, const QString &text);
    // A list or dictionary as an XML property list; content a property list
    // cannot hold (a null inside, say) is not written and the file keeps
    // what it had.
    static bool writePropertyList(const QString &name, const QVariant &content);
    static bool writeBytes(const QString &name, const QByteArray &bytes);
    // A list as writePropertyList writes it, its items appended by fill as
    // they are made; when fill returns false, or an item cannot be held,
    // nothing is written and the file keeps what it had.
    static bool writeList(const QString &name, const std::function<bool(PropertyList::ListWriter &)> &fill);

    static std::optional<QString> readText(const QString &name);
    static std::optional<QVariantList> readArray(const QString &name);
    static std::optional<QVariantMap> readDictionary(const QString &name);

    // A file's place and a mark that changes with its content: every write
    // and removal made here counts, and its size and time on disk catch a
    // change made by anything else.
    struct Version
    {
        QString path;
        QString mark;
        bool operator==(const Version &) const = default;
    };
    static Version version(const QString &name);
    // The list the file at `path` holds, as readArray; for any thread.
    static std::optional<QVariantList> readArrayAt(const QString &path);
    // The same an item at a time, never holding the list whole: whether the
    // file holds a list (take may have had items of one that then broke off).
    static bool eachItemAt(const QString &path, const std::function<void(const QVariant &)> &take);

    static bool remove(const QString &name);
};

} // namespace platform
