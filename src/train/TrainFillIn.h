#pragma once

#include "TrainRequests.h"

#include "booking/OrderForm.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace train {

// What the train fill-in page gathers for one train: the journey and booker
// of the service's reply, the chosen ticket kind, the travellers, contact,
// remarks and payment type, and the order and parameters that "下一步"
// sends. The order dictionary takes a key only once something supplied it.
// Its form holds the page's sections in the order they are drawn.
class TrainFillIn : public QObject
{
    Q_OBJECT
public:
    explicit TrainFillIn(QObject *parent = nullptr);

    // The train handed by the list, the search code and the trip nature.
    void start(const QString &trainNumber, const QString &code, bool business);
    // The train reply: journey, booker as the first traveller, contact,
    // approval flag, payment types and ticket kinds.
    void apply(const net::Result<OrderData> &read);
    // The booker's cost centre goes to the booker's own entry, wherever the
    // user has moved it by the time the reply comes; none when removed.
    void applyCostCentre(const CostCentre &centre);

    booking::OrderForm *form() const { return m_form; }
    bool business() const { return m_business; }
    // The approval section is shown: the company asks for approval of a business trip.
    bool approvalShown() const { return m_approvalShown; }
    // The sections drawn: all but the approval section when it is not shown,
    // which then stands last.
    int sectionsShown() const { return m_form->sectionCount() - (m_approvalShown ? 0 : 1); }
    const train_OrderOne_Model &journey() const { return m_journey; }
    const UserDataModel &booker() const { return m_booker; }

    // The department whose approvers apply first: the booker's.
    QString departmentId() const { return m_department; }

    const QList<MoreTicket_Model> &seats() const { return m_seats; }
    int chosenSeat() const { return m_chosenSeat; }
    void chooseSeat(int index);

    const QList<trainPayType_Model> &payTypes() const { return m_payTypes; }
    QStringList payNames() const;
    // The chosen payment type's name, the first one's before a choice; empty without any.
    QString paymentName() const;
    void choosePayment(const QString &name);

    // The contact field: its text when an edit ends, "" when cleared.
    void setContactPhone(const QString &phone);
    QString contactPhone() const;
    void setProviderRemark(const QString &text);
    void setApproverRemark(const QString &text);

    // "总金额 ¥…" for the chosen kind and the travellers; "总金额 ¥0.0" before a choice.
    QString totalText() const;

    // Why the approvers stop the order, as the approver levels say before the
    // checks; the last check asks it on business trips.
    void setApproverStop(const std::optional<QString> &stop) { m_approverStop = stop; }
    // The first check the order does not pass, in their order.
    std::optional<QString> firstGap() const;
    // "Add_Cache_Data"'s parameters with the approvers' list; replaces what an earlier tap built.
    QJsonObject cacheParams(const QJsonArray &orgCheck);

    const QJsonObject &order() const { return m_order; }
    const QJsonObject &params() const { return m_params; }

    // The traveller entry made from the booker and the reply's contact record.
    static QVariantMap bookerEntry(const UserDataModel &booker, const std::optional<QJsonObject> &link);
    // A passenger of the order from a traveller entry and the chosen kind.
    static QJsonObject passenger(const QVariantMap &entry, const MoreTicket_Model &seat, const QString &shouldFee);

signals:
    // The total changed: a kind was chosen or the travellers changed.
    void totalChanged(const QString &text);

private:
    void makeSections();
    void writeTotals();
    void writePayment();

    booking::OrderForm *m_form;
    bool m_business = true;
    bool m_approvalShown = false;
    train_OrderOne_Model m_journey;
    UserDataModel m_booker;
    QString m_department;
    QString m_departmentName;
    QList<MoreTicket_Model> m_seats;
    int m_chosenSeat = -1;
    QList<trainPayType_Model> m_payTypes;
    int m_chosenPay = -1;
    QJsonObject m_order;
    QJsonObject m_params;
    std::optional<QString> m_approverStop;
};

} // namespace train
