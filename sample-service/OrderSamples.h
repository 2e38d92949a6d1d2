#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The flight orders of the sample lists and what a traveller does with them:
// an order's detail ("Get_Order_Detail") comes from its own case in
// Get_Order_Detail.json or is made from its row in the order and approval
// lists; a passenger's flight before rebooking is taken from the order when
// the data file has none. An unpaid online order was taken a few minutes
// before the reply, so its payment window is open. The payment operations
// answer a page of this service whose "支付" marks the order (or the
// rebooking fee) paid for the rest of the run and then goes to the callback
// address. What a traveller does in the run shows from then on: a
// cancelled order is "已取消", a refund or rebooking application marks its
// passengers, a decided approval leaves the pending list for the decided one
// and takes no second decision.
// Orders booked in the run (their details given by setBookedOrders) get
// details, payment and cancellation here too.
class OrderSamples
{
public:
    // The "Get_Order_Detail" reply of an order booked during the run.
    using BookedOrders = std::function<std::optional<QJsonObject>(const QString &orderId)>;
    // The rows of the orders tab's flight list as the run left them, booked orders among them.
    using HeldOrders = std::function<QJsonArray()>;

    explicit OrderSamples(QString dataDir);

    void setBookedOrders(BookedOrders booked) { m_booked = std::move(booked); }
    void setHeldOrders(HeldOrders held) { m_held = std::move(held); }

    static bool handles(const QString &funName);
    // Whether this request is about a sample order, an order booked in the
    // run or a sample fee (others are left to the data files).
    bool answers(const QString &funName, const QJsonObject &envelope) const;

    // origin: "http://host:port" the request came to. fileReply: the
    // operation's own data file as the service read it.
    QJsonObject reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                      const QString &origin);

    // A list reply of another operation (before paging) with what the run did
    // shown in its order rows: payments and cancellations in the order lists
    // ("Get_Order_DataList", "Get_Order_List"), paid rebooking fees taking
    // orders off "Get_Sign_DataList_For_Sign", decisions moving orders from
    // "Get_Check_DataList" to "Get_Check_OK_DataList" and out of the home
    // page's counts ("Get_Message_Data_Ex"), whose trips of the day are the
    // held orders that the home page's filter of the day lists.
    QJsonObject reflectRun(const QString &funName, QJsonObject reply) const;

    // The rows of an order list reply (before paging) that meet every
    // criterion of the orders tab's filter that is not empty: taken within
    // the order dates ("S_DATE", "E_DATE"); a segment flying within the
    // flight dates ("SAIL_S_DATE", "SAIL_E_DATE"), by the flight number
    // ("SAIL_F_NO", in part) and between the city codes ("SAIL_S_CITY",
    // "SAIL_E_CITY"); a passenger named in part by "PE_NAME"; the state
    // holding "ORDER_STATES"; the approval state "ORDER_CHECK_STATES".
    QJsonObject filterOrders(const QJsonObject &params, QJsonObject reply) const;

    // The payment pages under /pay/: the page, its "支付" step and the
    // callback address.
    struct Page
    {
        int status = 404;
        QByteArray contentType;
        QByteArray body;
        QByteArray location; // a redirect when set
    };
    Page answerPayPage(const QUrl &url);

    // The clock of the service; tests set their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    bool isPaid(const QString &orderId) const { return m_paidOrders.contains(orderId); }
    bool isFeePaid(const QString &ssid) const { return m_paidFees.contains(ssid); }
    bool isCancelled(const QString &orderId) const { return m_cancelled.contains(orderId); }

    static QString payPagePath() { return QStringLiteral("/pay/page"); }
    static QString callbackPath() { return QStringLiteral("/pay/return"); }

private:
    // The detail as the data knows it, before the run's payments.
    std::optional<QJsonObject> storedDetail(const QString &orderId) const;
    QJsonObject detailFromRow(const QJsonObject &row, bool approval) const;
    QJsonObject orderDetail(const QString &orderId);
    QJsonObject recordAction(const QString &funName, const QJsonObject &params, const QJsonObject &fileReply);
    // Decided in the run or on the decided approvals list.
    bool isDecided(const QString &orderId) const;
    // "未审批", "通过" or "否决" by the detail's steps and the run's decision; "无需审批" without approval.
    QString approvalState(const QString &orderId) const;
    QJsonObject runOrderRow(QJsonObject row) const;
    QJsonObject reflectMessages(QJsonObject reply) const;
    // The held orders the orders tab lists for the home page's trips of today.
    QStringList tripsOfTheDay() const;
    // The orders a list shows now, in its order.
    QStringList listedOrders(const QString &funName) const;
    QList<QJsonObject> feesOf(const QString &orderId) const;
    QJsonObject passengerSigns(const QJsonObject &params, QJsonObject fileReply);
    QJsonObject passengerRefunds(const QJsonObject &params, QJsonObject fileReply) const;
    QString now() const;
    QJsonObject pendingFees(QJsonObject fileReply) const;
    QJsonObject payment(const QString &funName, const QString &data, const QString &origin);
    std::optional<QJsonObject> fee(const QString &ssid) const;
    QJsonObject readFile(const QString &name) const;
    void loadRows() const;

    QString m_dataDir;
    std::function<QDateTime()> m_clock;
    QSet<QString> m_paidOrders;
    QSet<QString> m_paidFees;
    QSet<QString> m_cancelled;
    QSet<QString> m_refunding; // PE_IDs
    QSet<QString> m_refundOrders;
    QHash<QString, QString> m_refundApplied;               // PE_ID → when the run applied for its refund
    QSet<QString> m_rebooking;                             // PE_IDs
    QHash<QString, QList<QJsonObject>> m_signApplications; // by PE_ID
    QHash<QString, QString> m_decisions;                   // order → "通过" / "否决"
    QStringList m_decided;                                 // orders in the order decided
    QHash<QString, QString> m_remarks;                     // order → the approver's remark
    BookedOrders m_booked;
    HeldOrders m_held;
    mutable bool m_rowsLoaded = false;
    mutable QHash<QString, QJsonObject> m_rows;
    mutable QSet<QString> m_approvalRows;
};
