/*
 * Requests a position and emits the outcome as signals, keeping the latest coordinate in a
 * variable that all managers in the process share.
 */
#include "LNLocationManager.h"

#include "platform/Location.h"

namespace {
std::optional<QGeoCoordinate> g_lastLocation;
}

LNLocationManager::LNLocationManager(QObject *parent)
    : QObject(parent)
    , m_location(new platform::Location(this))
{
    m_location->didUpdateLocations = [this](const QList<QGeoPositionInfo> &locations) {
        m_location->stopUpdatingLocation(); // one fix is all the row needs
        // An empty update emits nothing and leaves the remembered coordinate as it was.
        if (locations.isEmpty())
            return;
        g_lastLocation = locations.last().coordinate();
        emit located(*g_lastLocation);
    };
    // A failure carries the last known coordinate, if there is one, for use as a fallback.
    m_location->didFailWithError = [this](const QString &error) { emit failed(g_lastLocation, error); };
}

std::optional<QGeoCoordinate> LNLocationManager::lastLocation()
{
    return g_lastLocation;
}

void LNLocationManager::resetLastLocation()
{
    g_lastLocation.reset();
}

void LNLocationManager::startLocation()
{
    emit started();
    m_location->startUpdatingLocation();
}
