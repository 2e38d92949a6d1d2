/*
 * Serves as its own data source and delegate, so the table asks this object for its rows and
 * reports taps to it. Rows are read straight from mainData, and nothing here reloads the table
 * when the list or the fold changes.
 */
#include "RecordTableView.h"

#include "PlainTextCell.h"
#include "platform/TableViewCell.h"

#include <QLabel>

RecordTableView::RecordTableView(QWidget *parent)
    : platform::TableView(platform::TableView::Style::Plain, parent)
{
    setRowHeight(44);
    setDataSource(this);
    setDelegate(this);
}

int RecordTableView::numberOfRowsInSection(platform::TableView *, int)
{
    const int all = int(mainData.size());
    // With a fold of 4, ten keywords show 4 rows and three show 3.
    return mainInteger > 0 ? qMin(all, mainInteger) : all;
}

platform::TableViewCell *RecordTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("RecordTableViewCell");
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = hotel::makePlainTextCell(identifier);
    }
    // Set on reused cells too, which would otherwise keep their former row's text.
    cell->textLabel()->setText(mainData.value(indexPath.row));
    return cell;
}

void RecordTableView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (recordBlock && indexPath.row < mainData.size())
        recordBlock(mainData.at(indexPath.row));
}
