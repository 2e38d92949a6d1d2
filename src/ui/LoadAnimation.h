#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// The loading overlay shown around requests, and guards that turn absent
// or null reply values into empty ones before they go into parameters.
namespace ui {
class LoadingScope;
}

class LoadAnimation
{
public:
    static bool isLoadAnimationShown();

    template <typename T>
    static auto string_add(const T &value)
    {
        return LoadAnimation().string(value);
    }
    template <typename T>
    static auto array_add(const T &value)
    {
        return LoadAnimation().array(value);
    }
    template <typename T>
    static auto dictionary_add(const T &value)
    {
        return LoadAnimation().dictionary(value);
    }

    // A number gives its decimal text; a list or dictionary gives "".
    QString string(const QString &value) const;
    QString string(const QVariant &value) const;
    QString string(const QJsonValue &value) const;

    QVariantList array(const QVariant &value) const;
    QJsonArray array(const QJsonArray &value) const;
    QJsonArray array(const QJsonValue &value) const;

    QVariantMap dictionary(const QVariant &value) const;
    QJsonObject dictionary(const QJsonObject &value) const;
    QJsonObject dictionary(const QJsonValue &value) const;

private:
    // Screens hold the overlay through ui::LoadingScope, which counts its
    // holders: a raw hide would end a scope held elsewhere.
    friend class ui::LoadingScope;
    friend struct LoadAnimationTesting; // the overlay's own tests

    // "加载中..." over the key window; one overlay however many shows.
    static void showLoadAnimation();
    // Safe when nothing is shown.
    static void hideLoadAnimation();
};
