#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractAnimation;

namespace platform {

// An endless row of pictures, one shown at a time: it slides to the next
// picture on its own, follows a horizontal drag, shows page dots and reports
// taps. The automatic slide runs only while the view is visible.
class CarouselView : public QWidget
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

    // Seconds between automatic slides; 0 or less turns them off.
    double autoScrollTimeInterval() const { return m_interval; }
    void setAutoScrollTimeInterval(double seconds);
    bool isAutoScrolling() const { return m_timer.isActive(); }

    // What the automatic slide does; after the last picture comes the first.
    void scrollToNextPage();
    // Settles on the current picture; a slide cut short while the screen
    // was away would otherwise show two halves.
    void adjustWhenControllerViewWillAppear();

    // A tap on the picture at that index.
    std::function<void(int index)> didSelectItemAtIndex;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The fraction of the width moved towards the next (> 0) or the previous (< 0) picture.
    qreal slide() const { return m_slide; }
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
    QTimer m_timer;
    QPointer<QAbstractAnimation> m_animation;
    std::optional<QPointF> m_pressAt;
};

} // namespace platform
