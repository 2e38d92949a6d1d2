#pragma once

#include <QByteArray>
#include <QVariant>
#include <QXmlStreamWriter>
#include <functional>
#include <optional>

class QIODevice;

namespace platform {

// XML property lists, the file form of lists and dictionaries.
// Texts, whole and real numbers, booleans, dates, data, lists and
// dictionaries; anything else (a null among them) cannot be written.
namespace PropertyList {

bool canHold(const QVariant &value);
std::optional<QByteArray> toXml(const QVariant &value);
std::optional<QVariant> fromXml(const QByteArray &xml);
// Hands each item of the list a device holds to take as it is read, so that
// a long list is never held whole: whether the device held one whole list
// (take may have had items of a list that then broke off).
bool eachItem(QIODevice *device, const std::function<void(const QVariant &)> &take);

// A list written to a device an item at a time, as toXml writes it: a long
// list is never held whole, as values or as text.
class ListWriter
{
public:
    explicit ListWriter(QIODevice *device);
    ListWriter(const ListWriter &) = delete;
    ListWriter &operator=(const ListWriter &) = delete;

    // False, and nothing more written, once an item could not be held.
    bool append(const QVariant &item);
    // Ends the list: whether every item was held and written.
    bool finish();

private:
    QXmlStreamWriter m_writer;
    bool m_held = true;
};

} // namespace PropertyList
} // namespace platform
