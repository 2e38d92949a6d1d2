/*
 * Nests a table in a cell and serves as that table's data source and delegate; the table asks back
 * here for its row, and layoutSubviews keeps it at the cell's size.
 */
#include "AP_User_NameCell.h"

#include "booking/AP_User_NameTableViewCell.h"

#include "platform/Screen.h"
#include "platform/TableView.h"

AP_User_NameCell::AP_User_NameCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    tableViewUser_Name = new platform::TableView(platform::TableView::Style::Plain, contentView());
    tableViewUser_Name->setGeometry(0, 0, width(), height());
    tableViewUser_Name->setDataSource(this);
    tableViewUser_Name->setDelegate(this);
    // The row height follows the screen: 114 on a height of 667.
    tableViewUser_Name->setRowHeight(platform::Screen::height() * 114.0 / 667);
    tableViewUser_Name->setBackgroundColor(QColor(255, 128, 0));
}

platform::TableViewCell *AP_User_NameCell::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                 const platform::IndexPath &)
{
    // A reused row is returned as it is, and a new one gets only its identifier; no traveller data
    // is filled in here.
    if (platform::TableViewCell *cell =
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("tableViewUser_Name")))
        return cell;
    return new AP_User_NameTableViewCell(QStringLiteral("tableViewUser_Name"));
}

void AP_User_NameCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    tableViewUser_Name->setGeometry(0, 0, width(), height()); // the table fills the cell
}
