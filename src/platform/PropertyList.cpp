/*
 * Turns variants into property-list XML and back. Writing goes through write, which calls itself
 * for nested lists and dictionaries; toXml wraps one value in a document, while ListWriter keeps
 * the document open between items. Reading starts with openValue and goes through read, which
 * recurses by way of readArray and readDict. A value that cannot be held, or an element that
 * cannot be read, fails everything around it: the failure is passed up as false or nullopt and
 * nothing is skipped.
 */
#include "PropertyList.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace platform::PropertyList {
namespace {

// JSON values arrive as QJsonValue/Object/Array; turn them into plain variants first.
QVariant normalised(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QJsonValue:
        // A JSON null becomes a null variant here, which write then refuses like any other null.
        return value.toJsonValue().toVariant();
    case QMetaType::QJsonObject:
        return value.toJsonObject().toVariantMap();
    case QMetaType::QJsonArray:
        return value.toJsonArray().toVariantList();
    default:
        return value;
    }
}

bool isWholeNumber(double d)
{
    // The limit lies just under 2^53, about 9.007e15. Below it a double holds whole numbers
    // exactly and the cast to qint64 cannot overflow. So 3.0 passes, 2.5 and 1e16 do not.
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}

// Writes one value and its contents. A refusal deep inside leaves the elements before it written
// and their parents open, so after false the output is no whole document and callers must drop it
// or stop.
bool write(QXmlStreamWriter &w, const QVariant &raw)
{
    const QVariant v = normalised(raw);
    switch (v.typeId()) {
    case QMetaType::QString:
        w.writeTextElement("string", v.toString());
        return true;
    case QMetaType::Bool:
        w.writeEmptyElement(v.toBool() ? "true" : "false");
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        w.writeTextElement("integer", v.toString());
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return false;
        // A whole double loses its type: 3.0 is written as integer 3 and read back as a qlonglong.
        // Others get 17 significant digits, enough to read back the same double.
        if (isWholeNumber(d))
            w.writeTextElement("integer", QString::number(qint64(d)));
        else
            w.writeTextElement("real", QString::number(d, 'g', 17));
        return true;
    }
    case QMetaType::QDateTime:
        // Converted to UTC so that the text ends in Z and does not depend on the local zone. This
        // format has no milliseconds, so they are dropped.
        w.writeTextElement("date", v.toDateTime().toUTC().toString(Qt::ISODate));
        return true;
    case QMetaType::QByteArray:
        w.writeTextElement("data", QString::fromLatin1(v.toByteArray().toBase64()));
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        w.writeStartElement("array");
        for (const QVariant &item : v.toList())
            if (!write(w, item))
                return false;
        w.writeEndElement();
        return true;
    }
    case QMetaType::QVariantMap: {
        w.writeStartElement("dict");
        const QVariantMap map = v.toMap();
        // QVariantMap iterates in key order, so equal dictionaries give the same text.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            w.writeTextElement("key", it.key());
            if (!write(w, it.value()))
                return false;
        }
        w.writeEndElement();
        return true;
    }
    default:
        return false; // null, invalid and anything a property list has no form for
    }
}

void openDocument(QXmlStreamWriter &w)
{
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(-1); // one tab, as property-list files are usually laid out
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement("plist");
    w.writeAttribute("version", "1.0");
}

void closeDocument(QXmlStreamWriter &w)
{
    w.writeEndElement();
    w.writeEndDocument();
}

// Positions the reader on the value the property list holds.
bool openValue(QXmlStreamReader &r)
{
    // Each readNextStartElement goes one level down: first to plist, then to the value inside. An
    // empty plist ends the chain with false.
    return r.readNextStartElement() && r.name() == u"plist" && r.readNextStartElement();
}

std::optional<QVariant> read(QXmlStreamReader &r);

std::optional<QVariant> readArray(QXmlStreamReader &r)
{
    QVariantList list;
    // The loop ends at the list's end tag, but also on broken XML. A list cut short therefore
    // returns normally here, and fromXml and eachItem have to ask hasError afterwards.
    while (r.readNextStartElement()) {
        auto item = read(r);
        if (!item)
            return std::nullopt;
        list << *item;
    }
    return QVariant(list);
}

std::optional<QVariant> readDict(QXmlStreamReader &r)
{
    QVariantMap map;
    while (r.readNextStartElement()) {
        if (r.name() != u"key")
            return std::nullopt;
        // Reading the text moves past the key's end tag, so the next start element has to be its
        // value. A last key without a value fails the dictionary.
        const QString key = r.readElementText();
        if (!r.readNextStartElement())
            return std::nullopt;
        auto item = read(r);
        if (!item)
            return std::nullopt;
        // When a key occurs twice, the later value replaces the earlier one.
        map.insert(key, *item);
    }
    return QVariant(map);
}

// Reader positioned on a start element; leaves it after the matching end.
std::optional<QVariant> read(QXmlStreamReader &r)
{
    const auto name = r.name();
    if (name == u"string")
        return QVariant(r.readElementText());
    if (name == u"integer") {
        bool ok = false;
        // Text that is no number, or one beyond 64 bits, clears ok and fails the whole read.
        const qlonglong n = r.readElementText().trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(n) : std::nullopt;
    }
    if (name == u"real") {
        bool ok = false;
        const double d = r.readElementText().trimmed().toDouble(&ok);
        return ok ? std::optional<QVariant>(d) : std::nullopt;
    }
    if (name == u"true" || name == u"false") {
        // name is a view into the reader's data, so the comparison is done before
        // skipCurrentElement moves the reader on.
        const bool b = name == u"true";
        r.skipCurrentElement();
        return QVariant(b);
    }
    if (name == u"date")
        return QVariant(QDateTime::fromString(r.readElementText().trimmed(), Qt::ISODate));
    if (name == u"data")
        return QVariant(QByteArray::fromBase64(r.readElementText().toLatin1()));
    if (name == u"array")
        return readArray(r);
    if (name == u"dict")
        return readDict(r);
    return std::nullopt;
}

} // namespace

bool canHold(const QVariant &value)
{
    // A trial run of write into a buffer that is thrown away, so the answer cannot drift from what
    // toXml accepts. It costs as much as writing the value.
    QByteArray sink;
    QXmlStreamWriter w(&sink);
    return write(w, value);
}

std::optional<QByteArray> toXml(const QVariant &value)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    openDocument(w);
    if (!write(w, value))
        return std::nullopt;
    closeDocument(w);
    return out;
}

std::optional<QVariant> fromXml(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    if (!openValue(r))
        return std::nullopt;
    auto value = read(r);
    // The reader's error is checked as well, since a list or dictionary that broke off still comes
    // back as a value.
    if (!value || r.hasError())
        return std::nullopt;
    return value;
}

bool eachItem(QIODevice *device, const std::function<void(const QVariant &)> &take)
{
    QXmlStreamReader r(device);
    if (!openValue(r) || r.name() != u"array")
        return false;
    while (r.readNextStartElement()) {
        const auto item = read(r);
        if (!item)
            return false;
        take(*item);
    }
    return !r.hasError();
}

ListWriter::ListWriter(QIODevice *device)
    : m_writer(device)
{
    // The opening tags go out during construction, so the device has to be open for writing before
    // then.
    openDocument(m_writer);
    m_writer.writeStartElement("array");
}

bool ListWriter::append(const QVariant &item)
{
    // Once m_held is false, write is not called again, so nothing follows a refused item.
    m_held = m_held && write(m_writer, item);
    return m_held;
}

bool ListWriter::finish()
{
    // After a refused item the closing tags are left out, and the device keeps an incomplete
    // document.
    if (!m_held)
        return false;
    m_writer.writeEndElement();
    closeDocument(m_writer);
    return !m_writer.hasError();
}

} // namespace platform::PropertyList
