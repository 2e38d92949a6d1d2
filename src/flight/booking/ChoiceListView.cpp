/*
 * Shows the strings of arrayData as a list with a mark on the chosen row. The class is its table's
 * data source and delegate; a subclass such as AP_PayView fills arrayData and decides through
 * isChosen which row is marked.
 */
#include "ChoiceListView.h"

#include "ui/AP_ChooseBackTableViewCell.h"

#include <QLabel>

ChoiceListView::ChoiceListView(const QString &rowIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_rowIdentifier(rowIdentifier)
    , m_tableView(new platform::TableView(platform::TableView::Style::Plain, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    m_tableView->setTableFooterView(new QWidget);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

ChoiceListView::~ChoiceListView()
{
    // The child table is deleted only later, in the QWidget destructor, when this object's data
    // source and delegate parts are gone; clearing both pointers keeps the table from calling
    // them.
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}

void ChoiceListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
}

int ChoiceListView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(arrayData.size());
}

platform::TableViewCell *ChoiceListView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                               const platform::IndexPath &indexPath)
{
    // The cast gives null both when no row can be reused and when the reused one has another type,
    // so either case builds a new row.
    auto *cell =
        qobject_cast<AP_ChooseBackTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(m_rowIdentifier));
    if (!cell)
        cell = new AP_ChooseBackTableViewCell(platform::TableViewCell::Style::Default, m_rowIdentifier);
    const QString text = arrayData.value(indexPath.row);
    cell->setText(text);
    cell->leftTitle()->setText(text);
    // Set on each pass, because a reused row may still carry the mark of its former position.
    cell->setChecked(isChosen(indexPath.row));
    return cell;
}
