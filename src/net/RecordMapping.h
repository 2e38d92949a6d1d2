#pragma once

#include "ValueCursor.h"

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
#include <bit>
#include <concepts>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
// empty; numbers and texts are read into either kind without failing; of
// duplicate keys the last counts. Dictionaries written back carry the fields
// in the order they are declared.
//
// Two readers share these tables: one over a QJsonObject, and one over a
// reply's bytes as they stand (ValueCursor, from ReplyBody) that makes each
// field's value once without building a document first. They mean the same.
//
// The table of a record is made the first time fields() is called, so only
// the sources that map a record build its table: a record's header costs its
// includers nothing more than its members. Each field declares a netField()
// numbered by its line, the same in every source, and fields() adds them in
// the order of their lines, passing the blank and comment lines between.
#define NET_RECORD(Type)                                                                                               \
    using Self = Type;                                                                                                 \
    template <int Line, int Gap = 0>                                                                                   \
    static void netAddFields(::net::Fields<Type> &table)                                                               \
    {                                                                                                                  \
        if constexpr (requires { netField(table, ::net::FieldNo<Line>{}); }) {                                         \
            netField(table, ::net::FieldNo<Line>{});                                                                   \
            netAddFields<Line + 1>(table);                                                                             \
        } else if constexpr (Gap < ::net::FieldGap) {                                                                  \
            netAddFields<Line + 1, Gap + 1>(table);                                                                    \
        } else {                                                                                                       \
            static_assert(!netHasFieldAfter<Line>(std::make_integer_sequence<int, 256>{}),                             \
                          "a record's fields stand at most net::FieldGap lines apart");                                \
        }                                                                                                              \
    }                                                                                                                  \
    template <int Line, int... After>                                                                                  \
    static constexpr bool netHasFieldAfter(std::integer_sequence<int, After...>)                                       \
    {                                                                                                                  \
        return (requires(::net::Fields<Type> & table) { netField(table, ::net::FieldNo<Line + 1 + After>{}); }         \
                || ...);                                                                                               \
    }                                                                                                                  \
    static ::net::Fields<Type> &netFieldTable()                                                                        \
    {                                                                                                                  \
        static ::net::Fields<Type> table;                                                                              \
        return table;                                                                                                  \
    }                                                                                                                  \
    static const ::net::Fields<Type> &fields()                                                                         \
    {                                                                                                                  \
        static const bool made = (netAddFields<__LINE__ + 1>(netFieldTable()), true);                                  \
        (void)made;                                                                                                    \
        return netFieldTable();                                                                                        \
    }

#define NET_FIELD_KEY(type, name, key)                                                                                 \
    type name{};                                                                                                       \
    static void netField(::net::Fields<Self> &table, ::net::FieldNo<__LINE__>)                                         \
    {                                                                                                                  \
        table.field(QString::fromUtf8(key), &Self::name);                                                              \
    }                                                                                                                  \
    static_assert(true)

#define NET_FIELD(type, name) NET_FIELD_KEY(type, name, #name)

// A second key for a field declared above: it fills the field only when the
// dictionary lacks the field's own key, whatever the order of the keys.
#define NET_FIELD_ALSO(name, key)                                                                                      \
    static void netField(::net::Fields<Self> &table, ::net::FieldNo<__LINE__>)                                         \
    {                                                                                                                  \
        table.also(QString::fromUtf8(key), &Self::name, QStringLiteral(#name));                                        \
    }                                                                                                                  \
    static_assert(true)

namespace net {

// The line of a record's field declaration.
template <int Line>
struct FieldNo
{
};
// The most lines between two fields of a record, and after NET_RECORD.
inline constexpr int FieldGap = 16;

// A reply value as text: texts as they are, whole numbers without a
// fraction, booleans as "1"/"0"; null, lists and dictionaries as no text.
QString textOf(const QJsonValue &value);
qint64 integerOf(const QJsonValue &value);
double numberOf(const QJsonValue &value);
bool boolOf(const QJsonValue &value);
QStringList textsOf(const QJsonValue &value);
QStringList textsOf(ValueCursor &value);
// A number as textOf writes it.
QString textOfNumber(double number);
// UTF-8 bytes of a reply as text. A U+FEFF that opens them is a character
// of the text, which QString::fromUtf8 would drop.
QString textOfUtf8(std::string_view utf8);

// The texts of one record read in place, made in one allocation when the
// record is complete rather than one per field: a reply of thousands of
// records spends most of its reading making texts. Each text holds the
// block, so a text kept alone keeps its record's texts (a few hundred
// bytes) alive; changing it copies it out, as with any shared text.
class RecordTexts
{
public:
    // A text to make from UTF-8 bytes that stay valid until flush().
    void add(QString *target, std::string_view utf8)
    {
        if (!utf8.empty()) {
            m_units += qsizetype(utf8.size()) + 1; // UTF-16 takes no more units than UTF-8 bytes; one for the '\0'
            ++m_texts;
        }
        push({target, utf8, -1});
    }
    // A text already made.
    void add(QString *target, QString made)
    {
        push({target, {}, qsizetype(m_made.size())});
        m_made.push_back(std::move(made));
    }
    // Makes the texts and sets them in the order they were added, so that
    // of duplicate keys the last counts.
    void flush();

private:
    struct Pending
    {
        QString *target;
        std::string_view utf8;
        qsizetype made; // in m_made; -1 for a text made from utf8
    };
    // Every field read adds one: the slots are kept between records.
    void push(const Pending &p)
    {
        if (m_count == m_pending.size()) [[unlikely]]
            grow();
        m_pending[m_count++] = p;
    }
    Q_NEVER_INLINE void grow() { m_pending.resize(std::max<size_t>(32, 2 * m_pending.size())); }

    std::vector<Pending> m_pending;
    size_t m_count = 0;
    std::vector<QString> m_made;
    qsizetype m_units = 0;
    int m_texts = 0; // made from utf8, not empty
};

// A value under a second key, kept until the record's own keys are known.
struct SecondValue
{
    bool isText = false;
    std::string_view utf8; // a text's bytes
    QJsonValue value;      // anything else
    QJsonValue json() const { return isText ? QJsonValue(textOfUtf8(utf8)) : value; }
};

// What a record's field table tells about its keys without its type: the
// keys it takes, and which of them hold records of their own.
class FieldTable
{
public:
    virtual ~FieldTable() = default;
    virtual bool hasKey(const QString &key) const = 0;
    // The table of the record (or list of records) under key; null for plain fields.
    virtual const FieldTable *nestedTable(const QString &key) const = 0;
    // The records a value maps into (one for a dictionary, one per dictionary
    // of a list) written back as dictionaries, through either reader: lets a
    // test hold the two readers to one meaning without naming the record.
    virtual QJsonArray dictionariesOf(const QJsonValue &value) const = 0;
    virtual QJsonArray dictionariesOf(ValueCursor &value) const = 0;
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
    // Numbers, flags and values kept whole are read in place through their
    // QJsonValue, so that both readers share one reading of them.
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
        add(
            key, [m](R &r, const QJsonValue &v) { r.*m = textsOf(v); },
            [m](const R &r) { return QJsonValue(QJsonArray::fromStringList(r.*m)); });
        m_entries.back().readIn = [m](R &r, ValueCursor &v) { r.*m = textsOf(v); };
        return *this;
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
        m_entries.back().readIn = [m](R &r, ValueCursor &v) { r.*m = S::fields().record(v); };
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
        m_entries.back().readIn = [m](R &r, ValueCursor &v) { r.*m = S::fields().list(v); };
        m_entries.back().nested = &S::fields();
        return *this;
    }

    // A key that fills the member only when the dictionary lacks ownKey. One
    // key may feed a field of its own and any number of such members.
    template <class M>
    Fields &also(const QString &key, M R::*m, const QString &ownKey)
    {
        // Which second keys a record's key takes part in is kept in 64 bits.
        if (m_also.size() == 64)
            qFatal("A record takes at most 64 second keys");
        Fields<R> single;
        single.field(key, m);
        m_also.push_back({key, ownKey, std::move(single.m_entries.front().read), single.m_entries.front().text,
                          key.toUtf8().toStdString(), ownKey.toUtf8().toStdString()});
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

    // What each position of a dictionary read in place feeds, learnt from the
    // first record of a list and confirmed (one comparison) for the others.
    struct CursorLayout
    {
        std::vector<std::string> keys;
        std::vector<qsizetype> entries; // -1 for keys the record lacks
        // Per position, as bits over the second keys: those whose field's
        // own key it is, and those it is.
        std::vector<quint64> ownKeys;
        std::vector<quint64> secondKeys;
        // What one record's second keys held and its texts, kept between
        // records so that reading one allocates nothing of its own.
        std::vector<SecondValue> seconds;
        RecordTexts texts;
    };

    void read(R &record, ValueCursor &object, CursorLayout &layout) const
    {
        if (!m_also.empty()) {
            readWithAlso(record, object, layout);
            return;
        }
        size_t position = 0;
        object.members([&](std::string_view key, ValueCursor &value) {
            const qsizetype index = entryAt(position++, key, layout);
            if (index >= 0)
                readEntry(record, m_entries[size_t(index)], value, layout.texts);
        });
        layout.texts.flush();
    }

    // An absent or non-dictionary value gives an empty record.
    R record(ValueCursor &value) const
    {
        R r{};
        if (value.kind() == ValueCursor::Kind::Object) {
            CursorLayout layout;
            read(r, value, layout);
        }
        return r;
    }

    // Items that are not dictionaries are skipped; anything but a list gives none.
    QList<R> list(ValueCursor &value) const
    {
        QList<R> out;
        if (value.kind() != ValueCursor::Kind::Array)
            return out;
        out.reserve(value.dictionaryCount()); // no record moves as the list grows
        CursorLayout layout;
        value.items([&](ValueCursor &item) {
            if (item.kind() == ValueCursor::Kind::Object)
                read(out.emplace_back(), item, layout);
        });
        return out;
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

    QJsonArray dictionariesOf(const QJsonValue &value) const override
    {
        QJsonArray out;
        if (value.isArray()) {
            for (const R &r : list(value))
                out.append(dictionary(r));
        } else if (value.isObject()) {
            out.append(dictionary(record(value.toObject())));
        }
        return out;
    }
    QJsonArray dictionariesOf(ValueCursor &value) const override
    {
        QJsonArray out;
        if (value.kind() == ValueCursor::Kind::Array) {
            for (const R &r : list(value))
                out.append(dictionary(r));
        } else if (value.kind() == ValueCursor::Kind::Object) {
            out.append(dictionary(record(value)));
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
        // Reads a value in place; empty where the QJsonValue reading serves.
        std::function<void(R &, ValueCursor &)> readIn;
    };

    Fields &add(const QString &key, std::function<void(R &, const QJsonValue &)> read,
                std::function<QJsonValue(const R &)> write)
    {
        m_index.insert(key, qsizetype(m_entries.size()));
        m_utf8Index.insert(key.toUtf8(), qsizetype(m_entries.size()));
        m_entries.push_back({key, nullptr, std::move(read), std::move(write)});
        return *this;
    }

    void readEntry(R &record, const Entry &e, ValueCursor &value, RecordTexts &texts) const
    {
        if (e.text) {
            std::string_view utf8;
            if (value.utf8Text(utf8))
                texts.add(&(record.*(e.text)), utf8);
            else
                texts.add(&(record.*(e.text)), value.text());
        } else if (e.readIn)
            e.readIn(record, value);
        else
            e.read(record, value.value());
    }

    // Keys are short, and compared for every field read: without a call.
    static bool sameKey(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            quint64 x;
            quint64 y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return false;
        }
        for (; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // The entry of the key at a position, from the layout when the key is
    // the one learnt there.
    qsizetype entryAt(size_t position, std::string_view key, CursorLayout &layout) const
    {
        if (position < layout.keys.size() && sameKey(layout.keys[position], key)) [[likely]]
            return layout.entries[position];
        return learnEntry(position, key, layout);
    }

    // Learns the key at a position: from a list's first record, or a record whose keys differ.
    Q_NEVER_INLINE qsizetype learnEntry(size_t position, std::string_view key, CursorLayout &layout) const
    {
        const qsizetype index = m_utf8Index.value(QByteArray::fromRawData(key.data(), qsizetype(key.size())), -1);
        quint64 own = 0;
        quint64 second = 0;
        for (size_t i = 0; i < m_also.size(); ++i) {
            own |= quint64(m_also[i].utf8OwnKey == key) << i;
            second |= quint64(m_also[i].utf8Key == key) << i;
        }
        if (position >= layout.keys.size()) {
            layout.keys.resize(position + 1);
            layout.entries.resize(position + 1);
            layout.ownKeys.resize(position + 1);
            layout.secondKeys.resize(position + 1);
        }
        layout.keys[position].assign(key);
        layout.entries[position] = index;
        layout.ownKeys[position] = own;
        layout.secondKeys[position] = second;
        return index;
    }

    // As read(), for records with second keys: a second key counts only when
    // its field's own key is absent, which is known at the end.
    void readWithAlso(R &record, ValueCursor &object, CursorLayout &layout) const
    {
        std::vector<SecondValue> &seconds = layout.seconds;
        seconds.resize(m_also.size());
        quint64 ownSeen = 0;
        quint64 secondSeen = 0;
        size_t position = 0;
        object.members([&](std::string_view key, ValueCursor &value) {
            const size_t at = position++;
            const qsizetype index = entryAt(at, key, layout);
            ownSeen |= layout.ownKeys[at];
            const quint64 second = layout.secondKeys[at];
            if (!second) {
                if (index >= 0)
                    readEntry(record, m_entries[size_t(index)], value, layout.texts);
                return;
            }
            // A value is read once, and feeds more than one field here; of
            // a second key given twice the last counts.
            SecondValue &v = seconds[size_t(std::countr_zero(second))];
            v.isText = value.utf8Text(v.utf8);
            v.value = v.isText ? QJsonValue() : value.value();
            for (quint64 rest = second & (second - 1); rest; rest &= rest - 1)
                seconds[size_t(std::countr_zero(rest))] = v;
            secondSeen |= second;
            if (index >= 0) {
                const Entry &e = m_entries[size_t(index)];
                if (e.text)
                    take(record.*(e.text), v, layout.texts);
                else
                    e.read(record, v.json());
            }
        });
        // A second key counts only when its field's own key is absent.
        for (quint64 apply = secondSeen & ~ownSeen; apply; apply &= apply - 1) {
            const size_t i = size_t(std::countr_zero(apply));
            const Also &a = m_also[i];
            if (a.text)
                take(record.*(a.text), seconds[i], layout.texts);
            else
                a.read(record, seconds[i].json());
        }
        layout.texts.flush();
    }

    static void take(QString &member, const SecondValue &v, RecordTexts &texts)
    {
        if (v.isText)
            texts.add(&member, v.utf8);
        else
            texts.add(&member, textOf(v.value));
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
        std::string utf8Key;
        std::string utf8OwnKey;
    };

    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
    QHash<QByteArray, qsizetype> m_utf8Index;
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
