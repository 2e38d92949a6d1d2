/*
 * Shows one train order and takes the approver's decision on it. viewDidLoad builds the table and
 * the panel and then asks for the order; the reply fills m_detail and m_plan, from which the table
 * callbacks work out sections, rows and cells. The panel's signals lead to editRemark and
 * submitData. m_submitting lets one decision be under way at a time and stays set once one is
 * accepted.
 */
#include "AP_Train_OrderViewController.h"

#include "OrderPageRows.h"

#include "orders/ApprovalPanel.h"
#include "orders/OrderCellKit.h"
#include "platform/Alert.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/Push.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int NavigationBarHeight = 64;
constexpr int PanelHeight = orders::ApprovalPanel::Height;

} // namespace

AP_Train_OrderViewController::AP_Train_OrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_Train_OrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("审批详情"));
    const int W = platform::Screen::width();
    // Serves as both the table's height and the panel's y, so the table ends exactly where the
    // panel begins.
    const int top = platform::Screen::height() - NavigationBarHeight - PanelHeight;
    m_table = train::orderTable(view());
    m_table->setGeometry(0, 0, W, top);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    buildPanel(W, top);
    // Asked last, since the reply reloads m_table. Until it comes, the table shows an empty detail
    // under the plan for an unchecked order.
    httpCodeData();
}

// A reply that can't be read leaves m_detail and m_plan at their previous values, and the table is
// reloaded from those.
void AP_Train_OrderViewController::httpCodeData()
{
    train::orderDetail(m_ApprovalTrain_OrderData, this, [this](const net::Reply &reply) {
        auto read = train::readOrderDetail(reply);
        if (read.succeeded()) {
            m_detail = std::move(read.data);
            // The plan decides which section stands at which index, so it changes together with
            // the detail and before the reload.
            m_plan = train::approvalPlan(m_detail.isCheck);
        }
        m_table->reloadData();
    });
}

// --- the panel

void AP_Train_OrderViewController::buildPanel(int W, int top)
{
    using orders::scaled;
    // The choices from the middle of their row, each as wide as its title needs.
    const int rowHeight = qRound((platform::Screen::height() - NavigationBarHeight) * 44.0 / 603);
    // On a screen of 375 by 667, "同意" starts at x 165 (375 * 0.44) and the row is 44 high ((667 -
    // 64) * 44 / 603).
    const int yesX = qRound(W * 0.44);
    const int yesWidth = qRound(scaled(87.5));
    const QRect yes(yesX, 0, yesWidth, rowHeight);
    const QRect no(yesX + yesWidth + qRound(scaled(10)), 0, qRound(scaled(97.5)), rowHeight);
    m_panel = new orders::ApprovalPanel(W, {yes, no, QColor(QStringLiteral("#c7c7c7"))}, view());
    m_panel->move(0, top);
    connect(m_panel, &orders::ApprovalPanel::remarkTapped, this, [this] { editRemark(); });
    connect(m_panel, &orders::ApprovalPanel::submitTapped, this, [this] { submitData(); });
}

// Empty until viewDidLoad has made the panel. This is the text the row shows, while submitData
// sends the panel's remark() instead.
QString AP_Train_OrderViewController::remarkText() const
{
    return m_panel ? m_panel->remarkShown() : QString();
}

void AP_Train_OrderViewController::editRemark()
{
    auto *write = new writeViewController;
    write->titleStr = QStringLiteral("审批备注");
    write->seleString = remarkText();
    // The page is the connection's context, so text coming back after the page is gone reaches no
    // deleted panel.
    connect(write, &writeViewController::writeBlock, this, [this](const QString &text) { m_panel->setRemark(text); });
    ui::push(this, write);
}

void AP_Train_OrderViewController::submitData()
{
    if (m_submitting)
        return; // one decision on its way at a time
    // Set before the request goes out, so a second tap on submit returns at the check above while
    // the reply is awaited.
    m_submitting = true;
    const bool agree = m_panel->agrees();
    const QString remark = m_panel->remark();
    train::decideOrder(m_ApprovalTrain_OrderData, agree, remark, this, [this](const net::Reply &reply) {
        const net::Result<> read = train::readDecision(reply);
        if (!read.succeeded()) {
            // Cleared only when the decision isn't accepted, so that the approver can submit
            // again.
            m_submitting = false;
            platform::Alert::show(read.message, QString(), {});
            return;
        }
        // Decided: the page is on its way out and takes no second decision.
        platform::Alert::show(QStringLiteral("温馨提示:"), QStringLiteral("审批成功"), {QStringLiteral("确定")},
                              [this](int) {
                                  // The opener hears of the decision first, then the page pops;
                                  // neither happens before the alert is answered.
                                  if (m_Train_Approval_Block)
                                      m_Train_Approval_Block(QStringLiteral("火车票"));
                                  if (platform::NavigationController *navigation = navigationController())
                                      navigation->popViewControllerAnimated(true);
                              });
    });
}

// --- the order table

int AP_Train_OrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return train::rowsIn(m_plan, section, m_detail);
}

qreal AP_Train_OrderViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // A section the plan has no entry for gets height 0, in step with rowsIn, which gives it no
    // rows.
    const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? train::rowHeight(train::OrderPage::Approval, row->kind, m_detail) : 0;
}

qreal AP_Train_OrderViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    if (m_plan.at(section).value_or(train::OrderPlan::Ref{train::OrderSection::Price}).kind
        != train::OrderSection::Passengers)
        return 2.5;
    return (platform::Screen::height() - NavigationBarHeight) * 44.0 / 603;
}

// Uses the same test as heightForHeaderInSection. The two must agree, or a header would be
// squeezed into the 2.5 gap or a tall gap left blank.
QWidget *AP_Train_OrderViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    if (m_plan.at(section).value_or(train::OrderPlan::Ref{train::OrderSection::Price}).kind
        != train::OrderSection::Passengers)
        return nullptr;
    using orders::scaled;
    const int W = platform::Screen::width();
    // Taken from the full screen height, whereas the header's slot is reckoned without the
    // navigation bar. Both give 44 on a screen 667 high; on one 736 high this gives 49 and the
    // slot is about 49.03.
    const int height = qRound(platform::Screen::height() * 44.0 / 667);
    auto *header = new platform::ColorView(Qt::white);
    header->resize(W, height);
    auto *title = new ui::Button(header);
    title->setGeometry(15, 0, qRound(scaled(100)), height);
    title->setContentHorizontalAlignment(Qt::AlignLeft);
    title->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    title->setTitle(QStringLiteral("  乘车人"));
    title->setTitleColor(QColor(QStringLiteral("#6D6D6D")));
    title->setTitleEdgeInsets(QMargins(10, 0, 0, 0));
    title->setFont(platform::Fonts::system(scaled(14)));
    // The button serves only as an icon with text, so it lets the mouse through.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a title 100 wide at x
    // 15 has right() 114, and the gap is counted from 115.
    QLabel *count =
        orders::label(header, QRect(title->geometry().right() + 1 + qRound(scaled(10)), 0, qRound(scaled(44)), height),
                      QStringLiteral("X %1").arg(m_detail.passengers.size()), QStringLiteral("#6D6D6D"), 14);
    count->setObjectName(QStringLiteral("passengerCount"));
    return header;
}

platform::TableViewCell *AP_Train_OrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                             const platform::IndexPath &indexPath)
{
    // Contact as the fallback leads to orderCell's default branch, so a section outside the plan
    // still yields a cell and not null.
    const train::OrderSection kind =
        m_plan.at(indexPath.section).value_or(train::OrderPlan::Ref{train::OrderSection::Contact}).kind;
    // The page is given twice: as the one the journey cell opens the train's stops from, and as
    // the delegate that hears taps on approval steps.
    const train::OrderCells look{QColor(109, 109, 109),
                                 QColor(51, 51, 51),
                                 platform::Fonts::named(QStringLiteral("Arial"), 14),
                                 train::OrderCells::Passengers::Travellers,
                                 this,
                                 this};
    return train::orderCell(kind, indexPath.row, m_detail, look);
}

// Deselects first, so the row isn't left selected when openRow puts another page on top. A section
// without a plan entry opens nothing.
void AP_Train_OrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                           const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section))
        train::openRow(this, *row, m_detail, indexPath.row);
}

// Reached through the delegate that approvalCell sets on the steps' cell, not through row
// selection.
void AP_Train_OrderViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    train::openStepRemark(this, step);
}
