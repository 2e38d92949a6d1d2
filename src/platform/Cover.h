#pragma once

#include "SidewaysDrag.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

namespace platform {

// A dark cover over the whole key window with the panels of a pop-up on it.
// It takes every touch that misses its panels, so nothing below reacts, nor
// does a page's swipe back; what a tap on the bare cover means is up to its
// owner (tapped()). A touch that a panel leaves unhandled is not such a
// tap, nor is a swipe: a finger that moves past a tap's slop.
class Cover : public QWidget, public Overlay
{
    Q_OBJECT
    Q_PROPERTY(qreal panelScale READ panelScale WRITE setPanelScale)

public:
    // Black at alpha 0.3.
    static QColor defaultColor() { return QColor(0, 0, 0, 77); }

    // On the key window's overlay layer; null without a key window.
    static Cover *show(const QColor &color = defaultColor());
    // Filling host instead, which need not be on a window: for a pop-up that
    // is itself full screen and fades out as one piece.
    static Cover *showIn(QWidget *host, const QColor &color = defaultColor());

    QColor color() const { return m_color; }

    // Adopts the panel and keeps its centre on the cover's centre, at size
    // times panelScale().
    // Calling again with a panel already on the cover changes its size.
    void addCentered(QWidget *panel, const QSize &size);
    // Shrinks the centred panels to 0.6 and springs them back to full size.
    void springIn();
    qreal panelScale() const { return m_scale; }
    void setPanelScale(qreal scale);

    // Takes the cover off the window; it is deleted later with its panels.
    void remove();

signals:
    void tapped();

protected:
    Cover(QWidget *host, const QColor &color);
    // Fills the host and goes on top of its other widgets.
    void present();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();
    // Whether the finger is still within a tap's slop of where it went down.
    bool withinSlop(const QMouseEvent *event) const;

    struct Centred
    {
        QPointer<QWidget> panel;
        QSize size;
    };
    std::vector<Centred> m_centred;
    QColor m_color;
    qreal m_scale = 1.0;
    QPoint m_pressedAt;
    bool m_tapping = false; // pressed on the bare cover and not moved past the slop since
};

} // namespace platform
