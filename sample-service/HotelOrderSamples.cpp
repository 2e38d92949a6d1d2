/*
 * Serves hotel order details, cancellation and approval on top of list files that are not changed.
 * What happens during the run is kept beside them: created orders with their details, cancelled
 * keys, and decisions. rowOf() finds an order in the created ones or the files, and runRow() lays
 * the run's changes over it. reflectRun() does the same for whole lists, moving decided orders
 * from the pending list to the decided one, and filterOrders() then narrows a list. Orders are
 * identified by HO_GUID throughout.
 */
#include "HotelOrderSamples.h"

#include "HotelRates.h"
#include "JsonText.h"
#include "OrderCriteria.h"
#include "SampleClock.h"

#include <QDate>

namespace {

const QString kList = QStringLiteral("Sys_Hotel_Order");

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

QJsonObject answer(const QJsonObject &ret, const QString &fag = QStringLiteral("1"), const QString &error = {})
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

// In Get_Check_DataList "1" asks for the pending list and "2" for the decided one.
QJsonObject withOrderFag(const QString &orderFag)
{
    return {{"Params", QJsonObject{{"ORDER_FAG", orderFag}}}};
}

QString amount(double value)
{
    return HotelRates::amount(value);
}

// Gives the sample approval steps plausible times: one hour after "2024-05-01 09:00:00" is
// "2024-05-01 10:00:00". Unreadable text gives an empty string.
QString timeAfter(const QString &added, int hours)
{
    QDateTime at = QDateTime::fromString(added, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        return {};
    return at.addSecs(qint64(hours) * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// detail() removes these from the order unless the row or the booking holds them, so that the
// pattern's card is not shown as the guest's.
const QStringList kCardKeys{"HO_CARD_NAME", "HO_CARD_NO", "HO_CARD_NUMBER", "HO_CCV", "HO_MONTH", "HO_YEAR"};

} // namespace

HotelOrderSamples::HotelOrderSamples(Files files)
    : m_files(std::move(files))
{
}

bool HotelOrderSamples::handles(const QString &funName)
{
    // The list operations are absent because their replies are adjusted through reflectRun() and
    // filterOrders() instead.
    static const QStringList names{"Get_Order_Info", "Delete_Order_Info", "Hotel_Check_Ops"};
    return names.contains(funName);
}

QJsonObject HotelOrderSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = envelope.value("Params").toObject();
    const QString orderId = text(params.value("ORDER_ID"));
    if (funName == QLatin1String("Get_Order_Info"))
        return detail(orderId);
    if (funName == QLatin1String("Delete_Order_Info"))
        return cancel(orderId);
    // Whatever is not a detail or a cancellation ends up here, so a new name in handles() needs
    // its own branch above.
    return decide(params);
}

void HotelOrderSamples::addOrder(const QJsonObject &row, bool needsApproval, const QJsonObject &detail)
{
    const QString orderId = text(row.value("HO_GUID"));
    // The newest order goes first, which is also the order in which reflectRun() puts them at the
    // head of a list.
    m_created.prepend(row);
    if (!detail.isEmpty())
        m_createdDetails.insert(orderId, detail);
    if (needsApproval)
        m_createdPending.insert(orderId);
}

// Gives the rows as the files have them, without cancellations or decisions; callers that show a
// row pass it through runRow().
QJsonArray HotelOrderSamples::listRows(const QString &funName, const QString &orderFag) const
{
    const QJsonObject envelope = orderFag.isEmpty() ? QJsonObject{} : withOrderFag(orderFag);
    return m_files(funName, envelope).value("RET").toObject().value(kList).toArray();
}

std::optional<QJsonObject> HotelOrderSamples::rowOf(const QString &orderId) const
{
    // Without this check an empty key would match a row that has no HO_GUID.
    if (orderId.isEmpty())
        return std::nullopt;
    for (const QJsonObject &row : m_created)
        if (text(row.value("HO_GUID")) == orderId)
            return row;
    // Created orders are tried before the files, and the first hit wins: the user's own list, then
    // the pending list, then the decided one.
    const QJsonArray lists[] = {listRows("Get_My_DataList", {}), listRows("Get_Check_DataList", "1"),
                                listRows("Get_Check_DataList", "2")};
    for (const QJsonArray &list : lists)
        for (const QJsonValue &row : list)
            if (text(row.toObject().value("HO_GUID")) == orderId)
                return row.toObject();
    return std::nullopt;
}

bool HotelOrderSamples::isPending(const QString &orderId) const
{
    // The decision has to be tested first, because neither m_createdPending nor the pending file
    // drops an order once it is decided. Cancellation is not considered here; decide() and
    // reflectRun() test it themselves.
    if (m_decisions.contains(orderId))
        return false;
    if (m_createdPending.contains(orderId))
        return true;
    for (const QJsonValue &row : listRows("Get_Check_DataList", "1"))
        if (text(row.toObject().value("HO_GUID")) == orderId)
            return true;
    return false;
}

// Works on a copy, so the stored row keeps its first state. Cancellation and decision touch
// different keys, and an order can carry both.
QJsonObject HotelOrderSamples::runRow(QJsonObject row) const
{
    const QString orderId = text(row.value("HO_GUID"));
    if (m_cancelled.contains(orderId))
        row.insert("HO_STATES", QStringLiteral("已取消"));
    if (const auto decision = m_decisions.constFind(orderId); decision != m_decisions.constEnd())
        row.insert("HO_CHECK_STATES", decision->yes ? QStringLiteral("通过") : QStringLiteral("否决"));
    return row;
}

QString HotelOrderSamples::checkStateOf(const QString &orderId, const QJsonObject &row) const
{
    // An order on the pending list waits for its last step; one on the
    // decided list has the state that list gives it.
    if (m_decisions.contains(orderId))
        return text(runRow(row).value("HO_CHECK_STATES"));
    if (isPending(orderId))
        return QStringLiteral("未审批");
    for (const QJsonValue &decided : listRows("Get_Check_DataList", "2"))
        if (text(decided.toObject().value("HO_GUID")) == orderId)
            return text(decided.toObject().value("HO_CHECK_STATES"));
    // Reached when the order is neither decided in the run nor on one of the approval lists, as
    // with a created order that needs no approval.
    return text(row.value("HO_CHECK_STATES"));
}

QJsonObject HotelOrderSamples::detail(const QString &orderId) const
{
    const std::optional<QJsonObject> found = rowOf(orderId);
    if (!found)
        return answer({}, QStringLiteral("0"), QStringLiteral("没有找到该订单"));
    const QJsonObject row = runRow(*found);
    const QJsonObject pattern = m_files(QStringLiteral("Get_Order_Info"), {});
    QJsonObject ret = pattern.value("RET").toObject();

    // The order: the pattern's keys, with what the booking and the row know.
    const QJsonObject created = m_createdDetails.value(orderId);
    const QJsonObject booked = created.value("Hotel_Order").toObject();
    QJsonObject order = ret.value("Hotel_Order").toObject();
    // Only keys the pattern already has are filled. The row comes before the booking because it
    // carries the run's changes, such as a cancelled state; a key known to neither keeps the
    // sample value.
    for (auto it = order.begin(); it != order.end(); ++it) {
        if (row.contains(it.key()))
            it.value() = row.value(it.key());
        else if (booked.contains(it.key()))
            it.value() = booked.value(it.key());
    }
    for (const QString &key : kCardKeys)
        if (!row.contains(key) && !booked.contains(key))
            order.remove(key);
    const bool business = text(row.value("HO_G_OR_S")) == QLatin1String("1");
    if (!business && created.isEmpty()) { // a listed private order has no travel matter
        order.insert("HO_CONTENT", QString());
        order.insert("HO_TRAVELNO", QString());
    }
    const QDate in = QDate::fromString(text(row.value("HO_IN_DATE")).left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate out = QDate::fromString(text(row.value("HO_OUT_DATE")).left(10), QStringLiteral("yyyy-MM-dd"));
    // At least one night and one room, which keeps the divisions below from dividing by zero. An
    // unreadable date makes daysTo() return 0 and so also ends up as one night.
    const int nights = qMax(1, int(in.daysTo(out)));
    const int rooms = qMax(1, text(row.value("HO_ROOM_COUNT")).toInt());
    const QString total = text(row.value("HO_TOTAL_FEE"));
    // A booked order's nights at their own prices; a listed one's at the average.
    QList<double> prices(nights, total.toDouble() / (nights * rooms));
    const QJsonArray bookedNights = created.value("Sys_Hotel_Order_Price_Details").toArray();
    double sum = 0;
    // Booked nights replace the average by position. Surplus ones are ignored, and nights without
    // a booked price keep the average.
    for (int i = 0; i < bookedNights.size() && i < nights; ++i)
        prices[i] = text(bookedNights.at(i).toObject().value("HOPD_PRICE")).toDouble();
    for (const double price : std::as_const(prices))
        sum += price;
    // The mean over the nights: 300 and 400 give 350.
    const QString perRoom = amount(sum / nights);
    order.insert("HO_ONE_FEE", perRoom);
    order.insert("HO_ONE_SUMFEE", perRoom);
    ret.insert("Hotel_Order", order);

    const QJsonObject nightPattern = ret.value("Sys_Hotel_Order_Price_Details").toArray().first().toObject();
    QJsonArray priceDetails;
    for (int i = 0; i < nights; ++i) {
        QJsonObject night = nightPattern;
        const QDate day = in.addDays(i);
        // The position in the stay makes the key unique within the order: "-N1", "-N2" and so on.
        night.insert("HOPD_GUID", QStringLiteral("%1-N%2").arg(orderId).arg(i + 1));
        night.insert("HOPD_HO_ID", row.value("HO_ID"));
        if (booked.contains("HO_ROOM_ID"))
            night.insert("HOPD_HR_ID", booked.value("HO_ROOM_ID"));
        night.insert("HOPD_DATE", day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
        night.insert("HOPD_WEEK", HotelRates::weekday(day));
        night.insert("HOPD_PRICE", amount(prices[i]));
        night.insert("HOPD_ROOM_NUM", QString::number(rooms));
        night.insert("HOPD_AMOUNT", total);
        priceDetails.append(night);
    }
    ret.insert("Sys_Hotel_Order_Price_Details", priceDetails);

    ret.insert("Sys_Hotel_Passengers", guestsOf(orderId, row, created, ret.value("Sys_Hotel_Passengers").toArray()));

    // Approval: a business order that is not exempt has two steps; one
    // booked in the run has the approvers chosen for it.
    const QString checkState = checkStateOf(orderId, row);
    // For an order created in the run the chosen steps decide, whatever its row says about
    // approval. A listed order has no such steps and is judged by its type and state.
    const QJsonArray bookedSteps = created.value("Sys_Order_Check_Ex").toArray();
    const bool approval =
        !created.isEmpty() ? !bookedSteps.isEmpty() : business && checkState != QStringLiteral("无需审批");
    ret.insert("Is_Check", approval ? QStringLiteral("1") : QStringLiteral("0"));
    // Without approval the check record goes away entirely, while the list of steps stays as an
    // empty array.
    if (!approval) {
        ret.remove("Sys_Order_Check");
        ret.insert("Sys_Order_Check_Ex", QJsonArray{});
        return answer(ret);
    }
    QJsonObject check = ret.value("Sys_Order_Check").toObject();
    check.insert("CHECK_ORDER_ID", orderId);
    // Created orders leave here with the approvers picked for them; the fixed two-step history
    // below is for listed orders only.
    if (!bookedSteps.isEmpty()) {
        const QJsonObject bookedCheck = created.value("Sys_Order_Check").toObject();
        check.insert("CHECK_ORG", QString());
        check.insert("CHECK_ORG_NAME", bookedCheck.value("CHECK_ORG_NAME"));
        check.insert("CHECK_CONTENT", bookedCheck.value("CHECK_CONTENT"));
        ret.insert("Sys_Order_Check", check);
        ret.insert("Sys_Order_Check_Ex", createdSteps(orderId, created));
        return answer(ret);
    }
    ret.insert("Sys_Order_Check", check);
    QJsonArray steps = ret.value("Sys_Order_Check_Ex").toArray();
    const QString added = text(row.value("HO_ADD_TIME"));
    // The first step keeps the pattern's answer, dated one hour after the order was placed; what
    // follows only varies the second step.
    QJsonObject first = steps.at(0).toObject();
    first.insert("CHECKEX_HF_TIME", timeAfter(added, 1));
    QJsonObject second = steps.at(1).toObject();
    const auto decision = m_decisions.constFind(orderId);
    // A decision made in the run comes before the state in the files, because it has a real time
    // and remark. The file states get a made-up time three hours after the order.
    if (decision != m_decisions.constEnd()) {
        second.insert("CHECKEX_HF_CONTENT", decision->yes ? QStringLiteral("1") : QStringLiteral("0"));
        second.insert("CHECKEX_HF_TIME", decision->time);
        second.insert("CHECKEX_HF_CHECK_CONTENT", decision->remark);
    } else if (checkState == QStringLiteral("否决")) {
        second.insert("CHECKEX_HF_CONTENT", QStringLiteral("0"));
        second.insert("CHECKEX_HF_TIME", timeAfter(added, 3));
        second.insert("CHECKEX_HF_CHECK_CONTENT", QStringLiteral("超出差旅标准,请重新预订"));
    } else if (checkState == QStringLiteral("通过")) {
        second.insert("CHECKEX_HF_TIME", timeAfter(added, 3));
    } else {
        // Still waiting: the pattern's answered step is turned back into an open one with no time.
        second.insert("CHECKEX_STATES", QStringLiteral("0"));
        second.insert("CHECKEX_HF_CONTENT", QStringLiteral("0"));
        second.insert("CHECKEX_HF_TIME", QString());
    }
    ret.insert("Sys_Order_Check_Ex", QJsonArray{first, second});
    return answer(ret);
}

QJsonArray HotelOrderSamples::guestsOf(const QString &orderId, const QJsonObject &row, const QJsonObject &created,
                                       const QJsonArray &pattern) const
{
    // Guests booked in the run as they were chosen; a listed order's by the
    // names on its row, and a room beyond them has a nameless one.
    QList<QJsonObject> chosen;
    for (const QJsonValue &guest : created.value("Hotel_PassengerList").toArray())
        chosen << guest.toObject();
    // Tells guests chosen in a booking, who have full records, from those known only by the names
    // on a row.
    const bool booked = !chosen.isEmpty();
    if (!booked)
        for (const QString &name : text(row.value("HO_PE_NAMEs")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            chosen << QJsonObject{{"HP_USER_NAME", name}};
    const int rooms = qMax(1, text(row.value("HO_ROOM_COUNT")).toInt());
    QJsonArray guests;
    // Three rooms and two guests give three entries, while two rooms and three guests also give
    // three. The pattern's first guest shapes the known ones and its second the nameless ones.
    for (int i = 0; i < qMax(rooms, int(chosen.size())); ++i) {
        QJsonObject guest = pattern.at(i < chosen.size() ? 0 : 1).toObject();
        if (i < chosen.size()) {
            const QJsonObject &own = chosen.at(i);
            // A booked guest overwrites the pattern's fields even where his own value is missing,
            // so no sample data passes for his; a listed guest replaces only the name. HP_STATES
            // stays as the pattern has it in both cases.
            for (auto it = guest.begin(); it != guest.end(); ++it)
                if (it.key() != QLatin1String("HP_STATES") && (booked || own.contains(it.key())))
                    it.value() = text(own.value(it.key()));
        }
        guest.insert("HP_GUID", QStringLiteral("%1-P%2").arg(orderId).arg(i + 1));
        guests.append(guest);
    }
    return guests;
}

QJsonArray HotelOrderSamples::createdSteps(const QString &orderId, const QJsonObject &created) const
{
    // The pattern's first step shapes each chosen approver's step; the fields set below replace
    // its sample answer.
    const QJsonObject pattern = m_files(QStringLiteral("Get_Order_Info"), {})
                                    .value("RET")
                                    .toObject()
                                    .value("Sys_Order_Check_Ex")
                                    .toArray()
                                    .at(0)
                                    .toObject();
    const auto decision = m_decisions.constFind(orderId);
    const bool decided = decision != m_decisions.constEnd();
    QJsonArray steps;
    for (const QJsonValue &value : created.value("Sys_Order_Check_Ex").toArray()) {
        const QJsonObject chosen = value.toObject();
        QJsonObject step = pattern;
        step.insert("CHECKEX_INDEX", chosen.value("CHECKEX_INDEX"));
        step.insert("CHECKEX_USER", text(chosen.value("CHECKEX_USER")));
        step.insert("CHECKEX_USER_NAME", chosen.value("CHECKEX_USER_NAME"));
        // The run's one decision answers for every level; until then each waits.
        step.insert("CHECKEX_STATES", decided ? QStringLiteral("1") : QStringLiteral("0"));
        step.insert("CHECKEX_HF_CONTENT", decided && decision->yes ? QStringLiteral("1") : QStringLiteral("0"));
        step.insert("CHECKEX_HF_TIME", decided ? decision->time : QString());
        step.insert("CHECKEX_HF_CHECK_CONTENT", decided ? decision->remark : QString());
        steps.append(step);
    }
    return steps;
}

QJsonObject HotelOrderSamples::cancel(const QString &orderId)
{
    const std::optional<QJsonObject> row = rowOf(orderId);
    if (!row)
        return answer({{"DATA", QStringLiteral("没有找到该订单")}}, QStringLiteral("0"));
    // Both places are checked because the run's cancellations are kept in the set and rowOf()
    // returns the row without them.
    if (m_cancelled.contains(orderId) || text(row->value("HO_STATES")) == QStringLiteral("已取消"))
        return answer({{"DATA", QStringLiteral("订单已取消,请勿重复操作")}}, QStringLiteral("0"));
    // Only these states can be cancelled; another state is refused and nothing is recorded.
    static const QStringList open{"新单", "未确认", "已确认", "满房"};
    if (!open.contains(text(row->value("HO_STATES"))))
        return answer({{"DATA", QStringLiteral("该订单当前状态不可取消")}}, QStringLiteral("0"));
    // Recording the key is enough, since the lists and decide() consult this set; the pending mark
    // of a created order stays where it is.
    m_cancelled.insert(orderId);
    return m_files(QStringLiteral("Delete_Order_Info"), {});
}

QJsonObject HotelOrderSamples::decide(const QJsonObject &params)
{
    const QString orderId = text(params.value("ORDER_ID"));
    // A cancelled order has nothing left to approve.
    if (m_cancelled.contains(orderId) || !isPending(orderId))
        return answer({{"DATA", QStringLiteral("0")}});
    const QDateTime now = samples::inBeijing(m_clock ? m_clock() : QDateTime::currentDateTimeUtc());
    m_decisions.insert(orderId,
                       {text(params.value("Yes_Or_No")) == QLatin1String("1"), text(params.value("Check_Content")),
                        now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    // The decisions are looked up by key and hold no order of their own, so this list remembers
    // which came last and puts it first.
    m_decided.prepend(orderId);
    return m_files(QStringLiteral("Hotel_Check_Ops"), {});
}

// Takes the reply as read from the files and returns it with the run's changes; operations other
// than the two lists pass through untouched.
QJsonObject HotelOrderSamples::reflectRun(const QString &funName, const QJsonObject &envelope, QJsonObject reply) const
{
    const bool mine = funName == QLatin1String("Get_My_DataList");
    if (!mine && funName != QLatin1String("Get_Check_DataList"))
        return reply;
    // An approval list without the flag "2" is treated as the pending one.
    const bool decidedList =
        !mine && text(envelope.value("Params").toObject().value("ORDER_FAG")) == QLatin1String("2");
    const bool pendingList = !mine && !decidedList;
    QJsonObject ret = reply.value("RET").toObject();
    QJsonArray rows;
    if (decidedList) {
        // These may be created orders or ones from the pending file, and rowOf() finds both.
        // runRow() then gives them the new approval state.
        for (const QString &orderId : m_decided)
            if (const auto row = rowOf(orderId))
                rows.append(runRow(*row));
    } else {
        for (const QJsonObject &row : m_created) {
            const QString orderId = text(row.value("HO_GUID"));
            // One decided in the run has left for the decided list.
            if (mine || (isPending(orderId) && !m_cancelled.contains(orderId)))
                rows.append(runRow(row));
        }
    }
    for (const QJsonValue &value : ret.value(kList).toArray()) {
        // In the user's own list a decided or cancelled order keeps its place and only its state
        // changes; the approval lists are the ones that drop rows here.
        const QString orderId = text(value.toObject().value("HO_GUID"));
        if (!mine && m_decisions.contains(orderId))
            continue; // moved to the top of the decided list
        if (pendingList && m_cancelled.contains(orderId))
            continue; // a cancelled order waits for nobody
        rows.append(runRow(value.toObject()));
    }
    ret.insert(kList, rows);
    reply.insert("RET", ret);
    return reply;
}

// An empty criterion sets no limit, and a row must meet the others together. The order state is
// read from the row as it comes, so cancellations count only if reflectRun() has been applied
// first.
QJsonObject HotelOrderSamples::filterOrders(const QJsonObject &params, QJsonObject reply) const
{
    const auto param = [&params](const char *key) { return samples::criterion(params, key); };
    const QString number = param("ORDER_ID"), guest = param("IN_NAME"), checkIn = param("IN_DATE");
    const QString city = param("CITY_NAME"), hotel = param("HOTEL_NAME");
    const QString state = param("ORDER_STATES"), approval = param("ORDER_CHECK_STATES");
    const auto meets = [&](const QJsonObject &row) {
        // Order number and hotel name match on a part and ignore case, while city and states must
        // be equal. The arrival day compares the first ten characters, leaving out a time behind
        // it.
        return (number.isEmpty() || text(row.value("HO_ID")).contains(number, Qt::CaseInsensitive))
            && samples::namesInclude(text(row.value("HO_PE_NAMEs")), guest)
            && (checkIn.isEmpty() || text(row.value("HO_IN_DATE")).left(10) == checkIn)
            && (city.isEmpty() || text(row.value("HO_CITY_NAME")) == city)
            && (hotel.isEmpty() || text(row.value("HO_HOTEL_NAME")).contains(hotel, Qt::CaseInsensitive))
            && (state.isEmpty() || text(row.value("HO_STATES")) == state)
            && (approval.isEmpty() || checkStateOf(text(row.value("HO_GUID")), row) == approval);
    };
    return samples::keepRows(reply, kList, meets);
}
