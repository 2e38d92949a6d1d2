#pragma once

#include <QString>
#include <QVariant>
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

    static bool remove(const QString &name);
};

} // namespace platform
