#include "DropShadow.h"

#include <QPainter>

namespace platform {

DropShadow::DropShadow(QObject *parent)
    : QGraphicsDropShadowEffect(parent)
{
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, &DropShadow::forget);
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, &DropShadow::forget);
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, &DropShadow::forget);
}

void DropShadow::draw(QPainter *painter)
{
    QPoint at;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull() || (blurRadius() <= 0 && offset().isNull())) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // Qt renders the widget anew for each drawing: the same pixels are the same look.
    const QImage look = source.toImage();
    if (m_drawn.isNull() || look != m_source) {
        // At the device's pixels: a phone's ratio of 2 or 3 blurs four or nine times as many.
        m_drawn = QPixmap(source.size());
        m_drawn.setDevicePixelRatio(source.devicePixelRatio());
        m_drawn.fill(Qt::transparent);
        QPainter drawn(&m_drawn);
        // Qt's effect draws where the source sits on the device: that spot is the pixmap's corner.
        drawn.setWindow(QRect(at, source.size()));
        drawn.setViewport(QRect(QPoint(), source.size()));
        QGraphicsDropShadowEffect::draw(&drawn);
        m_source = look;
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at, m_drawn);
    painter->setWorldTransform(restore);
}

void DropShadow::sourceChanged(ChangeFlags flags)
{
    QGraphicsDropShadowEffect::sourceChanged(flags);
    forget();
}

void DropShadow::forget()
{
    m_drawn = QPixmap();
    m_source = QImage();
}

} // namespace platform
