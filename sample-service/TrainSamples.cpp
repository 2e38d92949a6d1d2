/*
 * Serves the train booking operations from data file replies and keeps what a run adds in memory.
 * A list query stores its search under a new code; filtered queries copy that search, and the
 * fill-in and caching steps refuse a code that no list query issued. The cached order is then read
 * back for display and copied into the placed-order stores when it is booked. So the calls must
 * run in that order: list, cache, place. Searches, cached orders and placed orders stay for the
 * life of the object, and one counter numbers both search codes and orders.
 */
#include "TrainSamples.h"

#include "JsonText.h"
#include "SampleClock.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <algorithm>

namespace {

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

// FAG here tells only whether the operation was answered. placeOrder reports its own outcome in a
// second "Fag" inside RET, so a refused order still goes out with the outer FAG "1".
QJsonObject answer(const QJsonObject &ret, const QString &fag = QStringLiteral("1"))
{
    return {{"FAG", fag}, {"Error", ""}, {"RET", ret}};
}

const QString kExpired = QStringLiteral("查询已过期，请重新查询");

// Carries no RET, so code that reads RET from this reply gets an empty object.
QJsonObject expired()
{
    return {{"FAG", "0"}, {"Error", kExpired}};
}

// A station belongs to a city when its name starts with the city's ("北京南").
bool inCity(const QString &station, const QString &city)
{
    // Only the first two characters of the city are compared, so "北京" and "北京南" select the same
    // stations. An empty city matches no station, because startsWith would accept an empty prefix
    // for every row.
    return !city.isEmpty() && station.startsWith(city.left(2));
}

// The range codes of the filter: "1" 00:00-06:00 … "4" 18:00-24:00.
bool inRanges(const QString &time, const QString &codes)
{
    if (codes.isEmpty())
        return true;
    const int hour = time.left(2).toInt();
    // Integer division gives the quarter of the day: "13:05" has hour 13, 13 / 6 = 2, so code "3";
    // "06:00" already falls in "2".
    const QString code = QString::number(hour / 6 + 1);
    return codes.split(QLatin1Char(',')).contains(code);
}

bool ofTypes(const QString &type, const QString &codes)
{
    // Both an empty list and "-1" mean no restriction. Otherwise whole codes are compared after
    // the split, so one code cannot match as part of a longer one.
    if (codes.isEmpty() || codes == QLatin1String("-1"))
        return true;
    return codes.split(QLatin1Char(',')).contains(type);
}

QString hm(int minutes)
{
    // Wraps into one day from either side, since % keeps the sign in C++: -10 becomes 1430 and
    // reads "23:50", 1500 becomes 60 and reads "01:00". stops relies on this for trains that run
    // across midnight.
    minutes = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int minutesOf(const QString &time)
{
    // Reads by position, so the time must be "hh:mm" with two-digit hours: "08:05" gives 485.
    // Parts that are not numbers count as 0.
    return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

// The keys the list shows of a table row (the table's own keys stay behind).
QJsonObject listRow(QJsonObject row)
{
    for (const char *key : {"SCITY", "ECITY", "LINE", "TYPE", "EART_DATA"})
        row.remove(QLatin1String(key));
    return row;
}

} // namespace

TrainSamples::TrainSamples(Files files)
    : m_files(std::move(files))
{
}

// reply treats any name it does not recognise as "Add_Order_Data", so callers have to ask here
// first. A new operation needs both an entry in this list and a branch there.
bool TrainSamples::handles(const QString &funName)
{
    static const QStringList names{"Query_Tarin_Data", "Get_Tarin_Data",       "Query_Tarin_NOrP_Data",
                                   "Query_Tarin_Code", "Get_Train_Order_Data", "Add_Cache_Data",
                                   "Get_Cache_Data",   "Add_Order_Data"};
    return names.contains(funName);
}

QJsonObject TrainSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    if (funName == QLatin1String("Query_Tarin_Data")) {
        // A new search has no time or type filter. Desc and DescType replace the defaults even
        // when they are empty; trainsOf then sorts by departure time, ascending, because it tests
        // only for "2" and "4".
        Search search;
        search.from = text(params.value("SCITY"));
        search.to = text(params.value("ECITY"));
        search.date = text(params.value("DATE"));
        search.desc = text(params.value("Desc"));
        search.descType = text(params.value("DescType"));
        return list(search);
    }
    if (funName == QLatin1String("Get_Tarin_Data") || funName == QLatin1String("Query_Tarin_NOrP_Data")) {
        const auto found = m_searches.constFind(text(params.value("CODE")));
        if (found == m_searches.constEnd())
            return expired();
        // A copy, so the stored search keeps its own filters and the iterator is not needed once
        // list inserts into m_searches. The caller gets a new code for the narrowed search, while
        // the old code still means the old one.
        Search search = *found;
        search.startTimes = text(params.value("S_TIME"));
        search.endTimes = text(params.value("E_TIME"));
        search.types = text(params.value("TYPE"));
        const QString desc = text(params.value("Desc"));
        if (funName == QLatin1String("Get_Tarin_Data")) {
            // One code for both: "1"/"2" time up/down, "3"/"4" price up/down.
            const int code = std::clamp(desc.toInt(), 1, 4);
            // Odd codes sort up and codes above 2 sort by price: "3" gives desc "1" with descType
            // "4". An empty or non-numeric value reads as 0 and is clamped to 1, time ascending.
            search.desc = code % 2 ? QStringLiteral("1") : QStringLiteral("2");
            search.descType = code > 2 ? QStringLiteral("4") : QStringLiteral("2");
        } else {
            search.desc = desc;
            search.descType = text(params.value("DescType"));
            // This query can move to another day: the route comes from the stored search, the date
            // from the request.
            search.date = text(params.value("DATE"));
        }
        return list(search);
    }
    if (funName == QLatin1String("Query_Tarin_Code"))
        return stops(text(params.value("Train_No")));
    if (funName == QLatin1String("Get_Train_Order_Data"))
        return orderData(params);
    if (funName == QLatin1String("Add_Cache_Data")) {
        const QString code = text(params.value("CODE"));
        if (!m_searches.contains(code))
            return expired();
        // The service keeps each passenger's department name beside its id.
        QJsonObject kept = params;
        QJsonArray passengers;
        for (const QJsonValue &value : params.value("Sys_Train_Passengers").toArray()) {
            QJsonObject passenger = value.toObject();
            // A name key sent by the client wins, even with an empty value. The callback is tested
            // because calling an unset std::function throws.
            if (m_departmentOf && !passenger.contains("TP_ORG_NAME"))
                passenger.insert("TP_ORG_NAME", m_departmentOf(envelope, text(passenger.value("TP_USER_ID"))));
            passengers.append(passenger);
        }
        kept.insert("Sys_Train_Passengers", passengers);
        // Caching again under the same code replaces the earlier order.
        m_cached.insert(code, kept);
        return answer({{"DATA", "1"}});
    }
    if (funName == QLatin1String("Get_Cache_Data"))
        return cachedOrder(text(params.value("CODE")));
    return placeOrder(params);
}

QJsonObject TrainSamples::list(const Search &search)
{
    // The width is a minimum, so numbers past 9999 grow longer instead of being cut. As the
    // counter is shared with placeOrder, a first search "TQ0001" followed directly by an order
    // gives "TR-000002".
    const QString code = QStringLiteral("TQ%1").arg(m_next++, 4, 10, QLatin1Char('0'));
    m_searches.insert(code, search);
    QJsonArray rows;
    for (const QJsonValue &train : trainsOf(search))
        rows.append(listRow(train.toObject()));
    return answer({{"strCode", code}, {"Train_App", rows}});
}

QJsonArray TrainSamples::trainsOf(const Search &search) const
{
    const QJsonArray table =
        m_files(QStringLiteral("Query_Tarin_Data"), {}).value("RET").toObject().value("Train_App").toArray();
    // Departures are China times, wherever the service runs: of today's trains, those that have left go.
    const QDateTime now = samples::inBeijing(m_clock());
    const bool today = QDate::fromString(search.date, QStringLiteral("yyyy-MM-dd")) == now.date();
    // At 09:30 today this is 570, so a 09:30 train is dropped and a 09:31 one stays. For any other
    // date -1 is below every departure, including 00:00.
    const int leftBy = today ? now.time().hour() * 60 + now.time().minute() : -1;
    QList<QJsonObject> trains;
    for (const QJsonValue &value : table) {
        const QJsonObject train = value.toObject();
        if (!inCity(search.from, text(train.value("SCITY"))) || !inCity(search.to, text(train.value("ECITY"))))
            continue;
        if (minutesOf(text(train.value("F_time"))) <= leftBy)
            continue; // it has left
        if (!inRanges(text(train.value("F_time")), search.startTimes)
            || !inRanges(text(train.value("T_time")), search.endTimes)
            || !ofTypes(text(train.value("TYPE")), search.types))
            continue;
        trains.append(train);
    }
    const bool byPrice = search.descType == QLatin1String("4");
    const bool down = search.desc == QLatin1String("2");
    // Both directions compare strictly, as the sort requires, so trains with equal keys stay in
    // table order whether sorting up or down.
    std::stable_sort(trains.begin(), trains.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const double x = byPrice ? text(a.value("price")).toDouble() : minutesOf(text(a.value("F_time")));
        const double y = byPrice ? text(b.value("price")).toDouble() : minutesOf(text(b.value("F_time")));
        return down ? x > y : x < y;
    });
    QJsonArray out;
    for (const QJsonObject &train : trains)
        out.append(train);
    return out;
}

// Looks in the whole table rather than in the search's results, so a train that the filters or the
// clock hide is still found. The code only supplies IDATE, which stays empty for an unknown code;
// an unknown number gives an empty object.
QJsonObject TrainSamples::trainOf(const QString &code, const QString &number) const
{
    const QJsonArray table =
        m_files(QStringLiteral("Query_Tarin_Data"), {}).value("RET").toObject().value("Train_App").toArray();
    for (const QJsonValue &value : table) {
        const QJsonObject train = value.toObject();
        if (text(train.value("number")) == number) {
            QJsonObject out = train;
            out.insert("IDATE", m_searches.value(code).date);
            return out;
        }
    }
    return {};
}

QJsonObject TrainSamples::stops(const QString &number) const
{
    const QJsonObject train = trainOf({}, number);
    const QString line = text(train.value("LINE"));
    QList<QJsonObject> stations;
    for (const QJsonValue &value :
         m_files(QStringLiteral("Query_Tarin_Code"), {}).value("RET").toObject().value("Train_Station").toArray()) {
        if (!line.isEmpty() && text(value.toObject().value("LINE")) == line)
            stations.append(value.toObject());
    }
    const auto indexOf = [&](const QJsonValue &name) {
        for (qsizetype i = 0; i < stations.size(); ++i)
            if (text(stations.at(i).value("name")) == text(name))
                return i;
        return qsizetype(-1);
    };
    qsizetype from = indexOf(train.value("F_name"));
    qsizetype to = indexOf(train.value("T_name"));
    // An unknown train has no line, hence no stations, and ends here with an empty list. Equal
    // positions must stop here too, since they would make span, the divisor below, zero.
    if (from < 0 || to < 0 || from == to)
        return answer({{"Train_Station", QJsonArray{}}});
    // The line's stations are kept in one direction; a train may run either way.
    if (from > to) {
        // Positions are mirrored along with the list: with five stations, from 3 and to 1 become
        // from 1 and to 3. Afterwards from < to holds, which the loop and the arrival rule depend
        // on. MINUTES may now fall along the list, hence the absolute differences.
        std::reverse(stations.begin(), stations.end());
        from = stations.size() - 1 - from;
        to = stations.size() - 1 - to;
    }
    // A train that passes its listed stations (not "Y") runs on from the line's
    // ends; one that starts or ends there has no stop beyond.
    const qsizetype first = text(train.value("F_first")) == QLatin1String("Y") ? from : 0;
    const qsizetype last = text(train.value("T_last")) == QLatin1String("Y") ? to : stations.size() - 1;

    // Timed at the train's own pace: it leaves the listed departure station at
    // F_time and reaches the listed arrival station `duration` minutes later.
    const auto at = [&](qsizetype i) { return text(stations.at(i).value("MINUTES")).toInt(); };
    const int span = std::abs(at(to) - at(from));
    const int start = minutesOf(text(train.value("F_time")));
    const int duration = text(train.value("duration")).toInt();
    QJsonArray out;
    for (qsizetype i = first; i <= last; ++i) {
        const qsizetype n = i - first;
        const bool ends = i == first || i == last;
        // Intermediate stops last 4, 6 or 2 minutes by position, so repeated queries show the same
        // timetable.
        const int stay = ends ? 0 : 2 + int(n % 3) * 2;
        // Adding half the span rounds to the nearest minute. With a span of 120 and a duration of
        // 100, a station 50 away gets (5000 + 60) / 120 = 42. At the listed arrival station the
        // result is exactly the duration.
        const int offset = (std::abs(at(i) - at(from)) * duration + span / 2) / span;
        // Up to the departure station the train leaves at its time; after it, it arrives at its time.
        const int arrival = i <= from ? start - offset - stay : start + offset;
        out.append(QJsonObject{{"stationno", QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'))},
                               {"name", stations.at(i).value("name")},
                               {"arrtime", i == first ? QStringLiteral("----") : hm(arrival)},
                               {"starttime", i == last ? QStringLiteral("----") : hm(arrival + stay)},
                               {"interval", stay ? QStringLiteral("%1分钟").arg(stay) : QStringLiteral("----")}});
    }
    return answer({{"Train_Station", out}});
}

QJsonObject TrainSamples::orderData(const QJsonObject &params)
{
    const QString code = text(params.value("CODE"));
    if (!m_searches.contains(code))
        return expired();
    // "SEAT" carries the train number here, as it is matched against the table's "number".
    const QJsonObject train = trainOf(code, text(params.value("SEAT")));
    QJsonObject reply = m_files(QStringLiteral("Get_Train_Order_Data"), {});
    QJsonObject ret = reply.value("RET").toObject();
    // Overwrites the file's journey with the chosen train's. A key the train lacks is removed from
    // RET, because inserting an undefined value into a QJsonObject deletes the key.
    for (const char *key : {"F_time", "T_time", "F_name", "T_name", "number", "duration", "IDATE", "EART_DATA"})
        ret.insert(QLatin1String(key), train.value(QLatin1String(key)));
    reply.insert("RET", ret);
    return reply;
}

QString TrainSamples::bookerDepartment() const
{
    return text(m_files(QStringLiteral("Get_Train_Order_Data"), {}).value("RET").toObject().value("Org_Name"));
}

QString TrainSamples::approvingDepartment(const QJsonArray &approvers) const
{
    for (const QJsonValue &value : approvers) {
        const QString orgId = text(value.toObject().value("ORG_ID"));
        // Approvers without an id or a known name are skipped, so the first one that resolves
        // decides the department for the whole order.
        const QString name = orgId.isEmpty() || !m_departmentNamed ? QString() : m_departmentNamed(orgId);
        if (!name.isEmpty())
            return name;
    }
    return bookerDepartment();
}

QJsonObject TrainSamples::cachedOrder(const QString &code) const
{
    const auto found = m_cached.constFind(code);
    if (found == m_cached.constEnd())
        return expired();
    const QJsonObject order = found->value("Sys_Train_Order").toObject();
    // Renames the cached "TR_" fields to the journey keys orderData also uses, so both replies can
    // be read alike.
    QJsonObject ret{{"F_time", order.value("TR_FTIME")},
                    {"T_time", order.value("TR_TTIME")},
                    {"F_name", order.value("TR_FNAME")},
                    {"T_name", order.value("TR_TNAME")},
                    {"number", order.value("TR_NUMBER")},
                    {"duration", order.value("TR_DURATION")},
                    {"IDATE", order.value("TR_FDATE")},
                    {"Sys_Train_Order", order},
                    {"Sys_Train_Passengers", found->value("Sys_Train_Passengers")},
                    {"Is_Check", text(found->value("Is_Check"))},
                    {"Sys_Order_Check",
                     QJsonObject{{"CHECK_CONTENT", found->value("Check_Content")},
                                 {"CHECK_ORG_NAME", approvingDepartment(found->value("Sys_Org_Check").toArray())}}}};
    // Each level's approver as an approval step, not decided yet ("0"); a bare level number has no one
    // named yet.
    QJsonArray steps;
    // Counts entries from 1 in the order sent, so a level without a named approver still takes its
    // number.
    int level = 0;
    for (const QJsonValue &value : found->value("Sys_Org_Check").toArray()) {
        ++level;
        const QJsonObject approver = value.toObject();
        steps.append(
            QJsonObject{{"CHECKEX_INDEX", QString::number(level)},
                        {"CHECKEX_USER_NAME",
                         approver.isEmpty() ? QStringLiteral("待指定") : text(approver.value("ORG_CHECKUSER_NAME"))},
                        {"CHECKEX_STATES", "0"}});
    }
    ret.insert("Sys_Order_Check_Ex", steps);
    return answer(ret);
}

QJsonObject TrainSamples::placeOrder(const QJsonObject &params)
{
    const QString code = text(params.value("CODE"));
    // Placing leaves the cached entry in place; cachedOrder reads it again below to build the
    // approval.
    const auto found = m_cached.constFind(code);
    if (found == m_cached.constEnd())
        return answer({{"Fag", "0"}, {"Content", kExpired}});
    QJsonObject order = found->value("Sys_Train_Order").toObject();
    const QString id = QStringLiteral("TR-%1").arg(m_next++, 6, 10, QLatin1Char('0'));
    order.insert("TR_ID", id);
    const QDateTime now = samples::inBeijing(m_clock());
    order.insert("TR_CODE", QStringLiteral("T%1").arg(now.toString("yyyyMMddhhmmss")));
    order.insert("TR_STATES", "原始订单");
    order.insert("TR_PAY_STATES", "未支付");
    order.insert("TR_ISWEB", text(params.value("TYPE")) == QLatin1String("1") ? "因公" : "因私");
    order.insert("TR_ADD_TIME", now.toString("yyyy-MM-dd hh:mm:ss"));
    // prepend stores a copy, so the order's fields have to be filled in before this. Newest first
    // is what placedOrders promises.
    m_placed.prepend(order);
    QJsonArray tickets;
    int ticket = 0;
    for (const QJsonValue &value : found->value("Sys_Train_Passengers").toArray()) {
        QJsonObject passenger = value.toObject();
        // Tickets are numbered from 1 within their order, for example "TR-000002-1", which keeps
        // TP_ID distinct across orders.
        passenger.insert("TP_ID", QStringLiteral("%1-%2").arg(id).arg(++ticket));
        passenger.insert("TR_ID", id);
        passenger.insert("TP_REFOUND_STATES", "未退票");
        tickets.append(passenger);
    }
    m_placedTickets.insert(id, tickets);
    // The approval is copied at booking time, so caching something else under the same code later
    // does not change an order already placed.
    const QJsonObject cached = cachedOrder(code).value("RET").toObject();
    QJsonObject approval;
    for (const char *key : {"Is_Check", "Sys_Order_Check", "Sys_Order_Check_Ex"})
        approval.insert(QLatin1String(key), cached.value(QLatin1String(key)));
    m_placedApprovals.insert(id, approval);
    return answer({{"Fag", "1"}, {"Content", id}});
}

std::optional<QJsonObject> TrainSamples::placedOrder(const QString &orderId) const
{
    for (const QJsonValue &value : m_placed) {
        const QJsonObject order = value.toObject();
        if (text(order.value("TR_ID")) == orderId) {
            // Starts from the stored approval and adds the order and its tickets, so the three
            // stores must share the same TR_ID. The result is a copy; changing it does not touch
            // the placed order.
            QJsonObject placed = m_placedApprovals.value(orderId);
            placed.insert("Sys_Train_Order", order);
            placed.insert("Sys_Train_Passengers", m_placedTickets.value(orderId));
            return placed;
        }
    }
    return std::nullopt;
}
