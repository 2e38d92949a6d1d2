#include "LNLocationManager.h"

#include "platform/Location.h"

namespace {
std::optional<QGeoCoordinate> g_lastLocation;
}

LNLocationManager::LNLocationManager(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::optional<QGeoCoordinate> LNLocationManager::lastLocation()
{
    return g_lastLocation;
}

void LNLocationManager::resetLastLocation()
{
    g_lastLocation.reset();
}

platform::Location *LNLocationManager::loactionManager()
{
    if (!m_location)
        m_location = new platform::Location(this);
    return m_location;
}

void LNLocationManager::startWithBlock(StartBlock start, SuccessBlock success, FailureBlock failure)
{
    setStartBlock(std::move(start), std::move(success), std::move(failure));
    startLocation();
}

void LNLocationManager::setStartBlock(StartBlock start, SuccessBlock success, FailureBlock failure)
{
    startBlock = std::move(start);
    successCompletionBlock = std::move(success);
    failureCompletionBlock = std::move(failure);
}

void LNLocationManager::startLocation()
{
    if (startBlock)
        startBlock();
    platform::Location *location = loactionManager();
    location->didUpdateLocations = [this](const QList<QGeoPositionInfo> &locations) {
        loactionManager()->stopUpdatingLocation();
        if (locations.isEmpty())
            return;
        g_lastLocation = locations.last().coordinate();
        if (successCompletionBlock)
            successCompletionBlock(g_lastLocation);
    };
    location->didFailWithError = [this](const QString &error) {
        if (failureCompletionBlock)
            failureCompletionBlock(g_lastLocation, error);
    };
    location->startUpdatingLocation();
}
