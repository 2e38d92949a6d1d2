#pragma once

#include "TrainOrderRequests.h"
#include "TrainOrderRules.h"

#include "pickers/approTabVdelegate.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
namespace ui {
class Button;
}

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
    ui::Button *yesBtn() const { return m_yesBtn; }
    ui::Button *noBtn() const { return m_noBtn; }
    QPushButton *remarkRow() const { return m_remarkRow; }
    QPushButton *submitRow() const { return m_submitRow; }
    QString remarkText() const;

    // Either choice button: the tapped one flips, the other takes the opposite.
    void checkBtnAct(ui::Button *tapped);
    void setRemark(const QString &text);
    void submitData();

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

    QString m_ApprovalTrain_OrderData{};
    std::function<void(const QString &)> m_Train_Approval_Block{};
    train::TrainOrderDetail m_detail;
    train::OrderPlan m_plan = train::approvalPlan(false);
    bool m_submitting = false;
    platform::TableView *m_table = nullptr;
    QWidget *m_panel = nullptr;
    ui::Button *m_yesBtn = nullptr;
    ui::Button *m_noBtn = nullptr;
    QPushButton *m_remarkRow = nullptr;
    QLabel *m_remarkValue = nullptr;
    QPushButton *m_submitRow = nullptr;
};
