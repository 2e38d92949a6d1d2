/*
 * Creates the label once and places it again on every layout pass, measuring across by the screen
 * width and down by the row's height.
 */
#include "AP_AppOneCell.h"

#include "UILabelAP.h"

#include "platform/Screen.h"

#include <QLabel>

AP_AppOneCell::AP_AppOneCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_str(ui::UILabelAP::initWithFrame({}, QString(), QStringLiteral("#C7C7C7"),
                                         platform::Screen::width() * 14.0 / 375, contentView()))
{
    m_str->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AP_AppOneCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const qreal W = platform::Screen::width();
    // At 375 wide: x 225, y -3 and width 100, so the label ends at 325.
    m_str->setGeometry(qRound(W - W * 0.4), qRound(-W * 0.008), qRound(W * 100 / 375), height());
}
