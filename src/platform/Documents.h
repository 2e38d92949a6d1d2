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

    static bool remove(const QString &name);
};

} // namespace platform
