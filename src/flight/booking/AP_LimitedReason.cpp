/*
 * Lists the texts of arrayData and toggles a mark on each tapped row. The widget is its table's
 * data source and delegate, and m_chosen holds the marks by row number, from which reused cells
 * are redrawn.
 */
#include "AP_LimitedReason.h"

#include "AP_LimitedReasonCell.h"

#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("AP_LimitedReasonCell");

} // namespace

AP_LimitedReason::AP_LimitedReason(QWidget *parent)
    : QWidget(parent)
    , m_footerTableView(new platform::TableView(platform::TableView::Style::Plain, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    m_footerTableView->setTableFooterView(new QWidget);
    m_footerTableView->setDataSource(this);
    m_footerTableView->setDelegate(this);
}

AP_LimitedReason::~AP_LimitedReason()
{
    // The child table is deleted by the QWidget base, after this class's part is gone, so it must
    // not call back here. The pointer is null if the table went first.
    if (m_footerTableView) {
        m_footerTableView->setDelegate(nullptr);
        m_footerTableView->setDataSource(nullptr);
    }
}

void AP_LimitedReason::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_footerTableView->setGeometry(rect());
}

int AP_LimitedReason::numberOfRowsInSection(platform::TableView *, int)
{
    return int(arrayData.size());
}

platform::TableViewCell *AP_LimitedReason::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                 const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_LimitedReasonCell *>(tableView->dequeueReusableCellWithIdentifier(RowIdentifier));
    if (!cell)
        cell = new AP_LimitedReasonCell(RowIdentifier);
    // A reused cell still shows another row, so text and mark are both set every time.
    cell->leftLabel()->setText(arrayData.value(indexPath.row));
    cell->setChosen(m_chosen.contains(indexPath.row));
    return cell;
}

void AP_LimitedReason::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    const bool chosen = !m_chosen.contains(indexPath.row);
    if (chosen)
        m_chosen.insert(indexPath.row);
    else
        m_chosen.remove(indexPath.row);
    // Without a cell for the row, m_chosen alone keeps the change until the row is drawn again.
    if (auto *cell = qobject_cast<AP_LimitedReasonCell *>(tableView->cellForRowAtIndexPath(indexPath)))
        cell->setChosen(chosen);
    // Sent for marking and unmarking alike; m_chosen is already updated, so a receiver can ask
    // isChosen which it was.
    emit blockLimited(arrayData.value(indexPath.row));
}
