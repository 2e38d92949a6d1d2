/*
 * Builds the row's three child widgets once in the constructor and places them again on each
 * layout pass. The radio mark starts unselected and is not changed here, so code outside the cell
 * has to switch it through selectImage().
 */
#include "OtherTextViewCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextView.h"
#include "ui/RadioIcon.h"

#include <QLabel>

OtherTextViewCell::OtherTextViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
    , m_title(new QLabel(QStringLiteral("其它"), contentView()))
    , m_selectImage(new platform::ImageView(contentView()))
    , m_textView(new platform::TextView(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_title->setFont(platform::Fonts::system(14));
    m_selectImage->setContentMode(platform::ImageView::ScaleAspectFit);
    m_selectImage->setImageNamed(ui::radioImageName(false));
    m_textView->setEditable(true);
    m_textView->setFont(platform::Fonts::system(14));
    m_textView->setStyleSheet(QStringLiteral("background: rgb(235, 235, 235); border: none;"));
}

void OtherTextViewCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    const int W = platform::Screen::width();
    const QSize size = contentView()->size();
    const int titleHeight = 40;
    m_title->setGeometry(15, 0, qMax(0, size.width() - 40), titleHeight);
    // The mark's x follows the screen width, not the content view as the others do: a 375 wide
    // screen gives int(280.01) = 280.
    m_selectImage->setGeometry(int(0.7467 * W), 13, 18, 18);
    const int top = titleHeight + 5;
    // Starts at 45 and keeps 5 free below, so a 120 high row leaves 70 for typing; qMax stops a
    // very low row from giving a negative height.
    m_textView->setGeometry(15, top, qMax(0, size.width() - 15 - 15), qMax(0, size.height() - top - 5));
}
