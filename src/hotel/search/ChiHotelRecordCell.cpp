/*
 * Shows one centred line of text on a grey cell without selection highlight; the colour is set
 * anew with each text, so a cell can switch between heading and keyword.
 */
#include "ChiHotelRecordCell.h"

#include "platform/Fonts.h"
#include "ui/UIColorHex.h"

#include <QLabel>

ChiHotelRecordCell::ChiHotelRecordCell()
    : platform::TableViewCell(Style::Default, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(ui::colorWithHexString(QStringLiteral("#ebebeb")));
    label = new QLabel(contentView());
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::Fonts::system(14));
}

void ChiHotelRecordCell::setText(const QString &text, bool heading)
{
    label->setText(text);
    // A style sheet of an ancestor would override a palette.
    label->setStyleSheet(heading ? QStringLiteral("color:#079ceb;") : QStringLiteral("color:#a4a4a4;"));
}

void ChiHotelRecordCell::layoutSubviews()
{
    // The base class goes first, because the label copies the content view's size.
    platform::TableViewCell::layoutSubviews();
    label->setGeometry(contentView()->rect());
}
