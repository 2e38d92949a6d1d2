#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <vector>

// The one way replies become records and records become request
// dictionaries. A record declares each field once, member and key together:
//
//   struct UserModel {
//       NET_RECORD(UserModel)
//       NET_FIELD(QString, USER_UID);
//       NET_FIELD(QString, USER_NAME);
//       NET_FIELD_KEY(QString, price, "价格");     // a key that is not a name
//       NET_FIELD(SysOrgModel, Sys_Org);           // one nested record
//       NET_FIELD(QList<CardModel>, Sys_Cards);    // a list of nested records
//   };
//
// Keys the record lacks are ignored; a missing key or a null leaves the field
// empty; numbers and texts are read into either kind without failing.
// Dictionaries written back carry the fields in the order they are declared.
#define NET_RECORD(Type)                                                                                               \
    using Self = Type;                                                                                                 \
    static ::net::Fields<Type> &netFieldTable()                                                                        \
    {                                                                                                                  \
        static ::net::Fields<Type> table;                                                                              \
        return table;                                                                                                  \
    }                                                                                                                  \
    static const ::net::Fields<Type> &fields()                                                                         \
    {                                                                                                                  \
        return netFieldTable();                                                                                        \
    }

#define NET_FIELD_KEY(type, name, key)                                                                                 \
    type name{};                                                                                                       \
    static inline const bool name##NetField = (netFieldTable().field(QString::fromUtf8(key), &Self::name), true)

#define NET_FIELD(type, name) NET_FIELD_KEY(type, name, #name)

// A second key for a field declared above: it fills the field only when the
// dictionary lacks the field's own key, whatever the order of the keys.
#define NET_FIELD_ALSO(name, key)                                                                                      \
    static inline const bool name##NetFieldAlso =                                                                      \
        (netFieldTable().also(QString::fromUtf8(key), &Self::name, QStringLiteral(#name)), true)

namespace net {

// A reply value as text: texts as they are, whole numbers without a
// fraction, booleans as "1"/"0"; null, lists and dictionaries as no text.
QString textOf(const QJsonValue &value);
qint64 integerOf(const QJsonValue &value);
double numberOf(const QJsonValue &value);
bool boolOf(const QJsonValue &value);
QStringList textsOf(const QJsonValue &value);

// What a record's field table tells about its keys without its type: the
// keys it takes, and which of them hold records of their own.
class FieldTable
{
public:
    virtual ~FieldTable() = default;
    virtual bool hasKey(const QString &key) const = 0;
    // The table of the record (or list of records) under key; null for plain fields.
    virtual const FieldTable *nestedTable(const QString &key) const = 0;
};

template <class R>
class Fields : public FieldTable
{
public:
    Fields &field(const QString &key, QString R::*m)
    {
        add(key, {},
            [m](const R &r) { return (r.*m).isNull() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(r.*m); });
        m_entries.back().text = m; // texts are nearly every field: read them without an indirect call
        return *this;
    }
    Fields &field(const QString &key, int R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = int(integerOf(v)); },
            [m](const R &r) { return QJsonValue(r.*m); });
    }
    Fields &field(const QString &key, qint64 R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = integerOf(v); }, [m](const R &r) { return QJsonValue(r.*m); });
    }
    Fields &field(const QString &key, double R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = numberOf(v); }, [m](const R &r) { return QJsonValue(r.*m); });
    }
    Fields &field(const QString &key, bool R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = boolOf(v); }, [m](const R &r) { return QJsonValue(r.*m); });
    }
    Fields &field(const QString &key, QStringList R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = textsOf(v); },
            [m](const R &r) { return QJsonValue(QJsonArray::fromStringList(r.*m)); });
    }
    // A dictionary kept as the service sent it.
    Fields &field(const QString &key, QJsonObject R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = v.toObject(); },
            [m](const R &r) { return (r.*m).isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(r.*m); });
    }
    // A list kept as the service sent it.
    Fields &field(const QString &key, QJsonArray R::*m)
    {
        return add(
            key, [m](R &r, const QJsonValue &v) { r.*m = v.toArray(); },
            [m](const R &r) { return (r.*m).isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(r.*m); });
    }
    // One nested record; an absent or non-dictionary value leaves it empty.
    template <class S>
    requires requires { S::fields(); }
    Fields &field(const QString &key, S R::*m)
    {
        add(
            key, [m](R &r, const QJsonValue &v) { r.*m = S::fields().record(v.toObject()); },
            [m](const R &r) {
                const QJsonObject d = S::fields().dictionary(r.*m);
                return d.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(d);
            });
        m_entries.back().nested = &S::fields();
        return *this;
    }
    // A list of nested records.
    template <class S>
    Fields &field(const QString &key, QList<S> R::*m)
    {
        add(
            key, [m](R &r, const QJsonValue &v) { r.*m = S::fields().list(v); },
            [m](const R &r) {
                QJsonArray a;
                for (const S &s : r.*m)
                    a.append(S::fields().dictionary(s));
                return QJsonValue(a);
            });
        m_entries.back().nested = &S::fields();
        return *this;
    }

    // A key that fills the member only when the dictionary lacks ownKey. One
    // key may feed a field of its own and any number of such members.
    template <class M>
    Fields &also(const QString &key, M R::*m, const QString &ownKey)
    {
        Fields<R> single;
        single.field(key, m);
        m_also.push_back({key, ownKey, std::move(single.m_entries.front().read), single.m_entries.front().text});
        return *this;
    }

    // The records of one reply list nearly always share their keys, in one
    // order: learn once which field each position feeds, then only confirm
    // the keys, which costs no text copies.
    struct Layout
    {
        std::vector<QCborValue> keys;
        std::vector<qsizetype> entries;                 // per position; -1 for keys the record lacks
        std::vector<std::pair<qsizetype, size_t>> also; // (position, second key) that apply
    };

    void read(R &record, const QJsonObject &object) const
    {
        Layout layout;
        read(record, object, layout);
    }

    void read(R &record, const QJsonObject &object, Layout &layout) const
    {
        const QCborMap keys = QCborMap::fromJsonObject(object); // shares the object's data
        if (!sameKeys(keys, layout))
            learn(keys, layout);
        qsizetype position = 0;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it, ++position) {
            const qsizetype index = layout.entries[size_t(position)];
            if (index < 0)
                continue;
            const Entry &e = m_entries[size_t(index)];
            if (e.text)
                record.*(e.text) = textOf(it.value());
            else
                e.read(record, it.value());
        }
        for (const auto &[at, which] : layout.also) {
            const Also &a = m_also[which];
            const QJsonValue value = (object.constBegin() + at).value();
            if (a.text)
                record.*(a.text) = textOf(value);
            else
                a.read(record, value);
        }
    }

    R record(const QJsonObject &object) const
    {
        R r{};
        read(r, object);
        return r;
    }

    // A list of records from a reply list; items that are not dictionaries are skipped.
    QList<R> list(const QJsonValue &value) const
    {
        QList<R> out;
        const QJsonArray array = value.toArray();
        out.reserve(array.size());
        Layout layout;
        for (const QJsonValue &item : array) {
            if (!item.isObject())
                continue;
            R r{};
            read(r, item.toObject(), layout);
            out.append(std::move(r));
        }
        return out;
    }

    // Fields that were never set (a null text, an empty dictionary) are left out.
    QJsonObject dictionary(const R &record) const
    {
        QJsonObject out;
        for (const Entry &e : m_entries) {
            const QJsonValue v = e.write(record);
            if (!v.isUndefined())
                out.insert(e.key, v);
        }
        return out;
    }

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool hasKey(const QString &key) const override
    {
        if (m_index.contains(key))
            return true;
        for (const Also &a : m_also)
            if (a.key == key)
                return true;
        return false;
    }
    const FieldTable *nestedTable(const QString &key) const override
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : m_entries[size_t(*it)].nested;
    }
    QStringList keys() const
    {
        QStringList out;
        for (const Entry &e : m_entries)
            out << e.key;
        return out;
    }

private:
    struct Entry
    {
        QString key;
        QString R::*text = nullptr;
        std::function<void(R &, const QJsonValue &)> read;
        std::function<QJsonValue(const R &)> write;
        const FieldTable *nested = nullptr;
    };

    Fields &add(const QString &key, std::function<void(R &, const QJsonValue &)> read,
                std::function<QJsonValue(const R &)> write)
    {
        m_index.insert(key, qsizetype(m_entries.size()));
        m_entries.push_back({key, nullptr, std::move(read), std::move(write)});
        return *this;
    }

    static bool sameKeys(const QCborMap &keys, const Layout &layout)
    {
        if (size_t(keys.size()) != layout.keys.size())
            return false;
        size_t position = 0;
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it, ++position)
            if (it.key().compare(layout.keys[position]) != 0)
                return false;
        return true;
    }

    void learn(const QCborMap &keys, Layout &layout) const
    {
        layout.keys.clear();
        layout.entries.clear();
        layout.also.clear();
        qsizetype position = 0;
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it, ++position) {
            const QString key = it.key().toString();
            layout.keys.push_back(it.key());
            layout.entries.push_back(m_index.value(key, -1));
            for (size_t i = 0; i < m_also.size(); ++i)
                if (m_also[i].key == key && !keys.contains(m_also[i].ownKey))
                    layout.also.emplace_back(position, i);
        }
    }

    struct Also
    {
        QString key;
        QString ownKey;
        std::function<void(R &, const QJsonValue &)> read;
        QString R::*text = nullptr;
    };

    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
    std::vector<Also> m_also;
};

template <class R>
R recordFrom(const QJsonObject &object)
{
    return R::fields().record(object);
}

template <class R>
QList<R> recordsFrom(const QJsonValue &list)
{
    return R::fields().list(list);
}

template <class R>
QJsonObject dictionaryFrom(const R &record)
{
    return R::fields().dictionary(record);
}

} // namespace net
