/*
 * Draws a thin scroll thumb over a viewport and times its appearance. Both follow() overloads end
 * in the one taking an offset, which sizes and places the thumb and flashes it if the offset
 * moved. A flash makes it opaque and starts a timer, the timer starts a fade, and the end of the
 * fade hides it. install() registers a filter that turns off the scroll bars of a polished scroll
 * area and gives its viewport a thumb following the vertical bar.
 */
#include "ScrollIndicator.h"

#include "Animations.h"
#include "AppFilter.h"
#include "Timer.h"

#include <QAbstractAnimation>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace platform {

namespace {

constexpr int EdgeGap = 2;
constexpr int MinimumLength = 20;
// Content over by a point at most (the rounding of a layout's heights) fits:
// there is nothing to scroll to.
constexpr qreal FitSlack = 1.01;

class ScrollBarsOff : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *area = qobject_cast<QAbstractScrollArea *>(watched)) {
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                QWidget *viewport = area->viewport();
                // A widget can be polished more than once, and a view may have placed its own
                // thumb; either way a second one is not added.
                if (!viewport->findChild<ScrollIndicator *>(QString(), Qt::FindDirectChildrenOnly))
                    (new ScrollIndicator(viewport))->follow(area->verticalScrollBar());
            }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ScrollIndicator::ScrollIndicator(QWidget *viewport)
    : QWidget(viewport)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn in paintEvent alone: a page's style sheet fills no background here.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void ScrollIndicator::follow(qreal offset, qreal maximumOffset, qreal contentHeight)
{
    QWidget *viewport = parentWidget();
    const int height = viewport->height();
    // Compared before m_offset is overwritten. A change from 10.0 to 10.3 still places the thumb
    // but does not flash it.
    const bool moved = std::abs(offset - m_offset) >= 0.5;
    m_offset = offset;
    if (height <= 0 || contentHeight - height < FitSlack || maximumOffset < FitSlack) {
        vanish();
        return;
    }
    // The thumb's share of the viewport equals the viewport's share of the content: 600 over 2400
    // gives 150. For 60000 the result would be 6, so the minimum of 20 holds.
    const int length = qMax(MinimumLength, int(height * height / contentHeight));
    // Clamped so that an offset past either end keeps the thumb inside the viewport. Halfway, a
    // 150 thumb in 600 sits at 225.
    const qreal fraction = qBound<qreal>(0, offset / maximumOffset, 1);
    setGeometry(viewport->width() - Width - EdgeGap, int((height - length) * fraction), Width, length);
    if (moved)
        flash();
    else if (!isHidden())
        raise(); // over rows and section views placed since
}

void ScrollIndicator::follow(QScrollBar *bar)
{
    if (m_bar || !bar)
        return;
    m_bar = bar;
    m_offset = bar->value() - bar->minimum();
    connect(bar, &QScrollBar::valueChanged, this, [this] { followBar(true); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { followBar(false); });
    parentWidget()->installEventFilter(this); // a wider view moves the thumb to its new edge
    followBar(false);
}

void ScrollIndicator::followBar(bool scrolled)
{
    if (!m_bar)
        return;
    const qreal range = m_bar->maximum() - m_bar->minimum();
    const qreal offset = m_bar->value() - m_bar->minimum();
    if (!scrolled)
        m_offset = offset; // a new range or size moves nothing under the finger
    // The bar's range is what lies beyond one viewport, so range plus height is the content
    // height: 1800 + 600 = 2400.
    follow(offset, range, range + parentWidget()->height());
}

void ScrollIndicator::setOpacity(qreal opacity)
{
    m_opacity = qBound<qreal>(0, opacity, 1);
    update();
}

void ScrollIndicator::stopFading()
{
    if (m_fade)
        m_fade->stop(); // deleted later; forgotten now, so a new fade can start
    m_fade = nullptr;
}

void ScrollIndicator::flash()
{
    stopFading();
    setOpacity(1);
    show();
    raise();
    // The earlier timer goes first, so the wait counts from the latest movement.
    if (m_linger)
        m_linger->invalidate();
    m_linger = Timer::scheduled(LingerSeconds, false, this, [this] { fade(); });
}

void ScrollIndicator::fade()
{
    if (isHidden() || m_fade)
        return;
    m_fade = Animations::animate(
        true, this, "opacity", 0.0, [this] { hide(); }, FadeMs);
}

void ScrollIndicator::vanish()
{
    if (m_linger)
        m_linger->invalidate();
    stopFading();
    // Stopping a fade leaves the opacity wherever it had got to, so it is set to zero here.
    setOpacity(0);
    hide();
}

void ScrollIndicator::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour());
    const qreal radius = width() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

bool ScrollIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followBar(false);
    return QWidget::eventFilter(watched, event);
}

void ScrollIndicator::install()
{
    installAppFilter<ScrollBarsOff>();
}

} // namespace platform
