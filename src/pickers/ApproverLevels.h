#pragma once

#include "AP_ORG_NAMEmodel.h"
#include "PickersReaders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace booking {
class OrderForm;
struct FormRow;
}
namespace net {
class Reply;
}
namespace platform {
class NavigationController;
}

// The approver levels of a fill-in page: loads a department's approvers,
// writes the approver rows of the order form's approval sections (the
// sections that hold a department row) and offers their choice lists, and
// builds the order's "Sys_Org_Check" list. One profile per page kind. Every
// approver row keeps its level: its label, choice list and place in the
// order follow the level, not the row's position. The train profile makes a
// row for each level, chosen or not. What the page does about a load, it
// hears through the signals.
class ApproverLevels : public QObject
{
    Q_OBJECT
public:
    enum class Profile { Flight, Hotel, AgreementHotel, Train };

    struct OrderApprovers
    {
        std::optional<QString> stop; // the message that stops the submission
        QJsonArray list;             // "Sys_Org_Check"
    };

    ApproverLevels(Profile profile, booking::OrderForm *form, QObject *parent = nullptr);

    Profile profile() const { return m_profile; }
    // The company's approval flag (flight and hotel pages); asked unless told otherwise.
    void setApprovalRequired(bool required) { m_approvalRequired = required; }
    bool approvalRequired() const { return m_approvalRequired; }

    // The approvers of the last load, the names on offer at a level (1 up)
    // and the highest level among them.
    const QList<AP_ORG_NAMEmodel> &entries() const { return testArray; }
    QStringList levelNames(int level) const { return allCheckerArray.value(level - 1); }
    int levelCount() const { return max; }

    // The first load for the page's own department.
    void HTTPhierarchy(const QString &department);
    void checkPerson_HttpData(const QString &department) { HTTPhierarchy(department); }
    // The load after a department choice ({"ORG_CHECKUSER": name, "ORG_ID": id}).
    void HTTPhierarchyPOP(const QVariantMap &department, int section);
    // Opens the department tree from the department row of the section.
    void openDepartmentPicker(int section, platform::NavigationController *navigation);
    // The choice list of an approver row.
    void chooseApproverForRow(int section, int row);
    OrderApprovers orgArrayForOrder(bool needsApproval, bool businessTrip = true);

    // Row display: the rows of a section after the department row, their labels and names.
    int approverRowCount(int section) const;
    QString rowLabel(int section, int row) const;
    QString rowDetail(int section, int row) const;
    QString departmentLabel() const;
    // The level of an approver row (row ≥ 1); 0 when it has none.
    int levelOfRow(int section, int row) const;

signals:
    // The approver rows or choices changed: the page draws them again.
    void changed();
    // A load's reply has been applied. failed: no reply, or one whose "FAG" is
    // not 1, whose "RET" is empty or whose "Error" is set (a reply refused only
    // for the company's flag is not a failure). The flight page goes on with
    // its own loading after its first load unless it failed.
    void loaded(bool afterChoice, bool failed);
    // Flight profile: a reply was not taken; the page shows its error image.
    void loadRefused();
    // Flight profile: the order is refused for want of approvers; the page
    // brings its approval section into view.
    void approvalSectionNeeded();

private:
    void load(const std::optional<QString> &department, bool afterChoice, const QVariantMap &choice);
    pickers::ApproverAsk ask(bool afterChoice) const;
    void answer(const net::Result<pickers::Approvers, pickers::ApproversOutcome> &read, bool afterChoice,
                const QVariantMap &choice);
    bool isDefault(const AP_ORG_NAMEmodel &entry) const;
    int highestListLevel() const;
    void fillDefaultRows(bool afterChoice);
    void fillLevelRows();
    void cutBack();
    static int levelOf(const AP_ORG_NAMEmodel &entry);
    QList<int> approvalSections() const;
    QList<booking::FormRow> approverRows() const;
    int entryOf(const QString &name, int level) const;
    QJsonObject sentEntry(int entry) const;
    OrderApprovers levelsForOrder(bool needsApproval) const;

    Profile m_profile;
    booking::OrderForm *m_form;
    QList<AP_ORG_NAMEmodel> testArray;
    // The entries of testArray as the service sent them.
    QList<QJsonObject> m_received;
    QList<QStringList> allCheckerArray;
    int max = 0;
    bool m_approvalRequired = true;
    quint64 m_load = 0;
};
