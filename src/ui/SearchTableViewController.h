/*
 * Joins a view controller and the data source of its own table in one object, so the table's row
 * queries come back to the page that built it.
 */
#pragma once

#include "platform/TableView.h"
#include "platform/ViewController.h"

// A table screen of 20 subtitle rows titled "00000".
class SearchTableViewController : public platform::ViewController, public platform::TableViewDataSource
{
    Q_OBJECT

public:
    using platform::ViewController::ViewController;

    // The cast is unchecked; it holds because loadView() makes a TableView the page's view.
    platform::TableView *tableView() { return static_cast<platform::TableView *>(view()); }

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;

protected:
    QWidget *loadView() override;
};
