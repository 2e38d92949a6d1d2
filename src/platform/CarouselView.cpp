/*
 * Draws an endless row from two values: the current index and a slide fraction that says how far
 * the row has moved off it. The timer, a drag and the animations work on that fraction, and
 * setSlide() repaints and emits moved(). A page turn runs the fraction to 1 or -1, then steps the
 * index and puts the fraction back to 0. A press stops the timer, and the release starts it again
 * when its conditions hold.
 */
#include "CarouselView.h"

#include "Animations.h"
#include "Touches.h"

#include <QAbstractAnimation>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int DotSize = 7;
constexpr int DotGap = 8;
constexpr int DotsBottom = 10;
constexpr int TapSlop = Touches::TapSlop;
// A drag over this share of the width turns the page.
constexpr qreal TurnShare = 0.25;
} // namespace

CarouselView::CarouselView(QWidget *parent)
    : QWidget(parent)
    , m_slideDuration(Animations::DefaultDuration)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(&m_timer, &QTimer::timeout, this, &CarouselView::scrollToNextPage);
}

void CarouselView::setImages(const QList<QPixmap> &images)
{
    m_images = images;
    // A shorter list can leave the index past its end; an empty one also lands on 0.
    if (m_current >= count())
        m_current = 0;
    settle();
    updateTimer();
}

void CarouselView::setCurrentIndex(int index)
{
    if (m_images.isEmpty())
        return;
    m_current = wrapped(index);
    settle();
}

void CarouselView::setAutoScrollTimeInterval(double seconds)
{
    m_interval = seconds;
    updateTimer();
}

void CarouselView::scrollToNextPage()
{
    slideBy(1);
}

void CarouselView::adjustWhenControllerViewWillAppear()
{
    settle();
    updateTimer();
}

void CarouselView::setSlide(qreal slide)
{
    m_slide = slide;
    update();
    emit moved();
}

int CarouselView::wrapped(int index) const
{
    const int n = count();
    // A C++ remainder takes the sign of the index, so n is added before the second one: with 5
    // pictures, -1 gives -1, then 4, while 5 gives 0.
    return n == 0 ? 0 : ((index % n) + n) % n;
}

void CarouselView::slideBy(int step)
{
    if (count() < (m_slidesOnePicture ? 1 : 2))
        return settle();
    // An earlier slide is ended first, so that two animations do not drive the property at once.
    if (m_animation)
        Animations::finish(m_animation);
    m_animation = Animations::animate(
        true, this, "slide", qreal(step),
        [this, step] {
            // At 1 or -1 the neighbour already fills the page, so making it current at slide 0
            // shows no jump.
            m_current = wrapped(m_current + step);
            setSlide(0);
        },
        m_slideDuration);
}

void CarouselView::settle()
{
    // A running animation would write its next value over the 0 set below.
    if (m_animation)
        m_animation->stop();
    setSlide(0);
}

void CarouselView::updateTimer()
{
    // Starting a running timer begins its interval anew. A lone picture gets no timer, even with
    // slidesOnePicture() set.
    if (m_interval > 0 && count() > 1 && isVisible())
        m_timer.start(int(std::lround(m_interval * 1000)));
    else
        m_timer.stop();
}

void CarouselView::paintEvent(QPaintEvent *)
{
    if (m_images.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal w = width();
    // At width 400 and slide 0.25 the current picture starts at -100 and the next at 300.
    paintPicture(painter, m_current, -m_slide * w);
    if (m_slide > 0)
        paintPicture(painter, m_current + 1, (1 - m_slide) * w);
    else if (m_slide < 0)
        paintPicture(painter, m_current - 1, (-1 - m_slide) * w);
    paintDots(painter);
}

// Fills the page, cutting off what sticks out.
void CarouselView::paintPicture(QPainter &painter, int index, qreal x)
{
    const QPixmap &picture = m_images.at(wrapped(index));
    const QRectF page(x, 0, width(), height());
    QSizeF shown = picture.deviceIndependentSize();
    if (shown.isEmpty())
        return;
    // A 100x100 picture on a 400x200 page grows to 400x400; centred, it loses 100 above and 100
    // below.
    shown.scale(page.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(0, 0), shown);
    target.moveCenter(page.center());
    painter.save();
    painter.setClipRect(page);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

void CarouselView::paintDots(QPainter &painter)
{
    const int n = count();
    if (n < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int total = n * DotSize + (n - 1) * DotGap;
    const int top = height() - DotsBottom - DotSize;
    int left = (width() - total) / 2;
    // The lit dot changes halfway through a slide, as 0.5 rounds to 1.
    const int shown = wrapped(m_current + int(std::lround(m_slide)));
    for (int i = 0; i < n; ++i, left += DotSize + DotGap) {
        painter.setBrush(i == shown ? QColor(Qt::white) : QColor(255, 255, 255, 128));
        painter.drawEllipse(QRect(left, top, DotSize, DotSize));
    }
}

void CarouselView::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position();
    m_timer.stop();
    settle();
}

void CarouselView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressAt || count() < 2 || width() == 0)
        return;
    // Moving left is positive: from x 300 to 200 at width 400 gives 0.25. The clamp keeps one drag
    // within one page.
    setSlide(std::clamp((m_pressAt->x() - event->position().x()) / width(), -1.0, 1.0));
}

void CarouselView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressAt)
        return;
    const qreal dx = m_pressAt->x() - event->position().x();
    m_pressAt.reset();
    if (std::abs(dx) < TapSlop) {
        settle();
        if (didSelectItemAtIndex && !m_images.isEmpty())
            didSelectItemAtIndex(m_current);
    } else if (count() > 1 && std::abs(dx) > width() * TurnShare) {
        slideBy(dx > 0 ? 1 : -1);
    } else {
        // Too short to turn the page, the drag glides back to 0; the index has not changed, so
        // nothing is left to do at the end.
        m_animation = Animations::animate(true, this, "slide", 0.0, {}, m_slideDuration);
    }
    updateTimer();
}

void CarouselView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void CarouselView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace platform
