/*
 * Plays a domestic flight booking from JSON tables and keeps its progress in memory. reply()
 * routes by operation name, and the search code that addSearch() hands out ties the later calls
 * together. Listing flights records the day shown for a leg, listCabins() prices the cabins for
 * that day, and registering a leg runs listCabins() once more to store the chosen cabin for
 * registeredLegs(). A search must be registered before flights, cabins or legs can be asked for
 * under its code, and a list must come before the cabins if they are to follow a changed day.
 */
#include "FlightSamples.h"

#include "JsonText.h"
#include "SampleClock.h"

#include <QDate>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace {

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

QString cityName(const QString &code)
{
    static const QHash<QString, QString> names{{"PEK", QStringLiteral("北京")},
                                               {"SHA", QStringLiteral("上海")},
                                               {"CAN", QStringLiteral("广州")},
                                               {"CTU", QStringLiteral("成都")}};
    return names.value(code);
}

// "yyyy年MM月dd日" or "yyyy-MM-dd".
QDate dayOf(const QString &day)
{
    // The ISO form has ten characters and the Chinese form eleven, so the length alone picks the
    // format. Text that fits neither gives an invalid date, which addSearch() and listFlights()
    // test for.
    if (day.size() == 10)
        return QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    return QDate::fromString(day, QStringLiteral("yyyy年MM月dd日"));
}

int minutesOf(const QString &time)
{
    // A missing or unreadable part counts as 0, so "07:35" gives 455 and an empty time gives 0.
    const QStringList parts = time.split(u':');
    return parts.value(0).toInt() * 60 + parts.value(1).toInt();
}

bool inBands(const QString &time, const QString &bands)
{
    if (bands.isEmpty())
        return true;
    // Hours before 6 belong to none of the three bands, so such a flight shows only when no band
    // is asked for. With "1,3", 11:59 passes as hour 11 and 12:00 does not.
    const int hour = minutesOf(time) / 60;
    for (const QString &band : bands.split(u',')) {
        if ((band == "1" && hour >= 6 && hour < 12) || (band == "2" && hour >= 12 && hour < 18)
            || (band == "3" && hour >= 18))
            return true;
    }
    return false;
}

// Budget carriers sell economy only.
bool sellsCabins(const QJsonObject &flight, const QString &seats)
{
    // Asking for nothing, or for "Y" alone or among others, keeps the flight; only a request
    // without "Y" drops those whose CA is "9C".
    if (seats.isEmpty() || seats.split(u',').contains("Y"))
        return true;
    return flight.value("CA").toString() != "9C";
}

// The discount text ("100" full fare, "8.5" for 8.5折) as a percentage of the full fare.
double percentOf(const QString &discount)
{
    // "8.5" becomes 85. Empty or unreadable text reads as 0 and is taken as full fare, which also
    // keeps the result above zero for listCabins(), where it is a divisor.
    const double value = discount.toDouble();
    if (value <= 0)
        return 100;
    return value >= 100 ? 100 : value * 10;
}

QJsonObject answer(const QJsonObject &ret, const QString &fag = "1", const QString &error = {})
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

} // namespace

QDateTime FlightSamples::now() const
{
    // Departures are China times, wherever the service runs.
    return m_clock ? m_clock() : samples::inBeijing(QDateTime::currentDateTimeUtc());
}

QDate FlightSamples::listedDay(const QString &code, const QString &leg, const QDate &searched) const
{
    // Until a list has been shown for that leg, the day of the search itself stands in.
    return m_listedDays.value(code).value(leg, searched);
}

bool FlightSamples::handles(const QString &funName)
{
    // Keep these names in step with reply(), whose last branch takes whatever it does not
    // recognise as "Add_Ticket_Sail".
    static const QStringList names{"Add_DB", "Get_Air_DB", "Get_Where_Data", "Get_Seat_Data", "Add_Ticket_Sail"};
    return names.contains(funName);
}

QJsonObject FlightSamples::reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                                 const QJsonObject &flightTable, const QJsonObject &seatFares)
{
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == "Add_DB")
        return addSearch(params, fileReply);
    if (funName == "Get_Air_DB" || funName == "Get_Where_Data")
        return listFlights(funName, params, flightTable);
    if (funName == "Get_Seat_Data")
        return listCabins(params, fileReply, flightTable);
    // Here fileReply is the registration's own file, so the fare table has to come separately as
    // seatFares. The leg is stored only after a successful answer; a refused one leaves the
    // earlier legs untouched.
    const QJsonObject registered = registerLeg(params, fileReply);
    if (registered.value("FAG").toString() == "1")
        rememberLeg(params, seatFares, flightTable);
    return registered;
}

// Rebuilds the cabin list from the same request instead of trusting a price sent by the client, so
// the stored fare is the one listCabins() computes for that search, day and flight.
void FlightSamples::rememberLeg(const QJsonObject &params, const QJsonObject &seatFares, const QJsonObject &flightTable)
{
    const QString code = text(params.value("CODE"));
    const QString no = text(params.value("NO")).isEmpty() ? QStringLiteral("1") : text(params.value("NO"));
    const QJsonArray cabins =
        listCabins(params, seatFares, flightTable).value("RET").toObject().value("Seat_Data").toArray();
    if (cabins.isEmpty())
        return;
    // The cabin of the chosen seat letter; the first one when none matches.
    QJsonObject chosen = cabins.first().toObject();
    // The loop runs on after a match, so of two cabins with the same letter the later one is kept.
    for (const QJsonValue &cabin : cabins)
        if (cabin.toObject().value("h7").toString() == text(params.value("SEAT")))
            chosen = cabin.toObject();
    chosen.insert("NO", no);
    // The inner map sorts by leg number, which is what lets registeredLegs() return "1" before "2"
    // whatever the order of insertion.
    QMap<QString, QJsonObject> &legs = m_legs[code];
    // Choosing the outbound leg again starts the booking over.
    if (no == QLatin1String("1"))
        legs.clear();
    legs.insert(no, chosen);
}

QJsonArray FlightSamples::registeredLegs(const QString &code, const QJsonObject &legTemplate) const
{
    QJsonArray legs;
    // The template supplies the keys a cabin lacks; where both have a key, the cabin's value wins.
    for (const QJsonObject &cabin : m_legs.value(code)) {
        QJsonObject leg = legTemplate;
        for (auto it = cabin.begin(); it != cabin.end(); ++it)
            leg.insert(it.key(), it.value());
        legs.append(leg);
    }
    return legs;
}

QJsonObject FlightSamples::addSearch(const QJsonObject &params, const QJsonObject &fileReply)
{
    // The values fill Search by position, so their order must follow the struct's fields: sc, ec,
    // fg, sd, ed, ca, se.
    Search search{text(params.value("SC")), text(params.value("EC")), text(params.value("FG")),
                  text(params.value("SD")), text(params.value("ED")), text(params.value("CA")),
                  text(params.value("SE"))};
    // Only the two cities and the outbound day are required. The return day is stored unchecked.
    if (search.sc.isEmpty() || search.ec.isEmpty() || !dayOf(search.sd).isValid())
        return answer({}, "2", QStringLiteral("查询条件不完整"));
    // The third search, made on 1 May 2024, gets "F202405010003". The counter does not restart
    // with a new day, and past 9999 it grows wider instead of being cut, so codes do not repeat
    // within one object.
    const QString code =
        QStringLiteral("F%1%2").arg(now().date().toString("yyyyMMdd")).arg(m_next++, 4, 10, QLatin1Char('0'));
    m_searches.insert(code, search);
    // The rest of the file's reply goes out as it is; only RET.DATA is replaced by the new code.
    QJsonObject out = fileReply;
    QJsonObject ret = out.value("RET").toObject();
    ret.insert("DATA", code);
    out.insert("RET", ret);
    return out;
}

QJsonObject FlightSamples::listFlights(const QString &funName, const QJsonObject &params,
                                       const QJsonObject &flightTable)
{
    const QString listKey = funName == "Get_Air_DB" ? "Air_Data" : "Obj_H_Data";
    const auto found = m_searches.constFind(text(params.value("CODE")));
    if (found == m_searches.cend())
        return answer({}, "2", QStringLiteral("查询已过期，请重新查询"));
    const Search &search = *found;
    // The return leg uses the same stored search with its two cities swapped.
    const bool back = text(params.value("NO")) == "2";
    const QString from = cityName(back ? search.ec : search.sc);
    const QString to = cityName(back ? search.sc : search.ec);
    const QDate day = dayOf(text(params.value("DAY")));
    // The filter operation brings its own airlines, cabins and time bands, which replace those of
    // the search; the plain list uses the search's airlines and cabins and has no bands.
    const bool where = funName == "Get_Where_Data";
    const QString airlines = where ? text(params.value("CA")) : search.ca;
    const QString seats = where ? text(params.value("SEAT")) : search.se;
    const QString bands = where ? text(params.value("SDate")) : QString();

    // The cabins and the booking follow the day the list shows.
    if (day.isValid())
        m_listedDays[found.key()].insert(back ? QStringLiteral("2") : QStringLiteral("1"), day);
    const QDateTime current = now();
    // At 14:20 today this is 860, so a 14:20 flight is dropped and a 14:21 one stays. On other
    // days -1 lies below any departure time, even 00:00, and nothing is dropped.
    const int leftBy = day == current.date() ? current.time().hour() * 60 + current.time().minute() : -1;

    QList<QJsonObject> rows;
    // A past or unreadable day is not an error: the answer succeeds with an empty list.
    if (day.isValid() && day >= current.date()) {
        for (const QJsonValue &value : flightTable.value("RET").toObject().value("Air_Data").toArray()) {
            QJsonObject flight = value.toObject();
            if (flight.value("p3").toString() != from || flight.value("p33").toString() != to)
                continue;
            if (!airlines.isEmpty() && !airlines.split(u',').contains(flight.value("CA").toString()))
                continue;
            if (!inBands(flight.value("f3").toString(), bands) || !sellsCabins(flight, seats))
                continue;
            if (minutesOf(flight.value("f3").toString()) <= leftBy)
                continue; // it has left

            flight.insert(QStringLiteral("起飞日期"), day.toString("yyyy-MM-dd"));
            flight.insert(QStringLiteral("到达日期"), day.toString("yyyy-MM-dd"));
            rows.append(flight);
        }
    }
    const QString asc = text(params.value("ASC"));
    const auto price = [](const QJsonObject &f) { return text(f.value(QStringLiteral("价格"))).toDouble(); };
    const auto time = [](const QJsonObject &f) { return minutesOf(f.value("f3").toString()); };
    // "1" sorts by rising price, "2" by falling price, "4" by latest departure, and anything else
    // by earliest departure. The sort is stable, so ties keep the table's order; the comparisons
    // must stay strict for the sort to be valid.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        if (asc == "1")
            return price(a) < price(b);
        if (asc == "2")
            return price(a) > price(b);
        if (asc == "4")
            return time(a) > time(b);
        return time(a) < time(b);
    });
    QJsonArray list;
    for (const QJsonObject &row : rows)
        list.append(row);
    return answer({{listKey, list}});
}

// The list shows each flight at one cabin and price; a traveller who picks
// it by that price finds the same cabin among the flight's cabins, in the
// place of any economy fare at its discount, the cabins still dearest first,
// saving what it saves on the full fare the others show.
void FlightSamples::offerListedCabin(QJsonArray &cabins, const QJsonObject &flight, const QString &day, int fullFare)
{
    QJsonObject listed = flight;
    listed.insert(QStringLiteral("起飞日期"), day);
    listed.insert(QStringLiteral("到达日期"), day);
    const double percent = percentOf(text(flight.value("h1")));
    const double price = text(flight.value(QStringLiteral("价格"))).toDouble();
    // With a full fare of 1000 and a listed price of 850 the saving is 150; a flight listed at
    // full fare saves 0.
    listed.insert(QStringLiteral("节省"), QString::number(percent < 100 ? fullFare - int(price) : 0));
    // Walking backwards keeps the indexes still to be visited valid after removeAt().
    for (qsizetype i = cabins.size() - 1; i >= 0; --i) {
        const QJsonObject cabin = cabins.at(i).toObject();
        const QString cabinClass = cabin.value("h7").toString().left(1);
        if (cabin.value("h7") == listed.value("h7")
            || (cabinClass != "F" && cabinClass != "C" && percentOf(cabin.value("h1").toString()) == percent))
            cabins.removeAt(i);
    }
    // The place is found by skipping the prices at or above the listed one: among 2500, 1500, 1000
    // and 700, a price of 850 goes in at index 3. This relies on the cabins already running from
    // dear to cheap.
    qsizetype at = 0;
    while (at < cabins.size() && text(cabins.at(at).toObject().value(QStringLiteral("价格"))).toDouble() >= price)
        ++at;
    cabins.insert(at, listed);
}

QJsonObject FlightSamples::listCabins(const QJsonObject &params, const QJsonObject &fileReply,
                                      const QJsonObject &flightTable)
{
    const auto found = m_searches.constFind(text(params.value("CODE")));
    const QString key = text(params.value("CANO"));
    QJsonObject flight;
    // If the key is not in the table, flight stays empty and the answer succeeds with no cabins,
    // as it also does for an unknown search code. rememberLeg() relies on that to store nothing.
    for (const QJsonValue &value : flightTable.value("RET").toObject().value("Air_Data").toArray())
        if (value.toObject().value("KEY").toString() == key)
            flight = value.toObject();
    QJsonArray cabins;
    if (found != m_searches.cend() && !flight.isEmpty()) {
        const bool back = text(params.value("NO")) == "2";
        const QString day = listedDay(found.key(), back ? QStringLiteral("2") : QStringLiteral("1"),
                                      dayOf(back ? found->ed : found->sd))
                                .toString("yyyy-MM-dd");
        // Works back from the listed price to the full fare: 620 at "8.5" is 620 * 100 / 85, about
        // 729.41, and rounds to 730. Cabin prices start from the unrounded value.
        const double shown = text(flight.value(QStringLiteral("价格"))).toDouble();
        const double full = shown * 100 / percentOf(text(flight.value("h1")));
        // What the economy cabin costs here, the fare every saving is told against.
        const int fullFare = int(qRound(full / 10) * 10);
        const QJsonArray fares = fileReply.value("RET").toObject().value("Seat_Data").toArray();
        // Derives a number of cabins from 4 to 8 from the key's characters, so the same flight
        // gets the same number on each call. For the key "A1": 4 + 65 + 49 = 118, 118 % 5 = 3, so
        // 7 cabins.
        int count = 4;
        for (QChar c : key)
            count += c.unicode();
        count = 4 + count % 5;
        // The limit counts the cabins made, not the fares read, so a skipped fare does not use up
        // a place.
        for (int i = 0; i < fares.size() && cabins.size() < count; ++i) {
            const QJsonObject fare = fares.at(i).toObject();
            if (flight.value("CA").toString() == "9C" && (fare.value("h7") == "F" || fare.value("h7") == "C"))
                continue;
            // The flight's fields come first and the fare's go over them, so the cabin letter and
            // discount are the fare's own.
            QJsonObject cabin = flight;
            for (auto it = fare.begin(); it != fare.end(); ++it)
                cabin.insert(it.key(), it.value());
            // First and business fares are priced on the full economy fare.
            const QString cabinClass = fare.value("h7").toString().left(1);
            const double percent = cabinClass == "F" ? 250
                : cabinClass == "C"                  ? 150
                                                     : percentOf(fare.value("h1").toString());
            // Prices round to the nearest ten. With a full fare of 729.41, a "7" discount gives
            // 510.59 and so 510, which saves 220 against the rounded 730.
            const int price = int(qRound(full * percent / 100 / 10) * 10);
            cabin.insert(QStringLiteral("价格"), QString::number(price));
            if (percent < 100)
                cabin.insert(QStringLiteral("节省"), QString::number(fullFare - price));
            cabin.insert(QStringLiteral("起飞日期"), day);
            cabin.insert(QStringLiteral("到达日期"), day);
            cabins.append(cabin);
        }
        offerListedCabin(cabins, flight, day, fullFare);
    }
    return answer({{"Seat_Data", cabins}});
}

QJsonObject FlightSamples::registerLeg(const QJsonObject &params, const QJsonObject &fileReply)
{
    const auto found = m_searches.constFind(text(params.value("CODE")));
    if (found == m_searches.cend())
        return answer({{"DATA", QStringLiteral("预订已超时，请重新查询")}}, "2");
    // Only the presence of the two values is checked here; whether the flight and cabin exist
    // shows later, in rememberLeg().
    if (text(params.value("SEAT")).isEmpty() || text(params.value("CANO")).isEmpty())
        return answer({{"DATA", QStringLiteral("请选择舱位")}}, "2");
    QJsonObject ret = fileReply.value("RET").toObject();
    // After the outbound leg of a return search, the reply describes the next leg to choose:
    // cities swapped, the return day and number "2". Otherwise the file's RET is passed on
    // unchanged.
    if (text(params.value("NO")) == "1" && found->fg == "2") {
        ret.insert("StartCityCode", found->ec);
        ret.insert("StartCityName", cityName(found->ec));
        ret.insert("EndCityCode", found->sc);
        ret.insert("EndCityName", cityName(found->sc));
        ret.insert("DATE", dayOf(found->ed).toString("yyyy-MM-dd"));
        ret.insert("No", "2");
    }
    return answer(ret);
}
