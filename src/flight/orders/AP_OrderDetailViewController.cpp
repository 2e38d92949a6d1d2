/*
 * Loads one flight order, shows it as a table of cards and, for segment 0, sends the approver's
 * decision. viewDidLoad() starts the request and builds the views; the reply fills m_detail, then
 * m_reasons, then m_plan, and the table reloads from them. Each section holds one row, and m_plan
 * says what a section number stands for, so height, cell and tap handling all look it up there.
 * submitData() sends the panel's choice and remark, and on success calls the owner's callback and
 * leaves the page.
 */
#include "AP_OrderDetailViewController.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "OrderDetailRows.h"
#include "detailPathTableViewCell.h"

#include "net/DataBase.h"
#include "orders/ApprovalPanel.h"
#include "orders/OrderCellKit.h"
#include "pickers/approInformationTableViewCell.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int PanelHeight = orders::ApprovalPanel::Height;

} // namespace

AP_OrderDetailViewController::AP_OrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_OrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("审批详情"));
    // An empty string stands in when the database has no value; reasonRows() later receives it as
    // it is.
    m_code_typeStr = DataBase().senderWithOpenUserNumber().value_or(QString());
    // The reply handler reloads m_table, which is created below, so it counts on the reply coming
    // after this method has finished.
    readDetailData();
    const int W = platform::Screen::width();
    const int H = platform::Screen::height() - 64;
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setBackgroundColor(QColor(QStringLiteral("#ebebeb")));
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(QColor(QStringLiteral("#c7c7c7")));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // Segment 0 gives up the bottom PanelHeight of the page to the decision panel; other segments
    // get a longer table and no panel.
    if (m_seleSegment == 0) {
        m_table->setGeometry(0, 0, W, H - PanelHeight);
        buildPanel(W, H - PanelHeight);
    } else {
        m_table->setGeometry(0, qRound(2.5), W, H);
    }
}

void AP_OrderDetailViewController::buildPanel(int W, int top)
{
    // The choices at the right of their row, at fixed points from its edge.
    m_panel = new orders::ApprovalPanel(
        W, {QRect(W - 180, 7, 80, 30), QRect(W - 95, 7, 90, 30), QColor(QStringLiteral("#c7c7c7"))}, view());
    m_panel->move(0, top);
    connect(m_panel, &orders::ApprovalPanel::remarkTapped, this, [this] { editRemark(); });
    connect(m_panel, &orders::ApprovalPanel::submitTapped, this, [this] { submitData(); });
}

void AP_OrderDetailViewController::readDetailData()
{
    flightorders::getOrderDetail(m_approvalOrderData, this, [this](const net::Reply &reply) {
        auto read = flightorders::readOrderDetail(reply);
        // Nothing to read: cards with empty values and zero totals, without a message.
        m_detail = read.succeeded() ? std::move(read.data) : flightorders::OrderDetail{};
        m_OL_phone = m_detail.linkPhone.value_or(QString());
        // Reasons are read from the order, so without one the list is empty and the plan is built
        // for zero reasons.
        m_reasons = m_detail.order
            ? flightorders::reasonRows(*m_detail.order, m_code_typeStr, flightorders::ReasonOrder::Approver)
            : QList<flightorders::ReasonRow>{};
        // Built after m_reasons, whose size it needs, and before the reload, because the table
        // takes its section count from it.
        m_plan = flightorders::detailPlan(m_detail, {.reasons = int(m_reasons.size())});
        m_table->reloadData();
    });
}

// --- decision

QPushButton *AP_OrderDetailViewController::yesBtn() const
{
    // Null until viewDidLoad() has built the panel, and for good on a page loaded without one; the
    // next three accessors follow the same rule.
    return m_panel ? m_panel->yesBtn : nullptr;
}

QPushButton *AP_OrderDetailViewController::noBtn() const
{
    return m_panel ? m_panel->noBtn : nullptr;
}

QPushButton *AP_OrderDetailViewController::remarkRow() const
{
    return m_panel ? m_panel->remarkRow : nullptr;
}

QPushButton *AP_OrderDetailViewController::submitRow() const
{
    return m_panel ? m_panel->submitRow : nullptr;
}

QString AP_OrderDetailViewController::remarkText() const
{
    return m_panel ? m_panel->remarkShown() : QString();
}

void AP_OrderDetailViewController::setRemark(const QString &text)
{
    if (m_panel)
        m_panel->setRemark(text);
}

void AP_OrderDetailViewController::editRemark()
{
    // The editor is pushed on the navigation stack, so without one there is nowhere to show it.
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *write = new writeViewController;
    write->titleStr = QStringLiteral("审批备注");
    // Starts the editor with the remark the panel shows; the edited text comes back through
    // writeBlock into setRemark().
    write->seleString = remarkText();
    connect(write, &writeViewController::writeBlock, this, [this](const QString &text) { setRemark(text); });
    navigation->pushViewController(write, true);
}

void AP_OrderDetailViewController::submitData()
{
    if (m_seleSegment != 0 || m_submitting)
        return; // one decision in flight at a time
    m_submitting = true;
    // Needs the panel, which segment 0 has once the view is loaded. Agreement is sent as "1",
    // disagreement as "0".
    const QString yesOrNo = m_panel->agrees() ? QStringLiteral("1") : QStringLiteral("0");
    const QString remark = m_panel->remark();
    flightorders::submitCheck(m_approvalOrderData, yesOrNo, remark, this, [this](const net::Reply &reply) {
        // Released first, so that a refused decision can be sent again after the message.
        m_submitting = false;
        const net::Result<> read = flightorders::readCheckSubmitted(reply);
        if (!read.succeeded()) {
            platform::Alert::show(read.message, QString(), {});
            return;
        }
        m_submitting = true; // decided: the page is on its way out
        platform::Alert::show(QStringLiteral("温馨提示:"), read.message, {QStringLiteral("确定")}, [this](int) {
            // Runs once the alert is answered and before the page is popped; an unset callback is
            // skipped.
            if (m_Plane_Approal_block)
                m_Plane_Approal_block(QStringLiteral("飞机票"));
            if (platform::NavigationController *navigation = navigationController())
                navigation->popViewControllerAnimated(true);
        });
    });
}

// --- table

qreal AP_OrderDetailViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? flightorders::detailRowHeight(*row, m_detail, 65) : 0;
}

platform::TableViewCell *AP_OrderDetailViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                             const platform::IndexPath &indexPath)
{
    using flightorders::DetailSection;
    // The table must be given a cell, so a section outside the plan falls back to the contact row.
    const flightorders::DetailPlan::Ref row =
        m_plan.at(indexPath.section).value_or(flightorders::DetailPlan::Ref{DetailSection::Contact});
    platform::TableViewCell *cell = nullptr;
    // Segment cards are made here because their rules button has to be moved; the other kinds
    // share detailRow().
    switch (row.kind) {
    case DetailSection::Segment: {
        // The approver's page asks for a segment's rules without the loading overlay.
        detailPathTableViewCell *card = flightorders::segmentCard(m_detail.segments.value(row.index), row.index + 1,
                                                                  this, this, flightorders::RulesLoading::Quiet);
        // The first card's rules sit under the service fee, later ones' under the fare.
        const QLabel *anchor = row.index == 0 ? card->servicePlan : card->farePlan;
        // bottom() is top + height - 1, so + 1 + 2 leaves a gap of 2: an anchor at 100 with height
        // 16 has bottom 115, and the button goes to 118. Its x stays as the card set it.
        card->rulesButton->move(card->rulesButton->x(), anchor->geometry().bottom() + 1 + 2);
        cell = card;
        break;
    }
    default:
        // Passes the order as a pointer into m_detail, null while no order is loaded.
        cell = flightorders::detailRow(
            row, {m_detail.order ? &*m_detail.order : nullptr, m_detail, m_reasons, m_OL_phone}, this);
        break;
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

void AP_OrderDetailViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                           const platform::IndexPath &indexPath)
{
    // Deselected first, so the row is not left marked when the user returns from whatever the tap
    // opens.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section))
        flightorders::openDetailRow(this, *row, m_detail, m_reasons);
}

void AP_OrderDetailViewController::myTabVClick(detailPathTableViewCell *, const passengersModel &headerViewModel)
{
    // The card is not needed: the passenger's model is enough to open the page.
    flightorders::openPassenger(this, headerViewModel);
}

void AP_OrderDetailViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    flightorders::showApprovalRemark(this, step);
}
