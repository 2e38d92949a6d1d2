/*
 * Keeps the state of one approval page and acts as data source and delegate of its own table. The
 * owner sets the order, the segment and the callback before the view loads. The table methods read
 * m_plan, one section per entry, while the two click methods take taps from inside the cards. The
 * table and panel are created in viewDidLoad(), so their accessors return null before it.
 */
#pragma once

#include "FlightOrderDetail.h"
#include "FlightOrderRules.h"
#include "OrderDetailPlan.h"
#include "detailPathTableViewCell.h"

#include "pickers/approTabVdelegate.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

class QPushButton;
namespace orders {
class ApprovalPanel;
}

// The approver's page of one flight order: the order once loaded and, while
// it waits for approval, a panel to agree or disagree with a remark.
class AP_OrderDetailViewController : public NoNavViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public myTabVdelegate,
                                     public approTabVdelegate
{
    Q_OBJECT
public:
    explicit AP_OrderDetailViewController(QObject *parent = nullptr);

    // Must be set before the view loads, which starts the request with it; the decision is sent
    // with the same value.
    void setApprovalOrderData(const QString &value) { m_approvalOrderData = value; }
    const QString &approvalOrderData() const { return m_approvalOrderData; }
    // Read when the view loads, to decide on the panel, and again in submitData(), which does
    // nothing unless it is 0. Set it before loading and leave it.
    void setSeleSegment(int value) { m_seleSegment = value; }
    int seleSegment() const { return m_seleSegment; }
    // Called with 飞机票 after a decision is accepted and its alert is answered; may be left empty.
    void setPlane_Approal_block(const std::function<void(const QString &)> &value) { m_Plane_Approal_block = value; }
    const std::function<void(const QString &)> &Plane_Approal_block() const { return m_Plane_Approal_block; }

    platform::TableView *approvalOrderTabelView() const { return m_table; }
    orders::ApprovalPanel *approTabBtn() const { return m_panel; }
    QPushButton *yesBtn() const;
    QPushButton *noBtn() const;
    QPushButton *remarkRow() const;
    QPushButton *submitRow() const;
    QString remarkText() const;
    const flightorders::OrderDetail &detail() const { return m_detail; }

    void setRemark(const QString &text);
    // Ignored while an earlier decision is unanswered or once one has been accepted.
    void submitData();

    // Header, segments, price, contact, message, reasons, approval steps.
    const flightorders::DetailPlan &plan() const { return m_plan; }

    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    // The section number is the index into the plan; the row number carries no meaning.
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    // Together with the footer this leaves 5 between neighbouring cards.
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void myTabVClick(detailPathTableViewCell *cell, const passengersModel &headerViewModel) override;
    void approTabVClick(approInformationTableViewCell *cell, const approInforModel &headerViewModel) override;

protected:
    void viewDidLoad() override;

private:
    void readDetailData();
    void buildPanel(int W, int top);
    void editRemark();

    QString m_approvalOrderData{};
    int m_seleSegment = 0;
    std::function<void(const QString &)> m_Plane_Approal_block{};

    // Filled before the request is sent, because the reply handler passes it to reasonRows().
    QString m_code_typeStr;
    flightorders::OrderDetail m_detail;
    QString m_OL_phone;
    QList<flightorders::ReasonRow> m_reasons;
    // Starts as the plan of an empty detail, so the table has valid sections before the reply
    // arrives.
    flightorders::DetailPlan m_plan = flightorders::detailPlan({}, {});
    // True from sending until a refusal; after acceptance it stays true until the page is gone.
    bool m_submitting = false;
    platform::TableView *m_table = nullptr;
    // Stays null unless the segment was 0 on loading.
    orders::ApprovalPanel *m_panel = nullptr;
};
