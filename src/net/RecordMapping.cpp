#include "RecordMapping.h"

#include <cmath>

namespace net {

QString textOfNumber(double d)
{
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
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
        const qint64 n = text.toLongLong(&ok);
        return ok ? n : qint64(text.toDouble());
    }
    const double d = numberOf(value);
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

QStringList textsOf(ValueCursor &value)
{
    QStringList out;
    if (value.kind() != ValueCursor::Kind::Array)
        return out;
    out.reserve(value.count());
    value.items([&out](ValueCursor &item) { out << item.text(); });
    return out;
}

} // namespace net
