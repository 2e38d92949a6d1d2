/*
 * Draws a badge and lets the pointer pull it off its place. The mouse handlers turn positions into
 * key window points and pass them to dragBegan, dragMoved and dragEnded. For the length of a drag
 * the badge is a child of m_overlay, whose existence is the dragging state, and m_start and m_link
 * are kept in the same window points. Releasing first puts the badge back into its container
 * through returnHome, then either bursts or springs.
 */
#include "KWBadgeButton.h"

#include "platform/Animations.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr qreal DefaultWidth = 20;
constexpr qreal DefaultMinRadius = 2;
constexpr int SpringMs = 600;
constexpr int BurstMs = 500;
constexpr int BurstFrames = 4;
constexpr int DragSlop = 3;

// m_badgeColor starts invalid, so red is applied only when painting; badgeColor() still returns
// the invalid colour.
QColor orRed(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::red);
}

} // namespace

KWBadgeButton::KWBadgeButton(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_containerView(parent)
    , m_frontView(new QWidget(this))
    , m_backView(new QWidget(this))
    , m_badgeLabel(new QLabel(m_frontView))
    , m_badgeFont(platform::Fonts::system(10))
{
    setGeometry(frame);
    for (QWidget *view : {m_frontView, m_backView, static_cast<QWidget *>(m_badgeLabel)}) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents); // the badge reads the touches
        view->setAttribute(Qt::WA_StyledBackground);
    }
    m_backView->hide();
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    setBadgeWidth(frame.width() > 0 ? frame.width() : DefaultWidth);
}

void KWBadgeButton::setBadgeWidth(qreal width)
{
    m_badgeWidth = width > 0 ? width : DefaultWidth;
    // A small badge takes the size 5 font, replacing one set earlier through setBadgeFont.
    if (m_badgeWidth <= 10)
        m_badgeFont = platform::Fonts::system(5);
    // Resizing keeps the centre: a 20-wide badge at (0, 0) set to 30 moves to (-5, -5).
    const QPointF middle = QRectF(geometry()).center();
    QRectF frame(QPointF(), QSizeF(m_badgeWidth, m_badgeWidth));
    frame.moveCenter(middle);
    setGeometry(frame.toRect());
    const QPointF inside(m_badgeWidth / 2, m_badgeWidth / 2);
    centre(m_frontView, inside, m_badgeWidth);
    centre(m_backView, inside, m_badgeWidth);
    m_badgeLabel->setGeometry(m_frontView->rect());
    restyle();
}

void KWBadgeButton::setBadgeString(const QString &text)
{
    m_badgeString = text;
    m_badgeLabel->setText(text);
    // New text also brings back a badge that burst or was hidden, even when the text is empty.
    m_frontView->show();
    m_backView->hide();
}

void KWBadgeButton::setBadgeColor(const QColor &color)
{
    m_badgeColor = color;
    restyle();
}

void KWBadgeButton::setBadgeFont(const QFont &font)
{
    m_badgeFont = font;
    restyle();
}

void KWBadgeButton::setBadgeTextColor(const QColor &color)
{
    m_badgeTextColor = color;
    restyle();
}

void KWBadgeButton::setBadgeMinRadius(qreal radius)
{
    // With a radius above half the width, linkRadius would count the link as broken before the
    // badge had moved.
    m_badgeMinRadius = radius < m_frontView->width() / 2.0 ? radius : DefaultMinRadius;
}

void KWBadgeButton::setCornerRadiusRation(qreal ratio)
{
    m_cornerRadiusRation = ratio;
    restyle();
}

bool KWBadgeButton::isBadgeHidden() const
{
    return m_frontView->isHidden();
}

void KWBadgeButton::hiddenBadgeButton(bool hidden)
{
    m_frontView->setVisible(!hidden);
    m_backView->hide();
}

void KWBadgeButton::centre(QWidget *view, const QPointF &point, qreal side)
{
    QRectF frame(QPointF(), QSizeF(side, side));
    frame.moveCenter(point);
    view->setGeometry(frame.toRect());
}

// The corner radii come from the current widths of the views, so this must run after a resize: 20
// wide at a ratio of 0.5 gives 10.
void KWBadgeButton::restyle()
{
    const QString fill = orRed(m_badgeColor).name(QColor::HexArgb);
    const auto rounded = [&fill](qreal radius) {
        return QStringLiteral("background: %1; border-radius: %2px;").arg(fill).arg(radius);
    };
    m_frontView->setStyleSheet(rounded(m_frontView->width() * m_cornerRadiusRation));
    m_backView->setStyleSheet(rounded(m_backView->width() / 2.0));
    m_badgeLabel->setFont(m_badgeFont);
    m_badgeLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(m_badgeTextColor.name()));
}

// The radius of the link's resting end, which shrinks as the badge is pulled away. With a width of
// 20 and a ratio of 0.2, 25 points away gives 10 - 5 = 5, and beyond 40 points it falls below the
// default minimum of 2.
qreal KWBadgeButton::linkRadius(const QPointF &point) const
{
    return m_frontView->width() / 2.0 - QLineF(m_start, point).length() * m_badgeDistaceRatio;
}

void KWBadgeButton::dragBegan(const QPointF &point)
{
    platform::Window *window = platform::Window::keyWindow();
    if (isDragging() || !window || !parentWidget()) // a badge without a place has nowhere to return
        return;
    Q_UNUSED(point);
    // The home place is recorded before the badge changes parent, because geometry() then
    // describes the overlay's area instead.
    m_containerView = parentWidget();
    m_homeFrame = geometry();
    m_start = inWindow(m_containerView->mapToGlobal(QRectF(m_homeFrame).center()));
    // An animation still running on the front view would go on moving it during the drag.
    for (QPropertyAnimation *running : m_frontView->findChildren<QPropertyAnimation *>())
        running->stop();

    m_overlay = new QWidget(window->overlayLayer());
    m_overlay->setGeometry(window->overlayLayer()->rect());
    m_overlay->show();
    setParent(m_overlay);
    setGeometry(m_overlay->rect());
    show(); // the touch that began on it keeps coming to it
    m_fill = orRed(m_badgeColor);
    centre(m_backView, m_start, m_frontView->width());
    centre(m_frontView, m_start, m_frontView->width());
    m_backView->show();
}

void KWBadgeButton::dragMoved(const QPointF &point)
{
    if (!isDragging())
        return;
    const qreal d = QLineF(m_start, point).length();
    const qreal r1 = linkRadius(point);
    const qreal r2 = m_frontView->width() / 2.0;
    centre(m_frontView, point, m_frontView->width());
    m_link.clear();
    // Breaking is not final until release: pulling the badge back within reach draws the link
    // again.
    if (r1 < m_badgeMinRadius) { // the link breaks
        m_fill = Qt::transparent;
        m_backView->hide();
        update();
        return;
    }
    m_fill = orRed(m_badgeColor);
    m_backView->show();
    // The angle is measured from the vertical, so a straight pull down gives sin 0 and cos 1. A
    // zero distance uses the same pair to avoid dividing by zero.
    const qreal sin = d > 0 ? (point.x() - m_start.x()) / d : 0;
    const qreal cos = d > 0 ? (point.y() - m_start.y()) / d : 1;
    // A and B lie across the resting circle, C and D across the dragged one, and O and P are the
    // control points that curve the sides. For a 20-wide badge pulled from (100, 100) to (100,
    // 120), r1 is 6, A (94, 100), B (106, 100), C (110, 120), D (90, 120), O (94, 110) and P (106,
    // 110).
    const QPointF A(m_start.x() - r1 * cos, m_start.y() + r1 * sin);
    const QPointF B(m_start.x() + r1 * cos, m_start.y() - r1 * sin);
    const QPointF C(point.x() + r2 * cos, point.y() - r2 * sin);
    const QPointF D(point.x() - r2 * cos, point.y() + r2 * sin);
    const QPointF O = A + QPointF(sin, cos) * (d / 2);
    const QPointF P = B + QPointF(sin, cos) * (d / 2);
    m_link.moveTo(A);
    m_link.quadTo(O, D);
    m_link.lineTo(C);
    m_link.quadTo(P, B);
    m_link.closeSubpath();
    centre(m_backView, m_start, 2 * r1);
    // The shrinking circle is styled here with its own radius; returnHome restores the usual size
    // and style.
    m_backView->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;").arg(m_fill.name()).arg(r1));
    update();
}

void KWBadgeButton::dragEnded(const QPointF &point)
{
    if (!isDragging())
        return;
    const qreal r1 = linkRadius(point);
    const qreal d = QLineF(m_start, point).length();
    const qreal sin = d > 0 ? (point.x() - m_start.x()) / d : 0;
    const qreal cos = d > 0 ? (point.y() - m_start.y()) / d : 1;
    // The spring starts 5 points from the resting centre towards the release point, however far
    // the badge was pulled.
    const QPointF G(m_start.x() + 5 * sin, m_start.y() + 5 * cos);
    const bool broke = r1 < m_badgeMinRadius;
    if (broke) {
        m_frontView->hide();
        m_badgeLabel->clear();
        m_badgeString.clear();
    }
    // This comes before the effects because springBack reads the front view's resting position and
    // the badge's place in the container.
    returnHome();
    if (broke) {
        if (isShowBomAnimation)
            burst(point);
        // By now the badge is home, hidden and without text, while the burst may still be playing.
        if (badgeButtonDidDisappear)
            badgeButtonDidDisappear(this);
    } else if (r1 > m_badgeMinRadius && isShowSpringAnimation) {
        // A radius exactly at the minimum neither bursts nor springs; the badge is simply home.
        springBack(G);
    }
}

void KWBadgeButton::returnHome()
{
    m_link.clear();
    const QPointF middle(m_homeFrame.width() / 2.0, m_homeFrame.height() / 2.0);
    centre(m_frontView, middle, m_frontView->width());
    centre(m_backView, middle, m_frontView->width());
    m_backView->hide();
    setParent(m_containerView);
    setGeometry(m_homeFrame);
    show();
    restyle();
    // The badge must have left the overlay by now, or it would be deleted with it as a child.
    // Deleting the overlay also clears the pointer, which ends isDragging().
    delete m_overlay;
}

void KWBadgeButton::springBack(const QPointF &from)
{
    const QPoint home = m_frontView->pos();
    if (!m_containerView)
        return;
    // Window point to container, then to the badge's own coordinates; half the view's size is
    // taken off to get its top left corner.
    const QPointF fromHere = fromWindow(from) - geometry().topLeft();
    m_frontView->move((fromHere - QPointF(m_frontView->width(), m_frontView->height()) / 2).toPoint());
    QAbstractAnimation *spring = platform::Animations::animate(true, m_frontView, "pos", home, {}, SpringMs);
    if (auto *animation = qobject_cast<QPropertyAnimation *>(spring)) {
        QEasingCurve curve(QEasingCurve::OutElastic);
        curve.setPeriod(0.3);
        animation->setEasingCurve(curve);
    }
}

void KWBadgeButton::burst(const QPointF &point)
{
    if (!m_containerView || !platform::Animations::enabled())
        return;
    // The image belongs to the container, since the release point usually lies outside the badge,
    // where a child of it would be clipped.
    auto *bomb = new platform::ImageView(m_containerView);
    bomb->setContentMode(platform::ImageView::ScaleAspectFit);
    const QPointF here = fromWindow(point);
    centre(bomb, here, m_frontView->width());
    bomb->show();
    auto *frames = new QVariantAnimation(bomb);
    frames->setStartValue(0);
    frames->setEndValue(BurstFrames);
    frames->setDuration(BurstMs);
    connect(frames, &QVariantAnimation::valueChanged, bomb, [bomb](const QVariant &frame) {
        // The value reaches 4 only at the very end, so it is held at 3, the last image. Each image
        // gets 500 / 4 = 125 ms.
        const int n = qMin(frame.toInt(), BurstFrames - 1);
        bomb->setImageNamed(QStringLiteral("KWBadgeButton.bundle/bomb%1").arg(n));
    });
    // The animation is a child of the image and goes with it.
    connect(frames, &QAbstractAnimation::finished, bomb, &QObject::deleteLater);
    frames->start();
}

void KWBadgeButton::paintEvent(QPaintEvent *)
{
    if (m_link.isEmpty() || m_backView->isHidden())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The link is painted on the badge itself, so its child views cover both ends.
    painter.fillPath(m_link, m_fill);
}

QPointF KWBadgeButton::inWindow(const QPointF &globalPoint) const
{
    platform::Window *window = platform::Window::keyWindow();
    return window ? window->mapFromGlobal(globalPoint) : globalPoint;
}

QPointF KWBadgeButton::fromWindow(const QPointF &point) const
{
    platform::Window *window = platform::Window::keyWindow();
    const QPointF global = window ? QPointF(window->mapToGlobal(point)) : point;
    return m_containerView ? m_containerView->mapFromGlobal(global) : global;
}

void KWBadgeButton::mousePressEvent(QMouseEvent *event)
{
    // During a drag the badge fills the overlay, so only a press on the visible front view counts.
    m_pressed = !m_frontView->isHidden() && m_frontView->geometry().contains(event->position().toPoint());
    m_pressedAt = inWindow(event->globalPosition());
}

void KWBadgeButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF point = inWindow(event->globalPosition());
    // Up to the slop the press remains a click: a move of (2, 1) adds up to 3 and is ignored, (2,
    // 2) starts a drag.
    if (!isDragging() && (point - m_pressedAt).manhattanLength() > DragSlop)
        dragBegan(m_pressedAt);
    dragMoved(point);
}

void KWBadgeButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (isDragging())
        dragEnded(inWindow(event->globalPosition()));
    else if (badgeButtonDidClick)
        badgeButtonDidClick(this);
}
