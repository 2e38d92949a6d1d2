/*
 * Builds a row of icon, title, value and mark, and places the value last, so that it gets whatever
 * width the title and the mark leave. The owner sets the texts; margins widen on screens over 375.
 */
#include "ClickTableViewCell.h"

#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

ClickTableViewCell::ClickTableViewCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, QStringLiteral("ClickTableViewCell"), parent)
{
    image = new platform::ImageView(contentView());
    image->setImageNamed(QStringLiteral("ico_certificate_name"));
    title = new QLabel(contentView());
    label = new QLabel(contentView());
    QFont font = title->font();
    font.setPixelSize(14);
    title->setFont(font);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightImage = new platform::ImageView(contentView());
    rightImage->setImageNamed(QStringLiteral("icon_log_select"));
}

void ClickTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // rightImage is created last, so a layout pass that comes before the constructor has finished
    // stops here.
    if (!rightImage)
        return;
    const bool wide = platform::Screen::width() > 375;
    const int w = contentView()->width();
    const int h = contentView()->height();
    image->setGeometry(wide ? 20 : 15, (h - 22) / 2, 22, 22);
    const int titleWidth = title->sizeHint().width();
    title->setGeometry(image->geometry().right() + 1 + 10, 0, titleWidth, h);
    rightImage->setGeometry(w - (wide ? 13 : 10) - 18, (h - 18) / 2, 18, 18);
    const int left = title->geometry().right() + 1 + 10;
    // On a 375 screen, with a row of that width and a 60-pixel title, left is 47 + 60 + 10 = 117,
    // the mark sits at 347 and the label gets 220. A very long title gives 0 rather than a
    // negative width.
    label->setGeometry(left, 0, qMax(0, rightImage->x() - 10 - left), h);
}
