/*
 * Draws the entry row and wires its clear button. The constructor makes four children under the
 * content view, and layoutSubviews places them from that view's size on each layout pass. A press
 * of the clear button runs HiderDelectImg, which empties the field first and emits telBlock
 * second, so a listener that reads the field sees it empty already.
 */
#include "TableViewTELCell.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TextField.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

TableViewTELCell::TableViewTELCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    img = new platform::ImageView(content);
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    img->setImageNamed(QStringLiteral("ico_reason"));
    title = new QLabel(QStringLiteral("差旅授权号"), content);
    title->setFont(platform::Fonts::system(14));
    title->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    textFild = new platform::TextField(content);
    textFild->setFont(platform::Fonts::system(14));
    textFild->setFrame(false);
    textFild->setStyleSheet(QStringLiteral("background: transparent; color: #6d6d6d;"));
    textFild->setPlaceholderText(QStringLiteral("请输入差旅授权号"));
    delectImg = new QToolButton(content);
    delectImg->setIcon(QWidget::style()->standardIcon(QStyle::SP_LineEditClearButton));
    delectImg->setAutoRaise(true);
    delectImg->setAccessibleName(QStringLiteral("清除")); // it empties the field, as a field's own clear button
    connect(delectImg, &QToolButton::clicked, this, [this] { HiderDelectImg(); });
}

void TableViewTELCell::HiderDelectImg()
{
    textFild->clear();
    emit telBlock(QStringLiteral(""));
}

void TableViewTELCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // delectImg is the last child the constructor makes, so once it is set the other three exist
    // as well.
    if (!delectImg)
        return;
    const QSize size = contentView()->size();
    const int clearWidth = 40;
    // A screen 375 wide or narrower gets a left margin of 15, a wider one 20. In a row 44 high the
    // icon's top is (44 - 18) / 2 = 13.
    img->setGeometry(platform::Screen::width() > 375 ? 20 : 15, (size.height() - 18) / 2, 18, 18);
    title->setGeometry(img->geometry().right() + 1 + 15, 0, 80, size.height());
    delectImg->setGeometry(size.width() - clearWidth, 0, clearWidth, size.height());
    // right() is the last pixel inside a rectangle, hence the + 1. With the icon at 15 the caption
    // starts at 48 and the field at 138. In a row 320 wide the button starts at 280, which leaves
    // the field 142; a row too narrow gives it 0.
    const int fieldLeft = title->geometry().right() + 1 + 10;
    textFild->setGeometry(fieldLeft, 0, qMax(0, delectImg->x() - fieldLeft), size.height());
}
