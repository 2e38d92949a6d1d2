#include "AP_ApprovalTableView.h"

#include "platform/Screen.h"
#include "ui/AP_ChooseBackTableViewCell.h"

#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("AP_ApprovalTableView");

} // namespace

AP_ApprovalTableView::AP_ApprovalTableView(QWidget *parent)
    : QWidget(parent)
    , m_tableView(new platform::TableView(platform::TableView::Style::Plain, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    m_tableView->setTableFooterView(new QWidget);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

AP_ApprovalTableView::~AP_ApprovalTableView()
{
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

qreal AP_ApprovalTableView::rowHeight()
{
    return 0.075 * platform::Screen::height();
}

void AP_ApprovalTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
}

int AP_ApprovalTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(arrayData.size());
}

platform::TableViewCell *AP_ApprovalTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                     const platform::IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<AP_ChooseBackTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(RowIdentifier));
    if (!cell)
        cell = new AP_ChooseBackTableViewCell(platform::TableViewCell::Style::Default, RowIdentifier);
    const QString text = arrayData.value(indexPath.row);
    cell->setText(text);
    cell->leftTitle()->setText(text);
    cell->setChecked(indexPath.row == m_chosen);
    return cell;
}

void AP_ApprovalTableView::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    const int previous = m_chosen;
    m_chosen = indexPath.row;
    if (auto *left = qobject_cast<AP_ChooseBackTableViewCell *>(tableView->cellForRowAtIndexPath({0, previous})))
        left->setChecked(false);
    if (auto *chosen = qobject_cast<AP_ChooseBackTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        chosen->setChecked(true);
    if (blockApproval)
        blockApproval(arrayData.value(indexPath.row));
}
