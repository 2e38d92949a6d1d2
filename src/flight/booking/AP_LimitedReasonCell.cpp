/*
 * Shows a reason with a radio mark that the owning list switches through setChosen. The button's
 * checked state is the only record of the mark; the cell never changes it on a tap.
 */
#include "AP_LimitedReasonCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "ui/RadioIcon.h"

#include <QLabel>

AP_LimitedReasonCell::AP_LimitedReasonCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
    , m_leftLabel(new QLabel(contentView()))
    , m_rightBtn(new QPushButton(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_leftLabel->setFont(platform::Fonts::system(14));
    m_rightBtn->setCheckable(true);
    m_rightBtn->setFlat(true);
    m_rightBtn->setIconSize(QSize(18, 18));
    // The row's tap decides; the button only shows the mark.
    m_rightBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Gives the button its unmarked icon, which it would otherwise lack until the first setChosen.
    setChosen(false);
}

void AP_LimitedReasonCell::setChosen(bool chosen)
{
    // State and icon change together, so isChosen agrees with what is drawn.
    m_rightBtn->setChecked(chosen);
    m_rightBtn->setIcon(QIcon(platform::Images::named(ui::radioImageName(chosen))));
}

void AP_LimitedReasonCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const QSize size = contentView()->size();
    m_leftLabel->setGeometry(15, 0, 280, size.height());
    // A 44-point square centred in height; in a 44-point row its top is 0.
    m_rightBtn->setGeometry(size.width() - 44, (size.height() - 44) / 2, 44, 44);
}
