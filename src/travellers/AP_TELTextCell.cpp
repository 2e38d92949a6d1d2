/*
 * Places a text field and a 44 by 44 button side by side, scaled to the screen width whenever the
 * cell is laid out.
 */
#include "AP_TELTextCell.h"

#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"

AP_TELTextCell::AP_TELTextCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, QString(), parent)
{
    text = new platform::TextField(contentView());
    rightBtn = new ui::Button(contentView());
}

void AP_TELTextCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!text)
        return;
    const int W = platform::Screen::width();
    text->setGeometry(W * 130 / 375, 0, W * 150 / 375, height());
    // QRect::right() is the last pixel inside, hence the + 1.
    rightBtn->setGeometry(text->geometry().right() + 1, (height() - 44) / 2, 44, 44);
}
