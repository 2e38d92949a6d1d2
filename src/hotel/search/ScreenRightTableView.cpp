/*
 * Shows one group of a ScreenChoice at a time, acting as its own data source and delegate.
 * isNumber says which group; row count, texts and marks are read from choice on demand. A tap
 * changes choice and reloads, so no chosen state is kept in the cells.
 */
#include "ScreenRightTableView.h"

#include "PlainTextCell.h"
#include "platform/ImageView.h"
#include "platform/TableViewCell.h"

#include <QLabel>

ScreenRightTableView::ScreenRightTableView(QWidget *parent)
    : platform::TableView(platform::TableView::Style::Plain, parent)
{
    setObjectName(QStringLiteral("rightTableView"));
    setRowHeight(44);
    setDataSource(this);
    setDelegate(this);
}

void ScreenRightTableView::showGroup(hotel::ScreenChoice::Group group)
{
    // Set before the reload, because the row count and the cells both depend on it.
    isNumber = group;
    reloadData();
}

int ScreenRightTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(choice.rows(isNumber).size());
}

platform::TableViewCell *ScreenRightTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                     const platform::IndexPath &indexPath)
{
    static const QString identifier = QStringLiteral("ScreenRightCell");
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    // The mark is added once per new cell and found again by its object name. Text and image are
    // set on each call, since a reused cell still carries another row's.
    if (!cell) {
        cell = hotel::makePlainTextCell(identifier);
        auto *mark = new platform::ImageView(cell->contentView());
        mark->setObjectName(QStringLiteral("mark"));
        mark->setContentMode(platform::ImageView::ScaleAspectFit);
    }
    const bool chosen = choice.isChosen(isNumber, indexPath.row);
    const bool single = isNumber == hotel::ScreenChoice::TradingArea || isNumber == hotel::ScreenChoice::Region;
    cell->textLabel()->setText(choice.rows(isNumber).value(indexPath.row));
    auto *mark = cell->contentView()->findChild<platform::ImageView *>(QStringLiteral("mark"));
    // With rows 44 high, 13 above and 13 below centre the 18 pixel mark.
    mark->setGeometry(width() - 40, 13, 18, 18);
    mark->setImageNamed(single
                            ? (chosen ? QStringLiteral("icon_radio_checked") : QStringLiteral("icon_radio_unchecked"))
                            : (chosen ? QStringLiteral("remember") : QStringLiteral("icon_log_unremeber")));
    return cell;
}

void ScreenRightTableView::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    choice.tap(isNumber, indexPath.row);
    // The whole list reloads because in a single-choice group a tap also changes the row chosen
    // before.
    reloadData();
}
