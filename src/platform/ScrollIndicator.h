#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractAnimation;
class QScrollBar;

namespace platform {

class Timer;

// The phone's scroll indicator: a thin dark thumb at the right edge of a
// view while it scrolls, fading out a moment after it stops. It lies over
// the content, so it narrows nothing, takes no touches, and never shows
// while the content fits.
class ScrollIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    static constexpr int Width = 3;
    // How long the thumb stays after the last movement, and how long it takes to fade.
    static constexpr double LingerSeconds = 0.5;
    static constexpr int FadeMs = 300;
    // Painted by the indicator itself, so no style sheet of a page can whiten it.
    static QColor colour() { return QColor(0, 0, 0, 102); }

    // Lies over the viewport, a child of it.
    explicit ScrollIndicator(QWidget *viewport);

    // Places the thumb for content contentHeight high, scrolled by offset out
    // of maximumOffset; a changed offset shows it, and it fades later.
    void follow(qreal offset, qreal maximumOffset, qreal contentHeight);
    // Follows the scroll bar of a view that scrolls by it (its range and value).
    void follow(QScrollBar *bar);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    // As on the phone, no scrolling view shows a desktop scroll bar: each one
    // polished gets this indicator instead, unless it places one itself.
    // The platform's pieces call install(); it takes effect once per process.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followBar(bool scrolled);
    void flash();
    void fade();
    void stopFading();
    void vanish();

    QPointer<QScrollBar> m_bar;
    QPointer<Timer> m_linger;
    QPointer<QAbstractAnimation> m_fade;
    qreal m_opacity = 0;
    qreal m_offset = 0;
};

} // namespace platform
