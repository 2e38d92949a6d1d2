#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

#include <optional>

namespace platform {
class Location;
}

// Takes one position fix for the current-city row through platform::Location,
// which keeps the time limit and says when locating cannot succeed.
class LNLocationManager : public QObject
{
    Q_OBJECT
public:
    explicit LNLocationManager(QObject *parent = nullptr);

    platform::Location *loactionManager() const { return m_location; }
    // started() at once, then located() with the first fix or failed().
    void startLocation();

    // The last fix of any locator; absent until the first.
    static std::optional<QGeoCoordinate> lastLocation();
    static void resetLastLocation();

signals:
    void started();
    void located(const QGeoCoordinate &location);
    // With the last fix of any locator, absent when none has had one.
    void failed(const std::optional<QGeoCoordinate> &lastLocation, const QString &error);

private:
    platform::Location *m_location;
};
