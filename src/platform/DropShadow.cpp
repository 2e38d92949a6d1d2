#include "DropShadow.h"

#include <QPainter>

#include <algorithm>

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
    const auto known = std::ranges::find(m_looks, look, &Look::source);
    if (known != m_looks.end()) {
        std::rotate(m_looks.begin(), known, known + 1); // the newest first
    } else {
        // At the device's pixels: a phone's ratio of 2 or 3 blurs four or nine times as many.
        QPixmap blurred(source.size());
        blurred.setDevicePixelRatio(source.devicePixelRatio());
        blurred.fill(Qt::transparent);
        QPainter drawn(&blurred);
        // Qt's effect draws where the source sits on the device: that spot is the pixmap's corner.
        drawn.setWindow(QRect(at, source.size()));
        drawn.setViewport(QRect(QPoint(), source.size()));
        QGraphicsDropShadowEffect::draw(&drawn);
        drawn.end();
        m_looks.prepend({look, blurred});
        if (m_looks.size() > KeptLooks)
            m_looks.removeLast();
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at, m_looks.constFirst().drawn);
    painter->setWorldTransform(restore);
}

void DropShadow::sourceChanged(ChangeFlags flags)
{
    QGraphicsDropShadowEffect::sourceChanged(flags);
    forget();
}

void DropShadow::forget()
{
    m_looks.clear();
}

} // namespace platform
