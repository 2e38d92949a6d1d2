/*
 * Checks the rules of the route form: how the two days push each other, which word stands beside
 * each day, and how cities and cabins become codes. The date cases run a few steps on a fresh form
 * and then compare its texts, so the order of the steps is part of each case. The city cases first
 * write property lists through platform::Documents, where the look-up finds them.
 */
#include "intl/RouteForm.h"

#include "support/CoreFixture.h"
#include "support/DeviceTimeZone.h"

#include "platform/Documents.h"

#include <QVariantMap>

using intl::RouteForm;

namespace {

// Passed to the form as its today, so that the words and the earliest departure do not depend on
// the day the tests run.
const QDate kToday(2027, 3, 10);

// A departure on or after the return day moves the return to the day after it; a return on or
// before the departure moves the departure to the day before, but never earlier than today.
TEST(IntlRouteForm, DatesMoveByCalendarDays)
{
    struct Case
    {
        const char *what;
        std::function<void(RouteForm &)> steps;
        QString departure;
        QString back;
        QString days;
    };
    const Case cases[] = {
        {"the return tab at once", [](RouteForm &f) { f.setReturnTrip(true); }, "2027-03-10", "2027-03-11", "1天"},
        {"one way: a departure moves the hidden return day", [](RouteForm &f) { f.setDeparture(QDate(2027, 4, 2)); },
         "2027-04-02", "2027-04-03", "1天"},
        {"the return tab keeps a later return day",
         [](RouteForm &f) {
             // The return day is already later than the departure when the tab is opened, so it is
             // kept: 2 April to 9 April is 7 days.
             f.setDeparture(QDate(2027, 4, 2));
             f.setBack(QDate(2027, 4, 9));
             f.setReturnTrip(true);
         },
         "2027-04-02", "2027-04-09", "7天"},
        {"a departure on the return day moves it",
         [](RouteForm &f) {
             f.setReturnTrip(true);
             f.setBack(QDate(2027, 3, 20));
             f.setDeparture(QDate(2027, 3, 20));
         },
         "2027-03-20", "2027-03-21", "1天"},
        {"a return before the departure moves the departure to the day before",
         [](RouteForm &f) {
             // The tab sets 11 March, the departure on the 25th pushes the return to the 26th, and
             // the return on the 15th then pulls the departure back to the 14th.
             f.setReturnTrip(true);
             f.setDeparture(QDate(2027, 3, 25));
             f.setBack(QDate(2027, 3, 15));
         },
         "2027-03-14", "2027-03-15", "1天"},
        {"a return today keeps the departure today",
         [](RouteForm &f) {
             f.setReturnTrip(true);
             // The day before would be 9 March, which is past, so the departure stays on the 10th
             // and the trip lasts 0 days.
             f.setBack(kToday);
         },
         "2027-03-10", "2027-03-10", "0天"},
        {"one way keeps the return day",
         [](RouteForm &f) {
             f.setReturnTrip(true);
             f.setReturnTrip(false);
         },
         "2027-03-10", "2027-03-11", "1天"},
    };
    for (const Case &c : cases) {
        RouteForm form(kToday);
        c.steps(form);
        EXPECT_EQ(form.departureText(), c.departure) << c.what;
        EXPECT_EQ(form.backText(), c.back) << c.what;
        EXPECT_EQ(form.daysText(), c.days) << c.what;
    }
}

// The word records how a day was set, not only which day it is: 11 March reads 明天 when chosen but
// 周四 when the form moved it there.
TEST(IntlRouteForm, AChosenDayKeepsTheCalendarsWordAndAMovedDayShowsItsWeekday)
{
    // kToday is a Wednesday.
    struct Case
    {
        const char *what;
        std::function<void(RouteForm &)> steps;
        QString departureWord;
        QString backWord;
    };
    const Case cases[] = {
        {"the return tab sets tomorrow", [](RouteForm &f) { f.setReturnTrip(true); }, "今天", "周四"},
        {"a departure tomorrow moves the return day", [](RouteForm &f) { f.setDeparture(kToday.addDays(1)); }, "明天",
         "周五"},
        {"a return day chosen the day after tomorrow",
         [](RouteForm &f) {
             f.setReturnTrip(true);
             f.setBack(kToday.addDays(2));
         },
         "今天", "后天"},
        {"a return day moves the departure to tomorrow",
         [](RouteForm &f) {
             // The departure on 15 March moves to the 11th because the 12th is chosen for the
             // return, so it loses its chosen state and shows a weekday.
             f.setDeparture(kToday.addDays(5));
             f.setBack(kToday.addDays(2));
         },
         "周四", "后天"},
        {"a departure chosen again takes the calendar's word",
         [](RouteForm &f) {
             f.setDeparture(kToday.addDays(5));
             f.setBack(kToday.addDays(2));
             // Today is still before the return on the 12th, so the return is not moved and keeps
             // its word.
             f.setDeparture(kToday);
         },
         "今天", "后天"},
        {"the return tab keeps a chosen return day",
         [](RouteForm &f) {
             f.setBack(kToday.addDays(1));
             f.setReturnTrip(true);
         },
         "今天", "明天"},
    };
    for (const Case &c : cases) {
        RouteForm form(kToday);
        c.steps(form);
        EXPECT_EQ(form.departureWord(), c.departureWord) << c.what;
        EXPECT_EQ(form.backWord(), c.backWord) << c.what;
    }
}

TEST(IntlRouteForm, TheYearEndKeepsItsCalendarYear)
{
    RouteForm form(QDate(2026, 12, 28));
    // The return falls in the next year while the departure must keep 2026. A week-based year
    // could already give 2027 for 31 December.
    form.setDeparture(QDate(2026, 12, 31));
    EXPECT_EQ(form.departureText(), "2026-12-31");
    EXPECT_EQ(form.backText(), "2027-01-01");
    EXPECT_EQ(RouteForm::monthDay(form.departure), "12月31日");
}

// 7 November 2027 has 25 hours in New York. Adding 24 hours to its midnight would end at 23:00 on
// the same day, so the form has to count calendar days.
TEST(IntlRouteForm, SummerTimeEndingDoesNotHoldTheReturnDay)
{
    testing_support::DeviceTimeZone zone("America/New_York");
    RouteForm form(QDate(2027, 11, 1));
    form.setDeparture(QDate(2027, 11, 7));
    form.setReturnTrip(true);
    EXPECT_EQ(form.backText(), "2027-11-08");
    EXPECT_EQ(form.daysText(), "1天");
    form.setBack(QDate(2027, 11, 7));
    EXPECT_EQ(form.departureText(), "2027-11-06");
}

// A new form has no return day. Qt treats null and empty strings as equal, hence the separate
// check that the text is not null.
TEST(IntlRouteForm, EmptyReturnDayGoesOutEmpty)
{
    RouteForm form(kToday);
    EXPECT_EQ(form.backText(), QString(""));
    EXPECT_FALSE(form.backText().isNull());
    EXPECT_EQ(form.days(), 0);
}

// Name and code must move together, or a swapped route would be sent with the wrong codes.
TEST(IntlRouteForm, SwappingTwiceRestoresTheRoute)
{
    RouteForm form(kToday);
    form.swapCities();
    EXPECT_EQ(form.fromName, "洛杉矶");
    EXPECT_EQ(form.toCode, "PEK");
    form.swapCities();
    EXPECT_EQ(form.fromName, "北京");
    EXPECT_EQ(form.fromCode, "PEK");
}

// No preference has an empty code, so an empty result is a valid choice here.
TEST(IntlRouteForm, CabinsGoOutAsTheirCodes)
{
    const std::pair<QString, QString> cases[] = {{"不限舱位", ""}, {"经济舱", "Y"}, {"公务舱", "C"}, {"头等舱", "F"}};
    RouteForm form(kToday);
    for (const auto &[cabin, code] : cases) {
        form.cabin = cabin;
        EXPECT_EQ(form.cabinCode(), code) << cabin.toStdString();
    }
}

class IntlCityCodeTest : public CoreFixture
{
protected:
    // Stores the cities in the shape the look-up reads, a list of dictionaries with CY_NAME and
    // CY_CODE.
    static void write(const QString &file, const QList<std::pair<QString, QString>> &cities)
    {
        QVariantList list;
        for (const auto &[name, code] : cities)
            list << QVariantMap{{"CY_NAME", name}, {"CY_CODE", code}};
        platform::Documents::writePropertyList(file, list);
    }
};

// The files are searched in the order written here. 北京 is in the first two and takes BJS from the
// first, 上海 takes SHA before CityData.sql is reached, and a city in none of them gives an empty
// code.
TEST_F(IntlCityCodeTest, TheFirstFileNamingTheCityGivesItsCode)
{
    write("internationalCity.plist", {{"东京", "TYO"}, {"北京", "BJS"}});
    write("HotInternational.plist", {{"北京", "PEK"}, {"首尔", "SEL"}});
    write("Hotdomestic.plist", {{"上海", "SHA"}});
    write("CityData.sql", {{"上海", "XXX"}, {"郑州", "CGO"}});
    const std::pair<QString, QString> cases[] = {{"东京", "TYO"}, {"北京", "BJS"}, {"首尔", "SEL"},
                                                 {"上海", "SHA"}, {"郑州", "CGO"}, {"火星", ""}};
    for (const auto &[name, code] : cases)
        EXPECT_EQ(RouteForm::cityCode(name), code) << name.toStdString();
}

// Only the third file exists, so the search has to go on past missing files and still end with an
// empty code for an unknown city.
TEST_F(IntlCityCodeTest, AMissingFileIsPassedOver)
{
    write("Hotdomestic.plist", {{"郑州", "CGO"}});
    EXPECT_EQ(RouteForm::cityCode("郑州"), "CGO");
    EXPECT_EQ(RouteForm::cityCode("东京"), QString(""));
}

} // namespace
