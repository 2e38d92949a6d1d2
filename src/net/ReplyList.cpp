/*
 * Reads a list out of a reply one item at a time, whichever way the reply's bytes were parsed.
 * Both public reads go through atPath, which settles on the one value that counts and hands it on
 * as a cursor. That cursor points into the reply's tree when the body reads in place; otherwise a
 * JsonCursor wraps the QJsonValue, so the callers need no second code path.
 */
#include "ReplyList.h"

#include "ReplyBody.h"

#include <QJsonArray>
#include <QJsonObject>

namespace net {

namespace {

// A value of a reply that Qt's reader made.
class JsonCursor final : public ValueCursor
{
public:
    explicit JsonCursor(QJsonValue value)
        : m_value(std::move(value))
    {
    }

    Kind kind() override
    {
        switch (m_value.type()) {
        case QJsonValue::Bool:
            return Kind::Bool;
        case QJsonValue::Double:
            return Kind::Number;
        case QJsonValue::String:
            return Kind::String;
        case QJsonValue::Array:
            return Kind::Array;
        case QJsonValue::Object:
            return Kind::Object;
        // Undefined lands here too, so a missing value reads as Null.
        default:
            return Kind::Null;
        }
    }
    QString text() override { return textOf(m_value); }
    // False even for a text, so a caller must then turn to text().
    bool utf8Text(std::string_view &) override { return false; }
    QJsonValue value() override { return m_value; }
    qsizetype count() override { return m_value.toArray().size(); }
    qsizetype dictionaryCount() override
    {
        qsizetype n = 0;
        for (const QJsonValue &item : m_value.toArray())
            n += item.isObject();
        return n;
    }

protected:
    void eachMember(void *context, MemberFn fn) override
    {
        const QJsonObject object = m_value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Owns the bytes that the view below points into; the key is valid only during the
            // call to fn.
            const QByteArray key = it.key().toUtf8();
            JsonCursor child(it.value());
            fn(context, std::string_view(key.constData(), size_t(key.size())), child);
        }
    }
    void eachItem(void *context, ItemFn fn) override
    {
        for (const QJsonValue &item : m_value.toArray()) {
            JsonCursor child(item);
            fn(context, child);
        }
    }

private:
    QJsonValue m_value;
};

} // namespace

ReplyList::ReplyList(std::shared_ptr<const ReplyBody> body, QStringList path)
    : m_body(std::move(body))
    , m_path(std::move(path))
{
}

void ReplyList::atPath(void *context, void (*take)(void *, ValueCursor *)) const
{
    if (!m_body) {
        take(context, nullptr);
        return;
    }
    // In place the path is walked twice: first to find which of its
    // occurrences counts, then to read that one alone.
    qsizetype occurrences = 0;
    // Null calls are counted as well: for a path a, b, the reply {"a":{"b":[1]},"a":{}} gives
    // null, the list, null. The third call counts, so the later "a" without a "b" hides the
    // earlier list.
    if (m_body->visit(m_path, [&occurrences](ValueCursor *) { ++occurrences; })) {
        if (occurrences == 0) {
            take(context, nullptr);
            return;
        }
        qsizetype at = 0;
        m_body->visit(m_path, [&](ValueCursor *value) {
            if (++at == occurrences)
                take(context, value);
        });
        return;
    }
    JsonCursor value(m_body->valueAt(m_path));
    take(context, &value);
}

qsizetype ReplyList::records() const
{
    qsizetype n = 0;
    auto count = [&n](ValueCursor *value) { n = value ? value->dictionaryCount() : 0; };
    atPath(&count, [](void *c, ValueCursor *value) { (*static_cast<decltype(count) *>(c))(value); });
    return n;
}

void ReplyList::eachItem(void *context, void (*take)(void *, ValueCursor &)) const
{
    // Lives on the stack, which is enough because atPath finishes its calls before returning.
    struct Items
    {
        void *context;
        void (*take)(void *, ValueCursor &);
    } items{context, take};
    atPath(&items, [](void *c, ValueCursor *value) {
        if (!value)
            return;
        auto *items = static_cast<Items *>(c);
        value->items([items](ValueCursor &item) { items->take(items->context, item); });
    });
}

} // namespace net
