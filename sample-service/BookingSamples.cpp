/*
 * Answers flight booking requests from orders held in memory, with reply as the entry that unpacks
 * the parameters and picks the operation. An order is first saved under its search code together
 * with its legs, and submitting it creates a numbered order under a second code. The two stores
 * are tied by retContent, which is empty until submission and afterwards holds the key into
 * m_created. Details, rows and the similar-trip check are worked out from both stores on each
 * call, so a cancellation shows up in them at once. Legs, department names and approver names come
 * from the m_files callback.
 */
#include "BookingSamples.h"

#include "JsonText.h"
#include "SampleClock.h"

#include <QSet>
#include <QStringList>

namespace {

QString text(const QJsonValue &value)
{
    return samples::plainText(value);
}

double number(const QJsonValue &value)
{
    return text(value).toDouble();
}

// Fixed notation with one decimal, so 1450 is written as "1450.0".
QString money(double amount)
{
    return QString::number(amount, 'f', 1);
}

// The calls here pass just ret, so a refusal also goes out with "FAG" 1 and the outcome has to be
// read from "RET".
QJsonObject answer(const QJsonObject &ret, const QString &fag = QStringLiteral("1"), const QString &error = {})
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

// The same shape that paramsOf unpacks, which lets the class query m_files in the form of an
// ordinary request.
QJsonObject envelope(const QString &funName, const QJsonObject &params)
{
    return {{"FunName", funName}, {"Params", params}};
}

// A missing or non-object "Params" gives an empty object; saveOrder then refuses it for lack of
// passengers.
QJsonObject paramsOf(const QJsonObject &envelope)
{
    return envelope.value("Params").toObject();
}

// The insurance copies of one traveller on one leg.
int copiesOf(const QJsonArray &insurance, const QString &userId, const QString &legKey)
{
    // Both ids have to match, and the first match wins, so a second entry for the same traveller
    // and leg does not change this count.
    for (const QJsonValue &value : insurance) {
        const QJsonObject entry = value.toObject();
        if (text(entry.value("USER_ID")) == userId && text(entry.value("KEY")) == legKey)
            return text(entry.value("NUMBER")).toInt();
    }
    // No entry means no insurance for that leg, which savedOrder still prints as a part with 0
    // copies.
    return 0;
}

// Legs as the order list writes them: number, from, to, flight, departure.
QString sailOf(const QJsonArray &legs)
{
    // Gives for example "1,北京,上海,CA1000,2027-03-01 06:00", with further legs after a "|".
    // orderRows writes a longer segment under the same "ORDER_SAIL" key, and that longer one is
    // what similarTrips parses.
    QStringList parts;
    for (qsizetype i = 0; i < legs.size(); ++i) {
        const QJsonObject leg = legs.at(i).toObject();
        parts << QStringList{QString::number(i + 1), text(leg.value("p3")), text(leg.value("p33")),
                             text(leg.value("KEY")),
                             text(leg.value(QStringLiteral("起飞日期"))) + u' ' + text(leg.value("f3"))}
                     .join(u',');
    }
    return parts.join(u'|');
}

// The detail words a cabin's rebate in percent ("85"); the cabin lists may
// word it in tenths ("8.5").
QString rebatePercent(const QString &h1)
{
    // Empty or non-numeric text parses as 0 and so counts as the full fare, "100".
    const double value = h1.toDouble();
    if (value <= 0)
        return QStringLiteral("100");
    // Values up to and including 10 are read as tenths: "8.5" gives "85" and "10" gives "100",
    // while "85" stays "85".
    return QString::number(qRound(value <= 10 ? value * 10 : value));
}

} // namespace

BookingSamples::BookingSamples(Files files, Clock clock)
    : m_files(std::move(files))
    , m_clock(std::move(clock))
{
}

// These are the names reply has a branch for, so a new operation needs an entry here and a branch
// there. A true result does not promise an answer: reply still returns nothing when the code or
// order is unknown.
bool BookingSamples::handles(const QString &funName)
{
    static const QStringList names{"Add_IBE_Data",   "Get_Order_Data", "ConKey_Right_Data",
                                   "Add_Order_Data", "Get_Order_List", "Set_Cannel_Order"};
    return names.contains(funName);
}

// Saving, cancelling and listing come first because they do not start from an existing saved
// order; the other operations share the lookup by search code further down.
std::optional<QJsonObject> BookingSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QJsonObject params = paramsOf(envelope);
    if (funName == QLatin1String("Add_IBE_Data"))
        return saveOrder(params);
    if (funName == QLatin1String("Set_Cannel_Order"))
        return cancelOrder(text(params.value("Order_ID")));
    if (funName == QLatin1String("Get_Order_List")) {
        // "CODE" here is the submission code that submitOrder returned, not the search code, hence
        // the lookup in m_created.
        const auto created = m_created.constFind(text(params.value("CODE")));
        if (created == m_created.cend())
            return std::nullopt;
        return answer({{"Sys_Order", *created}});
    }

    // The search code travels under a different parameter name per operation: "DATA", "Code" or
    // "CODE". The spelling matters because JSON keys are case-sensitive.
    const QString code = text(params.value(funName == QLatin1String("Get_Order_Data")          ? "DATA"
                                               : funName == QLatin1String("ConKey_Right_Data") ? "Code"
                                                                                               : "CODE"));
    // A mutable iterator, since submitOrder writes the new code into the stored entry.
    const auto saved = m_saved.find(code);
    if (saved == m_saved.end())
        return std::nullopt;
    if (funName == QLatin1String("Get_Order_Data"))
        return savedOrder(*saved);
    if (funName == QLatin1String("ConKey_Right_Data"))
        return similarTrips(*saved);
    if (funName == QLatin1String("Add_Order_Data"))
        return submitOrder(*saved, text(params.value("TYPE")));
    return std::nullopt;
}

// Keeps the whole request, as later replies are computed from it. The entry starts with an empty
// retContent, so the next submitOrder for this search code issues a new number.
QJsonObject BookingSamples::saveOrder(const QJsonObject &params)
{
    const QString code = text(params.value("CODE"));
    // Refused as the service refuses: "FAG" 1 with "DATA" 0.
    if (code.isEmpty() || params.value("Sys_Passengers").toArray().isEmpty())
        return answer({{"DATA", "0"}});
    // One saved order per search code: saving again replaces it.
    m_saved.insert(code, Saved{params, legsOf(code, params), QString()});
    // The order is already stored at this point; the reply itself comes from the data file and
    // does not depend on the stored entry.
    return m_files(QStringLiteral("Add_IBE_Data"), envelope(QStringLiteral("Add_IBE_Data"), params));
}

// Finds which legs of the search were booked. The request is matched through its insurance
// entries, whose "KEY" is compared with that of each leg; the result keeps the order of the seat
// list.
QJsonArray BookingSamples::legsOf(const QString &code, const QJsonObject &params) const
{
    const QJsonObject setUp =
        m_files(QStringLiteral("Get_Order"), envelope(QStringLiteral("Get_Order"), {{"CODE", code}}));
    // A reply without this list yields an empty array, and the order is then saved with no legs
    // and a fare of 0.
    const QJsonArray all = setUp.value("RET").toObject().value("Obj_H_SeatList").toArray();
    // A set, because several travellers can be insured on the same leg and that leg must still
    // appear once.
    QSet<QString> insured;
    for (const QJsonValue &entry : params.value("Sys_Passengers_bx").toArray())
        insured.insert(text(entry.toObject().value("KEY")));
    QJsonArray legs;
    for (const QJsonValue &leg : all)
        if (insured.contains(text(leg.toObject().value("KEY"))))
            legs.append(leg);
    // With legs A and B, insurance on A alone keeps A. When no insurance entry matches a leg,
    // nothing tells them apart, so both are kept.
    return legs.isEmpty() ? all : legs;
}

QString BookingSamples::departmentName(const QString &orgId) const
{
    // A blank id returns before the department list is fetched.
    if (orgId.isEmpty())
        return {};
    // The list is requested again on each call, so nothing is cached here between travellers or
    // approval steps.
    const QJsonObject orgs = m_files(QStringLiteral("Get_Org_Data"), envelope(QStringLiteral("Get_Org_Data"), {}));
    for (const QJsonValue &value : orgs.value("RET").toObject().value("Sys_Org").toArray())
        if (text(value.toObject().value("O_ID")) == orgId)
            return text(value.toObject().value("O_NAME"));
    return {};
}

// Falls back to the user id when no check entry of the department names the user, so the approval
// step still identifies its approver. departmentName returns an empty string in the same
// situation.
QString BookingSamples::approverName(const QString &orgId, const QString &userId) const
{
    const QJsonObject checks = m_files(QStringLiteral("Get_Org_Check_Data"),
                                       envelope(QStringLiteral("Get_Org_Check_Data"), {{"DATA", orgId}}));
    for (const QJsonValue &value : checks.value("RET").toObject().value("Sys_Org_Check").toArray())
        if (text(value.toObject().value("ORG_CHECKUSER")) == userId)
            return text(value.toObject().value("ORG_CHECKUSER_NAME"));
    return userId;
}

// Prices a saved order from its legs and insurance. The order id and accept date stay blank
// because a saved order has neither yet; submitOrder fills them in on its own copy of this object.
QJsonObject BookingSamples::orderSummary(const Saved &saved) const
{
    const QJsonObject &p = saved.params;
    const int travellers = int(p.value("Sys_Passengers").toArray().size());
    // Sums over the legs for one traveller; the head count is applied afterwards.
    double fare = 0, plane = 0, fuel = 0, fee = 0;
    for (const QJsonValue &value : saved.legs) {
        const QJsonObject leg = value.toObject();
        fare += number(leg.value(QStringLiteral("价格")));
        plane += number(leg.value("f13"));
        fuel += number(leg.value("f14"));
        fee += number(leg.value("Service_Money_Fee"));
    }
    // The entries already run over travellers and legs, so this total must not be multiplied by
    // the head count again.
    int copies = 0;
    for (const QJsonValue &entry : p.value("Sys_Passengers_bx").toArray())
        copies += text(entry.toObject().value("NUMBER")).toInt();
    // 30 per copy. savedOrder, orderDetail and "ORDER_SAFETY_PRECE" repeat the figure, so a new
    // price has to be changed in each of them.
    const double safety = 30.0 * copies;
    // Two travellers with fare 600, plane 50, fuel 20 and fee 10 plus three copies give 2 * 680 +
    // 90 = 1450.
    const double due = travellers * (fare + plane + fuel + fee) + safety;

    // An explicit payment subtype wins. A personal payment without one becomes 网上支付, the value
    // orderDetail looks for when it adds the payment id.
    QString payment = text(p.value("ORDER_SUBPMTYPE"));
    if (payment.isEmpty() && text(p.value("ORDER_PMTYPE")) == QStringLiteral("个人支付"))
        payment = QStringLiteral("网上支付");
    QJsonObject order{
        {"ORDER_SHOULD_FEE", money(due)},
        {"ORDER_SUBPMTYPE", payment},
        {"ORDER_SAIL", sailOf(saved.legs)},
        {"ORDER_ID", ""},
        {"ORDER_PAYSTATIS", QStringLiteral("未付款")},
        {"ORDER_STATES", QStringLiteral("原始")},
        {"ORDER_TBEFORE_FEE", money(travellers * fare)},
        {"ORDER_ISOPEN_SAFETY", copies > 0 ? "1" : "0"},
        {"ORDER_SAFETY_PRECE", "30"},
        {"ORDER_SAFETY_FEE", money(safety)},
        {"ORDER_PLANE_FEE", money(travellers * plane)},
        {"ORDER_FUEL_FEE", money(travellers * fuel)},
        {"ORDER_ACCEPTDATE", ""},
    };
    // Carried over from the request under unchanged names, as text.
    for (const char *key :
         {"ORDER_TRAVELNO", "ORDER_TRAVELCONTENT", "ORDER_CONTENT", "ORDER_NDPCONTENT", "ORDER_NPTYPE",
          "ORDER_NPCONTENT", "ORDER_NSAILTYPE", "ORDER_NSAILCONTENT", "ORDER_APTYPE", "ORDER_APCONTENT"})
        order.insert(QLatin1String(key), text(p.value(QLatin1String(key))));
    return order;
}

// Shows the order as it was saved, from the request and its legs. It does not read m_created, so
// submitting or cancelling leaves this reply unchanged.
QJsonObject BookingSamples::savedOrder(const Saved &saved) const
{
    const QJsonObject &p = saved.params;
    const QJsonArray insurance = p.value("Sys_Passengers_bx").toArray();
    QJsonArray passengers;
    for (const QJsonValue &value : p.value("Sys_Passengers").toArray()) {
        const QJsonObject traveller = value.toObject();
        QStringList parts;
        for (const QJsonValue &leg : saved.legs) {
            // One part per leg, in leg order, so a position in the joined text identifies the leg.
            // Two copies on the first leg and none on the second give "航意险,2,60|航意险,0,0".
            const int copies =
                copiesOf(insurance, text(traveller.value("PE_USER_ID")), text(leg.toObject().value("KEY")));
            parts << QStringLiteral("航意险,%1,%2").arg(copies).arg(copies * 30);
        }
        passengers.append(QJsonObject{{"PE_CLASS", text(traveller.value("PE_CLASS"))},
                                      {"PE_NAME", text(traveller.value("PE_NAME"))},
                                      {"PE_Org_Name", departmentName(text(traveller.value("PE_OID")))},
                                      {"PE_PHONE", text(traveller.value("PE_PHONE"))},
                                      {"PE_EMAIL", text(traveller.value("PE_EMAIL"))},
                                      {"PE_NO", text(traveller.value("PE_NO"))},
                                      {"PE_BX_CONTENT", parts.join(u'|')}});
    }

    QJsonArray links;
    for (const QJsonValue &value : p.value("Sys_Order_Link").toArray()) {
        const QJsonObject link = value.toObject();
        links.append(QJsonObject{{"OL_ID", text(link.value("OL_ID"))},
                                 {"OL_NAME", text(link.value("OL_NAME"))},
                                 {"OL_PHONE", text(link.value("OL_PHONE"))},
                                 {"OL_EMAIL", text(link.value("OL_EMAIL"))}});
    }

    QJsonObject ret{{"Sys_Passengers", passengers},
                    {"Sys_Order", orderSummary(saved)},
                    {"Obj_H_Seat", saved.legs},
                    {"Sys_Order_Link", links}};
    // Has to be empty going in, since checkSteps sets it only while it is empty.
    QString department;
    const QJsonArray steps = checkSteps(saved, &department);
    // Both conditions are needed: the request asks for approval and at least one approver is
    // given. Otherwise the two check keys are left out, whereas orderDetail writes them with blank
    // contents.
    if (text(p.value("Is_Check")).toInt() != 0 && !steps.isEmpty()) {
        ret.insert("Sys_Order_Check",
                   QJsonObject{{"CHECK_ORG_NAME", department}, {"CHECK_CONTENT", text(p.value("Check_Content"))}});
        ret.insert("Sys_Order_Check_Ex", steps);
    }
    return answer(ret);
}

// Turns the approvers of the request into undecided steps, in request order, and reports the
// department through the pointer, which must not be null.
QJsonArray BookingSamples::checkSteps(const Saved &saved, QString *department) const
{
    QJsonArray steps;
    for (const QJsonValue &value : saved.params.value("Sys_Org_Check").toArray()) {
        const QJsonObject entry = value.toObject();
        // Values that are not objects also end up here, because toObject gives an empty object for
        // them.
        if (entry.isEmpty())
            continue;
        // The first entry whose department has a known name decides it. If that lookup comes back
        // empty, the next entry gets its turn.
        if (department->isEmpty())
            *department = departmentName(text(entry.value("ORG_ID")));
        steps.append(QJsonObject{
            {"CHECKEX_INDEX", text(entry.value("ORG_CHECK_NO"))},
            {"CHECKEX_USER_NAME", approverName(text(entry.value("ORG_ID")), text(entry.value("ORG_CHECKUSER")))},
            {"CHECKEX_STATES", QStringLiteral("0")}, // not decided yet
            {"CHECKEX_HF_CONTENT", QString()}});
    }
    return steps;
}

// Builds one row per created order by joining three sources: m_submitted for the sequence, the
// saved entry for travellers and legs, and orderDetail for the order's own fields.
QJsonArray BookingSamples::orderRows() const
{
    // A city not listed gives an empty code, but its field is still written, so the later fields
    // keep their positions.
    static const QHash<QString, QString> codes{
        {"北京", "PEK"}, {"上海", "SHA"}, {"广州", "CAN"}, {"深圳", "SZX"}, {"成都", "CTU"}, {"杭州", "HGH"},
        {"西安", "XIY"}, {"南京", "NKG"}, {"重庆", "CKG"}, {"武汉", "WUH"}, {"天津", "TSN"}, {"厦门", "XMN"},
    };
    QJsonArray rows;
    // Codes are appended as they are issued, so walking backwards gives the newest first; the
    // hashes have no usable order.
    for (auto code = m_submitted.crbegin(); code != m_submitted.crend(); ++code) {
        const Saved *saved = nullptr;
        // m_saved is keyed by search code, so finding a submission code takes a scan of the
        // values.
        for (const Saved &candidate : m_saved)
            if (candidate.retContent == *code)
                saved = &candidate;
        // Without a saved entry there are no travellers or legs to show, so the orders of that
        // code are left out.
        if (!saved)
            continue;
        QStringList names;
        for (const QJsonValue &traveller : saved->params.value("Sys_Passengers").toArray())
            names << text(traveller.toObject().value("PE_NAME"));
        QStringList segments;
        for (qsizetype i = 0; i < saved->legs.size(); ++i) {
            const QJsonObject leg = saved->legs.at(i).toObject();
            const QString day = text(leg.value(QStringLiteral("起飞日期")));
            // similarTrips reads these fields by index: 1 and 2 for the cities, 5 for the
            // departure and 9 for the flight. Adding or moving a field before the last one breaks
            // that parsing.
            segments << QStringList{QString::number(i + 1),
                                    text(leg.value("p3")),
                                    text(leg.value("p33")),
                                    codes.value(text(leg.value("p3"))),
                                    codes.value(text(leg.value("p33"))),
                                    day + u' ' + text(leg.value("f3")),
                                    day + u' ' + text(leg.value("f5")),
                                    "2",
                                    text(leg.value(QStringLiteral("舱位"))),
                                    text(leg.value("KEY")),
                                    text(leg.value("h7"))}
                            .join(u',');
        }
        for (const QJsonValue &value : m_created.value(*code)) {
            const QJsonObject order = value.toObject();
            // The stored order lacks the contact phone and payment id, which orderDetail adds to
            // its copy; the stored order serves if no detail is found.
            const auto detail = orderDetail(text(order.value("ORDER_ID")));
            const QJsonObject full = detail ? detail->value("RET").toObject().value("Sys_Order").toObject() : order;
            // The payment id exists just for online payment, so toString turns its absence into an
            // empty string.
            QJsonObject row{
                {"ORDER_ID", full.value("ORDER_ID")},
                {"ORDER_STATES", full.value("ORDER_STATES")},
                {"ORDER_SHOULD_FEE", full.value("ORDER_SHOULD_FEE")},
                {"ORDER_ACCEPTDATE", full.value("ORDER_ACCEPTDATE")},
                {"ORDER_OPSDATE", full.value("ORDER_ACCEPTDATE")},
                {"ORDER_ISWEB", full.value("ORDER_ISWEB")},
                {"ORDER_PE", names.join(u',')},
                {"ORDER_PAYSTATIS", full.value("ORDER_PAYSTATIS")},
                {"ORDER_LINKPHONE", full.value("ORDER_LINKPHONE")},
                {"ORDER_SUPPLIER", QStringLiteral("示例航旅")},
                {"ORDER_SUBPMTYPE", full.value("ORDER_SUBPMTYPE")},
                {"ORDER_SUBPMTYPE_ID", full.value("ORDER_SUBPMTYPE_ID").toString()},
                {"ORDER_SAIL", segments.join(u'|')},
            };
            for (const char *key : {"ORDER_NDPCONTENT", "ORDER_APCONTENT", "ORDER_NPCONTENT", "ORDER_NSAILCONTENT",
                                    "ORDER_APTYPE", "ORDER_TRAVELNO", "ORDER_TRAVELCONTENT"})
                row.insert(QLatin1String(key), text(full.value(QLatin1String(key))));
            rows.append(row);
        }
    }
    return rows;
}

// Searches the saved orders for the one whose submission produced this id, then expands it into
// one sail per leg and one passenger row per leg and traveller. The first match ends the search.
std::optional<QJsonObject> BookingSamples::orderDetail(const QString &orderId) const
{
    if (orderId.isEmpty())
        return std::nullopt;
    for (const Saved &saved : m_saved) {
        // Not submitted yet, so no order has been created from it.
        if (saved.retContent.isEmpty())
            continue;
        for (const QJsonValue &value : m_created.value(saved.retContent)) {
            // A copy: the phone and payment id added below go into the reply and not into
            // m_created. A state set by cancelOrder is already in it.
            QJsonObject order = value.toObject();
            if (text(order.value("ORDER_ID")) != orderId)
                continue;
            const QJsonObject &p = saved.params;
            const QJsonArray links = p.value("Sys_Order_Link").toArray();
            // The first contact supplies the phone; without contacts it stays empty.
            const QString phone = links.isEmpty() ? QString() : text(links.first().toObject().value("OL_PHONE"));
            order.insert("ORDER_LINKPHONE", phone);
            if (order.value("ORDER_SUBPMTYPE").toString() == QStringLiteral("网上支付"))
                order.insert("ORDER_SUBPMTYPE_ID", QStringLiteral("ba096167-e5a4-4c34-8135-1f601855c9e2"));

            // One card per leg; each traveller is on every leg.
            const QJsonArray insurance = p.value("Sys_Passengers_bx").toArray();
            const QJsonArray travellers = p.value("Sys_Passengers").toArray();
            QJsonArray sails;
            QJsonArray passengers;
            for (qsizetype s = 0; s < saved.legs.size(); ++s) {
                const QJsonObject leg = saved.legs.at(s).toObject();
                // Such as "F202703010001-S1". Passenger rows carry the same value, which is how a
                // reader of the reply pairs them with their leg.
                const QString sailId = QStringLiteral("%1-S%2").arg(orderId).arg(s + 1);
                const QString day = text(leg.value(QStringLiteral("起飞日期")));
                const QString from = text(leg.value("f3"));
                const QString to = text(leg.value("f5"));
                // An arrival earlier than the departure means the next day: 23:10 to 01:05 adds
                // one, 09:00 to 10:15 adds none. The times are compared as text, which works as
                // long as hours have two digits. addDays takes care of month ends.
                const QDate arrival = QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).addDays(to < from ? 1 : 0);
                // A leg without a seat class is written as "Y" further down.
                const QString seat = text(leg.value("h7"));
                sails.append(QJsonObject{
                    {"SAIL_SCITYNAME", text(leg.value("p3"))},
                    {"SAIL_ECITYNAME", text(leg.value("p33"))},
                    {"SAIL_SCITYAIRPORT",
                     text(leg.value("p3")) + text(leg.value("p1")) + QStringLiteral("机场") + text(leg.value("f10"))},
                    {"SAIL_ECITYAIRPORT",
                     text(leg.value("p33")) + text(leg.value("p11")) + QStringLiteral("机场") + text(leg.value("f11"))},
                    {"SAIL_TERMINAL", text(leg.value("f10"))},
                    {"SAIL_ENDTERMINAL", text(leg.value("f11"))},
                    {"SAIL_STIME", from},
                    {"SAIL_ETIME", to},
                    {"SAIL_SDATE", day + QStringLiteral(" 00:00:00")},
                    {"SAIL_EDATE", arrival.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")},
                    {"SAIL_ACFLIGHTNO", text(leg.value("KEY"))},
                    {"SAIL_ACNAME", text(leg.value("a2")).isEmpty() ? text(leg.value("a1")) : text(leg.value("a2"))},
                    {"SAIL_AC", text(leg.value("CA"))},
                    {"SAIL_SEAT", seat.isEmpty() ? QStringLiteral("Y") : seat},
                    {"SAIL_END_SAIL_REBATE", rebatePercent(text(leg.value("h1")))},
                    {"SAIL_TIME", text(leg.value("f6"))},
                    {"SAIL_PLANE_FEE", text(leg.value("f13"))},
                    {"SAIL_T_MINFEE", text(leg.value(QStringLiteral("价格")))},
                    {"SAIL_ID", sailId},
                });
                // Two legs and three travellers give six rows. "PE_ID" ends in the leg number
                // followed by the traveller number, so the third traveller on the second leg gets
                // "-P23".
                for (qsizetype t = 0; t < travellers.size(); ++t) {
                    const QJsonObject traveller = travellers.at(t).toObject();
                    const int copies = copiesOf(insurance, text(traveller.value("PE_USER_ID")), text(leg.value("KEY")));
                    passengers.append(QJsonObject{
                        {"PE_NAME", text(traveller.value("PE_NAME"))},
                        {"SAIL_ID", sailId},
                        {"PE_Sign_States", ""},
                        {"PE_SERVICE_MONEY_FEE", text(leg.value("Service_Money_Fee"))},
                        {"PE_SALE_FEE", text(leg.value(QStringLiteral("价格")))},
                        {"PE_PLANE_FEE", text(leg.value("f13"))},
                        {"PE_FUEL_FEE", text(leg.value("f14"))},
                        {"PE_SAFETY_FEE", money(30.0 * copies)},
                        {"PE_ID", QStringLiteral("%1-P%2%3").arg(orderId).arg(s + 1).arg(t + 1)},
                        {"ORDER_ID", orderId},
                        {"PE_USER_ID", text(traveller.value("PE_USER_ID"))},
                        {"PE_NO", text(traveller.value("PE_NO"))},
                        {"PE_CLASS", text(traveller.value("PE_CLASS"))},
                        {"PE_PHONE", text(traveller.value("PE_PHONE"))},
                        {"PE_Org_Name", departmentName(text(traveller.value("PE_OID")))},
                        {"PE_PROJECTNO", ""},
                        {"PE_UATP_CARDNO", text(traveller.value("PE_UATP_CARDNO"))},
                        {"PE_REFOUND", ""},
                        {"PE_Cost_Name", ""},
                    });
                }
            }

            QString department;
            const QJsonArray steps = checkSteps(saved, &department);
            // The same rule as in savedOrder, but the keys are written either way: when it fails,
            // "Is_Check" is "0" and the department, content and steps are blank.
            const bool checked = text(p.value("Is_Check")).toInt() != 0 && !steps.isEmpty();
            QJsonObject ret{
                {"Sys_Order", order},
                {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", phone}}}},
                {"Sys_Passengers", passengers},
                {"Sys_Sail", sails},
                {"Is_Check", checked ? "1" : "0"},
                {"Sys_Order_Check",
                 QJsonObject{{"CHECK_ORG_NAME", checked ? department : QString()},
                             {"CHECK_CONTENT", checked ? text(p.value("Check_Content")) : QString()}}},
                {"Sys_Order_Check_Ex", checked ? steps : QJsonArray{}},
            };
            return answer(ret);
        }
    }
    return std::nullopt;
}

// Looks for held orders that share a traveller and a departure day with this one. Travellers are
// matched by name, because the rows carry names and no user ids.
QJsonObject BookingSamples::similarTrips(const Saved &saved) const
{
    QSet<QString> days;
    for (const QJsonValue &leg : saved.legs)
        days.insert(text(leg.toObject().value(QStringLiteral("起飞日期"))));
    // Without this, a leg lacking a date would match segments whose departure field is blank.
    days.remove(QString());
    QStringList travellers;
    for (const QJsonValue &value : saved.params.value("Sys_Passengers").toArray())
        travellers << text(value.toObject().value("PE_NAME"));
    // Once placed, the order is no similar trip of itself.
    QSet<QString> own;
    // Before submission retContent is empty and no order is stored under it, so nothing is
    // excluded.
    for (const QJsonValue &order : m_created.value(saved.retContent))
        own.insert(text(order.toObject().value("ORDER_ID")));

    QStringList trips;
    // Rows from m_held must use the layout of orderRows, as their names and segments are split the
    // same way.
    for (const QJsonValue &value : m_held ? m_held() : orderRows()) {
        const QJsonObject order = value.toObject();
        const QString state = text(order.value("ORDER_STATES"));
        if (own.contains(text(order.value("ORDER_ID"))) || state.contains(QStringLiteral("已取消"))
            || state.contains(QStringLiteral("无效")))
            continue;
        // Collects the shared names, which both decides whether the order counts and fills the
        // traveller part of the message.
        QStringList same;
        for (const QString &name : text(order.value("ORDER_PE")).split(u','))
            if (!name.isEmpty() && travellers.contains(name))
                same << name;
        if (same.isEmpty())
            continue;
        // Each segment: number, from, to, their codes, departure, arrival, …, flight.
        for (const QString &segment : text(order.value("ORDER_SAIL")).split(u'|')) {
            // A departure of "2027-03-01 06:00" splits into the day, its first 10 characters, and
            // the time from position 11. With flight CA1000 the middle part of the trip reads
            // "2027-03-01 CA1000 06:00".
            const QStringList fields = segment.split(u',');
            // Field 9 is the highest index read, so shorter segments are skipped before they are
            // accessed.
            if (fields.size() < 10 || !days.contains(fields.at(5).left(10)))
                continue;
            trips << QStringList{fields.at(1) + QStringLiteral("—") + fields.at(2) + QStringLiteral("  "),
                                 fields.at(5).left(10) + u' ' + fields.at(9) + u' ' + fields.at(5).mid(11),
                                 QStringLiteral("乘机人：") + same.join(QStringLiteral("、"))}
                         .join(u',');
        }
    }
    // Trips are separated by "|" and their three parts by ","; with no match the message is empty.
    return answer({{"Message", trips.join(u'|')}});
}

// Creates the order on the first call for a saved entry. Later calls skip the block and return the
// same code, so a repeated request does not book twice.
QJsonObject BookingSamples::submitOrder(Saved &saved, const QString &type)
{
    if (saved.retContent.isEmpty()) {
        // The date in the serial and the accept date come from this one reading, so they agree
        // even around midnight.
        const QDateTime now = samples::inBeijing(m_clock());
        // The first order on 1 March 2027 gets 202703010001. The counter runs on across days, and
        // the padding is a minimum width, so 10000 simply takes five digits.
        const QString serial =
            QStringLiteral("%1%2").arg(now.toString("yyyyMMdd")).arg(m_next++, 4, 10, QLatin1Char('0'));
        // Written through the reference into m_saved; this is the link orderDetail and orderRows
        // follow. The code and the order id share the serial and differ in the first letter, R and
        // F.
        saved.retContent = QStringLiteral("R") + serial;
        // A snapshot of the prices, with the blank id and accept date overwritten below.
        QJsonObject order = orderSummary(saved);
        order.insert("ORDER_ID", QStringLiteral("F") + serial);
        order.insert("ORDER_ACCEPTDATE", now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // Type "2" marks a private trip; other values, including none, count as business.
        order.insert("ORDER_ISWEB", type == QLatin1String("2") ? QStringLiteral("因私") : QStringLiteral("因公"));
        m_created.insert(saved.retContent, QJsonArray{order});
        // Needed beside m_created, since a QHash does not keep the sequence orderRows relies on.
        m_submitted.append(saved.retContent);
    }
    return answer({{"Sys_Ret", QJsonObject{{"Fag", "1"}, {"RetContent", saved.retContent}}}});
}

// Marks the order as cancelled and keeps it stored, so it stays in the lists with its new state
// while similarTrips passes over it. Cancelling again succeeds in the same way.
std::optional<QJsonObject> BookingSamples::cancelOrder(const QString &orderId)
{
    for (auto it = m_created.begin(); it != m_created.end(); ++it) {
        // A reference, so that the change reaches the stored array.
        QJsonArray &orders = it.value();
        for (qsizetype i = 0; i < orders.size(); ++i) {
            QJsonObject order = orders.at(i).toObject();
            if (text(order.value("ORDER_ID")) != orderId)
                continue;
            order.insert("ORDER_STATES", QStringLiteral("已取消"));
            // toObject gave a copy, so the changed object has to be put back at its index.
            orders.replace(i, order);
            return answer({{"DATA", "1"}});
        }
    }
    // No order of this run has the id, and reply passes the empty result on to its caller.
    return std::nullopt;
}
