/*
 * Lists an order's nights in a transparent table between a title and a total band.
 * setMainDataArray() stores the nights and reloads, and the total is written while the rows are
 * being built, since the records themselves carry it. Mouse releases are watched on the view and
 * on the table's viewport and reported as tapped(); closing is left to the receiver.
 */
#include "PriceDay_View.h"

#include "hotel/booking/BookingWidgets.h"
#include "hotel/booking/DetailedViewCell.h"

#include "platform/ColorView.h"

#include <QEvent>
#include <QLabel>

PriceDay_View::PriceDay_View(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setAccessibleName(QStringLiteral("费用明细"));
    const int W = frame.width();
    const int H = frame.height();
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, this);
    mainTableView->setGeometry(0, 0, W, H);
    mainTableView->setBackgroundColor(Qt::transparent);
    mainTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    auto *header = new QWidget;
    // The children are placed from the frame given at construction; no later resize is followed
    // here.
    header->resize(W, 44);
    QLabel *title = hotel::detailLabel(header, QStringLiteral("title"), QStringLiteral("white"), 16);
    title->setText(QStringLiteral("费用明细"));
    title->setGeometry(15, 0, W, 44);
    mainTableView->setTableHeaderView(header);

    // Its own dark band: nothing of the page shows through behind the total.
    auto *footer = new platform::ColorView(QColor(25, 25, 25));
    footer->resize(W, 44);
    QLabel *pay = hotel::detailLabel(footer, QStringLiteral("pay"), QStringLiteral("white"), 16);
    pay->setText(QStringLiteral("前台现付"));
    pay->setGeometry(15, 0, W / 2, 44);
    detailedPrice = hotel::detailLabel(footer, QStringLiteral("detailedPrice"), QStringLiteral("#ff9500"), 16);
    detailedPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts at the middle and stops 15 before the right edge, so the right-aligned amount mirrors
    // the margin of the caption.
    detailedPrice->setGeometry(W / 2, 0, W / 2 - 15, 44);
    mainTableView->setTableFooterView(footer);

    // A tap anywhere closes the view; it takes nothing from the table.
    installEventFilter(this);
    // A scroll area receives its mouse events on the viewport, so a filter on this view alone
    // would miss taps on the rows.
    mainTableView->viewport()->installEventFilter(this);
}

void PriceDay_View::setMainDataArray(const QList<PriceDay_Model> &nights)
{
    m_mainDataArray = nights;
    // Emptied first, so that an order without nights shows no total left from the one before.
    detailedPrice->clear();
    mainTableView->reloadData();
}

platform::TableViewCell *PriceDay_View::cellForRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    // The static cast holds because this table's cells are all made below as DetailedViewCell.
    auto *cell =
        static_cast<DetailedViewCell *>(tableView->dequeueReusableCellWithIdentifier(DetailedViewCell::Identifier));
    if (!cell)
        cell = new DetailedViewCell;
    // value() returns a default record for a row outside the list instead of failing.
    const PriceDay_Model night = m_mainDataArray.value(indexPath.row);
    // Ten characters are the day of a "yyyy-MM-dd" text; a time after it is cut off, and a shorter
    // text stays whole.
    cell->setNight(night.HOPD_DATE.left(10), night.HOPD_PRICE, night.HOPD_ROOM_NUM);
    // Each row built writes the amount from its own record, so the last one built decides what is
    // shown.
    detailedPrice->setText(QStringLiteral("¥ %1").arg(night.HOPD_AMOUNT));
    return cell;
}

bool PriceDay_View::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the release and not the press, then passes the event on, so the table still
    // handles it.
    if (event->type() == QEvent::MouseButtonRelease)
        emit tapped();
    return QWidget::eventFilter(watched, event);
}
