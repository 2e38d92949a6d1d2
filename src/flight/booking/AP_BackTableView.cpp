/*
 * Serves as its own data source and delegate, with the row number doubling as the number of
 * copies: it makes the row's text and is what a tap emits.
 */
#include "AP_BackTableView.h"

#include "platform/TableViewCell.h"

#include <QLabel>

namespace {

const QString RowIdentifier = QStringLiteral("AP_BackTableView");

} // namespace

AP_BackTableView::AP_BackTableView(Style style, QWidget *parent)
    : platform::TableView(style, parent)
{
    setDataSource(this);
    setDelegate(this);
    setRowHeight(44);
    setBackgroundColor(Qt::white);
}

AP_BackTableView::~AP_BackTableView()
{
    // The data source and delegate bases are destroyed before the TableView base, so the table
    // must let go of both pointers here.
    setDelegate(nullptr);
    setDataSource(nullptr);
}

QString AP_BackTableView::rowText(int copies)
{
    // Two copies read "2份X30元".
    return QStringLiteral("%1份X30元").arg(copies);
}

int AP_BackTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return Rows;
}

platform::TableViewCell *AP_BackTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                 const platform::IndexPath &indexPath)
{
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(RowIdentifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, RowIdentifier);
    // Set for new and reused cells alike, since a reused one still holds another row's text.
    cell->textLabel()->setText(rowText(indexPath.row));
    return cell;
}

void AP_BackTableView::didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    emit blockBack(indexPath.row);
}
