/*
 * Lays a translucent colour over its parent and keeps one panel in the middle. The panel's size is
 * read once, at construction, so it must be sized before. layout() scales that size by panelScale
 * and runs on each resize and each change of scale, which is how springIn() moves the panel.
 */
#include "PopCover.h"

#include "UIViewTransfrom.h"

#include "platform/Animations.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace ui {

namespace {

constexpr qreal StartScale = 0.6;
constexpr int SpringMs = 500;

} // namespace

QWidget *PopCover::overlayHost()
{
    platform::Window *window = platform::Window::keyWindow();
    return window ? window->overlayLayer() : nullptr;
}

// alpha is clamped to 0..1 before it becomes a colour value: 0.6 gives 153.
PopCover::PopCover(QWidget *panel, QWidget *host, qreal alpha)
    : QAbstractButton(host ? host : overlayHost())
    , m_panel(panel)
    , m_panelSize(panel ? panel->size() : QSize())
    , m_color(0, 0, 0, qRound(255 * qBound(0.0, alpha, 1.0)))
{
    setFocusPolicy(Qt::NoFocus);
    if (panel)
        panel->setParent(this);
    // Without a parent there is no rectangle to fill, so the screen's bounds are used.
    setGeometry(parentWidget() ? parentWidget()->rect() : platform::Screen::bounds());
    show();
    raise();
}

void PopCover::setPanelScale(qreal scale)
{
    m_scale = scale;
    layout();
}

void PopCover::springIn()
{
    setPanelScale(StartScale);
    QAbstractAnimation *spring =
        platform::Animations::animate(true, this, "panelScale", 1.0, {}, SpringMs);
    // OutBack runs past its end value and returns, so the panel briefly exceeds full size. The
    // curve can be set only on a property animation.
    if (auto *animation = qobject_cast<QPropertyAnimation *>(spring))
        animation->setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
}

void PopCover::remove()
{
    hide();
    deleteLater();
}

void PopCover::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

void PopCover::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layout();
}

void PopCover::layout()
{
    if (!m_panel)
        return;
    QRect frame(QPoint(), m_panelSize);
    frame.moveCenter(rect().center());
    // A panel of 300 by 240 at scale 0.6 is shown as 180 by 144 around the same centre.
    m_panel->setGeometry(scaledAboutCentre(frame, m_scale));
}

} // namespace ui
