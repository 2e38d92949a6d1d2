/*
 * Draws the footer's total-price button: an amount label and an arrow picture laid over a plain
 * ui::Button. The selected state drives the arrow, since selectedChanged runs showState, so a
 * caller flips the button with setSelected and leaves the picture alone.
 */
#include "footPriceBtn.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

footPriceBtn::footPriceBtn(QWidget *parent)
    : ui::Button(parent)
{
    setObjectName(QStringLiteral("footPriceBtn"));
    setAccessibleName(QStringLiteral("总金额"));
    setStyleSheet(QStringLiteral("background:white;border:none;"));
    price = new QLabel(this);
    price->setObjectName(QStringLiteral("price"));
    price->setFont(platform::Fonts::system(16));
    price->setStyleSheet(QStringLiteral("color:#fd8231;background:transparent;"));
    // Both children let the mouse through, so a tap on the amount or the arrow still clicks the
    // button.
    price->setAttribute(Qt::WA_TransparentForMouseEvents);
    img = new platform::ImageView(this);
    img->setObjectName(QStringLiteral("img"));
    img->setContentMode(platform::ImageView::ScaleAspectFit);
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &ui::Button::selectedChanged, this, &footPriceBtn::showState);
    // The signal reports later changes only; this call gives the arrow its first picture.
    showState(isSelected());
}

footPriceBtn *footPriceBtn::inFooter(QWidget *footer)
{
    auto *button = new footPriceBtn(footer);
    button->setGeometry(0, 0, int(platform::Screen::width() * 0.6), Height);
    button->setSelected(true);
    button->show();
    return button;
}

void footPriceBtn::showState(bool selected)
{
    // Closed points up to where the breakdown opens; open points down to close it.
    img->setImageNamed(selected ? QStringLiteral("icon_foot_price_up") : QStringLiteral("icon_foot_price_down"));
}

void footPriceBtn::resizeEvent(QResizeEvent *event)
{
    ui::Button::resizeEvent(event);
    const int w = width();
    const int h = height();
    // For a 225 by 48 button the amount spans 15 to 190, and the arrow starts at 195, 17 down.
    price->setGeometry(15, 0, qMax(0, w - 50), h);
    img->setGeometry(w - 30, (h - 14) / 2, 14, 14);
}
