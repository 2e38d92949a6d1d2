#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "SidewaysDrag.h"

#include <functional>
#include <optional>

class QAbstractAnimation;

namespace platform {

// An endless row of pictures, one shown at a time: it slides to the next
// picture on its own, follows a horizontal drag, shows page dots and reports
// taps. The automatic slide runs only while the view is visible. With more
// than one picture a sideways drag on it is its own.
class CarouselView : public QWidget, public SidewaysDragTaker
{
    Q_OBJECT
    Q_PROPERTY(qreal slide READ slide WRITE setSlide)

public:
    explicit CarouselView(QWidget *parent = nullptr);

    // Keeps the current picture when it is still there.
    void setImages(const QList<QPixmap> &images);
    QList<QPixmap> images() const { return m_images; }
    int count() const { return int(m_images.size()); }

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // The fraction of the width moved from the current picture towards the
    // next (> 0) or the previous (< 0) one.
    qreal slide() const { return m_slide; }

    // Seconds between automatic slides; 0 or less turns them off.
    double autoScrollTimeInterval() const { return m_interval; }
    void setAutoScrollTimeInterval(double seconds);
    bool isAutoScrolling() const { return m_timer.isActive(); }

    // What the automatic slide does; after the last picture comes the first.
    void scrollToNextPage();
    // Settles on the current picture; a slide cut short while the screen
    // was away would otherwise show two halves.
    void adjustWhenControllerViewWillAppear();

    // How long one slide to the next picture takes.
    int slideDuration() const { return m_slideDuration; }
    void setSlideDuration(int ms) { m_slideDuration = ms; }
    // Whether scrollToNextPage() slides a lone picture round onto itself,
    // as an endless ride would; off by default.
    bool slidesOnePicture() const { return m_slidesOnePicture; }
    void setSlidesOnePicture(bool slides) { m_slidesOnePicture = slides; }

    bool takesSidewaysDrag(const QPointF &) const override { return count() > 1; }

    // A tap on the picture at that index.
    std::function<void(int index)> didSelectItemAtIndex;

signals:
    // Where the row stands changed: currentIndex() or slide().
    void moved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setSlide(qreal slide);

    int wrapped(int index) const;
    void slideBy(int step);
    void settle();
    void updateTimer();
    void paintPicture(QPainter &painter, int index, qreal x);
    void paintDots(QPainter &painter);

    QList<QPixmap> m_images;
    int m_current = 0;
    qreal m_slide = 0;
    double m_interval = 0;
    int m_slideDuration;
    bool m_slidesOnePicture = false;
    QTimer m_timer;
    QPointer<QAbstractAnimation> m_animation;
    std::optional<QPointF> m_pressAt;
};

} // namespace platform
