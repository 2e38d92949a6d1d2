/*
 * Keeps a list of pictures already scaled to their rectangles and draws them in one paint pass,
 * working out each line's offset from the current pitch.
 */
#include "IconStrip.h"

#include "platform/ImageView.h"
#include "platform/Images.h"

#include <QPainter>
#include <QStyle>

namespace hotel {

IconStrip::IconStrip(QWidget *parent)
    : QWidget(parent)
{
}

void IconStrip::add(const QString &name, const QRect &rect, int line)
{
    // Every row draws the same few pictures at the same sizes: scaled once,
    // in the image views' cache.
    m_icons.append(
        {platform::ImageView::fitted(platform::Images::named(name), rect.size(), Qt::KeepAspectRatio), rect, line});
    update(placed(m_icons.last()));
}

void IconStrip::setLinePitch(int pitch)
{
    if (pitch == m_linePitch)
        return;
    m_linePitch = pitch;
    update();
}

void IconStrip::clear()
{
    if (m_icons.isEmpty())
        return;
    m_icons.clear();
    update();
}

void IconStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Icon &icon : std::as_const(m_icons)) {
        if (icon.pixmap.isNull())
            continue;
        // The pixmap's size counts device pixels, the painter logical ones: 40 pixels at ratio 2
        // take up 20.
        const QSize shown = icon.pixmap.size() / icon.pixmap.devicePixelRatio();
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, shown, placed(icon)), icon.pixmap);
    }
}

} // namespace hotel
