/*
 * Builds a row from a title and a radio icon and places both by hand in layoutSubviews(). A frame
 * given through setSeleImageFrame() replaces the icon's computed place from then on.
 */
#include "OrgTableViewCell.h"

#include "RadioIcon.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

OrgTableViewCell::OrgTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_seleImageView(new platform::ImageView(contentView()))
    , m_leftLabelTitle(new QLabel(contentView()))
{
    m_seleImageView->setContentMode(platform::ImageView::ScaleAspectFit);
    m_seleImageView->setImageNamed(ui::radioImageName(false));
    m_leftLabelTitle->setFont(platform::Fonts::system(platform::Screen::width() * 14.0 / 375));
}

void OrgTableViewCell::setSeleImageFrame(const QRect &frame)
{
    m_seleImageFrame = frame;
    layoutSubviews();
}

void OrgTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    const int contentHeight = contentView()->height();
    // On a screen 375 wide, a row 44 high puts the icon at x 340, y 12. The title ends at 335, 5
    // short of it.
    m_seleImageView->setGeometry(m_seleImageFrame.value_or(QRect(W - 35, (contentHeight - 20) / 2, 20, 20)));
    m_leftLabelTitle->setGeometry(15, 0, W - 55, 44);
}
