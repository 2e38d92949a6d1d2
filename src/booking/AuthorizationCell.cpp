/*
 * Builds a table row from an icon, a caption, a right-aligned text field and a clear button, which
 * are children of the content view. The constructor creates them and connects the button, and
 * layoutSubviews places them from the current width. A click goes through btnClick to the
 * deleteBlock signal, and the listener does the clearing.
 */
#include "AuthorizationCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QLabel>

AuthorizationCell::AuthorizationCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    image = new platform::ImageView(contentView());
    image->setImageNamed(QStringLiteral("ico_service_remark"));
    textTitle = new QLabel(contentView());
    textTitle->setObjectName(QStringLiteral("textTitle"));
    textTitle->setFont(platform::Fonts::system(14));
    textTitle->setStyleSheet(QStringLiteral("color:#6d6d6d;background:transparent;"));
    textTitle->setText(QStringLiteral("差旅授权号"));
    textFlid = new platform::TextField(contentView());
    textFlid->setAccessibleName(QStringLiteral("差旅授权号"));
    textFlid->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textFlid->setPlaceholderText(QStringLiteral("请输入"));
    textFlid->setFrame(false);
    textFlid->setStyleSheet(QStringLiteral("background: transparent; color: #333333; font-size: 14px;"));
    deleteButton = new ui::Button(contentView());
    deleteButton->setAccessibleName(QStringLiteral("清除授权号"));
    deleteButton->setImage(platform::Images::named(QStringLiteral("icon_log_delete")));
    connect(deleteButton, &ui::Button::clicked, this, &AuthorizationCell::btnClick);
}

void AuthorizationCell::btnClick()
{
    emit deleteBlock(QString());
}

void AuthorizationCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int left = platform::Screen::width() > 375 ? 20 : 15;
    image->setGeometry(left, 13, 18, 18);
    textTitle->setGeometry(left + 28, 0, 90, 44);
    deleteButton->setGeometry(w - 35, 0, 35, 44);
    // The field starts 2 after the caption and ends 5 before the button: with w 375 and left 15 it
    // runs from 135 to 335, the button from 340. qMax stops a negative width while the content
    // view is still narrow.
    textFlid->setGeometry(left + 120, 0, qMax(0, w - 35 - left - 125), 44);
}
