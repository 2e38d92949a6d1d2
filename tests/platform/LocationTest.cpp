/*
 * A location object is driven through a fake position source, to check that each start ends in a
 * fix or in a single failure. The fixture installs a factory that supplies the source, or none,
 * and counts the fixes and failures reported through the callbacks. The factory must be set before
 * updates start. Time limits are either fired by hand or set to zero, so no test waits out the
 * real one.
 */
#include "PlatformFixture.h"

#include "platform/Location.h"
#include "platform/Timer.h"

#include <QGeoPositionInfoSource>
#include <QPointer>

namespace platform::testing {
namespace {

// A position source that says nothing until the test makes it answer.
class HeldSource : public QGeoPositionInfoSource
{
public:
    explicit HeldSource(QObject *parent)
        : QGeoPositionInfoSource(parent)
    {
    }
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { running = true; }
    void stopUpdates() override { running = false; }
    void requestUpdate(int) override { running = true; }

    // Emits whether or not updates are running, which lets a test deliver a fix after the location
    // has given up.
    void answer()
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(22.54, 114.06), QDateTime::currentDateTime()));
    }
    void refuse() { emit errorOccurred(AccessError); }

    bool running = false;
};

class LocationTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        useSource(true);
    }
    void TearDown() override
    {
        // The location goes first, while the factory and the members its callbacks write to still
        // exist. The factory and the limit are static and would otherwise carry over into later
        // tests.
        location.reset();
        Location::setSourceFactory({});
        Location::setFixTimeLimit(Location::DefaultFixTimeLimitSeconds);
        PlatformTest::TearDown();
    }

    void useSource(bool exists)
    {
        // The parent owns the source; the guarded pointer turns null once it is destroyed.
        Location::setSourceFactory([this, exists](QObject *parent) -> QGeoPositionInfoSource * {
            return exists ? (source = new HeldSource(parent)).data() : nullptr;
        });
    }

    void start()
    {
        location = std::make_unique<Location>();
        location->didUpdateLocations = [this](const QList<QGeoPositionInfo> &locations) { fixes += locations.size(); };
        location->didFailWithError = [this](const QString &error) { failures.append(error); };
        location->startUpdatingLocation();
    }

    // The wait for the first fix, while it runs.
    Timer *limit() const
    {
        // Timers that have ended may still be children, so only a valid one counts as the running
        // wait.
        for (Timer *timer : location->findChildren<Timer *>())
            if (timer->isValid())
                return timer;
        return nullptr;
    }

    std::unique_ptr<Location> location;
    QPointer<HeldSource> source;
    int fixes = 0;
    QStringList failures;
};

TEST_F(LocationTest, LocatingThatCannotSucceedEndsInOneFailureAndLaterFixesAreIgnored)
{
    enum End { NoSource, Refused, NeverAnswers };
    const struct
    {
        const char *name;
        End end;
    } cases[] = {
        {"no position source", NoSource}, {"the user refuses", Refused}, {"a source that never answers", NeverAnswers}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fixes = 0;
        failures.clear();
        useSource(c.end != NoSource);
        start();
        if (c.end == Refused)
            source->refuse();
        if (c.end == NeverAnswers) {
            // A turn of the event loop gives a premature failure the chance to show before the
            // check that there is none.
            runDeferred();
            EXPECT_TRUE(failures.isEmpty()); // still within the limit
            Timer *wait = limit();
            ASSERT_NE(wait, nullptr);
            EXPECT_EQ(wait->intervalMs(), int(Location::DefaultFixTimeLimitSeconds * 1000));
            wait->fire();
        }
        ASSERT_TRUE(testing_support::waitUntil([&] { return !failures.isEmpty(); }));
        EXPECT_FALSE(location->isUpdating());
        // Without a source there is nothing to answer late, so the first case skips this.
        if (source) {
            source->answer();
            EXPECT_EQ(fixes, 0);
        }
        // Lets a second failure still queued arrive before the count is taken.
        runDeferred();
        EXPECT_EQ(failures.size(), 1);
        if (c.end == NeverAnswers) {
            EXPECT_FALSE(source->running); // the source is told to stop as well
        }
    }
}

TEST_F(LocationTest, AFixInTimeEndsTheWait)
{
    // The limit would run out at the first turn of the event loop.
    Location::setFixTimeLimit(0);
    start();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->running);
    // The fix comes before the event loop turns, so it beats even a limit of zero.
    source->answer();
    runDeferred();
    EXPECT_EQ(fixes, 1);
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(location->isUpdating()); // the owner decides when to stop

    // The limit is still zero and the source stays silent this time, so the second start brings
    // the one failure.
    location->stopUpdatingLocation();
    location->startUpdatingLocation();
    // A new start waits anew, and without a fix it fails.
    EXPECT_TRUE(testing_support::waitUntil([&] { return failures.size() == 1; }));
}

} // namespace
} // namespace platform::testing
