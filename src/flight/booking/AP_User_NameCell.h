/*
 * Declares a table cell that also answers for a second table inside it. The callbacks are asked by
 * that inner table, which the constructor connects to the cell as data source and delegate.
 */
#pragma once

#include "platform/TableViewCell.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

namespace platform {
class TableView;
}

// A cell holding a small table of one traveller row (an
// AP_User_NameTableViewCell) under a 50-point header.
class AP_User_NameCell : public platform::TableViewCell,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_User_NameCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                              QWidget *parent = nullptr);

    // Created in the constructor with contentView() as its parent, so Qt's parent ownership
    // deletes it; do not delete it separately.
    platform::TableView *tableViewUser_Name = nullptr;

    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 50; }

protected:
    void layoutSubviews() override;
};
