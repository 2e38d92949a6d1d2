#include "WLRangeSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

WLRangeSlider::WLRangeSlider(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("价格区间"));
}

void WLRangeSlider::setMinValue(double value)
{
    m_min = value;
    update();
}

void WLRangeSlider::setMaxValue(double value)
{
    m_max = value;
    update();
}

void WLRangeSlider::setLeftValue(double value)
{
    m_left = value;
    update();
}

void WLRangeSlider::setRightValue(double value)
{
    m_right = value;
    update();
}

void WLRangeSlider::setTrackHighlightTintColor(const QColor &color)
{
    trackHighlightTintColor = color;
    update();
}

double WLRangeSlider::positionForValue(double value) const
{
    if (m_max == m_min)
        return thumbWidth() / 2.0;
    return (width() - thumbWidth()) * (value - m_min) / (m_max - m_min) + thumbWidth() / 2.0;
}

double WLRangeSlider::boundaryForValue(double value, double minValue, double maxValue)
{
    return qMin(qMax(value, minValue), maxValue);
}

QRectF WLRangeSlider::trackRect() const
{
    return QRectF(0, 12, width(), qMax(0, height() - 24));
}

QRectF WLRangeSlider::thumbRect(double value) const
{
    return QRectF(positionForValue(value) - thumbWidth() / 2.0, 0, thumbWidth(), thumbWidth());
}

QRectF WLRangeSlider::leftThumbRect() const
{
    return thumbRect(m_left);
}

QRectF WLRangeSlider::rightThumbRect() const
{
    return thumbRect(m_right);
}

bool WLRangeSlider::takesSidewaysDrag(const QPointF &at) const
{
    return leftThumbRect().contains(at) || rightThumbRect().contains(at);
}

void WLRangeSlider::mousePressEvent(QMouseEvent *event)
{
    previousLoction = event->position();
    if (leftThumbRect().contains(previousLoction))
        m_highlighted = Thumb::Left;
    else if (rightThumbRect().contains(previousLoction))
        m_highlighted = Thumb::Right;
    else
        m_highlighted = Thumb::None;
    update();
}

void WLRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_highlighted == Thumb::None)
        return;
    const QPointF location = event->position();
    const double span = width() - thumbWidth();
    const double delta = span > 0 ? (location.x() - previousLoction.x()) * (m_max - m_min) / span : 0;
    previousLoction = location;
    if (m_highlighted == Thumb::Left)
        m_left = boundaryForValue(m_left + delta, m_min, m_right);
    else
        m_right = boundaryForValue(m_right + delta, m_left, m_max);
    update();
}

void WLRangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tracking = m_highlighted != Thumb::None;
    m_highlighted = Thumb::None;
    update();
    if (tracking && rect().contains(event->position().toPoint()) && touchUpInside)
        touchUpInside();
}

void WLRangeSlider::drawThumb(QPainter &painter, const QRectF &rect, bool highlighted) const
{
    const QRectF inner = rect.adjusted(2, 2, -2, -2);
    const double radius = inner.height() * cornorRadiusScale * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(inner.translated(0, 1), radius, radius);
    painter.setBrush(thumbColor);
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawRoundedRect(inner, radius, radius);
    if (highlighted) {
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.drawRoundedRect(inner, radius, radius);
    }
}

void WLRangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const double radius = track.height() * cornorRadiusScale * 0.5;
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.fillPath(clip, trackColor);
    painter.save();
    painter.setClipPath(clip);
    painter.fillRect(QRectF(positionForValue(m_left), track.top(), positionForValue(m_right) - positionForValue(m_left),
                            track.height()),
                     trackHighlightTintColor);
    painter.restore();
    drawThumb(painter, leftThumbRect(), m_highlighted == Thumb::Left);
    drawThumb(painter, rightThumbRect(), m_highlighted == Thumb::Right);
}
