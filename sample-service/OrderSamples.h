#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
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
// address.
class OrderSamples
{
public:
    explicit OrderSamples(QString dataDir);

    static bool handles(const QString &funName);
    // Whether this request is about a sample order or fee (others, such as
    // orders booked during the run, are answered elsewhere).
    bool answers(const QString &funName, const QJsonObject &envelope) const;

    // origin: "http://host:port" the request came to. fileReply: the
    // operation's own data file as the service read it.
    QJsonObject reply(const QString &funName, const QJsonObject &envelope, const QJsonObject &fileReply,
                      const QString &origin);

    // A list reply of another operation with the run's payments shown in its
    // order rows ("Get_Order_DataList", "Get_Sign_DataList_For_Sign").
    QJsonObject reflectPayments(const QString &funName, QJsonObject reply) const;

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

    static QString payPagePath() { return QStringLiteral("/pay/page"); }
    static QString callbackPath() { return QStringLiteral("/pay/return"); }

private:
    // The detail as the data knows it, before the run's payments.
    std::optional<QJsonObject> storedDetail(const QString &orderId) const;
    QJsonObject detailFromRow(const QJsonObject &row, bool approval) const;
    QJsonObject orderDetail(const QString &orderId);
    QJsonObject passengerSigns(const QJsonObject &params, QJsonObject fileReply);
    QJsonObject pendingFees(QJsonObject fileReply) const;
    QJsonObject payment(const QString &funName, const QString &data, const QString &origin);
    std::optional<QJsonObject> fee(const QString &ssid) const;
    QJsonObject readFile(const QString &name) const;
    void loadRows() const;

    QString m_dataDir;
    std::function<QDateTime()> m_clock;
    QSet<QString> m_paidOrders;
    QSet<QString> m_paidFees;
    mutable bool m_rowsLoaded = false;
    mutable QHash<QString, QJsonObject> m_rows;
    mutable QSet<QString> m_approvalRows;
};
