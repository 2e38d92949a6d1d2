#pragma once

#include <QGeoCoordinate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {
class Location;
}

// Takes one position fix. It is an invisible view so that the cell holding
// it keeps it alive.
class LNLocationManager : public QWidget
{
    Q_OBJECT
public:
    using StartBlock = std::function<void()>;
    using SuccessBlock = std::function<void(const std::optional<QGeoCoordinate> &location)>;
    using FailureBlock = std::function<void(const std::optional<QGeoCoordinate> &location, const QString &error)>;

    explicit LNLocationManager(QWidget *parent = nullptr);

    StartBlock startBlock;
    SuccessBlock successCompletionBlock;
    FailureBlock failureCompletionBlock;

    platform::Location *loactionManager();
    void startWithBlock(StartBlock start, SuccessBlock success, FailureBlock failure);
    void setStartBlock(StartBlock start, SuccessBlock success, FailureBlock failure);
    void startLocation();

    // The last fix of any locator; absent until the first.
    static std::optional<QGeoCoordinate> lastLocation();
    static void resetLastLocation();

private:
    QPointer<platform::Location> m_location;
};
