/*
 * Checks the date helpers for day differences, weekday names, parsing, intervals and text changes.
 * Tests whose result could shift with the device's time zone run once in each listed zone, with
 * the zone held by the fixture while the test body runs. Expected values are fixed texts and
 * counts, so a helper that leans on the local offset or on 24-hour days fails in at least one
 * zone. The tests at the end need a single zone or none.
 */
#include "ui/DatePoor.h"

#include "support/DeviceTimeZone.h"

#include <QByteArray>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using testing_support::DeviceTimeZone;

const char *const Zones[] = {"Asia/Shanghai", "America/New_York", "UTC"};

// The text carries no offset, so it is first read as local time. setTimeZone() then keeps the same
// date and clock and only changes the zone, which makes 04:00 mean 04:00 UTC on every device.
QDateTime utc(const char *text)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// The zone member is built before the test body starts and lives until the fixture is destroyed,
// so the whole body sees the zone named by the parameter.
class InEveryZone : public ::testing::TestWithParam<const char *>
{
protected:
    DeviceTimeZone zone{GetParam()};
};

struct DiffCase
{
    const char *first;
    const char *second;
    // Counted from first to second, so it is negative when second is the earlier day.
    int days;
};

TEST_P(InEveryZone, DayDifferencesCountCalendarDays)
{
    // New York changes its clocks on 12 March and 5 November 2017. From 10 to 13 March is then 71
    // hours, which whole 24-hour days would count as 2 instead of 3. A text that is no date gives
    // 0.
    const DiffCase cases[] = {
        {"2017-05-01", "2017-05-03", 2}, {"2017-05-03", "2017-05-01", -2}, {"2017-05-01", "2017-05-01", 0},
        {"2017-12-31", "2018-01-01", 1}, {"2018-01-01", "2017-12-30", -2}, {"2017-03-10", "2017-03-13", 3},
        {"2017-11-04", "2017-11-06", 2}, {"2016-02-28", "2016-03-01", 2},  {"bad", "2017-05-01", 0},
    };
    for (const DiffCase &c : cases)
        EXPECT_EQ(DatePoor().timediffDate(c.first, c.second), c.days) << c.first << " → " << c.second;
}

TEST_P(InEveryZone, ComparesTheLocalCalendarDay)
{
    // The first two are almost 24 hours apart yet on one day, while lateEvening and nextDay are
    // two minutes apart but on different days. Comparing elapsed time would get both wrong.
    const QDateTime lateEvening = QDateTime(QDate(2017, 12, 31), QTime(23, 59));
    const QDateTime earlyMorning = QDateTime(QDate(2017, 12, 31), QTime(0, 1));
    const QDateTime nextDay = QDateTime(QDate(2018, 1, 1), QTime(0, 1));
    EXPECT_EQ(DatePoor::compareOneDay(lateEvening, earlyMorning), 0);
    EXPECT_EQ(DatePoor::compareOneDay(earlyMorning, nextDay), -1);
    EXPECT_EQ(DatePoor::compareOneDay(nextDay, lateEvening), 1);
}

TEST_P(InEveryZone, WeekdayNamesFollowShanghai)
{
    // Shanghai is eight hours ahead of UTC, so 23:30 on Saturday 6 May is already 07:30 on Sunday
    // there. An invalid time has no weekday and gives an empty string.
    EXPECT_EQ(DatePoor::weekdayStringFromDate(utc("2017-05-07T04:00:00")), QStringLiteral("周日"));
    EXPECT_EQ(DatePoor::weekdayStringFromDate(utc("2017-05-06T23:30:00")), QStringLiteral("周日"));
    EXPECT_EQ(DatePoor::weekdayStringFromDate(utc("2017-05-08T01:00:00")), QStringLiteral("周一"));
    EXPECT_EQ(DatePoor::weekdayStringFromDate(utc("2017-12-31T16:30:00")), QStringLiteral("周一")); // 2018-01-01
    EXPECT_EQ(DatePoor::weekdayStringFromDate(QDateTime()), QString());
}

TEST_P(InEveryZone, DayTextsParseToTheDayStartPlusEightHours)
{
    const QDateTime fromDash = DatePoor::dateWithStr(QStringLiteral("2017-12-31"));
    // The result is 08:00 local time on the named day, not midnight, in every zone tested.
    EXPECT_EQ(fromDash, QDateTime(QDate(2017, 12, 31), QTime(8, 0)));
    EXPECT_EQ(DatePoor::dateWithString(QStringLiteral("2017年12月31日")), fromDash);
    EXPECT_EQ(DatePoor::dateWithYearString(fromDash), QStringLiteral("2017年12月31日"));
    // Each parser takes only its own form; the dashed text that one accepts is refused by the
    // other.
    EXPECT_FALSE(DatePoor::dateWithStr(QStringLiteral("2017/12/31")).isValid());
    EXPECT_FALSE(DatePoor::dateWithString(QStringLiteral("2017-12-31")).isValid());
}

TEST_P(InEveryZone, SecondsBetweenDateTimeTexts)
{
    struct Case
    {
        const char *first, *second, *seconds, *clock;
    };
    // Fractions of a second are dropped before subtracting: 23:59:00.373 to 01:01:05 counts as
    // 3725 seconds, or 1:2:5. In a negative interval each part carries its own sign, and parts are
    // not padded with zeros. A text without a clock time gives empty results.
    const Case cases[] = {
        {"2017-05-06 12:00:00", "2017-05-06 12:45:00.5", "2700.000000", "0:45:0"},
        {"2017-05-06 12:00:00", "2017-05-06 12:00:00", "0.000000", "0:0:0"},
        {"2017-05-06 13:02:05", "2017-05-06 12:00:00", "-3725.000000", "-1:-2:-5"},
        {"2017-12-31 23:59:00.373", "2018-01-01 01:01:05", "3725.000000", "1:2:5"},
        {"2017-05-06", "2017-05-06 12:00:00", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DatePoor::intervalFromLastDate(c.first, c.second), QString::fromLatin1(c.seconds)) << c.first;
        EXPECT_EQ(DatePoor().intervalFromLastDateHMS(c.first, c.second), QString::fromLatin1(c.clock)) << c.first;
    }
}

TEST_P(InEveryZone, CurrentDateReadsBackAsNow)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime read = QDateTime::fromString(DatePoor::getCurrentDate(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The text holds whole seconds and time passes between the two readings, so a small gap is
    // allowed.
    EXPECT_LE(qAbs(read.secsTo(now)), 2);
}

INSTANTIATE_TEST_SUITE_P(Zones, InEveryZone, ::testing::ValuesIn(Zones));

TEST(DatePoorShanghai, ShiftedDayTextKeepsTheCalendarDayInUtc)
{
    // In Shanghai, 08:00 local is 00:00 UTC, so the parsed day prints in UTC with the same date.
    // Elsewhere the printed clock time would differ, which is why this test fixes one zone.
    DeviceTimeZone zone("Asia/Shanghai");
    const QDateTime day = DatePoor::dateWithStr(QStringLiteral("2017-05-06"));
    EXPECT_EQ(DatePoor().senderDate(1, day), QStringLiteral("2017-05-07 00:00:00 +0000"));
    EXPECT_EQ(DatePoor().senderDate(0, day), QStringLiteral("2017-05-06 00:00:00 +0000"));
    EXPECT_EQ(DatePoor().senderDate(-6, day), QStringLiteral("2017-04-30 00:00:00 +0000"));
    EXPECT_EQ(DatePoor().senderDate(1, DatePoor::dateWithStr(QStringLiteral("2017-12-31"))).left(10),
              QStringLiteral("2018-01-01"));
    EXPECT_EQ(DatePoor().senderDate(1, QDateTime()), QString());
}

TEST(DatePoorText, MasksTheLastFourCharacters)
{
    // Eighteen characters keep the first fourteen. Masking needs more than four characters: five
    // keep one, while exactly four come back unmasked.
    EXPECT_EQ(DatePoor::stringNSMakeRange(QStringLiteral("110101199003071234")), QStringLiteral("11010119900307****"));
    EXPECT_EQ(DatePoor::stringNSMakeRange(QStringLiteral("E1234")), QStringLiteral("E****"));
    EXPECT_EQ(DatePoor::stringNSMakeRange(QStringLiteral("1234")), QStringLiteral("1234"));
    EXPECT_EQ(DatePoor::stringNSMakeRange(QString()), QString());
}

TEST(DatePoorText, TurnsChineseDayTextsIntoDashes)
{
    EXPECT_EQ(DatePoor::turnTimeFormat(QStringLiteral("2017年05月06日")), QStringLiteral("2017-05-06"));
    // A text that already has dashes passes through unchanged.
    EXPECT_EQ(DatePoor::turnTimeFormat(QStringLiteral("2017-05-06")), QStringLiteral("2017-05-06"));
}

} // namespace
