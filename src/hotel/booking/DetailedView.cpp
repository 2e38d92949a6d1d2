/*
 * Draws a price table between a title bar and a bottom line. The table asks this view for its
 * rows, which come straight from nights, so the owner fills that list and reloads the table. The
 * price label starts without text and nothing here adds up the nights; the owner sets it.
 */
#include "DetailedView.h"

#include "BookingWidgets.h"
#include "DetailedViewCell.h"

#include "platform/TableView.h"

#include <QLabel>

DetailedView::DetailedView(QWidget *parent)
    : platform::ColorView(QColor(0, 0, 0, 204), parent)
{
    setObjectName(QStringLiteral("DetailedView"));
    const QString white = QStringLiteral("white");
    detailed = hotel::detailLabel(this, QStringLiteral("detailed"), white, 16);
    detailed->setText(QStringLiteral("费用明细"));
    detailed->setAlignment(Qt::AlignCenter);
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, this);
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    mainTableView->setBackgroundColor(Qt::transparent);
    pay = hotel::detailLabel(this, QStringLiteral("pay"), white, 14);
    pay->setText(QStringLiteral("前台现付"));
    price = hotel::detailLabel(this, QStringLiteral("price"), QStringLiteral("#ff9500"), 14);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

int DetailedView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(nights.size());
}

// Each pass sets all the texts of the cell, so a reused one keeps nothing of its former night.
platform::TableViewCell *DetailedView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                             const platform::IndexPath &indexPath)
{
    auto *cell =
        static_cast<DetailedViewCell *>(tableView->dequeueReusableCellWithIdentifier(DetailedViewCell::Identifier));
    if (!cell)
        cell = new DetailedViewCell;
    const Night night = nights.value(indexPath.row);
    cell->setNight(night.date, night.price, night.rooms);
    return cell;
}

qreal DetailedView::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return 44;
}

// Title and bottom line take 44 each and the table gets the rest: at height 300 it is 212 high and
// the bottom line starts at 256. Below 88 the table is 0 high and the bottom line stays at 44, so
// it never covers the title. The price ends 15 from the right edge.
void DetailedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int W = width();
    const int H = height();
    detailed->setGeometry(0, 0, W, 44);
    mainTableView->setGeometry(0, 44, W, qMax(0, H - 88));
    pay->setGeometry(15, qMax(44, H - 44), 100, 44);
    price->setGeometry(W - 215, qMax(44, H - 44), 200, 44);
}
