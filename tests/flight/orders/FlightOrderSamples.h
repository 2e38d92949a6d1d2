/*
 * Builds the JSON of a flight order reply for several test sources. The small builders for order,
 * sail and passenger are combined by twoSegments, withApproval adds the approval part to such an
 * object, and reply wraps the result in the outer envelope. Records are linked by SAIL_ID, so a
 * passenger belongs to a segment when both builders get the same id. Amounts and flags are
 * strings, which leaves the conversion to the code under test.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Replies of one flight order, built the way the service words them.
namespace samples {

inline QJsonObject order(const QString &id, const QString &states = "已出票", const QString &payType = "月结",
                         const QString &payState = "已付款", const QString &acceptDate = "2026-12-12 09:40:12")
{
    return {{"ORDER_ID", id},
            {"ORDER_STATES", states},
            {"ORDER_SUBPMTYPE", payType},
            {"ORDER_PAYSTATIS", payState},
            {"ORDER_SHOULD_FEE", "2040.9"},
            {"ORDER_ISWEB", "因公"},
            {"ORDER_ACCEPTDATE", acceptDate}};
}

inline QJsonObject sail(const QString &id, const QString &from = "北京", const QString &to = "上海")
{
    // The times agree with each other: 08:00 to 10:15 is the 135 minutes in SAIL_TIME.
    return {{"SAIL_ID", id},
            {"SAIL_SCITYNAME", from},
            {"SAIL_ECITYNAME", to},
            {"SAIL_SCITYAIRPORT", from + "首都机场T3"},
            {"SAIL_ECITYAIRPORT", "虹桥机场T2"},
            {"SAIL_SDATE", "2026-12-20 00:00:00"},
            {"SAIL_STIME", "08:00"},
            {"SAIL_ETIME", "10:15"},
            {"SAIL_TIME", "135"},
            {"SAIL_SEAT", "Y"},
            {"SAIL_END_SAIL_REBATE", "100"},
            {"SAIL_ACNAME", "中国国航"},
            {"SAIL_ACFLIGHTNO", "CA1501"},
            {"SAIL_AC", "CA"},
            {"SAIL_T_MINFEE", "1240"},
            {"SAIL_PLANE_FEE", "50"}};
}

inline QJsonObject passenger(const QString &peId, const QString &sailId, const QString &name = "王伟",
                             const QString &sale = "980", const QString &safety = "20")
{
    // Both state fields are present but empty, which means no badge and a choosable passenger.
    // Sale and safety fees can be set per record, while the other fees are fixed, so totals can be
    // worked out by hand.
    return {{"PE_ID", peId},        {"SAIL_ID", sailId},  {"PE_NAME", name},         {"PE_SALE_FEE", sale},
            {"PE_PLANE_FEE", "50"}, {"PE_FUEL_FEE", "0"}, {"PE_SAFETY_FEE", safety}, {"PE_SERVICE_MONEY_FEE", "20"},
            {"PE_Sign_States", ""}, {"PE_REFOUND", ""}};
}

// Two segments, one traveller on both with a record each.
inline QJsonObject twoSegments(const QJsonObject &theOrder = order("F1"))
{
    return {{"Sys_Order", theOrder},
            {"Sys_Order_Link", QJsonArray{QJsonObject{{"OL_PHONE", "13800138000"}}}},
            {"Sys_Passengers", QJsonArray{passenger("P1", "S1"), passenger("P2", "S2")}},
            {"Sys_Sail", QJsonArray{sail("S1"), sail("S2", "上海", "北京")}},
            {"Is_Check", "0"}};
}

// The order waits for approval: "财务部" asked "请批准", one step per approver.
inline QJsonObject withApproval(QJsonObject ret, const QStringList &approvers = {"赵敏"})
{
    QJsonArray steps;
    for (const QString &name : approvers)
        steps.append(QJsonObject{{"CHECKEX_USER_NAME", name}});
    // Replaces the "0" that twoSegments put there; insert overwrites an existing key.
    ret.insert("Is_Check", "1");
    ret.insert("Sys_Order_Check", QJsonObject{{"CHECK_ORG_NAME", "财务部"}, {"CHECK_CONTENT", "请批准"}});
    ret.insert("Sys_Order_Check_Ex", steps);
    return ret;
}

// FAG here is the outer flag. A payment reply has a second one, "Fag", inside RET, and the two can
// differ.
inline QJsonObject reply(const QJsonValue &ret, const QString &fag = "1")
{
    return {{"FAG", fag}, {"Error", ""}, {"RET", ret}};
}

} // namespace samples
