#include "ReplyBody.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace net {

namespace ondemand = simdjson::ondemand;
namespace dom = simdjson::dom;

namespace {

// Deeper replies are left to Qt's reader, which sets the limit on nesting.
constexpr int kMaxDepth = 512;

// Buffers for replies up to this size are kept for the next reply; after a
// larger reply they are given back.
constexpr size_t kKeptCapacity = 1 << 20;

// The tree of a reply no longer read, kept for the next reply: a tree's
// buffers are several times its reply's size, and allocating them afresh
// for every reply costs more than reading it.
class Documents
{
public:
    static Documents &shared()
    {
        static Documents *const documents = new Documents; // outlives every reply
        return *documents;
    }

    dom::document take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_kept, dom::document());
    }

    void give(dom::document document)
    {
        if (document.capacity() == 0 || document.capacity() > kKeptCapacity)
            return;
        const std::lock_guard lock(m_mutex);
        if (m_kept.capacity() == 0)
            m_kept = std::move(document);
    }

private:
    std::mutex m_mutex;
    dom::document m_kept;
};

} // namespace

// The reply as simdjson's tree, read once as the bytes arrive: its texts
// are unescaped already, and records are read from it without a second parse.
struct ReplyBody::Tree
{
    Tree()
        : document(Documents::shared().take())
    {
    }
    ~Tree() { Documents::shared().give(std::move(document)); }
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;

    dom::document document;
    dom::element root;
};

namespace {

// One parser per thread keeps its buffers between replies.
class Parser
{
public:
    static Parser &current()
    {
        thread_local Parser parser;
        return parser;
    }

    // A reply read while another is being read (nothing does, but nothing
    // forbids it) gets parsers of its own.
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
                parser.m_checker = dom::parser();
        }
        ondemand::parser &reader() { return own ? spare->m_reader : parser.m_reader; }
        dom::parser &checker() { return own ? spare->m_checker : parser.m_checker; }

        Parser &parser;
        bool own;
        std::unique_ptr<Parser> spare;
    };

private:
    // Reads the exact check of the rare reply that needs it.
    ondemand::parser m_reader;
    // Makes each reply's tree.
    dom::parser m_checker;
    bool m_busy = false;
};

std::string_view trimmed(std::string_view token)
{
    while (!token.empty()
           && (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r'))
        token.remove_suffix(1);
    return token;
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

// A dictionary or list of a reply kept whole, as Qt's reader makes it.
QJsonValue containerOf(dom::element element)
{
    const std::string json = simdjson::to_string(element);
    const QJsonDocument document = ReplyBody::documentOf(QByteArray::fromRawData(json.data(), qsizetype(json.size())));
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

// A value of the tree. Numbers read as Qt's reader holds them: whole numbers
// (a whole zero without its sign) and the nearest double of the others.
class Cursor final : public ValueCursor
{
public:
    explicit Cursor(dom::element element)
        : m_element(element)
    {
    }

    Kind kind() override
    {
        switch (m_element.type()) {
        case dom::element_type::ARRAY:
            return Kind::Array;
        case dom::element_type::OBJECT:
            return Kind::Object;
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE:
            return Kind::Number;
        case dom::element_type::STRING:
            return Kind::String;
        case dom::element_type::BOOL:
            return Kind::Bool;
        case dom::element_type::NULL_VALUE:
            break;
        }
        return Kind::Null;
    }

    QString text() override
    {
        switch (m_element.type()) {
        case dom::element_type::STRING:
            return textOfUtf8(m_element.get_string().value_unsafe());
        case dom::element_type::INT64: {
            // Whole numbers few enough to be exact as a double, as they were written.
            const int64_t n = m_element.get_int64().value_unsafe();
            if (n > -kExactDigits && n < kExactDigits)
                return QString::number(n);
            return textOfNumber(double(n));
        }
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE:
            return textOfNumber(number());
        case dom::element_type::BOOL:
            return m_element.get_bool().value_unsafe() ? QStringLiteral("1") : QStringLiteral("0");
        default:
            return {};
        }
    }

    bool utf8Text(std::string_view &out) override
    {
        if (m_element.type() != dom::element_type::STRING)
            return false;
        out = m_element.get_string().value_unsafe();
        return true;
    }

    QJsonValue value() override
    {
        switch (m_element.type()) {
        case dom::element_type::STRING:
            return QJsonValue(text());
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE:
            return QJsonValue(number());
        case dom::element_type::BOOL:
            return QJsonValue(m_element.get_bool().value_unsafe());
        case dom::element_type::OBJECT:
        case dom::element_type::ARRAY:
            return containerOf(m_element);
        case dom::element_type::NULL_VALUE:
            break;
        }
        return QJsonValue(QJsonValue::Null);
    }

    qsizetype count() override
    {
        if (m_element.type() != dom::element_type::ARRAY)
            return 0;
        return qsizetype(m_element.get_array().value_unsafe().size());
    }

    qsizetype dictionaryCount() override
    {
        qsizetype n = 0;
        if (m_element.type() != dom::element_type::ARRAY)
            return n;
        const dom::array array = m_element.get_array().value_unsafe();
        for (const dom::element item : array)
            n += item.type() == dom::element_type::OBJECT;
        return n;
    }

protected:
    void eachMember(void *context, MemberFn fn) override
    {
        if (m_element.type() != dom::element_type::OBJECT)
            return;
        const dom::object object = m_element.get_object().value_unsafe();
        for (const dom::key_value_pair field : object) {
            Cursor child(field.value);
            fn(context, field.key, child);
        }
    }

    void eachItem(void *context, ItemFn fn) override
    {
        if (m_element.type() != dom::element_type::ARRAY)
            return;
        const dom::array array = m_element.get_array().value_unsafe();
        for (const dom::element item : array) {
            Cursor child(item);
            fn(context, child);
        }
    }

private:
    // Whole numbers below it have at most 15 digits.
    static constexpr int64_t kExactDigits = 1'000'000'000'000'000;

    double number() const
    {
        switch (m_element.type()) {
        case dom::element_type::INT64:
            return double(m_element.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            return double(m_element.get_uint64().value_unsafe());
        default:
            return m_element.get_double().value_unsafe();
        }
    }

    dom::element m_element;
};

// The exact check of a reply whose tree holds a zero number: the tree no
// longer knows how the number was written, and Qt's reader refuses one
// written as not zero.
class Checker
{
public:
    simdjson::error_code whole(ondemand::document &document)
    {
        ondemand::value value;
        if (const auto e = document.get_value().get(value))
            return e;
        if (const auto e = check(value))
            return e;
        // Nothing but white space may follow.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            return simdjson::TRAILING_CONTENT;
        return simdjson::SUCCESS;
    }

private:
    simdjson::error_code check(ondemand::value value)
    {
        ondemand::json_type type{};
        if (const auto e = value.type().get(type))
            return e;
        switch (type) {
        case ondemand::json_type::object: {
            ondemand::object object;
            if (const auto e = value.get_object().get(object))
                return e;
            for (auto field : object) {
                ondemand::value child;
                if (const auto e = field.value().get(child))
                    return e;
                if (const auto e = check(child))
                    return e;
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
                if (const auto e = check(child))
                    return e;
            }
            return simdjson::SUCCESS;
        }
        case ondemand::json_type::number: {
            const std::string_view token = trimmed(value.raw_json_token());
            double d = 0;
            if (const auto e = value.get_double().get(d))
                return e;
            return underflows(token, d) ? simdjson::NUMBER_ERROR : simdjson::SUCCESS;
        }
        default:
            // The tree has read the rest.
            return simdjson::SUCCESS;
        }
    }
};

// The check as the reply arrives: the whole reply in simdjson's tree,
// keeping the plain values at the top.
class TreeChecker
{
public:
    simdjson::error_code top(dom::parser &parser, const char *bytes, size_t size, dom::document &document,
                             dom::element &root, QJsonObject &plain, QHash<QString, bool> &nested)
    {
        if (parser.max_depth() != size_t(kMaxDepth + 1))
            if (const auto e = parser.allocate(std::max(size, parser.capacity()), size_t(kMaxDepth + 1)))
                return e;
        // The parser reads from a padded copy of its own, kept between replies.
        if (const auto e = parser.parse_into_document(document, bytes, size).get(root))
            return e;
        dom::object object;
        if (const auto e = root.get_object().get(object))
            return e;
        for (const auto field : object) {
            const QString name = textOfUtf8(field.key);
            switch (field.value.type()) {
            case dom::element_type::ARRAY:
                plain.remove(name); // the last of duplicate keys counts
                nested.insert(name, field.value.get_array().value_unsafe().size() > 0);
                walk(field.value);
                continue;
            case dom::element_type::OBJECT:
                plain.remove(name);
                nested.insert(name, field.value.get_object().value_unsafe().size() > 0);
                walk(field.value);
                continue;
            default:
                nested.remove(name);
                plain.insert(name, Cursor(field.value).value());
                walk(field.value);
            }
        }
        return simdjson::SUCCESS;
    }

    // Whether the reply holds a zero number that the exact check has to see.
    bool sawZero() const { return m_zero; }

private:
    void walk(dom::element element)
    {
        switch (element.type()) {
        case dom::element_type::ARRAY: {
            const dom::array array = element.get_array().value_unsafe();
            for (const dom::element item : array)
                walk(item);
            return;
        }
        case dom::element_type::OBJECT: {
            const dom::object object = element.get_object().value_unsafe();
            for (auto it = object.begin(); it != object.end(); ++it) // values only: keys are never zero
                walk(it.value());
            return;
        }
        case dom::element_type::DOUBLE:
            m_zero = m_zero || element.get_double().value_unsafe() == 0;
            return;
        default:
            return;
        }
    }

    bool m_zero = false;
};

const QByteArray kBom("\xEF\xBB\xBF");

// Whether an odd run of backslashes stands before the byte at `at`, which
// makes that byte the one an escape takes.
bool escapedAt(const QByteArray &bytes, qsizetype at)
{
    qsizetype run = 0;
    while (run < at && bytes.at(at - run - 1) == '\\')
        ++run;
    return run % 2 == 1;
}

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
        // After an escaping backslash the mark is no escape any reader takes:
        // it stays as it came, so that the bytes stay refused.
        escaped.append(bytes.constData() + done, at - done)
            .append(escapedAt(bytes, at) ? QByteArrayView(kBom) : QByteArrayView("\\uFEFF"));
        done = at + kBom.size();
    }
    escaped.append(bytes.constData() + done, bytes.size() - done);
    return QJsonDocument::fromJson(escaped);
}

ReplyBody::ReplyBody() = default;
ReplyBody::~ReplyBody() = default;

std::shared_ptr<const ReplyBody> ReplyBody::read(QByteArray bytes)
{
    auto body = std::make_shared<ReplyBody>();
    body->m_size = bytes.size();
    if (bytes.startsWith(kBom)) { // Qt's reader passes over it too
        body->m_begin = kBom.size();
        body->m_size -= kBom.size();
    }
    {
        Parser::Use use(Parser::current());
        const char *begin = bytes.constData() + body->m_begin;
        const size_t size = size_t(body->m_size);
        auto tree = std::make_unique<Tree>();
        TreeChecker checker;
        simdjson::error_code error =
            checker.top(use.checker(), begin, size, tree->document, tree->root, body->m_top, body->m_nested);
        if (!error && checker.sawZero()) {
            const simdjson::padded_string padded(begin, size);
            ondemand::document document;
            error = use.reader().iterate(padded).get(document);
            if (!error)
                error = Checker().whole(document);
        }
        if (!error) {
            body->m_tree = std::move(tree);
            body->m_bytes = std::move(bytes);
            return body;
        }
    }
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

    void members(dom::object object, qsizetype depth)
    {
        const QByteArray &wanted = path.at(depth);
        const bool last = depth + 1 == path.size();
        for (const dom::key_value_pair field : object) {
            if (field.key != std::string_view(wanted.constData(), size_t(wanted.size())))
                continue;
            if (last) {
                Cursor cursor(field.value);
                take(context, &cursor);
            } else {
                take(context, nullptr);
                if (field.value.type() == dom::element_type::OBJECT)
                    members(field.value.get_object().value_unsafe(), depth + 1);
            }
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
    Walk{keys, context, take}.members(m_tree->root.get_object().value_unsafe(), 0);
    return true;
}

} // namespace net
