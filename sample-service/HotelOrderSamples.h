#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The hotel orders of the sample lists and what a traveller or an approver
// does with them. "Get_Order_Info" makes an order's detail from its row in
// the hotel order and approval lists, on the pattern of Get_Order_Info.json:
// its nights from its dates, its guests from the names on the row (a room
// beyond the names has a guest without a name), and for a business order
// that goes through approval two steps by its approval state. A cancel
// ("Delete_Order_Info") leaves the order "已取消" for the rest of the run and
// is refused the second time; a decision ("Hotel_Check_Ops") moves a pending
// order to the decided list. Orders created in the run join the lists
// through addOrder; their detail has the room, nights and prices booked and
// the approvers chosen, waiting until decided.
class HotelOrderSamples
{
public:
    // The reply of a hotel data file for an envelope, before paging.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;

    explicit HotelOrderSamples(Files files);

    static bool handles(const QString &funName);
    QJsonObject reply(const QString &funName, const QJsonObject &envelope);

    // A hotel list reply (before paging) with what the run did: cancelled
    // orders, created ones, decided ones off the pending list and on the
    // decided one.
    QJsonObject reflectRun(const QString &funName, const QJsonObject &envelope, QJsonObject reply) const;

    // The rows of the own order list ("Get_My_DataList", as the run left
    // them, before paging) that meet every criterion of the hotel order
    // filter that is not empty or "全部": the order number ("ORDER_ID", in
    // part), a guest named in part ("IN_NAME"), the check-in day ("IN_DATE"),
    // the city ("CITY_NAME"), the hotel named in part ("HOTEL_NAME"), the
    // state ("ORDER_STATES") and the approval state ("ORDER_CHECK_STATES").
    QJsonObject filterOrders(const QJsonObject &params, QJsonObject reply) const;

    // An order created in the run, as the lists show it, leading them; on the
    // pending approval list too when it needs approval. detail: its
    // "Hotel_Order", "Sys_Hotel_Order_Price_Details", "Sys_Order_Check_Ex"
    // (index and name) and "Sys_Order_Check" as booked.
    void addOrder(const QJsonObject &row, bool needsApproval, const QJsonObject &detail = {});

    // The clock of the service (tests set their own); what it stamps reads as in Beijing.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    bool isCancelled(const QString &orderId) const { return m_cancelled.contains(orderId); }

private:
    std::optional<QJsonObject> rowOf(const QString &orderId) const;
    QJsonObject detail(const QString &orderId) const;
    QJsonObject cancel(const QString &orderId);
    QJsonObject decide(const QJsonObject &params);
    bool isPending(const QString &orderId) const;
    QString checkStateOf(const QString &orderId, const QJsonObject &row) const;
    QJsonArray listRows(const QString &funName, const QString &orderFag) const;
    QJsonObject runRow(QJsonObject row) const;
    // The order's guests on the pattern's keys.
    QJsonArray guestsOf(const QString &orderId, const QJsonObject &row, const QJsonObject &created,
                        const QJsonArray &pattern) const;
    // A created order's approvers, each with the state of the decision.
    QJsonArray createdSteps(const QString &orderId, const QJsonObject &created) const;

    Files m_files;
    std::function<QDateTime()> m_clock;
    QList<QJsonObject> m_created; // newest first
    QHash<QString, QJsonObject> m_createdDetails;
    QSet<QString> m_createdPending;
    QSet<QString> m_cancelled;
    struct Decision
    {
        bool yes = false;
        QString remark;
        QString time;
    };
    QHash<QString, Decision> m_decisions;
    QStringList m_decided; // newest first
};
