#pragma once

#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"

#include "pickers/approTabVdelegate.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

class QPushButton;

// The train order detail: state, train, tickets, price, contact, messages
// and approval steps, with the bottom bar the order's state texts offer
// (cancel, pay, refund). It reloads at every appearance; a reply replaces
// what it shows, a failed one keeps it, and a reply to an older load is
// dropped. Left after a change, it tells its opener "火车票".
class Train_OrderDetailViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate,
                                        public approTabVdelegate
{
    Q_OBJECT
public:
    explicit Train_OrderDetailViewController(QObject *parent = nullptr);

    void setCoodeStr(const QString &value) { m_coodeStr = value; }
    const QString &coodeStr() const { return m_coodeStr; }
    void setTrain_Pay_block(const std::function<void(const QString &)> &value) { m_Train_Pay_block = value; }
    const std::function<void(const QString &)> &Train_Pay_block() const { return m_Train_Pay_block; }
    // Set by the booking result page: the page then never calls Train_Pay_block.
    void setTrainSuccesssStr(const QString &value) { m_TrainSuccesssStr = value; }
    const QString &TrainSuccesssStr() const { return m_TrainSuccesssStr; }

    const train::TrainOrderDetail &detail() const { return m_detail; }
    const train::OrderPlan &plan() const { return m_plan; }
    bool isPayResult() const { return m_isPayResult; }
    platform::TableView *approvalDetailsTabelView() const { return m_table; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *payBtn() const { return m_payBtn; }
    QPushButton *refoundBtn() const { return m_refoundBtn; }

    void requestTrainOrderData();
    void cancelAct();
    void payAct();
    void refundBtnAct();

    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void approTabVClick(approInformationTableViewCell *cell, const approInforModel &headerViewModel) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void removeButtons();
    void readStatusAct();
    void In_advanceHttp();
    void layoutTable();

    QString m_coodeStr{};
    std::function<void(const QString &)> m_Train_Pay_block{};
    QString m_TrainSuccesssStr{};

    train::TrainOrderDetail m_detail;
    train::OrderPlan m_plan = train::detailPlan(false);
    bool m_isPayResult = false;
    bool m_told = false;
    int m_generation = 0;
    bool m_cancelling = false;
    bool m_paying = false;
    platform::TableView *m_table = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_payBtn = nullptr;
    QPushButton *m_refoundBtn = nullptr;
};
