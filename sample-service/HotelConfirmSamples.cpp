/*
 * Turns a cached hotel booking into the order shown for confirmation, and then into a created
 * order. orderOf() does the joining: it takes the data file's order as a pattern and lays over it
 * the cached entry, the fill-in page's hotel and room, and what was booked under the code, then
 * resolves approvers to names. create() runs orderOf() again, derives a list row from the result
 * and passes row and detail to addOrder. Outside data comes through the Sources callbacks; the
 * object itself keeps only a clock and a counter.
 */
#include "HotelConfirmSamples.h"

#include "JsonText.h"
#include "SampleClock.h"

#include <QDate>
#include <QJsonArray>

using samples::plainText;

namespace {

QJsonObject answer(const QJsonObject &ret, const QString &fag = QStringLiteral("1"), const QString &error = {})
{
    return {{"FAG", fag}, {"Error", error}, {"RET", ret}};
}

// Shared by both operations: reply() puts it in Error, while create() puts it in RET.DATA.
const QString kExpired = QStringLiteral("订单信息已过期，请重新预订");

// "yyyy年MM月dd日" or "yyyy-MM-dd…" as a day.
QDate dayOf(const QString &text)
{
    // Cutting to ten characters lets a date with a time behind it parse, such as "2024-05-01
    // 00:00:00". The Chinese form is eleven characters long, so the second attempt needs the whole
    // text.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day : QDate::fromString(text, QStringLiteral("yyyy年MM月dd日"));
}

// The stay from the first night to the morning after the last, else the fill-in page's dates.
std::pair<QDate, QDate> stayOf(const QJsonArray &nights, const QJsonObject &fillIn)
{
    // Nights may come in any order, and unreadable ones are skipped. Only the earliest and latest
    // count: nights of 1, 2 and 3 May give a stay from 1 May to 4 May, because the guest leaves
    // the morning after the last night.
    QDate first, last;
    for (const QJsonValue &night : nights) {
        const QDate day = dayOf(plainText(night.toObject().value("HOPD_DATE")));
        if (!day.isValid())
            continue;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (first.isValid())
        return {first, last.addDays(1)};
    return {dayOf(plainText(fillIn.value("SDate"))), dayOf(plainText(fillIn.value("EDate")))};
}

} // namespace

// The default clock gives UTC because create() converts whatever the clock returns to Beijing
// time.
HotelConfirmSamples::HotelConfirmSamples(Sources sources)
    : m_sources(std::move(sources))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

bool HotelConfirmSamples::handles(const QString &funName)
{
    static const QStringList names{"Get_Cache_Data", "Get_Cache_Data_Sign", "Create_Order_Data",
                                   "Create_Order_Data_Sign"};
    return names.contains(funName);
}

QJsonObject HotelConfirmSamples::reply(const QString &funName, const QJsonObject &envelope)
{
    const QString code = plainText(envelope.value("Params").toObject().value("CODE"));
    // The suffix alone tells an agreement booking from an ordinary one, and the flag is handed
    // down to choose the cache, the fill-in page and the data file.
    const bool agreement = funName.endsWith(QLatin1String("_Sign"));
    if (funName.startsWith(QLatin1String("Create_Order_Data")))
        return create(code, agreement);
    const auto order = orderOf(code, agreement);
    return order ? answer(*order) : answer({}, QStringLiteral("0"), kExpired);
}

// Stores nothing and assembles the order afresh on each call, so the confirm page and create() get
// it by the same path. An unknown code ends the work before the other sources are asked.
std::optional<QJsonObject> HotelConfirmSamples::orderOf(const QString &code, bool agreement) const
{
    const auto cached = m_sources.cached(code, agreement);
    if (!cached)
        return std::nullopt;
    const QJsonObject envelope{{"Params", QJsonObject{{"CODE", code}}}};
    const QJsonObject fillIn =
        m_sources
            .reply(QStringLiteral("HotelApp"),
                   agreement ? QStringLiteral("Init_Hotel_Page_Sign") : QStringLiteral("Init_Hotel_Page"), envelope)
            .value("RET")
            .toObject();
    const QJsonObject room = fillIn.value("Sys_Hotel_Rooms_Sign").toObject();
    const auto [in, out] = stayOf(cached->value("Sys_Hotel_Order_Price_Details").toArray(), fillIn);
    // The zeros are no date pattern letters, so they are copied as they stand and give a fixed
    // midnight. create() reads these texts back through dayOf().
    const QString format = QStringLiteral("yyyy-MM-dd 00:00:00");
    const QString rooms = plainText(cached->value("Room_Count"));
    const QString total = plainText(cached->value("All_Fee"));
    const QString travelNo = plainText(cached->value("Hotel_TRAVELNO"));
    // The data file's order is the pattern; the cached order fills it.
    const QString funName = agreement ? QStringLiteral("Get_Cache_Data_Sign") : QStringLiteral("Get_Cache_Data");
    QJsonObject order = m_sources.reply(QStringLiteral("HotelApp"), funName, envelope)
                            .value("RET")
                            .toObject()
                            .value("Hotel_Order")
                            .toObject();
    // These values replace the pattern's, even where they are empty, so sample data does not show
    // through for a key listed here. HO_G_OR_S becomes "2" only when both the travel number and
    // Is_Check are empty, else "1".
    const QJsonObject filled{
        {"HO_HOTEL_NAME", fillIn.value("Hotel_Name")},
        {"HO_HOTEL_ADDRESS", fillIn.value("Hotel_Address")},
        {"HO_IN_DATE", in.isValid() ? in.toString(format) : QString()},
        {"HO_OUT_DATE", out.isValid() ? out.toString(format) : QString()},
        {"HO_ROOM_NAME", agreement ? room.value("HR_NAME") : fillIn.value("Room_Name")},
        {"HO_CHUANG_NAME", agreement ? room.value("HR_BEDTYPE") : fillIn.value("BedType")},
        {"HO_ROOM_COUNT", rooms},
        {"HO_CONTENT", cached->value("Hotel_Content")},
        {"HO_OUT_DATETIME", cached->value("E_Time")},
        {"HO_CARD_NAME", cached->value("DB_USERNAME")},
        {"HO_IS_DB_CONTENT", cached->value("Is_DB")},
        {"HO_DB_CONTENT", cached->value("Is_DB_CONTENT")},
        {"HO_TOTAL_FEE", total},
        {"HO_ZC", agreement ? room.value("HR_DESCRIPTION") : fillIn.value("Hotel_ZC")},
        {"HO_ONE_FEE", cached->value("One_Fee")},
        {"HO_ONE_SUMFEE", cached->value("One_Fee")},
        {"HO_STATES", "新单"},
        {"HO_LINK_PHONE", cached->value("Link_Phone")},
        {"HO_TRAVELNO", travelNo},
        {"HO_G_OR_S", travelNo.isEmpty() && plainText(cached->value("Is_Check")).isEmpty() ? "2" : "1"},
    };
    for (auto it = filled.begin(); it != filled.end(); ++it)
        order.insert(it.key(), it.value());
    // What the search knows of the booking; a booked agreement room has no plan.
    const QJsonObject booked = m_sources.booked(code);
    const bool roomBooked = !plainText(booked.value("HO_ROOM_ID")).isEmpty();
    // Laid on last, so booked values win over the ones above. Empty ones are skipped, with one
    // exception: once a room is booked, an empty HO_PRODUCT_ID does replace the pattern's plan.
    for (auto it = booked.begin(); it != booked.end(); ++it)
        if (!plainText(it.value()).isEmpty() || (roomBooked && it.key() == QLatin1String("HO_PRODUCT_ID")))
            order.insert(it.key(), it.value());
    // The approvers by name, from the department's approver list; the
    // department is the one they were chosen from, not the booker's own.
    QJsonArray steps;
    QString department;
    const QJsonArray departments = m_sources.reply(QStringLiteral("App"), QStringLiteral("Get_Org_Data"), {})
                                       .value("RET")
                                       .toObject()
                                       .value("Sys_Org")
                                       .toArray();
    for (const QJsonValue &entry : cached->value("Sys_Org_Check").toArray()) {
        const QJsonObject chosen = entry.toObject();
        if (chosen.isEmpty())
            continue;
        const QString orgId = plainText(chosen.value("ORG_ID"));
        const QJsonArray approvers = m_sources
                                         .reply(QStringLiteral("App"), QStringLiteral("Get_Org_Check_Data"),
                                                {{"Params", QJsonObject{{"DATA", orgId}}}})
                                         .value("RET")
                                         .toObject()
                                         .value("Sys_Org_Check")
                                         .toArray();
        // The user value itself stands in as the name when the approver list has no match. The
        // comparison is between JSON values, so a number and a string with the same digits do not
        // match.
        QString name = plainText(chosen.value("ORG_CHECKUSER"));
        for (const QJsonValue &approver : approvers)
            if (approver.toObject().value("ORG_CHECKUSER") == chosen.value("ORG_CHECKUSER"))
                name = plainText(approver.toObject().value("ORG_CHECKUSER_NAME"));
        steps.append(QJsonObject{{"CHECKEX_INDEX", chosen.value("ORG_CHECK_NO")},
                                 {"CHECKEX_USER", chosen.value("ORG_CHECKUSER")},
                                 {"CHECKEX_USER_NAME", name}});
        // The first department found is kept; approvers from other departments do not change it.
        for (const QJsonValue &org : departments)
            if (department.isEmpty() && plainText(org.toObject().value("O_ID")) == orgId)
                department = plainText(org.toObject().value("O_NAME"));
    }
    QJsonArray guests;
    for (const QJsonValue &guest : cached->value("Sys_Hotel_Passengers").toArray())
        guests.append(guest);
    // These keys are read again by create() and, once the order is stored, by the order detail, so
    // renaming one means changing both.
    return QJsonObject{
        {"Hotel_Order", order},
        {"Hotel_PassengerList", guests},
        {"Sys_Order_Check_Ex", steps},
        {"Sys_Order_Check",
         QJsonObject{{"CHECK_ORG_NAME", department}, {"CHECK_CONTENT", cached->value("Check_Content")}}}};
}

// An unknown code is refused before a number is drawn, so failed calls leave no gaps. Confirming
// the same code twice makes two orders with different numbers.
QJsonObject HotelConfirmSamples::create(const QString &code, bool agreement)
{
    const auto cached = orderOf(code, agreement);
    if (!cached)
        return answer({{"DATA", kExpired}}, QStringLiteral("0"));
    const QJsonObject order = cached->value("Hotel_Order").toObject();
    const int number = m_next++;
    // Both places take the same zero-padded counter: order 7 puts 007 at the end of the first
    // group and of the last. This value is the key by which the order is later opened, cancelled
    // or approved.
    const QString guid = QStringLiteral("9B2D1%1-5C1E-4A7F-8E3D-2F6A1B0C1%1").arg(number, 3, 10, QLatin1Char('0'));
    const QDateTime now = samples::inBeijing(m_clock());
    QStringList names;
    for (const QJsonValue &guest : cached->value("Hotel_PassengerList").toArray())
        names << plainText(guest.toObject().value("HP_USER_NAME"));
    // Having at least one approval step is the whole test; it sets the row's approval state and
    // tells addOrder whether the order is pending.
    const bool needsApproval = !cached->value("Sys_Order_Check_Ex").toArray().isEmpty();
    const QDate in = dayOf(plainText(order.value("HO_IN_DATE")));
    const QDate out = dayOf(plainText(order.value("HO_OUT_DATE")));
    const QString city = plainText(order.value("HO_CITY_NAME")); // the pattern's hotel is in 北京
    // The first order made on 1 May 2024 is "H20240501901", since the counter is added to 900. A
    // stay from 1 to 4 May counts 3 nights, and 0 if either date is unreadable. The guest names
    // are joined with commas, the form in which the order detail splits them.
    QJsonObject row{
        {"HO_ID", QStringLiteral("H%1%2").arg(now.toString(QStringLiteral("yyyyMMdd"))).arg(900 + number)},
        {"HO_GUID", guid},
        {"HO_STATES", "新单"},
        {"HO_TOTAL_FEE", order.value("HO_TOTAL_FEE")},
        {"HO_ADD_TIME", now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {"HO_IN_DATE", in.toString(QStringLiteral("yyyy-MM-dd"))},
        {"HO_OUT_DATE", out.toString(QStringLiteral("yyyy-MM-dd"))},
        {"HO_RZTS", QString::number(in.isValid() && out.isValid() ? in.daysTo(out) : 0)},
        {"HO_ROOM_COUNT", order.value("HO_ROOM_COUNT")},
        {"HO_PE_NAMEs", names.join(QLatin1Char(','))},
        {"HO_G_OR_S", order.value("HO_G_OR_S")},
        {"HO_HOTEL_NAME", order.value("HO_HOTEL_NAME")},
        {"HO_CITY_NAME", city.isEmpty() ? QStringLiteral("北京") : city},
        {"HO_CHECK_STATES", needsApproval ? "未审批" : "无需审批"},
        {"HO_ROOM_NAME", order.value("HO_ROOM_NAME")},
        {"HO_LINK_NAME", names.value(0)},
        {"HO_LINK_PHONE", order.value("HO_LINK_PHONE")},
        {"HO_HOTEL_ADDRESS", order.value("HO_HOTEL_ADDRESS")},
        {"HO_PAY_TYPE", "前台现付"},
    };
    // orderOf() leaves the nights out of its result, so they are fetched from the cache again;
    // without them the detail would fall back to an average price. The lookup is dereferenced
    // directly because orderOf() has just found the same code.
    QJsonObject detail = *cached;
    detail.insert("Sys_Hotel_Order_Price_Details",
                  m_sources.cached(code, agreement)->value("Sys_Hotel_Order_Price_Details").toArray());
    m_sources.addOrder(row, needsApproval, detail);
    QJsonObject reply =
        m_sources.reply(QStringLiteral("HotelApp"),
                        agreement ? QStringLiteral("Create_Order_Data_Sign") : QStringLiteral("Create_Order_Data"), {});
    // The file's other reply fields stay, and RET is reduced to the new order's key.
    reply.insert("RET", QJsonObject{{"DATA", guid}});
    return reply;
}
