#pragma once

#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"

#include "orders/ApprovalPanel.h"
#include "pickers/approTabVdelegate.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

class QPushButton;

// "审批详情": a colleague's train order waiting for the approver, read-only
// above a panel that takes the decision ("同意"/"不同意"), a remark and
// "提交审批". Loaded once; after an accepted decision the opener hears
// "火车票" on "确定" and the page leaves.
class AP_Train_OrderViewController : public NoNavViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public approTabVdelegate
{
    Q_OBJECT
public:
    explicit AP_Train_OrderViewController(QObject *parent = nullptr);

    void setApprovalTrain_OrderData(const QString &value) { m_ApprovalTrain_OrderData = value; }
    const QString &ApprovalTrain_OrderData() const { return m_ApprovalTrain_OrderData; }
    void setTrain_Approval_Block(const std::function<void(const QString &)> &value) { m_Train_Approval_Block = value; }
    const std::function<void(const QString &)> &Train_Approval_Block() const { return m_Train_Approval_Block; }

    const train::TrainOrderDetail &detail() const { return m_detail; }
    platform::TableView *fillInTrain_OrderTab() const { return m_table; }
    // "同意" and "不同意" of the decision panel.
    QPushButton *yesBtn() const { return m_panel->yesBtn; }
    QPushButton *noBtn() const { return m_panel->noBtn; }
    // What the remark row shows, the placeholder while nothing is written.
    QString remarkText() const;

    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void approTabVClick(approInformationTableViewCell *cell, const approInforModel &headerViewModel) override;

protected:
    void viewDidLoad() override;

private:
    void httpCodeData();
    void buildPanel(int W, int top);
    void editRemark();
    void submitData();

    QString m_ApprovalTrain_OrderData{};
    std::function<void(const QString &)> m_Train_Approval_Block{};
    train::TrainOrderDetail m_detail;
    train::OrderPlan m_plan = train::approvalPlan(false);
    bool m_submitting = false;
    platform::TableView *m_table = nullptr;
    orders::ApprovalPanel *m_panel = nullptr;
};
