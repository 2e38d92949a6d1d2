#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QGeoPositionInfoSource;

namespace platform {

class Timer;

// A place found for a position.
struct Placemark
{
    QString name;
    QString locality;
    QString administrativeArea;
    QString country;
    QString city;        // "City" of the address
    QString subLocality; // "SubLocality", the district
};

// The device's position and the place it stands for. Updates come from a
// position source (the system's, or one a test puts in); places come from
// a geocoder, for which this machine has no service of its own. As on the
// phone, locating that cannot succeed ends in a failure: no source, an
// error of the source, or no fix within the time limit.
class Location : public QObject
{
    Q_OBJECT
public:
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;
    // Answers once, on the main thread: the places found, or an error text.
    using GeocodeAnswer = std::function<void(const QList<Placemark> &places, const QString &error)>;
    using Geocoder = std::function<void(const QGeoCoordinate &coordinate, GeocodeAnswer answer)>;

    explicit Location(QObject *parent = nullptr);
    ~Location() override;

    // Whether the user lets the app locate at all; a switch of the system.
    static bool locationServicesEnabled();
    static void setLocationServicesEnabled(bool enabled);
    // Tests put their own source and geocoder in; empty ones restore the defaults.
    static void setSourceFactory(SourceFactory factory);
    static void setGeocoder(Geocoder geocoder);

    // How long a start waits for its first fix before it fails.
    static constexpr double DefaultFixTimeLimitSeconds = 20;
    static double fixTimeLimit();
    static void setFixTimeLimit(double seconds);

    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return m_updating; }

    // The answer is dropped when this object is gone.
    void reverseGeocodeLocation(const QGeoCoordinate &coordinate, GeocodeAnswer answer);

    std::function<void(const QList<QGeoPositionInfo> &locations)> didUpdateLocations;
    std::function<void(const QString &error)> didFailWithError;

private:
    QGeoPositionInfoSource *createSource();
    void fail(const QString &error);
    void stopWaiting();

    QPointer<QGeoPositionInfoSource> m_source;
    QPointer<Timer> m_limit;
    bool m_updating = false;
};

} // namespace platform
