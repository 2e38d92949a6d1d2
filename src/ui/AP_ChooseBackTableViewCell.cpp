/*
 * Lays out a radio row from its right edge inwards and shows its state purely by swapping the
 * radio image. The checked state is not stored, so the owner has to remember it.
 */
#include "AP_ChooseBackTableViewCell.h"

#include "RadioIcon.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

AP_ChooseBackTableViewCell::AP_ChooseBackTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_leftTitle(new QLabel(contentView()))
    , m_rightBtn(new platform::ImageView(contentView()))
    , m_img(new platform::ImageView(contentView()))
{
    m_leftTitle->setFont(platform::Fonts::system(platform::Screen::width() * 14.0 / 375));
    m_rightBtn->setContentMode(platform::ImageView::ScaleAspectFit);
    m_img->setContentMode(platform::ImageView::ScaleAspectFit);
    // Gives a new row its unchecked icon before the owner sets a state.
    setChecked(false);
}

void AP_ChooseBackTableViewCell::setChecked(bool checked)
{
    m_rightBtn->setImageNamed(ui::radioImageName(checked));
}

void AP_ChooseBackTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const QSize size = contentView()->size();
    const int radio = 18;
    // The order matters, as each part is placed from the one before. At 375 by 44 the radio starts
    // at 342, the icon at 312, and the title ends at 302.
    m_rightBtn->setGeometry(size.width() - 15 - radio, (size.height() - radio) / 2, radio, radio);
    m_img->setGeometry(m_rightBtn->x() - 10 - 20, (size.height() - 20) / 2, 20, 20);
    m_leftTitle->setGeometry(15, 0, qMax(0, m_img->x() - 25), size.height());
}
