/*
 * Loads the company's departments and shows them as a tree to choose from. viewDidLoad starts the
 * request; the tree is built only when a good reply arrives, so until then m_tree is null and the
 * page is blank. nodesFromDepartments turns the flat list into nodes linked by identifier, and the
 * tree's block signal leads to choose, which emits the department and closes the page.
 */
#include "AP_Org_NameTableViewController.h"

#include "PickerView.h"
#include "PickersReaders.h"
#include "PickersRequests.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "ui/LoadingScope.h"

#include <QJsonArray>
#include <QJsonObject>

AP_Org_NameTableViewController::AP_Org_NameTableViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

QWidget *AP_Org_NameTableViewController::loadView()
{
    auto *view = new PickerView(Qt::white);
    // The tree keeps a margin of 15 on both sides: a page 375 wide gives it 345.
    view->onResize = [this](int W, int H) {
        if (m_tree)
            m_tree->setGeometry(15, 0, W - 30, H);
    };
    return view;
}

void AP_Org_NameTableViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(QStringLiteral("选择审批部门"));
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { pop(); }));
    load();
}

void AP_Org_NameTableViewController::load()
{
    pickers::getOrgData(this, ui::whileLoading([this](const net::Reply &reply) {
                            const auto read = pickers::readDepartments(reply);
                            if (!read.succeeded())
                                return;
                            m_departments = read.data;
                            buildTree(read.data);
                        }));
}

// Works in two passes: the first makes a node for each department, the second links them, so a
// parent can be found wherever it stands in the list.
QList<YKNode> AP_Org_NameTableViewController::nodesFromDepartments(const QJsonArray &departments)
{
    QList<YKNode> nodes;
    for (const QJsonValue &value : departments) {
        const QJsonObject department = value.toObject();
        auto node = std::make_shared<YKNodeModel>();
        node->name = net::textOf(department.value(QStringLiteral("O_NAME")));
        node->O_ID = net::textOf(department.value(QStringLiteral("O_ID")));
        node->O_PID = net::textOf(department.value(QStringLiteral("O_PID")));
        node->level = 0;
        nodes.append(node);
    }
    for (const YKNode &node : std::as_const(nodes)) {
        node->childrenID = node->O_ID;
        if (node->O_PID == QLatin1String("-1")) {
            node->level = 0;
            node->parentID = QStringLiteral("");
            continue;
        }
        // With "1" a root, "7" under "1" and "9" under "7", listed in that order, the levels
        // become 0, 1 and 2. The parent's level is read as it stands at that moment, so it must
        // already be settled. A department whose parent is not in the list keeps level 0 and gets
        // no parentID.
        for (const YKNode &parent : std::as_const(nodes)) {
            if (parent->O_ID == node->O_PID) {
                node->parentID = parent->O_ID;
                node->level = parent->level + 1;
            }
        }
    }
    return nodes;
}

void AP_Org_NameTableViewController::buildTree(const QJsonArray &departments)
{
    const QRect frame(15, 0, view()->width() - 30, view()->height());
    m_tree = new YKMultiLevelTableView(frame, nodesFromDepartments(departments), QStringLiteral(""), true, view());
    connect(m_tree, &YKMultiLevelTableView::block, this, &AP_Org_NameTableViewController::choose);
    // Set before reloadData, so the first fill already has the current choice.
    m_tree->seleStr_ID = seleStr_ID;
    m_tree->reloadData();
    m_tree->show();
}

void AP_Org_NameTableViewController::choose(const YKNode &node)
{
    // ApproverLevels reads both keys: ORG_ID to load the approvers and ORG_CHECKUSER as the text
    // of the department row.
    emit blockOrg_Name({{QStringLiteral("ORG_CHECKUSER"), node->name}, {QStringLiteral("ORG_ID"), node->O_ID}});
    pop();
}

void AP_Org_NameTableViewController::pop()
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
