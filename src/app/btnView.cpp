/*
 * Builds a tile from child views and lets the button base class handle the clicks. The constructor
 * fills the views from the two lists, then layout sizes them from the screen, not from the frame's
 * height. The frame gives the widget's position and width and, in hitButton, the height that takes
 * taps.
 */
#include "btnView.h"

#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kCornerRadius = 15;

QBitmap roundedMask(const QSize &size)
{
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), kCornerRadius, kCornerRadius);
    return mask;
}
} // namespace

btnView::btnView(const QRect &frame, const QStringList &images, const QStringList &labels, int index, QWidget *parent)
    : QAbstractButton(parent)
    , m_frame(frame)
    , m_ground(new platform::ColorView(Qt::white, this))
    , m_imageView(new platform::ImageView(this))
    , m_label(new QLabel(labels.value(index), this))
{
    // The children let mouse events through, so that presses reach the button itself.
    m_ground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView->setImageNamed(images.value(index));
    m_imageView->setContentMode(platform::ImageView::ScaleToFill);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(platform::Fonts::system(13));
    m_label->setStyleSheet(QStringLiteral("color: rgb(109, 109, 109);"));
    setText(m_label->text());
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout(platform::Screen::width(), platform::Screen::height());
}

void btnView::layout(int W, int H)
{
    // On a 375 by 667 screen unit is 554: the image is 80 by 80, the title starts at 89 and is 20
    // high, and the widget is 109 high.
    const qreal unit = H - 113;
    const QRect image(0, 0, qRound(0.21333333333333335 * W), qRound(0.1444043321299639 * unit));
    const QRect title(0, image.bottom() + 1 + qRound(0.016245487364620937 * unit), image.width(),
                      qRound(0.036101083032490974 * unit));
    m_imageView->setGeometry(image);
    m_imageView->setMask(roundedMask(image.size()));
    m_label->setGeometry(title);
    setGeometry(m_frame.x(), m_frame.y(), m_frame.width(), title.bottom() + 1);
    m_ground->setGeometry(rect());
}

// The base class leaves this pure virtual; the child views do all the drawing.
void btnView::paintEvent(QPaintEvent *) {}

bool btnView::hitButton(const QPoint &pos) const
{
    return pos.y() < m_frame.height() && rect().contains(pos);
}
