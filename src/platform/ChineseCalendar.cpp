/*
 * Turns Gregorian dates into lunar ones by adding up month lengths packed in a table. The lengths
 * of the years, summed from one fixed new year, give the Julian day on which each lunar year
 * starts. A lookup finds the year by binary search in those starts, then walks its months until
 * the remaining days fit into one. The starts are built once, on first use. Years and dates
 * outside the table give 0, an invalid date or no value.
 */
#include "ChineseCalendar.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Both ends count: 2100 - 1900 + 1 = 201. Too few entries in the table would still compile, with
// the rest filled with 0.
constexpr int YearCount = ChineseCalendar::LastYear - ChineseCalendar::FirstYear + 1;

// Years 1900-1920 and 2021-2100 were derived day by day from liblunar-date;
// 1921-2020 are the published lunar year table (from 1979 on both agree).
constexpr std::array<int, YearCount> Entries = {
    526701, 1198,   2647,   330317, 3366,   3477,   265557, 1386,   2477,   133469, // 1900-1909
    1198,   398491, 2637,   3365,   334501, 2900,   3434,   135898, 2395,   461111, // 1910-1919
    1175,   2635,   333387, 1701,   1748,   267701, 694,    2391,   133423, 1175,   // 1920-1929
    396438, 3402,   3749,   331177, 1453,   694,    201326, 2350,   465197, 3221,   // 1930-1939
    3402,   400202, 2901,   1386,   267611, 605,    2349,   137515, 2709,   464533, // 1940-1949
    1738,   2901,   330421, 1242,   2651,   199255, 1323,   529706, 3733,   1706,   // 1950-1959
    398762, 2741,   1206,   267438, 2647,   1318,   204070, 3477,   461653, 1386,   // 1960-1969
    2413,   330077, 1197,   2637,   268877, 3365,   531109, 2900,   2922,   398042, // 1970-1979
    2395,   1179,   267415, 2635,   661067, 1701,   1748,   398772, 2742,   2391,   // 1980-1989
    330031, 1175,   1611,   200010, 3749,   527717, 1452,   2742,   332397, 2350,   // 1990-1999
    3222,   268949, 3402,   3493,   133973, 1386,   464219, 605,    2349,   334123, // 2000-2009
    2709,   2890,   267946, 2773,   592565, 1210,   2651,   395863, 1323,   2707,   // 2010-2019
    265877, 1706,   2773,   133557, 1206,   398510, 2638,   3366,   335142, 3411,   // 2020-2029
    1450,   200042, 2413,   723293, 1197,   2637,   399947, 3365,   3410,   334676, // 2030-2039
    2906,   1389,   133467, 1179,   464023, 2635,   2725,   333477, 1746,   2778,   // 2040-2049
    199350, 2359,   526639, 1175,   1611,   396618, 3749,   1714,   267628, 2734,   // 2050-2059
    2606,   203054, 3222,   465557, 3402,   3493,   330581, 1386,   2669,   264797, // 2060-2069
    1325,   529707, 2709,   2890,   399018, 2773,   1370,   267450, 2651,   1323,   // 2070-2079
    202023, 1683,   462419, 1706,   2773,   330165, 1206,   2647,   264782, 3350,   // 2080-2089
    531750, 3410,   3498,   396650, 1389,   1198,   267421, 2605,   3349,   138021, // 2090-2099
    3410,                                                                           // 2100
};

int monthsOf(int entry)
{
    // Twelve month bits reach 4095 at most, while a leap year's entry carries a month number above
    // bit 15 and so is at least 65536. An entry of 0 counts as 12 months, which leapMonth() relies
    // on for years outside the table.
    return entry < 4095 ? 12 : 13;
}

int lengthAt(int entry, int position)
{
    // The first month has the highest bit. For 1901 the entry 1198 is 010010101110 in binary:
    // position 1 reads bit 11, a 0, for 29 days, and position 2 reads bit 10, a 1, for 30.
    const int bit = monthsOf(entry) - position;
    return 29 + ((entry >> bit) & 1);
}

int yearLength(int entry)
{
    // For 1901 this gives 12 * 29 plus 6 set bits, 354 days.
    int days = 0;
    for (int p = 1; p <= monthsOf(entry); ++p)
        days += lengthAt(entry, p);
    return days;
}

// Julian day of each year's new year, and one past the last day.
struct Starts
{
    std::array<qint64, YearCount + 1> day{};

    Starts()
    {
        // The start of every later year is counted from this day, so one wrong month length would
        // shift all the years after it. 1900 has 384 days, which puts the next new year on 19
        // February 1901.
        day[0] = QDate(1900, 1, 31).toJulianDay();
        for (int i = 0; i < YearCount; ++i)
            day[i + 1] = day[i] + yearLength(Entries[i]);
    }
};

const Starts &starts()
{
    // A local static is built on the first call, and C++ makes that safe when several threads call
    // at once.
    static const Starts s;
    return s;
}

} // namespace

QDate ChineseCalendar::firstDate()
{
    return QDate::fromJulianDay(starts().day.front());
}

QDate ChineseCalendar::lastDate()
{
    // The last element is the first day past the table.
    return QDate::fromJulianDay(starts().day.back() - 1);
}

int ChineseCalendar::yearEntry(int lunarYear)
{
    if (lunarYear < FirstYear || lunarYear > LastYear)
        return 0;
    return Entries[lunarYear - FirstYear];
}

int ChineseCalendar::monthCount(int lunarYear)
{
    const int entry = yearEntry(lunarYear);
    return entry ? monthsOf(entry) : 0;
}

int ChineseCalendar::leapMonth(int lunarYear)
{
    const int entry = yearEntry(lunarYear);
    // The entry of 1900, 526701, gives 8 when shifted: its leap month follows month 8 and stands
    // at position 9.
    return monthsOf(entry) == 13 ? entry >> 16 : 0;
}

int ChineseCalendar::daysInMonthAtPosition(int lunarYear, int position)
{
    const int entry = yearEntry(lunarYear);
    if (!entry || position < 1 || position > monthsOf(entry))
        return 0;
    return lengthAt(entry, position);
}

QDate ChineseCalendar::newYear(int lunarYear)
{
    if (!yearEntry(lunarYear))
        return {};
    return QDate::fromJulianDay(starts().day[lunarYear - FirstYear]);
}

std::optional<LunarDay> ChineseCalendar::lunarDay(const QDate &date)
{
    if (!date.isValid())
        return std::nullopt;
    const auto &s = starts();
    const qint64 jd = date.toJulianDay();
    // The upper end is excluded, so the search below finds a year that has an entry.
    if (jd < s.day.front() || jd >= s.day.back())
        return std::nullopt;
    // The last year whose new year is on or before the date.
    int index = int(std::upper_bound(s.day.begin(), s.day.end(), jd) - s.day.begin()) - 1;
    const int entry = Entries[index];
    int n = int(jd - s.day[index]); // 0-based day of the lunar year
    const int count = monthsOf(entry);
    const int leapAfter = count == 13 ? entry >> 16 : 0;
    for (int p = 1; p <= count; ++p) {
        const int length = lengthAt(entry, p);
        if (n < length) {
            LunarDay result;
            result.year = FirstYear + index;
            result.day = n + 1;
            result.monthLength = length;
            // Months after the leap month stand one position late. In 1900 position 8 is month 8,
            // position 9 is leap month 8, and position 10 is month 9.
            if (leapAfter && p == leapAfter + 1) {
                result.month = leapAfter;
                result.leap = true;
            } else {
                result.month = leapAfter && p > leapAfter + 1 ? p - 1 : p;
            }
            return result;
        }
        // Day 29 of 1900, counted from 0, passes the 29 days of month 1 and becomes 0, the first
        // day of month 2.
        n -= length;
    }
    return std::nullopt; // not reached: the year's length bounds n
}

} // namespace platform
