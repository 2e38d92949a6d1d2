#pragma once

#include "booking/FormRow.h"
#include "pickers/ApproverLevels.h"
#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "ui/LoadingScope.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

class FillInActions;
class FillInRows;
class FillInSetup;
class FillInSubmission;
class QLabel;

// "4/6 填写订单": the chosen flights, travellers, contact, department and
// approvers, remarks, policy reasons, authorisation number and payment type
// in one grouped table, with the total and "下一步" in a bar below. The
// booking's legs are read from the service under the search code; the cabin
// lists hand over only the trip type. The table draws the set-up's order
// form; the actions and the approver levels write into it.
class AP_FillInTheOrderTableViewController : public NoNavViewController,
                                             public platform::TableViewDataSource,
                                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_FillInTheOrderTableViewController(QObject *parent = nullptr);
    ~AP_FillInTheOrderTableViewController() override;

    // While the order is being filled in, no page of its stack swipes back.
    bool blocksSwipeBack() const override { return true; }

    // "1" one-way, "2" return trip; kept, read nowhere else.
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }

    ApproverLevels *approverLevels() const { return m_levels; }
    platform::TableView *tableView() const { return m_tableView; }
    QPushButton *nextButton() const { return m_next; }
    QWidget *footerView() const { return m_footerView; }
    platform::ImageView *backImage() const { return m_backImage; }

    // The page's state (set-up chain, section list), its row actions and "下一步".
    FillInSetup *setup() const { return m_setup; }
    FillInActions *actions() const { return m_actions; }
    FillInSubmission *submission() const { return m_submission; }
    void reloadTable();
    // The bottom bar's running total.
    void setTotalText(const QString &text);
    QString totalText() const;
    // The validation alert ("确定"); with a section the traveller section is
    // reloaded and, from section 2 on, row 0 of that section selected.
    void examination(const QString &message, int section = -1);
    // The page's general one-button alert.
    void setAlertController(const QString &message);
    // "下一步": the checks and the saving of the order, then the confirm page.
    void nextController();

    int numberOfSections(platform::TableView *tableView) override;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *tableView, int section) override;
    qreal heightForFooterInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void layout(int W, int H);
    void setNavControllerTitleLeftTitlr();
    void setUpFinished(int outcome);
    void showFailedLook(bool hideBar);
    // After the traveller list changed: the cabin-limit verdict and the
    // approvers of the first traveller's department again.
    void afterTravellerChange();
    void departmentChosen(const QVariantMap &department);
    void approversLoaded(bool afterChoice, bool failed);
    void revealApprovalSection();
    void formChanged(booking::Kind kind);
    bool approvalRequired() const;

    QString m_type;
    QPointer<ApproverLevels> m_levels;
    QPointer<platform::TableView> m_tableView;
    QPointer<QWidget> m_footerView;
    QPointer<QLabel> m_totalAmount;
    QPointer<QPushButton> m_next;
    QPointer<platform::ImageView> m_backImage;
    FillInSetup *m_setup = nullptr;
    // The overlay over the page's first load.
    std::unique_ptr<ui::LoadingScope> m_loading;
    FillInActions *m_actions = nullptr;
    FillInSubmission *m_submission = nullptr;
    std::unique_ptr<FillInRows> m_rows;
    QString m_totalText;
    bool m_submitting = false;
};
