/*
 * Creates seven centred weekday labels in the constructor; each resize then divides the width
 * between contentInsets into seven equal columns, and painting adds a thin line along the bottom
 * edge. Changed insets take effect at the next resize.
 */
#include "ZBJCalendarWeekView.h"

#include "platform/Fonts.h"

#include <QLabel>
#include <QPainter>

ZBJCalendarWeekView::ZBJCalendarWeekView(QWidget *parent)
    : QWidget(parent)
    , adjustedSymbols({"日", "一", "二", "三", "四", "五", "六"})
{
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(adjustedSymbols[i], this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(platform::Fonts::system(15));
        label->setProperty("tag", 10901 + i);
        m_labels.append(label);
    }
}

void ZBJCalendarWeekView::setConfigure(std::function<void(QLabel *, int)> configure)
{
    if (!configure)
        return;
    for (int i = 0; i < m_labels.size(); ++i)
        configure(m_labels[i], i);
}

void ZBJCalendarWeekView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void ZBJCalendarWeekView::layout(int W, int H)
{
    // Width 375 with insets of 14 on both sides gives 347 / 7 ≈ 49.57. The column width stays
    // fractional so that rounding errors do not add up across the row.
    const qreal w = (W - contentInsets.left() - contentInsets.right()) / 7.0;
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setGeometry(QRectF(contentInsets.left() + i * w, 0, w, H).toRect());
}

void ZBJCalendarWeekView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(230, 230, 233));
}
