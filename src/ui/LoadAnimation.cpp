/*
 * Shows and hides the loading overlay and turns reply values into text, lists or dictionaries that
 * are empty when the value is absent or of another kind. The JSON value overloads convert first
 * and then go through the plain ones.
 */
#include "LoadAnimation.h"

#include "platform/ProgressOverlay.h"

#include <QStringList>

namespace {

// Tests the stored type itself, because a variant may convert to a list without being one.
bool isList(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QJsonArray;
}

bool isMap(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QJsonObject;
}

// The value when it holds something, else a new empty one.
template <typename T>
T nonEmpty(const T &value)
{
    return value.isEmpty() ? T() : value;
}

} // namespace

void LoadAnimation::showLoadAnimation()
{
    platform::ProgressOverlay::show(QStringLiteral("加载中..."));
}

void LoadAnimation::hideLoadAnimation()
{
    platform::ProgressOverlay::hide(true);
}

bool LoadAnimation::isLoadAnimationShown()
{
    return platform::ProgressOverlay::current() != nullptr;
}

QString LoadAnimation::string(const QString &value) const
{
    return value.isEmpty() ? QStringLiteral("") : value; // never the null text
}

QString LoadAnimation::string(const QVariant &value) const
{
    // Lists are ruled out before the conversion test, since a string list with one item can
    // convert to text. The number 42 gives "42".
    if (value.isNull() || isList(value) || isMap(value) || !value.canConvert<QString>())
        return string(QString());
    return string(value.toString());
}

QString LoadAnimation::string(const QJsonValue &value) const
{
    // JSON null and undefined become null variants, so both end as "".
    return string(value.toVariant());
}

QVariantList LoadAnimation::array(const QVariant &value) const
{
    return isList(value) ? nonEmpty(value.toList()) : QVariantList();
}

QJsonArray LoadAnimation::array(const QJsonArray &value) const
{
    return nonEmpty(value);
}

QJsonArray LoadAnimation::array(const QJsonValue &value) const
{
    // toArray() gives an empty array for a value of another kind.
    return array(value.toArray());
}

QVariantMap LoadAnimation::dictionary(const QVariant &value) const
{
    return isMap(value) ? nonEmpty(value.toMap()) : QVariantMap();
}

QJsonObject LoadAnimation::dictionary(const QJsonObject &value) const
{
    return nonEmpty(value);
}

QJsonObject LoadAnimation::dictionary(const QJsonValue &value) const
{
    return dictionary(value.toObject());
}
