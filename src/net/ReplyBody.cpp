#include "ReplyBody.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace net {

namespace ondemand = simdjson::ondemand;

namespace {

// Deeper replies are left to Qt's reader, which sets the limit on nesting.
constexpr int kMaxDepth = 512;

// One parser per thread keeps its buffers between replies; after a large
// reply they are given back.
constexpr size_t kKeptCapacity = 1 << 20;

class Parser
{
public:
    static Parser &current()
    {
        thread_local Parser parser;
        return parser;
    }

    // A reply read while another is being read (a record's reading never
    // does, but nothing forbids it) gets parsers of its own.
    struct Use
    {
        explicit Use(Parser &p)
            : parser(p)
            , own(p.m_busy)
        {
            if (!own)
                p.m_busy = true;
            else
                spare = std::make_unique<Parser>();
        }
        ~Use()
        {
            if (own)
                return;
            parser.m_busy = false;
            if (parser.m_reader.capacity() > kKeptCapacity)
                parser.m_reader = ondemand::parser();
            if (parser.m_checker.capacity() > kKeptCapacity)
                parser.m_checker = simdjson::dom::parser();
        }
        ondemand::parser &reader() { return own ? spare->m_reader : parser.m_reader; }
        simdjson::dom::parser &checker() { return own ? spare->m_checker : parser.m_checker; }

        Parser &parser;
        bool own;
        std::unique_ptr<Parser> spare;
    };

private:
    ondemand::parser m_reader;
    // Checks a whole reply in one go; the records are read with m_reader.
    simdjson::dom::parser m_checker;
    bool m_busy = false;
};

std::string_view trimmed(std::string_view token)
{
    while (!token.empty()
           && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r'))
        token.remove_suffix(1);
    return token;
}

bool isWholeNumber(std::string_view token)
{
    for (const char c : token)
        if (c == '.' || c == 'e' || c == 'E')
            return false;
    return true;
}

// A number as Qt's reader holds it: the nearest double, and a whole zero
// without its sign (Qt keeps whole numbers as integers).
simdjson::error_code numberOf(ondemand::value &value, double &out)
{
    if (const auto e = value.get_double().get(out))
        return e;
    if (out == 0 && isWholeNumber(trimmed(value.raw_json_token())))
        out = 0;
    return simdjson::SUCCESS;
}

// Qt's reader refuses a number that is not zero but reads as zero.
bool underflows(std::string_view token, double value)
{
    if (value != 0)
        return false;
    for (const char c : token) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

ValueCursor::Kind kindOf(ondemand::json_type type)
{
    switch (type) {
    case ondemand::json_type::array:
        return ValueCursor::Kind::Array;
    case ondemand::json_type::object:
        return ValueCursor::Kind::Object;
    case ondemand::json_type::number:
        return ValueCursor::Kind::Number;
    case ondemand::json_type::string:
        return ValueCursor::Kind::String;
    case ondemand::json_type::boolean:
        return ValueCursor::Kind::Bool;
    case ondemand::json_type::null:
        break;
    }
    return ValueCursor::Kind::Null;
}

QJsonValue containerOf(std::string_view raw, bool object)
{
    const QJsonDocument document = ReplyBody::documentOf(QByteArray::fromRawData(raw.data(), qsizetype(raw.size())));
    return object ? QJsonValue(document.object()) : QJsonValue(document.array());
}

class Cursor final : public ValueCursor
{
public:
    // Without escapes anywhere in the reply, keys and texts are the bytes
    // between their quotes.
    Cursor(ondemand::value value, simdjson::error_code &error, bool escapes = true)
        : m_value(value)
        , m_error(error)
        , m_escapes(escapes)
    {
    }

    Kind kind() override
    {
        if (!m_kind) {
            ondemand::json_type type{};
            if (!note(m_value.type().get(type)))
                return Kind::Null;
            m_kind = kindOf(type);
        }
        return *m_kind;
    }

    QString text() override
    {
        switch (kind()) {
        case Kind::String: {
            std::string_view s;
            if (!utf8Text(s))
                return {};
            return textOfUtf8(s);
        }
        case Kind::Number: {
            // Whole numbers the way they were written; no double in between.
            const std::string_view token = trimmed(m_value.raw_json_token());
            if (isPlainWholeNumber(token))
                return QString::fromLatin1(token.data(), qsizetype(token.size()));
            double d = 0;
            if (!note(numberOf(m_value, d)))
                return {};
            return textOfNumber(d);
        }
        case Kind::Bool: {
            bool b = false;
            if (!note(m_value.get_bool().get(b)))
                return {};
            return b ? QStringLiteral("1") : QStringLiteral("0");
        }
        default:
            return {};
        }
    }

    bool utf8Text(std::string_view &out) override
    {
        if (kind() != Kind::String)
            return false;
        // The reply was checked whole as it arrived: a text without escapes
        // is its bytes as they stand, with no copy in between.
        const std::string_view token = trimmed(m_value.raw_json_token());
        if (token.size() >= 2 && (!m_escapes || token.find('\\') == std::string_view::npos)) {
            out = token.substr(1, token.size() - 2);
            return true;
        }
        return note(m_value.get_string().get(out));
    }

    QJsonValue value() override
    {
        switch (kind()) {
        case Kind::String:
            return QJsonValue(text());
        case Kind::Number: {
            double d = 0;
            if (!note(numberOf(m_value, d)))
                return {};
            return QJsonValue(d);
        }
        case Kind::Bool: {
            bool b = false;
            if (!note(m_value.get_bool().get(b)))
                return {};
            return QJsonValue(b);
        }
        case Kind::Object: {
            ondemand::object object;
            std::string_view raw;
            if (!note(m_value.get_object().get(object)) || !note(object.raw_json().get(raw)))
                return {};
            return containerOf(raw, true);
        }
        case Kind::Array: {
            ondemand::array array;
            std::string_view raw;
            if (!note(m_value.get_array().get(array)) || !note(array.raw_json().get(raw)))
                return {};
            return containerOf(raw, false);
        }
        case Kind::Null:
            break;
        }
        return QJsonValue(QJsonValue::Null);
    }

    qsizetype count() override
    {
        size_t n = 0;
        if (kind() != Kind::Array || !note(m_value.count_elements().get(n)))
            return 0;
        return qsizetype(n);
    }

protected:
    void eachMember(void *context, MemberFn fn) override
    {
        ondemand::object object;
        if (kind() != Kind::Object || !note(m_value.get_object().get(object)))
            return;
        for (auto member : object) {
            ondemand::field field;
            if (!note(std::move(member).get(field)))
                return;
            ondemand::value &value = field.value();
            std::string_view key;
            if (m_escapes) {
                if (!note(field.unescaped_key().get(key)))
                    return;
            } else {
                // The reply was checked whole: the key's closing quote is there.
                const char *const raw = field.key().raw();
                const char *quote = raw;
                while (*quote != '"')
                    ++quote;
                key = std::string_view(raw, size_t(quote - raw));
            }
            Cursor child(value, m_error, m_escapes);
            fn(context, key, child);
            if (m_error)
                return;
        }
    }

    void eachItem(void *context, ItemFn fn) override
    {
        ondemand::array array;
        if (kind() != Kind::Array || !note(m_value.get_array().get(array)))
            return;
        for (auto item : array) {
            ondemand::value value;
            if (!note(item.get(value)))
                return;
            Cursor child(value, m_error, m_escapes);
            fn(context, child);
            if (m_error)
                return;
        }
    }

private:
    // "0" or digits without a leading zero, few enough to be exact as a
    // double; "-0" reads as "0" and takes the long way.
    static bool isPlainWholeNumber(std::string_view token)
    {
        if (token == "0")
            return true;
        std::string_view digits = token;
        if (!digits.empty() && digits.front() == '-')
            digits.remove_prefix(1);
        if (digits.empty() || digits.size() > 15 || digits.front() == '0')
            return false;
        for (const char c : digits)
            if (c < '0' || c > '9')
                return false;
        return true;
    }

    bool note(simdjson::error_code error)
    {
        if (error && !m_error)
            m_error = error;
        return !m_error;
    }

    ondemand::value m_value;
    simdjson::error_code &m_error;
    bool m_escapes;
    std::optional<Kind> m_kind;
};

// Reads every value once, as Qt's reader would, so that bytes that pass
// here are a reply both readers read alike. Plain values at the top are kept.
class Checker
{
public:
    simdjson::error_code top(ondemand::document &document, QJsonObject &plain, QHash<QString, bool> &nested)
    {
        ondemand::object object;
        if (const auto e = document.get_object().get(object))
            return e;
        for (auto field : object) {
            std::string_view key;
            ondemand::value value;
            if (const auto e = field.unescaped_key().get(key))
                return e;
            if (const auto e = field.value().get(value))
                return e;
            const QString name = textOfUtf8(key);
            ondemand::json_type type{};
            if (const auto e = value.type().get(type))
                return e;
            if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
                plain.remove(name); // the last of duplicate keys counts
                bool filled = false;
                if (const auto e = check(value, 1, &filled))
                    return e;
                nested.insert(name, filled);
                continue;
            }
            simdjson::error_code error = simdjson::SUCCESS;
            Cursor cursor(value, error);
            const QJsonValue v = cursor.value();
            if (error)
                return error;
            if (type == ondemand::json_type::number) {
                double d = v.toDouble();
                if (underflows(trimmed(value.raw_json_token()), d))
                    return simdjson::NUMBER_ERROR;
            }
            nested.remove(name);
            plain.insert(name, v);
        }
        // Nothing but white space may follow.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            return simdjson::TRAILING_CONTENT;
        return simdjson::SUCCESS;
    }

private:
    simdjson::error_code check(ondemand::value value, int depth, bool *filled = nullptr)
    {
        if (depth > kMaxDepth)
            return simdjson::DEPTH_ERROR;
        ondemand::json_type type{};
        if (const auto e = value.type().get(type))
            return e;
        switch (type) {
        case ondemand::json_type::object: {
            ondemand::object object;
            if (const auto e = value.get_object().get(object))
                return e;
            for (auto field : object) {
                std::string_view key;
                ondemand::value child;
                if (const auto e = field.unescaped_key().get(key))
                    return e;
                if (const auto e = field.value().get(child))
                    return e;
                if (const auto e = check(child, depth + 1))
                    return e;
                if (filled)
                    *filled = true;
            }
            return simdjson::SUCCESS;
        }
        case ondemand::json_type::array: {
            ondemand::array array;
            if (const auto e = value.get_array().get(array))
                return e;
            for (auto item : array) {
                ondemand::value child;
                if (const auto e = item.get(child))
                    return e;
                if (const auto e = check(child, depth + 1))
                    return e;
                if (filled)
                    *filled = true;
            }
            return simdjson::SUCCESS;
        }
        case ondemand::json_type::string: {
            std::string_view s;
            return value.get_string().get(s);
        }
        case ondemand::json_type::number: {
            const std::string_view token = trimmed(value.raw_json_token());
            double d = 0;
            if (const auto e = numberOf(value, d))
                return e;
            return underflows(token, d) ? simdjson::NUMBER_ERROR : simdjson::SUCCESS;
        }
        case ondemand::json_type::boolean: {
            bool b = false;
            return value.get_bool().get(b);
        }
        case ondemand::json_type::null: {
            bool null = false;
            if (const auto e = value.is_null().get(null))
                return e;
            return null ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
        }
        }
        return simdjson::INCORRECT_TYPE;
    }
};

// The quick check: the whole reply in simdjson's own tree, keeping the
// plain values at the top. A number written as not zero that reads as zero
// is refused by Qt's reader; the tree no longer knows how it was written, so
// a zero number sends the reply to the exact check.
class TreeChecker
{
public:
    simdjson::error_code top(simdjson::dom::parser &parser, const char *bytes, size_t size, QJsonObject &plain,
                             QHash<QString, bool> &nested)
    {
        if (parser.max_depth() != size_t(kMaxDepth + 1))
            if (const auto e = parser.allocate(std::max(size, parser.capacity()), size_t(kMaxDepth + 1)))
                return e;
        simdjson::dom::object object;
        if (const auto e = parser.parse(bytes, size, false).get_object().get(object))
            return e;
        for (const auto field : object) {
            const QString name = textOfUtf8(field.key);
            switch (field.value.type()) {
            case simdjson::dom::element_type::ARRAY:
                plain.remove(name); // the last of duplicate keys counts
                nested.insert(name, simdjson::dom::array(field.value).size() > 0);
                walk(field.value);
                continue;
            case simdjson::dom::element_type::OBJECT:
                plain.remove(name);
                nested.insert(name, simdjson::dom::object(field.value).size() > 0);
                walk(field.value);
                continue;
            default:
                nested.remove(name);
                plain.insert(name, plainValue(field.value));
            }
        }
        return m_zero ? simdjson::NUMBER_ERROR : simdjson::SUCCESS;
    }

    // Whether the reply holds a zero number that the exact check has to see.
    bool sawZero() const { return m_zero; }

private:
    void walk(simdjson::dom::element element)
    {
        switch (element.type()) {
        case simdjson::dom::element_type::ARRAY: {
            const simdjson::dom::array array(element);
            for (const simdjson::dom::element item : array)
                walk(item);
            return;
        }
        case simdjson::dom::element_type::OBJECT: {
            const simdjson::dom::object object(element);
            for (const simdjson::dom::key_value_pair field : object)
                walk(field.value);
            return;
        }
        case simdjson::dom::element_type::DOUBLE:
            m_zero = m_zero || element.get_double().value_unsafe() == 0;
            return;
        default:
            return;
        }
    }

    QJsonValue plainValue(simdjson::dom::element element)
    {
        switch (element.type()) {
        case simdjson::dom::element_type::INT64:
            return QJsonValue(double(element.get_int64().value_unsafe()));
        case simdjson::dom::element_type::UINT64:
            return QJsonValue(double(element.get_uint64().value_unsafe()));
        case simdjson::dom::element_type::DOUBLE: {
            const double d = element.get_double().value_unsafe();
            m_zero = m_zero || d == 0;
            return QJsonValue(d);
        }
        case simdjson::dom::element_type::STRING: {
            const std::string_view s = element.get_string().value_unsafe();
            return QJsonValue(textOfUtf8(s));
        }
        case simdjson::dom::element_type::BOOL:
            return QJsonValue(element.get_bool().value_unsafe());
        default:
            return QJsonValue(QJsonValue::Null);
        }
    }

    bool m_zero = false;
};

const QByteArray kBom("\xEF\xBB\xBF");

} // namespace

QJsonDocument ReplyBody::documentOf(const QByteArray &bytes)
{
    // Qt passes over a byte order mark before the reply. Anywhere else the
    // bytes stand inside a text, or the reply is unreadable either way.
    const qsizetype from = bytes.startsWith(kBom) ? kBom.size() : 0;
    qsizetype at = bytes.indexOf(kBom, from);
    if (at < 0)
        return QJsonDocument::fromJson(bytes);
    QByteArray escaped;
    escaped.reserve(bytes.size() + bytes.size() / 8);
    qsizetype done = 0;
    for (; at >= 0; at = bytes.indexOf(kBom, done)) {
        escaped.append(bytes.constData() + done, at - done).append("\\uFEFF");
        done = at + kBom.size();
    }
    escaped.append(bytes.constData() + done, bytes.size() - done);
    return QJsonDocument::fromJson(escaped);
}

std::shared_ptr<const ReplyBody> ReplyBody::read(QByteArray bytes)
{
    auto body = std::make_shared<ReplyBody>();
    body->m_size = bytes.size();
    if (bytes.startsWith(kBom)) { // Qt's reader passes over it too
        body->m_begin = kBom.size();
        body->m_size -= kBom.size();
    }
    bytes.append(QByteArray(simdjson::SIMDJSON_PADDING, '\0'));
    {
        Parser::Use use(Parser::current());
        const char *begin = bytes.constData() + body->m_begin;
        TreeChecker tree;
        simdjson::error_code error = tree.top(use.checker(), begin, size_t(body->m_size), body->m_top, body->m_nested);
        if (error && tree.sawZero()) {
            body->m_top = {};
            body->m_nested.clear();
            ondemand::document document;
            error =
                use.reader().iterate(begin, size_t(body->m_size), size_t(bytes.size() - body->m_begin)).get(document);
            if (!error)
                error = Checker().top(document, body->m_top, body->m_nested);
        }
        if (!error) {
            body->m_escapes = std::memchr(begin, '\\', size_t(body->m_size)) != nullptr;
            body->m_bytes = std::move(bytes);
            return body;
        }
    }
    bytes.chop(simdjson::SIMDJSON_PADDING);
    const QJsonDocument document = documentOf(bytes);
    if (!document.isObject())
        return nullptr;
    return fromDictionary(document.object());
}

std::shared_ptr<const ReplyBody> ReplyBody::fromDictionary(QJsonObject dictionary)
{
    auto body = std::make_shared<ReplyBody>();
    body->m_dictionary = std::move(dictionary);
    return body;
}

QJsonValue ReplyBody::value(const QString &key) const
{
    if (readsInPlace() && !m_dictionary) {
        const auto it = m_top.constFind(key);
        if (it != m_top.constEnd())
            return it.value();
        if (!m_nested.contains(key))
            return QJsonValue(QJsonValue::Undefined);
    }
    return dictionary().value(key);
}

const QJsonObject &ReplyBody::dictionary() const
{
    if (!m_dictionary)
        m_dictionary = documentOf(QByteArray::fromRawData(m_bytes.constData() + m_begin, m_size)).object();
    return *m_dictionary;
}

QJsonValue ReplyBody::valueAt(const QStringList &path) const
{
    QJsonValue value = dictionary();
    for (const QString &key : path)
        value = value.toObject().value(key);
    return value;
}

bool ReplyBody::holdsSomething(const QString &key) const
{
    if (readsInPlace() && !m_dictionary) {
        const auto it = m_nested.constFind(key);
        if (it != m_nested.constEnd())
            return it.value();
    }
    const QJsonValue v = value(key);
    if (v.isObject())
        return !v.toObject().isEmpty();
    if (v.isArray())
        return !v.toArray().isEmpty();
    if (v.isString())
        return !v.toString().isEmpty();
    return !v.isNull() && !v.isUndefined();
}

QString ReplyBody::textAt(const QStringList &path) const
{
    QString out;
    if (visit(path, [&out](ValueCursor *v) { out = v ? v->text() : QString(); }))
        return out;
    return textOf(valueAt(path));
}

QJsonArray ReplyBody::dictionariesAt(const QStringList &path, const FieldTable &table) const
{
    QJsonArray out;
    if (visit(path, [&](ValueCursor *v) { out = v ? table.dictionariesOf(*v) : QJsonArray(); }))
        return out;
    return table.dictionariesOf(valueAt(path));
}

namespace {

struct Walk
{
    const QList<QByteArray> &path;
    void *context;
    void (*take)(void *, ValueCursor *);
    bool escapes;
    simdjson::error_code error = simdjson::SUCCESS;

    void members(ondemand::object object, qsizetype depth)
    {
        const QByteArray &wanted = path.at(depth);
        const bool last = depth + 1 == path.size();
        for (auto field : object) {
            std::string_view key;
            ondemand::value value;
            if ((error = field.unescaped_key().get(key)) || (error = field.value().get(value)))
                return;
            if (key != std::string_view(wanted.constData(), size_t(wanted.size())))
                continue;
            if (last) {
                Cursor cursor(value, error, escapes);
                take(context, &cursor);
            } else {
                take(context, nullptr);
                ondemand::json_type type{};
                if ((error = value.type().get(type)))
                    return;
                if (type == ondemand::json_type::object) {
                    ondemand::object inner;
                    if ((error = value.get_object().get(inner)))
                        return;
                    members(inner, depth + 1);
                }
            }
            if (error)
                return;
        }
    }
};

} // namespace

bool ReplyBody::eachAt(const QStringList &path, void *context, void (*take)(void *, ValueCursor *)) const
{
    if (!readsInPlace() || path.isEmpty())
        return false;
    QList<QByteArray> keys;
    keys.reserve(path.size());
    for (const QString &key : path)
        keys << key.toUtf8();
    Parser::Use use(Parser::current());
    ondemand::document document;
    ondemand::object top;
    Walk walk{keys, context, take, m_escapes};
    if ((walk.error = use.reader()
                          .iterate(m_bytes.constData() + m_begin, size_t(m_size), size_t(m_bytes.size() - m_begin))
                          .get(document))
        || (walk.error = document.get_object().get(top)))
        return false;
    walk.members(top, 0);
    return !walk.error;
}

} // namespace net
