/*
 * Runs a position source and reports its fixes through didUpdateLocations; a missing source, a
 * source error or silence past the time limit goes to didFailWithError. The source is made at the
 * first start and reused by later ones, and m_updating decides whether its signals still count.
 * The enabled switch, source factory, geocoder and time limit are shared by every Location.
 * Without a factory or geocoder of its own, the class takes both position and place from the
 * "fixedPlace" setting when that can be read.
 */
#include "Location.h"

#include "MainQueue.h"
#include "Settings.h"
#include "Timer.h"

#include <optional>

#include <QGeoPositionInfoSource>

namespace platform {

namespace {

// Only stored and returned here: startUpdatingLocation() does not consult it, so a caller that
// must respect it asks first.
bool g_enabled = true;
Location::SourceFactory g_sourceFactory;
Location::Geocoder g_geocoder;
double g_fixTimeLimit = Location::DefaultFixTimeLimitSeconds;

// "latitude,longitude,city,district" from the setting "fixedPlace", for
// machines without location services; empty when unset or unreadable.
struct FixedPlace
{
    QGeoCoordinate coordinate;
    Placemark place;
};

// "31.2, 121.5, Shanghai, Pudong" gives the coordinate 31.2, 121.5, city and locality "Shanghai",
// district "Pudong" and name "ShanghaiPudong". With three parts the district stays empty.
std::optional<FixedPlace> fixedPlace()
{
    const QStringList parts = Settings::value(QStringLiteral("fixedPlace")).split(QLatin1Char(','));
    if (parts.size() < 3)
        return std::nullopt;
    bool latOk = false, lonOk = false;
    const double latitude = parts[0].trimmed().toDouble(&latOk);
    const double longitude = parts[1].trimmed().toDouble(&lonOk);
    if (!latOk || !lonOk)
        return std::nullopt;
    FixedPlace fixed;
    fixed.coordinate = QGeoCoordinate(latitude, longitude);
    fixed.place.city = parts[2].trimmed();
    fixed.place.locality = fixed.place.city;
    if (parts.size() > 3)
        fixed.place.subLocality = parts[3].trimmed();
    fixed.place.name = fixed.place.city + fixed.place.subLocality;
    return fixed;
}

// Answers every start with the fixed position.
class FixedSource : public QGeoPositionInfoSource
{
public:
    FixedSource(const QGeoCoordinate &coordinate, QObject *parent)
        : QGeoPositionInfoSource(parent)
        , m_coordinate(coordinate)
    {
    }
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return position(); }
    PositioningMethods supportedPositioningMethods() const override { return SatellitePositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // One fix for each start, not a stream of them.
    void startUpdates() override { requestUpdate(0); }
    void stopUpdates() override {}
    void requestUpdate(int) override
    {
        // Queued, so the fix arrives after the start has returned, and is dropped if this source
        // is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { emit positionUpdated(position()); }, Qt::QueuedConnection);
    }

private:
    QGeoPositionInfo position() const { return QGeoPositionInfo(m_coordinate, QDateTime::currentDateTime()); }
    QGeoCoordinate m_coordinate;
};

QGeoPositionInfoSource *defaultSource(QObject *parent)
{
    if (const auto fixed = fixedPlace())
        return new FixedSource(fixed->coordinate, parent);
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void noGeocodingService(const QGeoCoordinate &, const Location::GeocodeAnswer &answer)
{
    // The coordinate asked about plays no part: the fixed place answers for any.
    if (const auto fixed = fixedPlace()) {
        answer({fixed->place}, {});
        return;
    }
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

double Location::fixTimeLimit()
{
    return g_fixTimeLimit;
}

void Location::setFixTimeLimit(double seconds)
{
    g_fixTimeLimit = seconds;
}

void Location::startUpdatingLocation()
{
    if (m_updating)
        return;
    // Made again only if the earlier source was destroyed, so a factory set later does not affect
    // an object that still has its source.
    if (!m_source && !(m_source = createSource()))
        return fail(QStringLiteral("no position source"));
    // Set before the source starts, because a source that answers from within startUpdates() would
    // otherwise have its fix ignored.
    m_updating = true;
    // A source that never answers (no fix indoors, a service that hangs) must not keep anyone waiting.
    m_limit = Timer::scheduled(g_fixTimeLimit, false, this, [this] {
        m_limit = nullptr; // spent: it goes by itself
        if (!m_updating)
            return;
        // fail() does not stop the source, so it is stopped here first.
        if (m_source)
            m_source->stopUpdates();
        fail(QStringLiteral("no position within %1 s").arg(g_fixTimeLimit));
    });
    m_source->startUpdates();
}

QGeoPositionInfoSource *Location::createSource()
{
    QGeoPositionInfoSource *source = g_sourceFactory ? g_sourceFactory(this) : defaultSource(this);
    if (!source)
        return nullptr;
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        if (!m_updating)
            return; // a fix after a stop or a failure is nobody's
        // The limit covers only the first fix. Updates then go on until a stop or an error, and a
        // later silence is no failure.
        stopWaiting();
        if (didUpdateLocations)
            didUpdateLocations({info});
    });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        // An error after a stop or a failure is ignored, like a late fix.
        if (m_updating)
            fail(QStringLiteral("position source error %1").arg(int(error)));
    });
    return source;
}

void Location::stopWaiting()
{
    if (m_limit)
        m_limit->invalidate();
    m_limit = nullptr;
}

void Location::stopUpdatingLocation()
{
    stopWaiting();
    if (!m_updating)
        return;
    // Cleared before the source is stopped, so that whatever it emits while stopping is ignored.
    m_updating = false;
    if (m_source)
        m_source->stopUpdates();
}

void Location::reverseGeocodeLocation(const QGeoCoordinate &coordinate, GeocodeAnswer answer)
{
    // A geocoder may answer long after the request; the guarded pointer drops the answer if this
    // object has gone by then.
    QPointer<Location> self(this);
    auto guarded = [self, answer = std::move(answer)](const QList<Placemark> &places, const QString &error) {
        if (self)
            answer(places, error);
    };
    // Answers come later, never from inside this call.
    MainQueue::async(this, [coordinate, guarded] {
        // Chosen when the queued call runs, so a geocoder set or cleared after the request still
        // decides who answers.
        if (g_geocoder)
            g_geocoder(coordinate, guarded);
        else
            noGeocodingService(coordinate, guarded);
    });
}

void Location::fail(const QString &error)
{
    // The limit and the updating flag are cleared at once and only the report waits. isUpdating()
    // is thus already false when the handler hears of the failure, and the handler may start
    // again.
    stopWaiting();
    m_updating = false;
    // Reported later, so a caller never hears of failure inside its own start.
    MainQueue::async(this, [this, error] {
        // Checked when the report runs, so a handler set just after a failed start still hears of
        // it.
        if (didFailWithError)
            didFailWithError(error);
    });
}

} // namespace platform
