#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

namespace platform {

// XML property lists, the file form of lists and dictionaries.
// Texts, whole and real numbers, booleans, dates, data, lists and
// dictionaries; anything else (a null among them) cannot be written.
namespace PropertyList {

bool canHold(const QVariant &value);
std::optional<QByteArray> toXml(const QVariant &value);
std::optional<QVariant> fromXml(const QByteArray &xml);

} // namespace PropertyList
} // namespace platform
