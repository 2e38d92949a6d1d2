#include "ImageView.h"

#include "Accessibility.h"
#include "Images.h"

namespace platform {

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

void ImageView::setImage(const QPixmap &image)
{
    m_image = image;
    m_imageName.clear();
    // A row showing a choice mark reads as checked or not by it.
    Accessibility::setChoice(this, Images::choiceShown(Images::nameOf(image)));
    refresh();
}

void ImageView::setImageNamed(const QString &name)
{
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
    if (m_image.isNull() || size().isEmpty()) {
        setPixmap(m_image);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    const QSize target = size() * ratio;
    QPixmap shown = m_image;
    switch (m_mode) {
    case ScaleToFill:
        shown = m_image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        break;
    case ScaleAspectFit:
        shown = m_image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        break;
    case ScaleAspectFill:
        shown = m_image.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        break;
    case Center:
        break;
    }
    shown.setDevicePixelRatio(ratio);
    setPixmap(shown);
}

} // namespace platform
