/*
 * Fills one plain table with 20 rows that all read the same, acting as both the page's controller
 * and the table's data source. The row callbacks ignore the section and index they are asked
 * about.
 */
#include "SearchTableViewController.h"

#include <QLabel>

namespace {
const QString CellIdentifier = QStringLiteral("cell");
}

QWidget *SearchTableViewController::loadView()
{
    auto *table = new platform::TableView(platform::TableView::Style::Plain);
    table->setDataSource(this);
    return table;
}

int SearchTableViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return 20;
}

platform::TableViewCell *SearchTableViewController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                          const platform::IndexPath &)
{
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(CellIdentifier);
    // A cell is made only when none can be reused, under the same identifier that the dequeue asks
    // for.
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Subtitle, CellIdentifier);
    cell->textLabel()->setText(QStringLiteral("00000"));
    return cell;
}
