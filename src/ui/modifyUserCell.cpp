/*
 * Builds the icon, two labels and arrow once and places them on each layout pass, with the value
 * label taking the width the others leave.
 */
#include "modifyUserCell.h"

#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

modifyUserCell::modifyUserCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_icon(new platform::ImageView(contentView()))
    , m_leftLabel(new QLabel(contentView()))
    , m_rightLabel(new platform::ElidingLabel(contentView())) // a long document ends in "…"
    , m_arrow(new platform::ImageView(contentView()))
{
    m_icon->setContentMode(platform::ImageView::ScaleAspectFit);
    m_arrow->setContentMode(platform::ImageView::ScaleAspectFit);
    m_arrow->setImageNamed(QStringLiteral("icon_log_select"));
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void modifyUserCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    m_icon->setGeometry(qRound(W * 17.5 / 375), 9, 22, 22);
    // QRect::right() is x + width - 1, hence the + 1. At W = 375 the icon spans 18 to 40, so this
    // label starts at 55.
    m_leftLabel->setGeometry(m_icon->geometry().right() + 1 + 15, 13, 80, 18);
    m_arrow->setGeometry(W - 24, 15, 14, 14);
    const int leftRight = m_leftLabel->geometry().right() + 1;
    // At W = 375 this gives x 142 and width 351 - 135 - 20 = 196, ending 13 before the arrow. qMax
    // stops the width going negative.
    m_rightLabel->setGeometry(leftRight + 7, 13, qMax(0, m_arrow->x() - leftRight - 20), 18);
}
