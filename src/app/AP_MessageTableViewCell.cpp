/*
 * Shows one home message as a small icon followed by a grey text line. The constructor creates
 * both views once, and layoutSubviews() places them from the screen width, not from the cell's
 * own.
 */
#include "AP_MessageTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QLabel>

AP_MessageTableViewCell::AP_MessageTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    loadUI();
}

void AP_MessageTableViewCell::loadUI()
{
    m_cellImageView = new platform::ImageView(contentView());
    m_cellImageView->setImageNamed(QStringLiteral("icon_untreated"));
    m_massageLabel = new QLabel(contentView());
    m_massageLabel->setFont(platform::Fonts::system(platform::Screen::width() * 0.034666666666666665));
    QPalette palette = m_massageLabel->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(QStringLiteral("#656565")));
    m_massageLabel->setPalette(palette);
}

void AP_MessageTableViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    // At W = 375 the icon covers x 33 to 44, and the label starts at 45 + 6 = 51 and is 300 wide.
    // Both fit the 35-point rows of the home list.
    const QRect mark(qRound(0.088 * W), 12, 12, 12);
    m_cellImageView->setGeometry(mark);
    m_massageLabel->setGeometry(mark.right() + 1 + qRound(0.016 * W), 5, qRound(0.8 * W), 25);
}
