/*
 * Shows images as an endless strip that turns by timer or drag. For n images it lays out n + 2
 * pages, the outer two being copies, so a move past either end has a picture to show. A hidden
 * carousel drives the timed turns, and followCarousel maps its index and slide to a scroll
 * position. Drags go through QScroller, which stops the timer while dragging; at rest cameToRest
 * gives the page in view back to the carousel. Both ways scroll the same bar, whose changes shift
 * the picture inside the page being left.
 */
#include "CoreScrollView.h"

#include "ImageScrollView.h"
#include "PageControl.h"

#include "platform/CarouselView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Timer.h"
#include "platform/Touches.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <cmath>

namespace {

constexpr int FirstTag = 1000;
constexpr int MoveMs = 180;
constexpr int TapSlop = platform::Touches::TapSlop;

const QStringList DemoImages = {QStringLiteral("light and shadow"), QStringLiteral("on the road"),
                                QStringLiteral("和光同尘"), QStringLiteral("cloudy")};

// The test is case-sensitive, and whatever fails it is taken as an image name.
bool isAddress(const QString &item)
{
    return item.startsWith(QLatin1String("http://")) || item.startsWith(QLatin1String("https://"));
}

} // namespace

CoreScrollView::CoreScrollView(QWidget *parent)
    : QWidget(parent)
    , m_coreView(new QScrollArea(this))
    , m_backView(new QWidget)
    , m_pageControl(new ui::PageControl(this))
    , m_carousel(new platform::CarouselView(this))
{
    m_coreView->setFrameShape(QFrame::NoFrame);
    m_coreView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_coreView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_coreView->setWidget(m_backView);
    // The pages ignore the mouse, so taps are recognised on the viewport in eventFilter.
    m_coreView->viewport()->installEventFilter(this);
    m_pageControl->pageIndicatorTintColor = Qt::red;
    m_pageControl->currentPageIndicatorTintColor = Qt::blue;

    // Only its turning is used: the pages show the images and the timer is ours.
    m_carousel->hide();
    m_carousel->setSlideDuration(MoveMs);
    m_carousel->setSlidesOnePicture(true);
    connect(m_carousel, &platform::CarouselView::moved, this, &CoreScrollView::followCarousel);

    QScroller::grabGesture(m_coreView->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(m_coreView->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.1);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    scroller->setScrollerProperties(properties);
    // Leaving Dragging for another state ends the drag once, since m_dragging is then cleared.
    // Inactive also follows a press that never became a drag, and resynchronises the carousel then
    // too.
    connect(scroller, &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Dragging)
            scrollViewWillBeginDragging();
        else if (m_dragging)
            scrollViewDidEndDragging();
        if (state == QScroller::Inactive)
            scrollViewDidEndDecelerating();
    });
    connect(m_coreView->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CoreScrollView::scrollViewDidScroll);

    setDataArray(DemoImages);
}

void CoreScrollView::setDataArray(const QStringList &items)
{
    m_dataArray = items;
    // Pages come before layout, which sizes the strip and the snap positions from m_pages.
    buildPages();
    m_pageControl->setNumberOfPages(itemCount());
    layout(width(), height());
    m_carousel->setImages(QList<QPixmap>(itemCount())); // it needs only the count
    m_carousel->setCurrentIndex(0);
    startTimer();
}

void CoreScrollView::setScrollInterval(double seconds)
{
    m_interval = seconds;
    // Without a running timer, as during a drag, the new interval waits for the next startTimer.
    if (m_scrTimer)
        startTimer();
}

void CoreScrollView::buildPages()
{
    qDeleteAll(m_pages);
    m_pages.clear();
    const int n = itemCount();
    if (n == 0)
        return;
    // Three images give five pages showing items 2, 0, 1, 2, 0; a single image gives three pages
    // of itself.
    for (int number = 0; number < n + 2; ++number) {
        auto *page = new ImageScrollView(m_backView);
        page->setTag(FirstTag + number);
        page->setAttribute(Qt::WA_TransparentForMouseEvents); // drags and taps belong to the carousel
        fillPage(page, m_dataArray.at((number + n - 1) % n));
        page->show();
        m_pages << page;
    }
}

void CoreScrollView::fillPage(ImageScrollView *page, const QString &item)
{
    if (!isAddress(item)) {
        page->imageView()->setImageNamed(item);
        return;
    }
    // setDataArray may delete the page before the download ends; the QPointer then turns null and
    // the picture is dropped.
    QPointer<platform::ImageView> image = page->imageView();
    platform::Images::download(QUrl(item), image, [image](const QPixmap &pixmap) {
        if (image && !pixmap.isNull())
            image->setImage(pixmap);
    });
}

void CoreScrollView::resizeEvent(QResizeEvent *event)
{
    // Read before the width changes: page 2 at width 300 is offset 600, which at width 600 would
    // read as page 1.
    const int page = currentPage();
    QWidget::resizeEvent(event);
    layout(width(), height());
    scrollTo(page);
}

void CoreScrollView::layout(int W, int H)
{
    m_coreView->setGeometry(0, 0, W, H);
    m_backView->resize(W * int(m_pages.size()), H);
    for (int number = 0; number < m_pages.size(); ++number)
        m_pages.at(number)->setGeometry(number * W, 0, W, H);
    m_pageControl->setGeometry(0, H - DotsHeight, W, DotsHeight);

    // One snap position per page makes a released drag settle on a whole page.
    QList<qreal> snaps;
    for (int number = 0; number < m_pages.size(); ++number)
        snaps << qreal(number * W);
    QScroller::scroller(m_coreView->viewport())->setSnapPositionsX(snaps);
}

int CoreScrollView::pageWidth() const
{
    return m_coreView->width(); // known before the area is shown, unlike its viewport's
}

int CoreScrollView::currentPage() const
{
    const int W = pageWidth();
    // Rounds to the nearest page: offset 500 at width 300 gives 2. Without a width it is page 0.
    return W > 0 ? int(std::lround(double(m_coreView->horizontalScrollBar()->value()) / W)) : 0;
}

void CoreScrollView::startTimer()
{
    // Stopping first keeps a repeated call from leaving two timers running.
    stopTimer();
    if (itemCount() > 0)
        m_scrTimer = platform::Timer::scheduled(m_interval, true, this, [this] { nextPage(); });
}

void CoreScrollView::stopTimer()
{
    if (m_scrTimer)
        m_scrTimer->invalidate();
    m_scrTimer.clear();
}

void CoreScrollView::nextPage()
{
    if (itemCount() == 0)
        return;
    if (m_carousel->slide() == 0) // a drag may have left the content elsewhere
        cameToRest();
    m_carousel->scrollToNextPage(); // a slow move ends before the next begins
}

void CoreScrollView::scrollTo(qreal pages)
{
    const int target = qRound(pages * pageWidth());
    QScrollBar *bar = m_coreView->horizontalScrollBar();
    // A scroll bar clamps its value to its maximum, which can lag behind before the area is laid
    // out; raising it keeps the target from being cut.
    bar->setMaximum(qMax(bar->maximum(), target));
    bar->setValue(target);
}

// Page 0 is the copy of the last image, page n + 1 that of the first.
void CoreScrollView::followCarousel()
{
    // Index 0 at rest is page 1. With three images, index 2 and slide 0.5 give 3.5, halfway onto
    // the copy of the first.
    scrollTo(m_carousel->currentIndex() + 1 + m_carousel->slide());
    if (m_carousel->slide() != 0)
        return;
    updateDots(); // after the wrap, so the copies never show the wrong one
    if (ImageScrollView *inView = page(currentPage()))
        inView->setContentOffsetX(0);
}

// The carousel takes the page in view; its index wraps a copy onto the real page.
void CoreScrollView::cameToRest()
{
    if (itemCount() == 0)
        return updateDots();
    // With three images, page 4 passes index 3 and page 0 passes -1, both outside 0 to 2.
    m_carousel->setCurrentIndex(currentPage() - 1);
}

void CoreScrollView::updateDots()
{
    const int page = currentPage();
    const int n = itemCount();
    // With three images, pages 0 and 1 give dot 0, page 2 gives dot 1, and pages 3 and 4 give dot
    // 2.
    m_pageControl->setCurrentPage(page <= 1 ? 0 : (page <= n - 1 ? page - 1 : n - 1));
}

void CoreScrollView::scrollViewDidScroll()
{
    const int W = pageWidth();
    if (W <= 0)
        return;
    const int offset = m_coreView->horizontalScrollBar()->value();
    const int inView = offset / W;
    // At width 300 and offset 400, page 1 is 100 past its left edge, so half is 50 and its content
    // shifts by 150 - 50 = 100. The other pages get 0.
    const qreal half = (offset - inView * W) / 2.0;
    for (ImageScrollView *each : std::as_const(m_pages)) {
        const bool moving = each == page(inView) && half > 0 && half <= W / 2.0;
        each->setContentOffsetX(moving ? W / 2.0 - half : 0);
    }
}

void CoreScrollView::scrollViewWillBeginDragging()
{
    m_dragging = true;
    // Otherwise a timed turn could move the strip during the drag; the full interval starts again
    // when the drag ends.
    stopTimer();
}

void CoreScrollView::scrollViewDidEndDragging()
{
    m_dragging = false;
    startTimer();
}

void CoreScrollView::scrollViewDidEndDecelerating()
{
    cameToRest();
}

bool CoreScrollView::eventFilter(QObject *watched, QEvent *event)
{
    // The count check also protects the modulo below. With three images, a tap on page 0 reports
    // item 2 and one on page 4 reports item 0. A release farther than TapSlop from the press
    // counts as a drag.
    if (watched == m_coreView->viewport() && itemCount() > 0) {
        if (event->type() == QEvent::MouseButtonPress)
            m_pressedAt = static_cast<QMouseEvent *>(event)->position();
        else if (event->type() == QEvent::MouseButtonRelease && tapBlock
                 && (static_cast<QMouseEvent *>(event)->position() - m_pressedAt).manhattanLength() <= TapSlop)
            tapBlock((currentPage() - 1 + itemCount()) % itemCount());
    }
    return QWidget::eventFilter(watched, event);
}
