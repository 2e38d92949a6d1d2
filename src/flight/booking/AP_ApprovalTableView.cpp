/*
 * Moves the single mark by changing just the two rows concerned, then emits the chosen text.
 */
#include "AP_ApprovalTableView.h"

#include "platform/Screen.h"
#include "ui/AP_ChooseBackTableViewCell.h"

AP_ApprovalTableView::AP_ApprovalTableView(QWidget *parent)
    : ChoiceListView(QStringLiteral("AP_ApprovalTableView"), parent)
{
}

qreal AP_ApprovalTableView::rowHeight()
{
    return 0.075 * platform::Screen::height();
}

void AP_ApprovalTableView::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    const int previous = m_chosen;
    m_chosen = indexPath.row;
    // The old row is cleared before the new one is marked, so tapping the marked row again leaves
    // it marked. A row without a cell of this type is skipped.
    if (auto *left = qobject_cast<AP_ChooseBackTableViewCell *>(tableView->cellForRowAtIndexPath({0, previous})))
        left->setChecked(false);
    if (auto *chosen = qobject_cast<AP_ChooseBackTableViewCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        chosen->setChecked(true);
    emit blockApproval(arrayData.value(indexPath.row));
}
