/*
 * Stacks a 44-high title band, with an image at its right, over an editable text area that takes
 * the remaining height. Positions are recomputed from the row's size on each layout pass.
 */
#include "AP_ChooseCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextView.h"

#include <QLabel>

AP_ChooseCell::AP_ChooseCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
    , m_title(new QLabel(contentView()))
    , m_image(new platform::ImageView(contentView()))
    , m_textContent(new platform::TextView(contentView()))
{
    m_title->setFont(platform::Fonts::system(platform::Screen::width() * 15.0 / 375));
    m_image->setContentMode(platform::ImageView::ScaleAspectFit);
    m_textContent->setEditable(true);
    m_textContent->setStyleSheet(QStringLiteral("background: rgb(235, 235, 235); border: none;"));
}

void AP_ChooseCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int w = width();
    const int h = height();
    m_title->setGeometry(15, 0, qMax(0, w - 70), 44);
    m_image->setGeometry(w - 40, 12, 20, 20);
    // In a row 120 high the text gets 66, leaving 10 below; qMax stops a small row from giving a
    // negative size.
    m_textContent->setGeometry(15, 44, qMax(0, w - 90), qMax(0, h - 54));
}
