/*
 * Carries a booked cabin from a row to its page, either directly or as a QVariantMap in a
 * notification; toMap and fromMap must use the same keys.
 */
#pragma once

#include "AP_SearchControllerModel.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

Q_DECLARE_METATYPE(AP_SearchControllerModel)

// What a cabin row's book button hands over: "SEAT", "price_POP", "H9", "NO".
struct CabinChoice
{
    QString SEAT;
    AP_SearchControllerModel price_POP;
    QString H9;
    QString NO;

    QVariantMap toMap() const
    {
        return {{QStringLiteral("SEAT"), SEAT},
                {QStringLiteral("price_POP"), QVariant::fromValue(price_POP)},
                {QStringLiteral("H9"), H9},
                {QStringLiteral("NO"), NO}};
    }
    // A missing key gives an empty string or a default-built model, not an error.
    static CabinChoice fromMap(const QVariantMap &map)
    {
        return {map.value(QStringLiteral("SEAT")).toString(),
                map.value(QStringLiteral("price_POP")).value<AP_SearchControllerModel>(),
                map.value(QStringLiteral("H9")).toString(), map.value(QStringLiteral("NO")).toString()};
    }
};
