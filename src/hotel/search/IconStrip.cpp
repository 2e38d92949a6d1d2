#include "IconStrip.h"

#include "platform/Images.h"

#include <QHash>
#include <QPainter>
#include <QStyle>

namespace hotel {

namespace {

// Every row draws the same few pictures at the same sizes: scaled once.
QPixmap fitted(const QString &name, const QSize &size)
{
    static QHash<QString, QPixmap> known;
    const QString key = QStringLiteral("%1/%2x%3").arg(name).arg(size.width()).arg(size.height());
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QPixmap pixmap = platform::Images::named(name);
    if (!pixmap.isNull() && !size.isEmpty()) {
        const qreal ratio = pixmap.devicePixelRatio();
        const QSize target = size * ratio;
        if (pixmap.size() != target)
            pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    known.insert(key, pixmap);
    return pixmap;
}

} // namespace

IconStrip::IconStrip(QWidget *parent)
    : QWidget(parent)
{
}

void IconStrip::add(const QString &name, const QRect &rect, int line)
{
    m_icons.append({fitted(name, rect.size()), rect, line});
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
        const QSize shown = icon.pixmap.size() / icon.pixmap.devicePixelRatio();
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, shown, placed(icon)), icon.pixmap);
    }
}

} // namespace hotel
