#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The session store: small named files in the Documents folder. A text is
// kept as plain UTF-8 text, a list or dictionary as a property list. It
// holds no state of its own; make one wherever it is needed.
class DataBase
{
public:
    // Replaces the named file as a whole. Nothing is written for no content
    // or for content a property list cannot hold (a null in a list, say).
    void senderWithKeepCatalogue(const QString &name, const QVariant &content) const;
    QString senderWithOpenCata(const QString &name) const;
    std::optional<QString> senderWithOpenRight_ID() const;
    std::optional<QString> senderWithOpenUserNumber() const;
    std::optional<QString> senderWithOpenTrapWay() const;
    void senderWithDelete(const QString &name) const;

    std::optional<QVariantList> arrayWithContentsOfFile(const QString &name) const;
    std::optional<QVariantMap> dictionaryWithContentsOfFile(const QString &name) const;
};
