#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The placed train orders of the sample service: their details (the sample
// orders of TrainApp/Get_Order_Detail.json and the orders placed in the run)
// and what a traveller does with them. Each order rides a train of the train
// table between two stops of its timetable, at their times, so the stops its
// detail shows are the order's. A payment, a cancellation (the order
// becomes "无效订单"), a refund application (the ticket becomes "退票申请中")
// and an approver's decision last for the rest of the run and show in the
// details and in the train order list, whose first rows are the run's orders.
// The web payment names a page of this service under /pay/ whose "支付" pays
// the order and goes on to the return address.
class TrainOrderSamples
{
public:
    // The reply of an operation's data file for an envelope.
    using Files = std::function<QJsonObject(const QString &funName, const QJsonObject &envelope)>;
    // The run's placed orders as {"Sys_Train_Order", "Sys_Train_Passengers"}, and their list rows.
    using Placed = std::function<std::optional<QJsonObject>(const QString &orderId)>;
    using PlacedRows = std::function<QJsonArray()>;

    TrainOrderSamples(Files files, Placed placed, PlacedRows placedRows);

    static bool handles(const QString &funName);
    // origin: "http://host:port" for the payment page's address.
    QJsonObject reply(const QString &funName, const QJsonObject &envelope, const QString &origin);
    // The train order list with the run's orders first and what the run did.
    QJsonObject reflectList(QJsonObject reply) const;
    // The rows of a train order list reply (as reflectList leaves them,
    // before paging) that meet every criterion of the train order filter that
    // is not empty: taken within the order dates ("S_DATE", "E_DATE"),
    // leaving within the trip dates ("SAIL_S_DATE", "SAIL_E_DATE"), a
    // passenger named in part ("PE_NAME"), the train number in part ("C_NO"),
    // leaving from and arriving at a station of the cities named ("S_CITY",
    // "E_CITY": 北京南 is one of 北京), the state ("ORDER_STATES") and the
    // approval state ("ORDER_CHECK_STATES").
    QJsonObject filterOrders(const QJsonObject &params, QJsonObject reply) const;

    // The payment page of a train order ("train" in the query), or nothing.
    struct Page
    {
        int status = 404;
        QByteArray body;
        QByteArray location; // a redirect when set
    };
    static bool isTrainPage(const QUrl &url);
    Page answerPayPage(const QUrl &url);

    // The clock of the service (tests set their own); what it stamps reads as in Beijing.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    bool isPaid(const QString &orderId) const { return m_paid.contains(orderId); }

private:
    std::optional<QJsonObject> detail(const QString &orderId) const;
    QJsonObject withRun(QJsonObject order) const;
    QJsonObject cancel(const QString &orderId);
    QJsonObject pay(const QString &orderId);
    QJsonObject webPayment(const QString &orderId, const QString &origin) const;
    QJsonObject refund(const QString &orderId, const QString &ticketId);
    QJsonObject decide(const QString &orderId, const QString &fag, const QString &remark);
    // Why the order cannot be paid now, or nothing.
    std::optional<QString> unpayable(const QJsonObject &order) const;
    // Now as a stamp of the service: "yyyy-MM-dd hh:mm:ss" in Beijing.
    QString stamp() const;

    Files m_files;
    Placed m_placed;
    PlacedRows m_placedRows;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTimeUtc;
    QSet<QString> m_paid;
    QSet<QString> m_cancelled;
    QHash<QString, QString> m_refunds;   // TP_ID → when the run applied
    QHash<QString, QString> m_decisions; // order → "1" agreed / "0" not
    QHash<QString, QString> m_remarks;   // order → the approver's remark
    QHash<QString, QString> m_decidedAt; // order → when the approver decided
};
