#pragma once

#include <QJsonValue>
#include <QString>

namespace samples {

// A reply field as text: the service writes numbers both as "1" and 1.
inline QString plainText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

} // namespace samples
