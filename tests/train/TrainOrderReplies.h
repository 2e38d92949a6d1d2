/*
 * Builds JSON replies as plain objects, with "FAG" and "Error" at the top and the result, where
 * there is one, under "RET". The order and ticket builders make single records, which the detail
 * builder wraps into a full reply; the remaining builders return full replies directly. The
 * defaults describe one order, TR-1, so a test names just the fields it is about.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Replies of the placed-order operations for the train order page tests.
namespace train_replies {

// Both addresses are on the local machine, so loading them does not leave it.
inline const QString kPage = "http://127.0.0.1:9/pay/page?train=TR-1";
inline const QString kBack = "http://127.0.0.1:9/pay/return?train=TR-1";

// The web payment page of the order and the address it returns to.
inline QJsonObject payPage(const QString &address = kPage, const QString &callback = kBack, const QString &fag = "1")
{
    QJsonObject ret{{"Fag", fag}, {"RETVALUE", address}};
    // A null QString leaves the key out, whereas an empty but non-null one is sent as an empty
    // text; the two stand for different replies.
    if (!callback.isNull())
        ret.insert("CallbackUrl", callback);
    return {{"FAG", "1"}, {"Error", ""}, {"RET", ret}};
}

// The three states are what tests vary. The default sums agree with each other: 1107 for the
// tickets plus 10 service fee is the 1117 to pay.
inline QJsonObject order(const QString &states, const QString &payStates, const QString &payMentt,
                         const QJsonObject &more = {})
{
    QJsonObject out{{"TR_ID", "TR-1"},
                    {"TR_CODE", "T2026001"},
                    {"TR_STATES", states},
                    {"TR_PAY_STATES", payStates},
                    {"TR_PAY_MENTT", payMentt},
                    {"TR_ISWEB", "因公"},
                    {"TR_SHOULD_FEE", "1117"},
                    {"TR_FEE", "1107"},
                    {"TR_SERVICE_FEE", "10"},
                    {"TR_NUMBER", "G7"},
                    {"TR_FNAME", "上海虹桥"},
                    {"TR_TNAME", "南京南"},
                    {"TR_FTIME", "08:00"},
                    {"TR_TTIME", "09:12"},
                    {"TR_FDATE", "2027-05-09"},
                    {"TR_DURATION", "72"},
                    {"TR_LINK_PHONE", "13800138000"}};
    // Copied in last, and insert replaces an existing key, so a caller can override a default as
    // well as add a field.
    for (auto it = more.begin(); it != more.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Two of these tickets match the default order: 2 x 553.5 is 1107 and 2 x 5 is 10.
inline QJsonObject ticket(const QString &id, const QString &name, const QString &refundState,
                          const QString &coach = "05", const QJsonObject &more = {})
{
    QJsonObject out{{"TP_ID", id},
                    {"TP_PE_NAME", name},
                    {"TP_ORG_NAME", "市场部"},
                    {"TP_PRICE", "553.5"},
                    {"TP_PE_SERVICE_FEE", "5"},
                    {"TP_SEATNAME", "二等座"},
                    {"TP_CX", coach},
                    {"TP_SEATNO", "08A"},
                    {"TP_REFOUND_STATES", refundState},
                    {"TP_PE_CLASS", "身份证"},
                    {"TP_PE_NO", "110101198801012345"},
                    {"TP_PE_PHONE", "13800138001"}};
    // Applied after the defaults, so the caller's value wins for a key that is in both.
    for (auto it = more.begin(); it != more.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// A "Get_Order_Detail" reply.
inline QJsonObject detail(const QJsonObject &order, const QJsonArray &tickets = {}, const QString &isCheck = "0",
                          const QJsonArray &steps = {}, const QJsonObject &check = {})
{
    // The parts go in as given: steps are sent even with "Is_Check" "0", and an omitted list
    // becomes an empty array, not a missing key.
    return {{"FAG", "1"},
            {"Error", ""},
            {"RET",
             QJsonObject{{"Sys_Train_Order", order},
                         {"Sys_Train_Passengers", tickets},
                         {"Is_Check", isCheck},
                         {"Sys_Order_Check_Ex", steps},
                         {"Sys_Order_Check", check}}}};
}

// A change's reply inside "RET".
inline QJsonObject change(const QString &fag, const QString &content)
{
    // The top flag stays "1" whatever the outcome; a refusal shows only in the inner "Fag",
    // spelled differently from the top one.
    return {{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"Fag", fag}, {"Content", content}}}};
}

// A reply without "RET".
inline QJsonObject noRet()
{
    // The top flag is "0" here and the error text sits beside it, so a reader that looks for its
    // result in "RET" finds nothing.
    return {{"FAG", "0"}, {"Error", "系统繁忙"}};
}

} // namespace train_replies
