/*
 * Builds buttons from plain text arguments. The factory overloads share small helpers, and those
 * for images, title and font leave the button's own setting alone when their argument is empty or
 * not positive. Normal and selected looks are stored as separate button states.
 */
#include "UIButtonAP.h"

#include "Button.h"
#include "UIColorHex.h"

#include "platform/Fonts.h"
#include "platform/Images.h"

namespace ui {

namespace {

// A given parent owns the button; without one the caller does.
Button *button(const QRect &frame, QWidget *parent)
{
    auto *b = new Button(parent);
    b->setGeometry(frame);
    return b;
}

void setImages(Button *b, const QString &selectedImg, const QString &unSelectedImg)
{
    // Each state is tested on its own, so a button may have just one of the two images.
    if (!unSelectedImg.isEmpty())
        b->setImage(platform::Images::named(unSelectedImg), Button::Normal);
    if (!selectedImg.isEmpty())
        b->setImage(platform::Images::named(selectedImg), Button::Selected);
}

void setTitle(Button *b, const QString &title)
{
    if (!title.isEmpty())
        b->setTitle(title, Button::Normal);
}

void setFontSize(Button *b, qreal font)
{
    if (font > 0)
        b->setFont(platform::Fonts::system(font));
}

} // namespace

Button *UIButtonAP::initWithFrame(const QRect &frame, const QString &title, const QString &textColor, qreal font,
                                  const QString &selectedImg, const QString &unSelectedImg, QWidget *parent)
{
    Button *b = button(frame, parent);
    setImages(b, selectedImg, unSelectedImg);
    setTitle(b, title);
    // Tested here because colorWithHexString() turns an empty text into the transparent colour,
    // which would hide the title instead of keeping the default colour.
    if (!textColor.isEmpty())
        b->setTitleColor(colorWithHexString(textColor), Button::Normal);
    setFontSize(b, font);
    return b;
}

Button *UIButtonAP::initWithFrame(const QRect &frame, const QString &title, qreal font,
                                  const QString &selectedTextColor, const QString &unSelectedTextColor, QWidget *parent)
{
    Button *b = button(frame, parent);
    if (!unSelectedTextColor.isEmpty())
        b->setTitleColor(colorWithHexString(unSelectedTextColor), Button::Normal);
    // This overload colours both states, while the one with images colours only the normal title.
    if (!selectedTextColor.isEmpty())
        b->setTitleColor(colorWithHexString(selectedTextColor), Button::Selected);
    setTitle(b, title);
    setFontSize(b, font);
    return b;
}

Button *UIButtonAP::initWithFrame(const QRect &frame, const QString &selectedImg, const QString &unSelectedImg,
                                  QWidget *parent)
{
    Button *b = button(frame, parent);
    setImages(b, selectedImg, unSelectedImg);
    return b;
}

void UIButtonAP::initButton(Button *button)
{
    // A null button is ignored.
    if (button)
        button->setImageAboveTitle(true);
}

} // namespace ui
