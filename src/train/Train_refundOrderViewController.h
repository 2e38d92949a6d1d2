/*
 * Declares the refund page, which is its table's data source and delegate as well as the delegate
 * of its ticket rows. The caller sets the order code and, if it wants to be told, the block before
 * the view loads. From then on the loaded order, the choice and the flags change only through
 * replies and taps.
 */
#pragma once

#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"
#include "refundTabdelegate.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>
#include <optional>

class QPushButton;

// "退票申请": one ticket of an issued train order chosen and applied for at
// a time. The choice is the ticket's "TP_ID"; an accepted application
// clears it and reloads the order. Left after one, the page tells "有退票".
class Train_refundOrderViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate,
                                        public train::refundTabdelegate
{
    Q_OBJECT
public:
    explicit Train_refundOrderViewController(QObject *parent = nullptr);

    // Must be set before viewDidLoad, which sends the first request with it. Setting it later
    // loads nothing by itself, but later reloads and applications use the new value.
    void setRefundCoodStr(const QString &value) { m_refundCoodStr = value; }
    const QString &refundCoodStr() const { return m_refundCoodStr; }
    void setTrain_refund_block(const std::function<void(const QString &)> &value) { m_train_refund_block = value; }
    const std::function<void(const QString &)> &train_refund_block() const { return m_train_refund_block; }

    const train::TrainOrderDetail &detail() const { return m_detail; }
    // Holds no value while nothing is chosen, which differs from a ticket whose identifier is
    // empty.
    const std::optional<QString> &chosenTicket() const { return m_chosen; }
    bool isRefund() const { return m_isRefund; }
    platform::TableView *refoundDetailsTabelView() const { return m_table; }
    QPushButton *refoundBtn() const { return m_refoundBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

    void requestTrainOrderData();
    // "退   票": asks first, then applies for the chosen ticket.
    void refundBtnAct();
    // "取消".
    void cancelAct();

    // The number of sections comes from the plan alone, so it is the same before and after the
    // order arrives; only the row counts follow the order.
    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }

    void refundTabVClick(const Train_PassengersModel &model, QAbstractButton *seleBtn) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    // Expects a choice to be set; refundBtnAct checks that before calling.
    void refoundRequest();

    QString m_refundCoodStr{};
    std::function<void(const QString &)> m_train_refund_block{};
    train::TrainOrderDetail m_detail;
    // Built once with the page and const, so a section index keeps its meaning across reloads.
    const train::OrderPlan m_plan = train::refundPlan();
    std::optional<QString> m_chosen;
    bool m_isRefund = false;
    // True from sending an application until its reply, and blocks a second one meanwhile.
    bool m_applying = false;
    // Number of the latest load; a reply that carries a lower one is ignored.
    int m_generation = 0;
    // This pointer and the two below are null until viewDidLoad.
    platform::TableView *m_table = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_refoundBtn = nullptr;
};
