/*
 * Reads loosely typed reply values as text, numbers, flags and lists, and makes the texts of a
 * record read in place. For those, add() queues targets and counts units while the record is read,
 * and flush() then fills one shared block. Targets and source bytes must stay put until flush()
 * returns.
 */
#include "RecordMapping.h"

#include <QStringDecoder>

#include <cmath>
#include <tuple>

namespace net {

QString textOfNumber(double d)
{
    // Below 9.0e15, under 2^53, a double holds whole numbers exactly, so 12.0 becomes "12". NaN
    // and infinities skip the cast, which is undefined for them.
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QString textOfUtf8(std::string_view utf8)
{
    if (!utf8.starts_with("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return textOfNumber(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        // A null text rather than an empty one, so dictionary() leaves the field out.
        return QString();
    }
}

double numberOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString().trimmed().toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

qint64 integerOf(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        // Parsed as an integer first, because a double would turn "9007199254740993" into ...992.
        // "12.7" fails here and is cut to 12 through the double.
        const qint64 n = text.toLongLong(&ok);
        return ok ? n : qint64(text.toDouble());
    }
    const double d = numberOf(value);
    // The bound lies under 2^63, so the cast stays defined; NaN and larger values give 0.
    return std::isfinite(d) && std::fabs(d) < 9.0e18 ? qint64(d) : 0;
}

bool boolOf(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        return text == "true" || text == "yes" || text.toDouble() != 0;
    }
    return numberOf(value) != 0;
}

QStringList textsOf(const QJsonValue &value)
{
    QStringList out;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        out << textOf(item);
    return out;
}

namespace {

// UTF-16 of bytes already checked as UTF-8 (the whole reply is, as it
// arrives): the short texts of a record go several times faster than
// through a general converter's set-up for each. A sequence cut short by
// the end (never in checked bytes) ends the text with U+FFFD rather than
// reading past it.
char16_t *fromCheckedUtf8(std::string_view utf8, char16_t *out)
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *const e = s + utf8.size();
    while (s < e) {
        const unsigned c = *s;
        if (c < 0x80) {
            *out++ = char16_t(c);
            ++s;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (e - s < length) {
            *out++ = u'\uFFFD';
            break;
        }
        if (length == 2) {
            *out++ = char16_t(((c & 0x1F) << 6) | (s[1] & 0x3F));
        } else if (length == 3) {
            *out++ = char16_t(((c & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
        } else {
            // Beyond U+FFFF a surrogate pair is needed: F0 9F 98 80 is U+1F600, less 0x10000 is
            // 0xF600, giving D83D and DE00.
            const char32_t point =
                (((c & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F)) - 0x10000;
            *out++ = char16_t(0xD800 + (point >> 10));
            *out++ = char16_t(0xDC00 + (point & 0x3FF));
        }
        s += length;
    }
    return out;
}

} // namespace

void RecordTexts::flush()
{
    QTypedArrayData<char16_t> *header = nullptr;
    char16_t *at = nullptr;
    if (m_units > 0) {
        // m_units is an upper bound: a two-byte "é" reserves three units and uses two. The
        // QStrings built below adopt references without adding any, so the count must equal the
        // texts placed here; too few would free the block early, too many would leak it.
        std::tie(header, at) = QTypedArrayData<char16_t>::allocate(m_units);
        // Each text holds one reference; nothing else sees the block yet.
        header->ref_.storeRelaxed(m_texts);
    }
    for (size_t i = 0; i < m_count; ++i) {
        const Pending &p = m_pending[i];
        if (p.made >= 0) {
            *p.target = std::move(m_made[size_t(p.made)]);
            continue;
        }
        // Empty texts were counted in neither m_units nor m_texts, so they must stay out of the
        // block.
        if (p.utf8.empty()) {
            *p.target = QString::fromUtf8(p.utf8.data(), 0); // empty, not null
            continue;
        }
        char16_t *const begin = at;
        at = fromCheckedUtf8(p.utf8, at);
        const qsizetype size = at - begin;
        *at++ = u'\0'; // texts end in a zero, as every QString's do
        *p.target = QString(QString::DataPointer(header, begin, size));
    }
    // m_pending keeps its slots for the next record, but the counts must restart, or the next
    // block would hold references nobody drops.
    m_count = 0;
    m_made.clear();
    m_units = 0;
    m_texts = 0;
}

QStringList textsOf(ValueCursor &value)
{
    QStringList out;
    // Anything but a list gives no texts, as toArray() does in the other reader.
    if (value.kind() != ValueCursor::Kind::Array)
        return out;
    out.reserve(value.count());
    value.items([&out](ValueCursor &item) { out << item.text(); });
    return out;
}

} // namespace net
