/*
 * Builds a table row holding one grey right-aligned hint and places it in proportion to the screen
 * width, measured against a 375-wide design.
 */
#include "AP_ContactTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/UILabelAP.h"

#include <QLabel>

AP_ContactTableViewCell::AP_ContactTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    const qreal W = platform::Screen::width();
    tel = ui::UILabelAP::initWithFrame(QRect(), QStringLiteral("请输入电话号码"), QStringLiteral("#C7C7C7"),
                                       W * 14 / 375, contentView());
    tel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AP_ContactTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const qreal W = platform::Screen::width();
    // On a 750-wide screen the label starts at x 350, is 300 wide and sits 6 higher than the row.
    tel->setGeometry(QRectF(W * 175 / 375, -W * 3 / 375, W * 150 / 375, height()).toRect());
}
