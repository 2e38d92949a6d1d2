/*
 * Shows one image view inside a scroll area and shifts it by moving the view itself, not through
 * the scroll bars. The offset is remembered for reuse after a resize.
 */
#include "ImageScrollView.h"

#include "platform/ImageView.h"

ImageScrollView::ImageScrollView(QWidget *parent)
    : QScrollArea(parent)
    , m_imageView(new platform::ImageView)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(m_imageView);
    m_imageView->setContentMode(platform::ImageView::ScaleAspectFill);
}

void ImageScrollView::setContentOffsetX(qreal x)
{
    m_offsetX = x;
    m_imageView->move(-qRound(x), 0);
}

void ImageScrollView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The base class has just placed the image view by its scroll bars, which undoes the shift.
    setContentOffsetX(m_offsetX);
}
