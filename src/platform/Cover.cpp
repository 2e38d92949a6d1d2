/*
 * Lays a coloured widget over its host, keeps panels centred on it and reports taps that miss
 * them. Adding a panel, resizing the cover and each change of the scale all end in layout(), which
 * places the panels anew from their full sizes. A tap is followed from press to release through
 * one flag, which a move past the slop clears for good.
 */
#include "Cover.h"

#include "Animations.h"
#include "Touches.h"
#include "Window.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr qreal StartScale = 0.6;
constexpr int SpringDurationMs = 500;

// A spring of damping ratio 0.5 that settles within the animation's time.
qreal spring(qreal t)
{
    // The curve overshoots: it peaks near 1.16 at t = 0.39, which between scales 0.6 and 1.0 is
    // about 1.07, and by t = 1 the decay factor is down to 0.01.
    constexpr qreal damping = 0.5;
    constexpr qreal omega = 9.2;
    const qreal damped = omega * std::sqrt(1 - damping * damping);
    const qreal decay = std::exp(-damping * omega * t);
    return 1 - decay * (std::cos(damped * t) + damping * omega / damped * std::sin(damped * t));
}

} // namespace

Cover *Cover::show(const QColor &color)
{
    Window *window = Window::keyWindow();
    return window ? showIn(window->overlayLayer(), color) : nullptr;
}

Cover *Cover::showIn(QWidget *host, const QColor &color)
{
    if (!host)
        return nullptr;
    auto *cover = new Cover(host, color);
    cover->present();
    return cover;
}

Cover::Cover(QWidget *host, const QColor &color)
    : QWidget(host)
    , m_color(color)
{
}

void Cover::present()
{
    if (QWidget *host = parentWidget())
        setGeometry(host->rect());
    QWidget::show();
    raise();
}

void Cover::addCentered(QWidget *panel, const QSize &size)
{
    if (!panel)
        return;
    auto found =
        std::find_if(m_centred.begin(), m_centred.end(), [panel](const Centred &c) { return c.panel == panel; });
    if (found == m_centred.end()) {
        m_centred.push_back({panel, size}); // before showing, which may call back here
        panel->setParent(this);
        // Changing its parent hides a widget, so the panel has to be shown again.
        panel->show();
    } else {
        found->size = size;
    }
    layout();
}

void Cover::springIn()
{
    setPanelScale(StartScale);
    // The property is found by its name, which must match the Q_PROPERTY; writing it goes through
    // setPanelScale() and so moves the panels.
    auto *animation =
        qobject_cast<QVariantAnimation *>(Animations::animate(true, this, "panelScale", 1.0, {}, SpringDurationMs));
    if (animation) {
        QEasingCurve curve;
        curve.setCustomType(spring);
        animation->setEasingCurve(curve);
    }
}

void Cover::setPanelScale(qreal scale)
{
    m_scale = scale;
    layout();
}

void Cover::remove()
{
    hide();
    // Deletion waits for the event loop, so a slot of tapped() can call this while the release
    // event is still being handled.
    deleteLater();
}

void Cover::layout()
{
    // Panels deleted elsewhere leave null pointers, dropped here before the loop dereferences
    // them.
    std::erase_if(m_centred, [](const Centred &c) { return !c.panel; });
    for (const Centred &c : m_centred) {
        // Centred at full size first, so that the panel's centre is the
        // cover's whatever the parity of the sizes, then scaled about it.
        QRect full(QPoint(), c.size);
        full.moveCenter(rect().center());
        QRectF scaled(QPointF(), QSizeF(c.size) * m_scale);
        scaled.moveCenter(QRectF(full).center());
        // In a cover 100 wide, a panel 40 wide spans 30 to 70; at scale 0.6 it is 24 wide and
        // spans 38 to 62, still about 50.
        c.panel->setGeometry(scaled.toRect());
    }
}

void Cover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

void Cover::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

bool Cover::withinSlop(const QMouseEvent *event) const
{
    return (event->position().toPoint() - m_pressedAt).manhattanLength() <= Touches::TapSlop;
}

void Cover::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Touches that a panel left unhandled arrive here too.
    m_pressedAt = event->position().toPoint();
    m_tapping = event->button() == Qt::LeftButton && !childAt(m_pressedAt);
}

void Cover::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Once past the slop a swipe stays one, even if the finger comes back.
    m_tapping = m_tapping && withinSlop(event);
}

void Cover::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The exchange comes first so that the flag is cleared on every release, whether or not it
    // counts as a tap.
    if (std::exchange(m_tapping, false) && withinSlop(event) && !childAt(event->position().toPoint()))
        emit tapped();
}

void Cover::wheelEvent(QWheelEvent *event)
{
    // Accepted without effect, so that the wheel doesn't pass on to the host.
    event->accept();
}

} // namespace platform
