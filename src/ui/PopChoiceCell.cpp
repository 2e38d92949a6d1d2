/*
 * A row whose radio icon follows its checked flag. The constructor goes through setChecked(), so
 * flag and image agree from the start.
 */
#include "PopChoiceCell.h"

#include "RadioIcon.h"

#include "platform/ImageView.h"

PopChoiceCell::PopChoiceCell(Style style, int radioInset, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_radio(new platform::ImageView(contentView()))
    , m_radioInset(radioInset)
{
    m_radio->setContentMode(platform::ImageView::ScaleAspectFit);
    setChecked(false);
}

void PopChoiceCell::setChecked(bool checked)
{
    m_checked = checked;
    m_radio->setImageNamed(ui::radioImageName(checked));
}

void PopChoiceCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const QSize size = contentView()->size();
    // A row 300 wide and 50 high with an inset of 88 puts the icon at x 212, y 16.
    m_radio->setGeometry(size.width() - m_radioInset, (size.height() - RadioSide) / 2, RadioSide, RadioSide);
}
