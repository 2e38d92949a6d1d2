#include "LoadAnimation.h"

#include "platform/ProgressOverlay.h"

#include <QStringList>

namespace {

bool isList(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QJsonArray;
}

bool isMap(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QJsonObject;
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
    return value.isEmpty() ? QStringLiteral("") : value;
}

QString LoadAnimation::string(const QVariant &value) const
{
    if (value.isNull() || isList(value) || isMap(value) || !value.canConvert<QString>())
        return string(QString());
    return string(value.toString());
}

QString LoadAnimation::string(const QJsonValue &value) const
{
    return string(value.toVariant());
}

QVariantList LoadAnimation::array(const QVariant &value) const
{
    return isList(value) ? value.toList() : QVariantList();
}

QJsonArray LoadAnimation::array(const QJsonArray &value) const
{
    return value.isEmpty() ? QJsonArray() : value;
}

QJsonArray LoadAnimation::array(const QJsonValue &value) const
{
    return array(value.toArray());
}

QVariantMap LoadAnimation::dictionary(const QVariant &value) const
{
    return isMap(value) ? value.toMap() : QVariantMap();
}

QJsonObject LoadAnimation::dictionary(const QJsonObject &value) const
{
    return value.isEmpty() ? QJsonObject() : value;
}

QJsonObject LoadAnimation::dictionary(const QJsonValue &value) const
{
    return dictionary(value.toObject());
}
