#include "Location.h"

#include "MainQueue.h"

#include <QGeoPositionInfoSource>

namespace platform {

namespace {

bool g_enabled = true;
Location::SourceFactory g_sourceFactory;
Location::Geocoder g_geocoder;

QGeoPositionInfoSource *defaultSource(QObject *parent)
{
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void noGeocodingService(const QGeoCoordinate &, const Location::GeocodeAnswer &answer)
{
    answer({}, QStringLiteral("no geocoding service"));
}

} // namespace

Location::Location(QObject *parent)
    : QObject(parent)
{
}

Location::~Location()
{
    stopUpdatingLocation();
}

bool Location::locationServicesEnabled()
{
    return g_enabled;
}

void Location::setLocationServicesEnabled(bool enabled)
{
    g_enabled = enabled;
}

void Location::setSourceFactory(SourceFactory factory)
{
    g_sourceFactory = std::move(factory);
}

void Location::setGeocoder(Geocoder geocoder)
{
    g_geocoder = std::move(geocoder);
}

void Location::startUpdatingLocation()
{
    if (m_updating)
        return;
    if (!m_source && !(m_source = createSource()))
        return fail(QStringLiteral("no position source"));
    m_updating = true;
    m_source->startUpdates();
}

QGeoPositionInfoSource *Location::createSource()
{
    QGeoPositionInfoSource *source = g_sourceFactory ? g_sourceFactory(this) : defaultSource(this);
    if (!source)
        return nullptr;
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        if (m_updating && didUpdateLocations)
            didUpdateLocations({info});
    });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        if (m_updating)
            fail(QStringLiteral("position source error %1").arg(int(error)));
    });
    return source;
}

void Location::stopUpdatingLocation()
{
    if (!m_updating)
        return;
    m_updating = false;
    if (m_source)
        m_source->stopUpdates();
}

void Location::reverseGeocodeLocation(const QGeoCoordinate &coordinate, GeocodeAnswer answer)
{
    QPointer<Location> self(this);
    auto guarded = [self, answer = std::move(answer)](const QList<Placemark> &places, const QString &error) {
        if (self)
            answer(places, error);
    };
    // Answers come later, never from inside this call.
    MainQueue::async(this, [coordinate, guarded] {
        if (g_geocoder)
            g_geocoder(coordinate, guarded);
        else
            noGeocodingService(coordinate, guarded);
    });
}

void Location::fail(const QString &error)
{
    m_updating = false;
    // Reported later, so a caller never hears of failure inside its own start.
    MainQueue::async(this, [this, error] {
        if (didFailWithError)
            didFailWithError(error);
    });
}

} // namespace platform
