#pragma once

#include "YKMultiLevelTableView.h"
#include "platform/ViewController.h"

#include <QJsonArray>
#include <QPointer>
#include <QVariantMap>

#include <functional>

// "选择审批部门": the company's departments as a tree; the chosen one comes
// back as {"ORG_CHECKUSER": name, "ORG_ID": identifier}.
class AP_Org_NameTableViewController : public platform::ViewController
{
    Q_OBJECT
public:
    explicit AP_Org_NameTableViewController(QObject *parent = nullptr);

    QString seleStr_ID;

    YKMultiLevelTableView *treeView() const { return m_tree; }
    // Departments as dictionaries to tree nodes, parents linked by O_PID.
    static QList<YKNode> nodesFromDepartments(const QJsonArray &departments);

signals:
    // The chosen department, {"ORG_CHECKUSER": name, "ORG_ID": identifier}.
    void blockOrg_Name(const QVariantMap &department);

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;

private:
    void load();
    void buildTree(const QJsonArray &departments);
    void choose(const YKNode &node);
    void pop();

    QJsonArray m_departments;
    QPointer<YKMultiLevelTableView> m_tree;
};
