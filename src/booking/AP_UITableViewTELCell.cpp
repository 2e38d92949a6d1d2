/*
 * Lays out a phone entry row whose field takes the width left between a fixed caption and the
 * clear button. The constructor makes the views and places the icon and caption once;
 * layoutSubviews places the field and button again from the content view's current size. A click
 * on the button runs deleteText.
 */
#include "AP_UITableViewTELCell.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QLabel>

AP_UITableViewTELCell::AP_UITableViewTELCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    const int W = platform::Screen::width();
    leftImg = new platform::ImageView(contentView());
    leftImg->setGeometry(W > 375 ? 22 : 17, 9, 22, 22);
    leftImg->setImageNamed(QStringLiteral("ico_tel"));
    leftLabel = new QLabel(QStringLiteral("联系手机"), contentView());
    QFont font = leftLabel->font();
    font.setPixelSize(14);
    leftLabel->setFont(font);
    leftLabel->setGeometry(leftImg->geometry().right() + 1 + 15, 13, 80, 17);
    textFileRight = new platform::TextField(contentView());
    textFileRight->setFont(font);
    textFileRight->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    rightBtnImage = new ui::Button(contentView());
    rightBtnImage->setObjectName(QStringLiteral("clearButton"));
    rightBtnImage->setImage(platform::Images::named(QStringLiteral("icon_delete_user")));
    connect(rightBtnImage, &QPushButton::clicked, this, [this] { deleteText(); });
}

void AP_UITableViewTELCell::deleteText()
{
    textFileRight->clear();
    // Sent after the clear, so a receiver that reads the field finds it empty already.
    emit blockTEL(QStringLiteral(""));
}

void AP_UITableViewTELCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!textFileRight)
        return;
    const int w = contentView()->width();
    const int left = leftLabel->geometry().right() + 1 + 10;
    // With a width of 375 on a 375 screen, left is 144 and the field 191 wide: it ends at 335,
    // short of the button at 339.
    textFileRight->setGeometry(left, 0, qMax(0, w - left - 40), contentView()->height());
    rightBtnImage->setGeometry(w - 36, (contentView()->height() - 30) / 2, 30, 30);
}
