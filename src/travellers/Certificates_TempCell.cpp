/*
 * Shows one line of text in a 44-pixel row sized from the screen width, without a selection
 * highlight.
 */
#include "Certificates_TempCell.h"

#include "platform/Screen.h"

#include <QLabel>

Certificates_TempCell::Certificates_TempCell(QWidget *parent)
    : platform::TableViewCell(Style::Default, QStringLiteral("Certificates_TempCell"), parent)
{
    const int W = platform::Screen::width();
    leftLabelTitle = new QLabel(contentView());
    leftLabelTitle->setGeometry(15, 0, W - 55, 44);
    QFont font = leftLabelTitle->font();
    // Integer arithmetic scales the font with the screen: 375 gives 14, 414 gives 15.
    font.setPixelSize(W * 14 / 375);
    leftLabelTitle->setFont(font);
    setSelectionStyle(SelectionStyle::None);
}
