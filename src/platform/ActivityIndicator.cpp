/*
 * Draws a wheel of fading spokes and turns it by moving a phase counter on from a repeating timer.
 * Starting shows the widget and, with animations on, runs the timer, whose ticks advance the phase
 * and ask for a repaint; stopping halts the timer and hides it.
 */
#include "ActivityIndicator.h"

#include "Animations.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int Spokes = 12;
constexpr int StepMs = 80;
} // namespace

ActivityIndicator::ActivityIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(StepMs);
    connect(&m_timer, &QTimer::timeout, this, &ActivityIndicator::step);
}

void ActivityIndicator::startAnimating()
{
    m_animating = true;
    if (Animations::enabled())
        m_timer.start();
    show();
}

void ActivityIndicator::stopAnimating()
{
    m_animating = false;
    m_timer.stop();
    hide();
}

void ActivityIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ActivityIndicator::step()
{
    m_phase = (m_phase + 1) % Spokes;
    update();
}

void ActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < Spokes; ++i) {
        QColor spoke = m_color;
        // Opacity climbs from 0.25 to 1 around the wheel: at phase 0 spoke 11 is brightest, at
        // phase 1 spoke 0 is (11 / 11), so the bright end moves clockwise. Adding Spokes keeps the
        // left side of % from going negative.
        spoke.setAlphaF(0.25f + 0.75f * float((i + Spokes - m_phase) % Spokes) / float(Spokes - 1));
        painter.setPen(QPen(spoke, side / 12, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.rotate(360.0 / Spokes);
    }
}

} // namespace platform
