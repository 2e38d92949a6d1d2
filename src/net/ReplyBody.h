#pragma once

#include "RecordMapping.h"
#include "ValueCursor.h"

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace net {

// The body of one reply. Its bytes are read once as they arrive, into
// simdjson's tree of the whole reply, and records are read from that tree;
// a QJsonObject of the whole reply is made only when someone asks for it.
//
// Bytes that the in-place reader refuses but Qt's reader takes (raw control
// characters or unknown escapes inside texts, lone surrogates, "1.") are
// read by Qt's reader instead, so the two never disagree on what a reply is.
class ReplyBody
{
public:
    // Qt's reading of a reply's bytes, wherever the app reads them through Qt.
    // Qt drops a U+FEFF that opens a key or text written without escapes as
    // it makes the QString (its look-ups still see it); a U+FEFF is a
    // character of the text, so such bytes reach Qt escaped; one that a
    // backslash before it escapes reaches Qt as it came, and is refused.
    static QJsonDocument documentOf(const QByteArray &bytes);
    // Null unless the bytes are one JSON dictionary.
    static std::shared_ptr<const ReplyBody> read(QByteArray bytes);
    // A body made from a dictionary at hand.
    static std::shared_ptr<const ReplyBody> fromDictionary(QJsonObject dictionary);

    ReplyBody();
    ~ReplyBody();
    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    // Whether records are read in place, from the reply's tree rather than through Qt's reader.
    bool readsInPlace() const { return m_tree != nullptr; }

    // A key at the top of the reply (the last of duplicates).
    QJsonValue value(const QString &key) const;
    // Whether a key at the top holds something: a dictionary, list or text
    // that is not empty, or any other value but null.
    bool holdsSomething(const QString &key) const;
    // The whole reply as a dictionary.
    const QJsonObject &dictionary() const;
    // The value at a path of keys from the top, through dictionary().
    QJsonValue valueAt(const QStringList &path) const;

    // The records at a path of keys from the top: a list (items that are
    // not dictionaries skipped, anything but a list gives none) or one
    // record (anything but a dictionary gives an empty one).
    template <class R>
    QList<R> list(const QStringList &path) const
    {
        QList<R> out;
        if (visit(path, [&out](ValueCursor *v) { out = v ? R::fields().list(*v) : QList<R>(); }))
            return out;
        return R::fields().list(valueAt(path));
    }
    template <class R>
    R record(const QStringList &path) const
    {
        R out{};
        if (visit(path, [&out](ValueCursor *v) { out = v ? R::fields().record(*v) : R{}; }))
            return out;
        return R::fields().record(valueAt(path).toObject());
    }
    // The value at a path as textOf reads it.
    QString textAt(const QStringList &path) const;
    // The records at a path written back as dictionaries (see FieldTable).
    QJsonArray dictionariesAt(const QStringList &path, const FieldTable &table) const;

private:
    friend class ReplyList;

    // Calls take with each occurrence of the value at path, in the reply's
    // order, and with null whenever an occurrence of a key above it begins,
    // so that what take made last is what a dictionary of the reply holds
    // there. False (and nothing taken) when the bytes are not read in place.
    template <class F>
    bool visit(const QStringList &path, F &&take) const
    {
        return eachAt(path, &take, [](void *c, ValueCursor *v) { (*static_cast<F *>(c))(v); });
    }
    bool eachAt(const QStringList &path, void *context, void (*take)(void *, ValueCursor *)) const;

    struct Tree;
    std::unique_ptr<const Tree> m_tree; // null when read by Qt
    QByteArray m_bytes;                 // the reply's bytes, for a dictionary of the whole
    qsizetype m_begin = 0;
    qsizetype m_size = 0;
    QJsonObject m_top;             // the plain values at the top ("FAG", "Error"), read as the bytes were checked
    QHash<QString, bool> m_nested; // the keys at the top that hold dictionaries or lists: whether they hold anything
    mutable std::optional<QJsonObject> m_dictionary;
};

} // namespace net
