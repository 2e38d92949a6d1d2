/*
 * Builds a picture above a "暂无数据" line, takes the host's area at construction, and on a resize
 * event places both again from the overlay's own size.
 */
#include "failImage.h"

#include "platform/ImageView.h"
#include "ui/UILabelAP.h"

#include <QLabel>

failImage::failImage(QWidget *host)
    : QWidget(host)
{
    setObjectName(QStringLiteral("failImage"));
    // Clicks pass through to the content beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    back = new QWidget(this);
    m_picture = new platform::ImageView(back);
    m_picture->setImageNamed(QStringLiteral("failImage"));
    m_picture->setContentMode(platform::ImageView::ScaleAspectFit);
    QLabel *words = ui::UILabelAP::initWithFrame({}, QStringLiteral("暂无数据"), QStringLiteral("#a4a4a4"), 14, back);
    words->setObjectName(QStringLiteral("words"));
    words->setAlignment(Qt::AlignCenter);
    if (host) {
        setGeometry(host->rect());
        raise();
    }
    QWidget::show();
}

void failImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    back->setGeometry(0, 0, width(), qMax(0, height() - 64));
    // At 400 by 664 the side is 160 and back is 600 high: the picture starts at 140, its bottom is
    // 299, the words start at 307.
    const int side = qMin(160, width() / 2);
    m_picture->setGeometry((width() - side) / 2, qMax(0, back->height() / 2 - side), side, side);
    back->findChild<QWidget *>(QStringLiteral("words"))
        ->setGeometry(0, m_picture->geometry().bottom() + 8, width(), 20);
}
