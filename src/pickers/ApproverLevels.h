#pragma once

#include "AP_ORG_NAMEmodel.h"
#include "ApproverLevelsHost.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace net {
class Reply;
}

// The approver levels of a fill-in page: loads a department's approvers,
// supplies the "审批人" rows of the approval section and their choice lists,
// and builds the order's "Sys_Org_Check" list. One profile per page kind.
// Every approver row keeps its level ("ORG_CHECK_NO"): its label, choice
// list and place in the order follow the level, not the row's position.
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

    ApproverLevels(Profile profile, ApproverLevelsHost *host, QObject *parent = nullptr);

    Profile profile() const { return m_profile; }

    QList<AP_ORG_NAMEmodel> testArray;
    QList<QStringList> allCheckerArray;
    // Level-row profile: the chosen entry of each level, or none yet.
    QList<std::optional<AP_ORG_NAMEmodel>> show_userCheckArr;
    int max = 0;
    QJsonArray orgArray;

    // The first load for the page's own department.
    void HTTPhierarchy(const QString &department);
    void checkPerson_HttpData(const QString &department) { HTTPhierarchy(department); }
    // The load after a department choice ({"ORG_CHECKUSER": name, "ORG_ID": id}).
    void HTTPhierarchyPOP(const QVariantMap &department, int section);
    // Opens the department tree from the department row of the section.
    void openDepartmentPicker(int section);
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

private:
    void load(const std::optional<QString> &department, bool afterChoice, const QVariantMap &choice);
    void answer(const net::Reply &reply, bool afterChoice, const QVariantMap &choice);
    bool accepted(const net::Reply &reply, bool afterChoice) const;
    static bool failed(const net::Reply &reply);
    bool isDefault(const AP_ORG_NAMEmodel &entry) const;
    int highestListLevel() const;
    void fillDefaultRows(bool afterChoice);
    void fillLevelRows();
    void cutBack();
    static int levelOf(const AP_ORG_NAMEmodel &entry);

    Profile m_profile;
    ApproverLevelsHost *m_host;
    quint64 m_load = 0;
};
