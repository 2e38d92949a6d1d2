#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/Timer.h"

#include <functional>

class QScrollArea;

class ImageScrollView;

namespace platform {
class CarouselView;
}

namespace ui {
class PageControl;
}

// An endless, auto-scrolling image carousel with page dots. With n images
// it holds n + 2 pages: the last image, the n images, the first image; the
// end copies jump back to the real pages so the ride never ends. Items are
// names of the app's images or "http(s)://" addresses to download.
//
// Which image is in view and how pages turn and wrap is a hidden
// platform::CarouselView's; the scroll view shows where it stands, and
// where a drag leaves the scroll view is handed back to it.
class CoreScrollView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double DefaultInterval = 0.2;
    static constexpr int DotsHeight = 50;

    explicit CoreScrollView(QWidget *parent = nullptr);

    QStringList dataArray() const { return m_dataArray; }
    // Rebuilds the pages and starts again on the first image.
    void setDataArray(const QStringList &items);

    // Seconds between automatic moves.
    double scrollInterval() const { return m_interval; }
    void setScrollInterval(double seconds);

    // Told the index in dataArray of the image tapped.
    std::function<void(int index)> tapBlock;

    QScrollArea *coreView() const { return m_coreView; }
    QWidget *backView() const { return m_backView; }
    ui::PageControl *pageControl() const { return m_pageControl; }
    platform::Timer *scrTimer() const { return m_scrTimer; }
    ImageScrollView *page(int number) const { return m_pages.value(number); }
    int pageCount() const { return int(m_pages.size()); }

    // The page the content rests on, 0 … n + 1.
    int currentPage() const;
    // What the timer does: one page further, then dots and wrap.
    void nextPage();

    // What the paging scroll view reports.
    void scrollViewDidScroll();
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDragging();
    void scrollViewDidEndDecelerating();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void layout(int W, int H);
    void startTimer();
    void stopTimer();
    void scrollTo(qreal pages);
    void followCarousel();
    void cameToRest();
    void updateDots();
    void fillPage(ImageScrollView *page, const QString &item);
    int pageWidth() const;
    int itemCount() const { return int(m_dataArray.size()); }

    QStringList m_dataArray;
    double m_interval = DefaultInterval;
    QScrollArea *m_coreView;
    QWidget *m_backView;
    ui::PageControl *m_pageControl;
    platform::CarouselView *m_carousel;
    QPointer<platform::Timer> m_scrTimer;
    QList<ImageScrollView *> m_pages;
    bool m_dragging = false;
    QPointF m_pressedAt;
};
