/*
 * Checks the 45 minute payment countdown, first as plain arithmetic on an acceptance stamp and
 * then in the view that shows it. A stamp has no zone and is read as China time, so the cases vary
 * both the zone of "now" and the zone of the whole process. Clocks are injected, which lets the
 * tests move time by hand. The view has to be given its clock before its date, because setDate
 * counts and displays at once.
 */
#include "flight/orders/PaymentCountdown.h"
#include "flight/booking/CountDownHeaderView.h"

#include "support/DeviceTimeZone.h"
#include "support/ScreenTest.h"

#include "platform/NotificationCenter.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QPointer>

#include <QTimeZone>

#include <ctime>

namespace {

// "now" as a device in the given zone reads it.
QDateTime at(const QString &local, const QByteArray &zone)
{
    // Only the date and time fields of the parsed value are kept; they are then placed in the
    // given zone, so no conversion between zones happens here.
    const QDateTime t = QDateTime::fromString(local, "yyyy-MM-dd HH:mm:ss");
    return QDateTime(t.date(), t.time(), QTimeZone(zone));
}

// accepted is the stamp in China time, now is the wall clock of a device in deviceZone, and
// remaining is what is left of 2700 seconds.
struct CountCase
{
    const char *name;
    QString accepted;
    QString now;
    QByteArray deviceZone;
    int remaining;
};

class PaymentCountdownTest : public testing::TestWithParam<CountCase>
{};

TEST_P(PaymentCountdownTest, countsFromTheChinaTimeStamp)
{
    const CountCase c = GetParam();
    const QDateTime now = at(c.now, c.deviceZone);
    PaymentCountdown countdown([now] { return now; });
    countdown.start(c.accepted);
    EXPECT_EQ(countdown.remainingSeconds(), c.remaining);
    // A stamp that is expired, unreadable or missing leaves zero seconds and must not count as
    // started.
    EXPECT_EQ(countdown.isStarted(), c.remaining > 0);
}

// Berlin is seven hours behind China on this date, so 03:00:01 there is 10:00:01 and one second
// has passed: 2700 - 1 = 2699. In New York 21:10 on the day before is 10:10 in China, so 600
// seconds are gone and 2100 remain. A stamp one hour ahead would give 6300 and is capped at 2700.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentCountdownTest,
    testing::Values(
        CountCase{"oneSecondAgoInShanghai", "2027-03-01 10:00:00", "2027-03-01 10:00:01", "Asia/Shanghai", 2699},
        CountCase{"oneSecondAgoFromBerlin", "2027-03-01 10:00:00.123", "2027-03-01 03:00:01", "Europe/Berlin", 2699},
        CountCase{"fromNewYork", "2027-03-01 10:00:00", "2027-02-28 21:10:00", "America/New_York", 2100},
        CountCase{"timeIsUp", "2027-03-01 10:00:00", "2027-03-01 10:45:00", "Asia/Shanghai", 0},
        CountCase{"aheadOfTheClockIsCapped", "2027-03-01 11:00:00", "2027-03-01 10:00:00", "Asia/Shanghai", 2700},
        CountCase{"unreadable", "昨天", "2027-03-01 10:00:00", "Asia/Shanghai", 0},
        CountCase{"missing", "", "2027-03-01 10:00:00", "Asia/Shanghai", 0}),
    [](const testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

struct ZoneCase
{
    const char *name;
    const char *zone;
    QString accepted;
    QString nowInShanghai;
    int remaining;
};

// Unlike the cases above, these change the zone of the process itself, which is what local time
// conversions in Qt depend on.
class PaymentCountdownZoneTest : public testing::TestWithParam<ZoneCase>
{};

TEST_P(PaymentCountdownZoneTest, readsTheStampInChinaWhateverTheDevicesZone)
{
    const ZoneCase c = GetParam();
    // Set before the dates are made, so that the conversions below run in the zone under test.
    const testing_support::DeviceTimeZone zone(c.zone);
    // Without this check a zone that did not take effect would let the case pass in the machine's
    // own zone.
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray(c.zone));
    // The same instant as in Shanghai, expressed in the device's local time as a real clock would
    // give it.
    const QDateTime now = at(c.nowInShanghai, "Asia/Shanghai").toLocalTime();
    const QDateTime accepted = PaymentCountdown::acceptanceTime(c.accepted);
    ASSERT_TRUE(accepted.isValid());
    // The first 19 characters are the stamp up to its seconds; a fraction such as ".5" is dropped.
    EXPECT_EQ(accepted, at(c.accepted.left(19), "Asia/Shanghai"));
    PaymentCountdown countdown([now] { return now; });
    countdown.start(c.accepted);
    EXPECT_EQ(countdown.remainingSeconds(), c.remaining);
}

// The two spring cases use China times that fall in the hour the device's zone skips, so a detour
// through local time would shift them. From 02:30 to 02:40 is 600 seconds, which leaves 2100.
INSTANTIATE_TEST_SUITE_P(
    Zones, PaymentCountdownZoneTest,
    testing::Values(
        ZoneCase{"berlin", "Europe/Berlin", "2027-03-01 10:00:00.5", "2027-03-01 10:00:01", 2699},
        // 02:00 to 03:00 of that day does not exist in Berlin.
        ZoneCase{"berlinSpringForwardHour", "Europe/Berlin", "2027-03-28 02:30:00", "2027-03-28 02:40:00", 2100},
        ZoneCase{"newYork", "America/New_York", "2027-03-01 10:00:00", "2027-03-01 10:30:00", 900},
        // 02:00 to 03:00 of that day does not exist in New York.
        ZoneCase{"newYorkSpringForwardGap", "America/New_York", "2027-03-14 02:30:00", "2027-03-14 02:30:01", 2699}),
    [](const testing::TestParamInfo<ZoneCase> &info) { return std::string(info.param.name); });

TEST(PaymentCountdownText, showsTwoDigitMinutesAndSeconds)
{
    EXPECT_EQ(PaymentCountdown::text(2699), "请您在44分59秒之内支付，否则订单将被取消！");
    EXPECT_EQ(PaymentCountdown::text(2700), "请您在45分00秒之内支付，否则订单将被取消！");
    EXPECT_EQ(PaymentCountdown::text(61), "请您在01分01秒之内支付，否则订单将被取消！");
    EXPECT_EQ(PaymentCountdown::text(0), "请您在00分00秒之内支付，否则订单将被取消！");
    // The highlight is a fixed range of characters, which works because minutes and seconds are
    // padded to two digits each.
    EXPECT_EQ(PaymentCountdown::text(2699).mid(PaymentCountdown::kHighlightStart, PaymentCountdown::kHighlightLength),
              "44分59秒");
}

class CountDownHeaderViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        now = at("2027-03-01 10:00:01", "Asia/Shanghai");
        // The lambda reads the member each time it is called, so assigning to now moves the view's
        // clock.
        view.setClock([this] { return now; });
        platform::NotificationCenter::defaultCenter().addObserver(&observer, CountDownHeaderView::kTimeUpNotification,
                                                                  [this](const auto &...) { ++timeUps; });
    }

    QDateTime now;
    CountDownHeaderView view;
    QObject observer;
    int timeUps = 0;
};

TEST_F(CountDownHeaderViewTest, showsAtOnceAndFollowsTheClockToZero)
{
    view.setDate("2027-03-01 10:00:00");
    EXPECT_TRUE(view.isRunning());
    // One second has passed since the stamp, and the text is there without a tick.
    EXPECT_EQ(view.plainText(), "请您在44分59秒之内支付，否则订单将被取消！");
    EXPECT_TRUE(view.title->text().contains("44分59秒</span>"));

    // A second call while running changes nothing.
    view.setDate("2027-03-01 09:59:00");
    // Now 61 seconds have passed, leaving 2639, or 43:59. Had the second stamp been taken, it
    // would read 42:59.
    now = now.addSecs(60);
    view.tick();
    EXPECT_EQ(view.plainText(), "请您在43分59秒之内支付，否则订单将被取消！");

    // This goes 61 seconds past the end, so the text must stop at zero and not turn negative.
    now = now.addSecs(2700);
    view.tick();
    EXPECT_EQ(view.plainText(), "请您在00分00秒之内支付，否则订单将被取消！");
    EXPECT_FALSE(view.isRunning());
    EXPECT_EQ(timeUps, 1);
    // A tick after the end must not post the notification again.
    view.tick();
    EXPECT_EQ(timeUps, 1);
}

TEST_F(CountDownHeaderViewTest, anExpiredOrderShowsZeroWithoutAReload)
{
    // 3601 seconds have passed, so the countdown never runs and there is no end to announce.
    view.setDate("2027-03-01 09:00:00");
    EXPECT_EQ(view.plainText(), "请您在00分00秒之内支付，否则订单将被取消！");
    EXPECT_FALSE(view.isRunning());
    EXPECT_EQ(timeUps, 0);
}

TEST_F(CountDownHeaderViewTest, theTimerGoesWithTheView)
{
    auto *owned = new CountDownHeaderView;
    owned->setClock([this] { return now; });
    owned->setDate("2027-03-01 10:00:00");
    QPointer<platform::Timer> timer = owned->findChild<platform::Timer *>();
    // Makes sure that a timer existed, as a null pointer would satisfy the last check too.
    // QPointer clears itself when its object is destroyed.
    ASSERT_TRUE(timer);
    delete owned;
    EXPECT_FALSE(timer);
}

} // namespace
