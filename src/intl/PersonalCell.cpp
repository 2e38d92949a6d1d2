/*
 * Lays out an entry row of caption, text field and clear button. The button runs HiderDelectImg,
 * which empties the field and emits per_Block; typing does not emit it, so a page that wants the
 * typed text has to take it from the field.
 */
#include "PersonalCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QLabel>

PersonalCell::PersonalCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    const QFont font = platform::Fonts::system(14);
    title = new QLabel(contentView());
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
    textFild = new platform::TextField(contentView());
    textFild->setFont(font);
    textFild->setStyleSheet(QStringLiteral("border:none;background:transparent;color:#333333;"));
    delectImg = new ui::Button(contentView());
    delectImg->setImage(platform::Images::named(QStringLiteral("icon_delete_user")));
    connect(delectImg, &QPushButton::clicked, this, [this] { HiderDelectImg(); });
}

void PersonalCell::HiderDelectImg()
{
    // Cleared before the signal, so a directly connected slot that reads the field finds it empty
    // already.
    textFild->clear();
    emit per_Block(QStringLiteral(""));
}

void PersonalCell::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    // A layout pass that comes before the field exists has nothing to place.
    if (!textFild)
        return;
    const int w = contentView()->width();
    const int h = contentView()->height();
    title->setGeometry(15, 0, 90, h);
    // The field takes what the caption and button leave: in a row 375 wide it spans 110 to 335,
    // and the button 339 to 369. Below 150 its width stays at 0.
    textFild->setGeometry(110, 0, qMax(0, w - 110 - 40), h);
    delectImg->setGeometry(w - 36, (h - 30) / 2, 30, 30);
}
