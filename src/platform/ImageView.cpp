#include "ImageView.h"

#include "Accessibility.h"
#include "Images.h"

#include <QCache>
#include <QPainter>

namespace platform {

namespace {

// The same picture is drawn at the same size by every row and every opening
// of a page (a row's arrow, a page's background): scaled once, kept here.
// Cost in kilobytes of pixels; a few screens' worth.
QCache<QString, QPixmap> &scaledPixmaps()
{
    static QCache<QString, QPixmap> cache(8 * 1024);
    return cache;
}

QPixmap scaledOnce(const QPixmap &image, const QSize &target, Qt::AspectRatioMode aspect)
{
    if (image.size() == target)
        return image;
    const QString key =
        QStringLiteral("%1/%2x%3/%4").arg(image.cacheKey()).arg(target.width()).arg(target.height()).arg(int(aspect));
    if (const QPixmap *known = scaledPixmaps().object(key))
        return *known;
    const QPixmap scaled = image.scaled(target, aspect, Qt::SmoothTransformation);
    scaledPixmaps().insert(key, new QPixmap(scaled), qMax(1, int(qint64(scaled.width()) * scaled.height() * 4 / 1024)));
    return scaled;
}

// The views that hold a background they drew. A page pushed over another
// with the same background at the same size shows the pixels the one below
// holds (the flight search and its lists): at three pixels a point a drawing
// is some milliseconds, and a shared one costs no memory.
QList<const ImageView *> &backgroundHolders()
{
    static QList<const ImageView *> holders;
    return holders;
}

} // namespace

QPixmap ImageView::fitted(const QPixmap &image, const QSize &size, Qt::AspectRatioMode mode)
{
    if (image.isNull() || size.isEmpty())
        return image;
    const qreal ratio = image.devicePixelRatio();
    QPixmap shown = scaledOnce(image, size * ratio, mode);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

ImageView::ImageView(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

ImageView::ImageView(const QPixmap &image, QWidget *parent)
    : ImageView(parent)
{
    setImage(image);
}

ImageView::~ImageView()
{
    backgroundHolders().removeOne(this);
}

QPixmap ImageView::backgroundShownElsewhere() const
{
    const QSizeF points(size());
    for (const ImageView *other : std::as_const(backgroundHolders())) {
        const QPixmap &shown = other->m_background;
        if (other != this && !shown.isNull() && other->m_imageName == m_imageName
            && shown.deviceIndependentSize() == points && shown.devicePixelRatio() == devicePixelRatioF())
            return shown;
    }
    return QPixmap();
}

void ImageView::setImage(const QPixmap &image)
{
    m_image = image;
    m_imageName.clear();
    // A row showing a choice mark reads as checked or not by it.
    Accessibility::setChoice(this, Images::choiceShown(Images::nameOf(image)));
    refresh();
}

QPixmap ImageView::image() const
{
    if (m_image.isNull() && !m_imageName.isEmpty())
        m_image = Images::named(m_imageName);
    return m_image;
}

void ImageView::setImageNamed(const QString &name)
{
    // A page's background filling the view is drawn at the view's size.
    if (m_mode == ScaleToFill && Images::isLarge(name)) {
        m_image = QPixmap();
        if (name != m_imageName)
            m_background = QPixmap();
        m_imageName = name;
        Accessibility::setChoice(this, std::nullopt);
        refresh();
        return;
    }
    setImage(name.isEmpty() ? QPixmap() : Images::named(name));
    m_imageName = name;
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    refresh();
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ImageView::refresh()
{
    // Drawn when painted, at the size it is painted at: a page lays its
    // views out more than once before its first frame.
    if (fillsWhenPainted()) {
        setPixmap(QPixmap());
        update();
        return;
    }
    m_background = QPixmap();
    image(); // a background shown another way is drawn at its own size
    if (m_image.isNull() || size().isEmpty()) {
        setPixmap(m_image);
        return;
    }
    switch (m_mode) {
    case ScaleToFill:
        setPixmap(fitted(m_image, size(), Qt::IgnoreAspectRatio));
        break;
    case ScaleAspectFit:
        setPixmap(fitted(m_image, size(), Qt::KeepAspectRatio));
        break;
    case ScaleAspectFill:
        setPixmap(fitted(m_image, size(), Qt::KeepAspectRatioByExpanding));
        break;
    case Center:
        setPixmap(m_image);
        break;
    }
}

void ImageView::drawPixelForPixel(const QPixmap &background)
{
    QPainter painter(this);
    const qreal ratio = background.devicePixelRatio();
    const QSizeF pixels = background.size();
    // Drawn through the device's ratio, a ratio of 3 (or any but 1 and 2)
    // takes Qt's scaling for every pixel; undone, it is a plain copy.
    if (ratio > 0 && pixels == QSizeF(size()) * ratio) {
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawPixmap(QRectF(QPointF(0, 0), pixels), background, QRectF(QPointF(0, 0), pixels));
        return;
    }
    painter.drawPixmap(rect(), background);
}

void ImageView::paintEvent(QPaintEvent *event)
{
    if (fillsWhenPainted()) {
        // A whole screen at the device's ratio (8 MB at three pixels a point)
        // is the view's own: it goes with the view, and no cache of the run
        // sheds small pictures for it.
        if (m_background.isNull() || m_background.deviceIndependentSize() != QSizeF(size())) {
            m_background = backgroundShownElsewhere();
            if (m_background.isNull())
                m_background = Images::filling(m_imageName, size());
            if (!backgroundHolders().contains(this))
                backgroundHolders().append(this);
        }
        if (!m_background.isNull())
            drawPixelForPixel(m_background);
        return;
    }
    QLabel::paintEvent(event);
}

} // namespace platform
