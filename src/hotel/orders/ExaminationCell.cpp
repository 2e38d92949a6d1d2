/*
 * Lays out one approval-progress row with fixed positions picked by screen width. The constructor
 * makes the parts and a default badge colour; the owner then writes the texts into the public
 * labels, and layoutSubviews places them and decides whether the badge shows.
 */
#include "ExaminationCell.h"

#include "hotel/booking/BookingWidgets.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

ExaminationCell::ExaminationCell()
    : platform::TableViewCell(Style::Value1, Identifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget *content = contentView();
    img = new platform::ImageView(content);
    img->setImageNamed(QStringLiteral("kongbai_18x18dp"));
    title = hotel::detailLabel(content, QStringLiteral("title"), QStringLiteral("#6d6d6d"), 14);
    date = hotel::detailLabel(content, QStringLiteral("date"), QStringLiteral("#333333"), 14);
    date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    isNO = hotel::detailLabel(content, QStringLiteral("isNO"), QStringLiteral("white"), 14);
    isNO->setAlignment(Qt::AlignCenter);
    setBadgeColor(QStringLiteral("18a145"));
}

void ExaminationCell::setBadgeColor(const QString &hex)
{
    // Takes the colour with or without its "#": "18a145" and "#18a145" give the same style.
    const QString color = hex.startsWith(QLatin1Char('#')) ? hex : QLatin1Char('#') + hex;
    isNO->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:5px;").arg(color));
}

void ExaminationCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    img->setGeometry(15, 13, 18, 18);
    const int gap = W == 320 || W == 375 ? 12 : 17;
    title->setGeometry(img->geometry().right() + 1 + gap, 13, 70, 18);
    // Positions follow the screen, not the row. At 375 the badge covers 310 to 360, leaving 15 on
    // the right, and the date ends at 300, 10 before it.
    const int badgeX = W == 320 ? 255 : W == 375 ? 310 : 345;
    isNO->setGeometry(badgeX, 10, 50, 24);
    date->setGeometry(badgeX - 160, 13, 150, 18);
    // Decided on every layout: a reused row shows its badge again.
    isNO->setVisible(!isNO->text().isEmpty());
}
