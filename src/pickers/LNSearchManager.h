#pragma once

#include "LNLocationGeocoder.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {
class Location;
}

// Reverse geocoding of one position at a time, with names in simplified Chinese.
class LNSearchManager : public QObject
{
    Q_OBJECT
public:
    // A record and an empty error on success; no record and the error (empty
    // when nothing was found) otherwise.
    using CompletionBlock = std::function<void(const std::optional<LNLocationGeocoder> &place, const QString &error)>;

    explicit LNSearchManager(QObject *parent = nullptr);

    CompletionBlock completionBlock;
    platform::Location *gecoder();

    void startReverseGeocode(const QGeoCoordinate &location, CompletionBlock completion);
    void startReverseGeocode(const QGeoCoordinate &location);

private:
    QPointer<platform::Location> m_geocoder;
    quint64 m_request = 0;
};
