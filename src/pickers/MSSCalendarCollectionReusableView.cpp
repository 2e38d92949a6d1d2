/*
 * Draws a white month title bar with a grey line along its top and bottom edges, and keeps the
 * title label fitted to it on resize.
 */
#include "MSSCalendarCollectionReusableView.h"

#include <QLabel>
#include <QPainter>

MSSCalendarCollectionReusableView::MSSCalendarCollectionReusableView(QWidget *parent)
    : platform::CollectionReusableView(parent)
    , headerLabel(new QLabel(this))
{
    headerLabel->setAlignment(Qt::AlignCenter);
}

void MSSCalendarCollectionReusableView::resizeEvent(QResizeEvent *event)
{
    platform::CollectionReusableView::resizeEvent(event);
    // The label starts 10 in and still ends at the right edge, so the centred title sits 5 right
    // of the bar's middle.
    headerLabel->setGeometry(10, 0, width() - 10, height());
}

void MSSCalendarCollectionReusableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(211, 211, 211));
    painter.drawLine(0, 0, width(), 0);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
