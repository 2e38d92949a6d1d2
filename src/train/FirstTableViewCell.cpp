/*
 * Shows the outcome of a booking as an icon and a line of text on a card 90 high. The constructor
 * builds it in its success form; showCancelled then swaps only the image and the title, so font,
 * colour and geometry stay as layoutView set them.
 */
#include "FirstTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

FirstTableViewCell::FirstTableViewCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    layoutView();
}

void FirstTableViewCell::layoutView()
{
    const int W = platform::Screen::width();
    auto *card = new QWidget(contentView());
    // Leaves 10 free on either side: a screen 375 wide gives a card of 355.
    card->setGeometry(10, 0, W - 20, 90);
    TrainSuccessBtn = new ui::Button(card);
    TrainSuccessBtn->setGeometry(0, 0, W - 20, 90);
    // It only shows the result.
    TrainSuccessBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    TrainSuccessBtn->setImage(platform::Images::named(QStringLiteral("icon_selected")));
    TrainSuccessBtn->setTitle(QStringLiteral(" 恭喜您,车票预订成功!"));
    QFont font = platform::Fonts::system(18);
    font.setWeight(QFont::Black);
    TrainSuccessBtn->setFont(font);
    TrainSuccessBtn->setTitleColor(ui::colorWithHexString(QStringLiteral("#fd8231")));
}

// Nothing here turns the banner back to booked.
void FirstTableViewCell::showCancelled()
{
    TrainSuccessBtn->setImage(platform::Images::named(QStringLiteral("icon_pay_wrong")));
    TrainSuccessBtn->setTitle(QStringLiteral(" 您的订单已取消!"));
}
