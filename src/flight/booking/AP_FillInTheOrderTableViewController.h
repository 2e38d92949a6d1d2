#pragma once

#include "pickers/ApproverLevelsHost.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>

#include "pickers/ApproverLevels.h"

#include <QPushButton>

class FillInActions;
class FillInSetup;
class FillInSubmission;
class QLabel;

// The flight fill-in page: its approval section (department and approvers)
// and cost centre so far. It reads the booking's registered legs from the
// service itself; the cabin lists hand it only the trip type.
class AP_FillInTheOrderTableViewController : public NoNavViewController,
                                             public ApproverLevelsHost,
                                             public platform::TableViewDataSource,
                                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_FillInTheOrderTableViewController(QObject *parent = nullptr);

    // While the order is being filled in, no page of its stack swipes back.
    bool blocksSwipeBack() const override { return true; }

    // "1" one-way, "2" return trip; kept, read nowhere else.
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

    ApproverLevels *approverLevels() const { return m_levels; }
    platform::TableView *tableView() const { return m_tableView; }
    QPushButton *submitButton() const { return m_submit; }
    QString costCentreName() const { return m_costCentreName; }
    QString costCentreId() const { return m_costCentreId; }

    // The page's state (set-up chain, section list), its row actions and "下一步".
    FillInSetup *setup() const { return m_setup; }
    FillInActions *actions() const { return m_actions; }
    FillInSubmission *submission() const { return m_submission; }
    void reloadTable();
    // The bottom bar's running total.
    void setTotalText(const QString &text);
    QString totalText() const;
    // After the traveller list changed: the cabin-limit verdict and the
    // approvers of the first traveller's department again.
    void afterTravellerChange();
    // A department chosen in the tree from the department row of the section.
    void departmentChosen(const QVariantMap &department, int section);
    // The validation alert ("确定"); with a section the traveller section is
    // reloaded and, from section 2 on, row 0 of that section selected.
    void examination(const QString &message, int section = -1);
    // The page's general one-button alert.
    void setAlertController(const QString &message);

    // ApproverLevelsHost
    QList<int> approvalSections() const override { return {0}; }
    QVariantList &approvalRows(int section) override;
    bool approvalRequired() const override { return true; }
    void reloadApprovalRows() override;
    platform::NavigationController *approvalNavigation() const override { return navigationController(); }

    int numberOfSections(platform::TableView *tableView) override;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void layout(int W, int H);
    void submit();

    QString m_type;
    QVariantList m_approvalRows;
    QPointer<ApproverLevels> m_levels;
    QPointer<platform::TableView> m_tableView;
    QPointer<QPushButton> m_submit;
    QString m_costCentreName;
    QString m_costCentreId;
    FillInSetup *m_setup = nullptr;
    FillInActions *m_actions = nullptr;
    FillInSubmission *m_submission = nullptr;
    QString m_totalText;
};
