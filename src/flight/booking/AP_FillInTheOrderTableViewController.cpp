#include "AP_FillInTheOrderTableViewController.h"

#include "FillInActions.h"
#include "FillInSetup.h"
#include "FillInSubmission.h"

#include "pickers/AP_ORGControllerTableViewController.h"
#include "pickers/ApproverLevels.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/LoadAnimation.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>
#include <QPushButton>

AP_FillInTheOrderTableViewController::AP_FillInTheOrderTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
    m_approvalRows = {QVariantMap{{QStringLiteral("title"), QStringLiteral("审批部门")},
                                  {QStringLiteral("subTitle"), QStringLiteral("")},
                                  {QStringLiteral("O_ID"), QStringLiteral("")}}};
    m_setup = new FillInSetup(this);
    m_actions = new FillInActions(this);
}

void AP_FillInTheOrderTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("4/6 填写订单"));
    // The cabin list leaves the loading overlay up for this page's first load.
    LoadAnimation::hideLoadAnimation();
    m_tableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_submit = new QPushButton(QStringLiteral("提交订单"), view());
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: white; border: none; "
                                           "font-size: 17px; }"));
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    layout(platform::Screen::width(), platform::Screen::height() - 64);
    m_levels = new ApproverLevels(ApproverLevels::Profile::Flight, this, this);
    m_levels->HTTPhierarchy(QStringLiteral(""));
    m_submission = new FillInSubmission(m_setup, m_levels, this);
    m_tableView->reloadData();
}

void AP_FillInTheOrderTableViewController::layout(int W, int H)
{
    const int button = 49;
    m_tableView->setGeometry(0, 0, W, H - button);
    m_submit->setGeometry(0, H - button, W, button);
}

QVariantList &AP_FillInTheOrderTableViewController::approvalRows(int)
{
    return m_approvalRows;
}

void AP_FillInTheOrderTableViewController::reloadApprovalRows()
{
    if (m_tableView)
        m_tableView->reloadData();
}

int AP_FillInTheOrderTableViewController::numberOfSections(platform::TableView *)
{
    return 2;
}

int AP_FillInTheOrderTableViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return section == 0 ? int(m_approvalRows.size()) : 1;
}

platform::TableViewCell *AP_FillInTheOrderTableViewController::cellForRowAtIndexPath(
    platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("row"));
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("row"));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    if (indexPath.section == 0) {
        cell->textLabel()->setText(m_levels ? m_levels->rowLabel(0, indexPath.row) : QStringLiteral("审批部门"));
        cell->detailTextLabel()->setText(m_levels ? m_levels->rowDetail(0, indexPath.row) : QString());
    } else {
        cell->textLabel()->setText(QStringLiteral("成本中心"));
        cell->detailTextLabel()->setText(m_costCentreName);
    }
    return cell;
}

void AP_FillInTheOrderTableViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                                   const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == 0) {
        if (indexPath.row == 0)
            m_levels->openDepartmentPicker(0);
        else
            m_levels->chooseApproverForRow(0, indexPath.row);
        return;
    }
    auto *picker = new AP_ORGControllerTableViewController;
    picker->seleStr = m_costCentreName;
    picker->setBlock([self = QPointer(this)](const QString &name, const QString &id) {
        if (!self)
            return;
        self->m_costCentreName = name;
        self->m_costCentreId = id;
        self->m_tableView->reloadData();
    });
    navigationController()->pushViewController(picker, true);
}

void AP_FillInTheOrderTableViewController::submit()
{
    const ApproverLevels::OrderApprovers approvers = m_levels->orgArrayForOrder(true, true);
    if (approvers.stop)
        ui::showAlertView(*approvers.stop, QString());
}

void AP_FillInTheOrderTableViewController::reloadTable()
{
    if (m_tableView)
        m_tableView->reloadData();
}

void AP_FillInTheOrderTableViewController::setTotalText(const QString &text)
{
    m_totalText = text;
}

QString AP_FillInTheOrderTableViewController::totalText() const
{
    return m_totalText;
}

void AP_FillInTheOrderTableViewController::afterTravellerChange() {}

void AP_FillInTheOrderTableViewController::departmentChosen(const QVariantMap &department, int section)
{
    if (m_levels)
        m_levels->HTTPhierarchyPOP(department, section);
}

void AP_FillInTheOrderTableViewController::examination(const QString &message, int)
{
    ui::showAlertView(message, QString());
}

void AP_FillInTheOrderTableViewController::setAlertController(const QString &message)
{
    ui::showAlertView(message, QString());
}
