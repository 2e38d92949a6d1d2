#include "CHTicketCommonlyUsedCityCell.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QLabel>

CHTicketCommonlyUsedCityCell::CHTicketCommonlyUsedCityCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    const int SW = platform::Screen::width();
    CommonlyUsedCityLabelCenter = new QLabel(this);
    CommonlyUsedCityLabelCenter->setAlignment(Qt::AlignCenter);
    CommonlyUsedCityLabelCenter->setFont(platform::Fonts::system(SW * 14.0 / 375));
    QPalette palette = CommonlyUsedCityLabelCenter->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#6d6d6d")));
    CommonlyUsedCityLabelCenter->setPalette(palette);
    // As high as a new cell is: 44.
    layout(SW, 44);
}

void CHTicketCommonlyUsedCityCell::layout(int SW, int H)
{
    CommonlyUsedCityLabelCenter->setGeometry(0, -5, int(SW * (1 - 20.0 / 375)), H);
}
