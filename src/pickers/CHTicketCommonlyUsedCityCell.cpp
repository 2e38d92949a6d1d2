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
    // A rule of its own: a style sheet above the list would otherwise draw the text black.
    CommonlyUsedCityLabelCenter->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(ui::colorWithHexString("#6d6d6d").name()));
    // As high as a new cell is: 44.
    layout(SW, 44);
}

void CHTicketCommonlyUsedCityCell::layout(int SW, int H)
{
    CommonlyUsedCityLabelCenter->setGeometry(0, -5, int(SW * (1 - 20.0 / 375)), H);
}
