/*
 * Checks how a flight search form turns its choices into request parameters, day texts and stored
 * preferences. The cases take a form, change its fields, then read back the parameters from
 * search(), the form's own fields or the preference keys. search() both resolves the two cities to
 * codes and stores the trip kind, so an unresolved city must stop it before anything is stored.
 * Days are counted from one fixed date.
 */
#include "FlightFixture.h"

#include "flight/search/CityResolver.h"
#include "flight/search/SearchForm.h"
#include "flight/search/SearchKeys.h"
#include "ui/FlightDate.h"

using flight::SearchForm;
using ui::FlightDate;

namespace {

// A fixed day keeps the results free of the real clock. It lies near the year's end, so the
// return-day cases reach into January: 15 days on is 2 January 2027.
const QDate Today(2026, 12, 18);

QString day(int fromToday)
{
    return FlightDate::longText(Today.addDays(fromToday));
}

class SearchFormTest : public FlightTest
{
protected:
    static SearchForm form(const QString &from = "北京", const QString &to = "上海")
    {
        SearchForm f(Today);
        f.from = from;
        f.to = to;
        return f;
    }
    // A refused search becomes an object with the one key "unknown", so a comparison fails with a
    // visible difference and no empty result is dereferenced.
    static QJsonObject paramsOf(const SearchForm &f)
    {
        const auto search = f.search(flight::CityResolver());
        return search ? search->params : QJsonObject{{"unknown", true}};
    }
};

TEST_F(SearchFormTest, aNewFormIsOneWayOnBusinessTodayWithAnyAirlineAndCabin)
{
    const SearchForm f(Today);
    EXPECT_EQ(f.departure, day(0));
    EXPECT_EQ(f.back, day(2));
    EXPECT_FALSE(f.returnTrip);
    EXPECT_TRUE(f.business);
    EXPECT_EQ(f.fromTitle(), "北京");
    EXPECT_EQ(f.toTitle(), "上海");
    // The whole object is compared, so an extra or missing key fails too. ED is blank although the
    // form already holds a return day, because the trip is one way.
    EXPECT_EQ(paramsOf(form()),
              (QJsonObject{{"SC", "PEK"},
                           {"EC", "SHA"},
                           {"FG", "1"},
                           {"CA", ""},
                           {"SE", ""},
                           {"ST", ""},
                           {"DA", ""},
                           {"SD", day(0)},
                           {"ED", ""}}));
}

TEST_F(SearchFormTest, choicesBecomeCodes)
{
    struct Case
    {
        QString airline, cabin;
        bool returnTrip;
        QString ca, se, fg, ed;
    };
    const Case cases[] = {
        {"不限航空公司", "不限舱位", false, "", "", "1", ""},
        {"中国国航", "头等舱", true, "CA", "F", "2", day(2)},
        {"昆明航空", "经济舱", false, "KY", "Y", "1", ""},
        {"云南英安", "公务舱", true, "YI", "C", "2", day(2)},
    };
    // The rows alternate between one way and return, so a trip kind left by the round before would
    // fail: after "2" is stored, the third row must bring back "1".
    for (const Case &c : cases) {
        SearchForm f = form();
        f.airline = c.airline;
        f.cabin = c.cabin;
        f.setReturnTrip(c.returnTrip);
        const QJsonObject params = paramsOf(f);
        EXPECT_EQ(params.value("CA").toString(), c.ca) << c.airline.toStdString();
        EXPECT_EQ(params.value("SE").toString(), c.se) << c.cabin.toStdString();
        EXPECT_EQ(params.value("FG").toString(), c.fg) << c.returnTrip;
        EXPECT_EQ(params.value("ED").toString(), c.ed) << c.returnTrip;
        EXPECT_EQ(prefs().stringForKey(flight::keys::Leg), c.fg);
        EXPECT_EQ(prefs().stringForKey(flight::keys::TripKind), c.fg);
    }
}

TEST_F(SearchFormTest, anUnknownOrEmptyCityGivesNoSearchAndLeavesTheTripKindAlone)
{
    // Neither trip code is "old", so a write by a refused search would show.
    prefs().setString(flight::keys::Leg, "old");
    struct Case
    {
        QString from, to;
    };
    const Case cases[] = {{"拉萨", "上海"}, {"北京", "拉萨"}, {"", "上海"}, {"北京", ""}};
    for (const Case &c : cases) {
        EXPECT_FALSE(form(c.from, c.to).search(flight::CityResolver())) << c.from.toStdString() << c.to.toStdString();
        EXPECT_EQ(prefs().stringForKey(flight::keys::Leg), "old");
    }
    // A part of a name finds the table's first record containing it.
    const auto resolved = form("甲乙", "广州").search(flight::CityResolver({{"甲乙城", "JYC"}, {"甲乙镇", "JYZ"}}));
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->fromName, "甲乙城");
    // 广州 is not among the two records given to the resolver, yet it is found: given records join
    // the built-in ones.
    EXPECT_EQ(resolved->toName, "广州");
    EXPECT_EQ(resolved->params.value("SC").toString(), "JYC");
    EXPECT_EQ(resolved->params.value("EC").toString(), "CAN");
}

TEST_F(SearchFormTest, returnDayRules)
{
    struct Case
    {
        int departure, back;    // days from today
        int newDeparture, days; // what the form holds after
        bool moved;
    };
    const Case cases[] = {
        {10, 11, 10, 1, false},                       // the day after: the departure stays
        {10, 15, 10, 5, false}, {10, 10, 9, 1, true}, // on the departure: it moves to the day before
        {10, 5, 4, 1, true},    {10, 0, 0, 0, true},  // today: both today
    };
    for (const Case &c : cases) {
        SearchForm f = form();
        f.setReturnTrip(true);
        f.setDeparture(day(c.departure));
        EXPECT_EQ(f.back, day(c.departure + 2));
        // setBack reports whether it moved the departure. With the departure on day 10, a return
        // on day 5 puts it on day 4; a return on day 0 would need day -1, which is past, so both
        // fall on 0.
        EXPECT_EQ(f.setBack(day(c.back)), c.moved) << c.back;
        EXPECT_EQ(f.departure, day(c.newDeparture)) << c.back;
        EXPECT_EQ(f.days(), c.days) << c.back;
    }
}

TEST_F(SearchFormTest, choicesAreRememberedWithTheRouteFirst)
{
    struct Case
    {
        QString airline, cabin;
        bool business;
        QString privateTrip;
        std::optional<QString> airlineText, cabinText;
    };
    const Case cases[] = {
        {"不限航空公司", "不限舱位", true, "0", std::nullopt, std::nullopt},
        {"中国国航", "头等舱", false, "1", "国际航空", "头等舱"},
    };
    for (const Case &c : cases) {
        // Stale texts prove that the unrestricted choices remove their keys; with nothing stored,
        // the first row would pass without a removal.
        prefs().setString(flight::keys::Airline, "stale");
        prefs().setString(flight::keys::Cabin, "stale");
        prefs().setObject(flight::keys::RecentRoutes, QStringList{"广州--成都", "北京--上海", "a--b"});
        SearchForm f = form();
        f.readRoutes();
        f.airline = c.airline;
        f.cabin = c.cabin;
        f.business = c.business;
        f.rememberChoices();
        EXPECT_EQ(prefs().stringForKey(flight::keys::Private), c.privateTrip);
        EXPECT_EQ(prefs().contains(flight::keys::Airline), c.airlineText.has_value());
        EXPECT_EQ(prefs().stringForKey(flight::keys::Airline), c.airlineText.value_or(QString()));
        EXPECT_EQ(prefs().contains(flight::keys::Cabin), c.cabinText.has_value());
        EXPECT_EQ(prefs().stringForKey(flight::keys::Cabin), c.cabinText.value_or(QString()));
        EXPECT_EQ(prefs().objectForKey(flight::keys::RecentRoutes).toStringList(),
                  (QStringList{"北京--上海", "广州--成都", "a--b"}));
    }
}

TEST_F(SearchFormTest, recentRoutesAreAtMostFiveAndGiveTheirCities)
{
    prefs().setObject(flight::keys::RecentRoutes, QStringList{"广州--成都", "北京--", "a--b", "c--d", "e--f", "g--h"});
    SearchForm f = form();
    f.readRoutes();
    // Six are stored, so g--h is dropped and the valid indexes are 0 to 4.
    EXPECT_EQ(f.routes.size(), 5);
    EXPECT_FALSE(f.takeRoute(5));
    EXPECT_FALSE(f.takeRoute(-1));
    ASSERT_TRUE(f.takeRoute(1));
    EXPECT_EQ(f.from, "北京");
    EXPECT_EQ(f.to, "");
    // route() shows a default name for the empty city while the field stays empty; swapCities
    // exchanges the fields, not these shown names.
    EXPECT_EQ(f.route(), "北京--上海");
    f.swapCities();
    EXPECT_EQ(f.from, "");
    EXPECT_EQ(f.to, "北京");
}

} // namespace
