#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The domestic flight booking of the sample service: the order saved by
// "Add_IBE_Data" is remembered under its search code, so that
// "Get_Order_Data" shows it (travellers, legs of the search, prices) and
// "ConKey_Right_Data" lists the flights of the orders held for any of its
// travellers on the days of its legs, cancelled and void orders left out;
// "Add_Order_Data" turns it into an order accepted now (China time) under a
// new code that "Get_Order_List" lists and "Set_Cannel_Order" cancels.
// Codes and orders this run did not make are left to the data files.
class BookingSamples
{
public:
    // The reply of an operation's data file for an envelope.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;
    using Clock = std::function<QDateTime()>;

    explicit BookingSamples(Files files, Clock clock = &QDateTime::currentDateTimeUtc);

    static bool handles(const QString &funName);

    // The answer, or nothing when the request names no order of this run.
    std::optional<QJsonObject> reply(const QString &funName, const QJsonObject &envelope);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The flight order rows the service holds, as the orders tab lists them,
    // that the similar-trip check looks through; the orders this run booked
    // (orderRows) until it is set.
    using HeldOrders = std::function<QJsonArray()>;
    void setHeldOrders(HeldOrders held) { m_held = std::move(held); }

    // The "Get_Order_Detail" reply of an order this run booked, as it stands
    // in the booking list; nothing for other orders.
    std::optional<QJsonObject> orderDetail(const QString &orderId) const;
    // The orders this run booked as the orders tab lists them, newest first.
    QJsonArray orderRows() const;
    // A department's name by its id; empty for an unknown id.
    QString departmentName(const QString &orgId) const;

private:
    struct Saved
    {
        QJsonObject params;
        QJsonArray legs;
        QString retContent; // once submitted
    };

    QJsonObject saveOrder(const QJsonObject &params);
    QJsonObject savedOrder(const Saved &saved) const;
    QJsonObject similarTrips(const Saved &saved) const;
    QJsonObject submitOrder(Saved &saved, const QString &type);
    std::optional<QJsonObject> cancelOrder(const QString &orderId);

    QJsonArray legsOf(const QString &code, const QJsonObject &params) const;
    QString approverName(const QString &orgId, const QString &userId) const;
    QJsonObject orderSummary(const Saved &saved) const;
    QJsonArray checkSteps(const Saved &saved, QString *department) const;

    Files m_files;
    Clock m_clock;
    HeldOrders m_held;
    QHash<QString, Saved> m_saved;        // by search code
    QHash<QString, QJsonArray> m_created; // orders by the submission's code
    QStringList m_submitted;              // submission codes, oldest first
    int m_next = 1;
};
