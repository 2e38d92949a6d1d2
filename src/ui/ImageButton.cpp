/*
 * Builds an image button whose pressed picture follows its selected state, switched by the press
 * and release signals.
 */
#include "ImageButton.h"

#include "Button.h"

#include "platform/Images.h"

namespace ui {

Button *imageButton(const QRect &frame, const QString &normal, const QString &highlighted, QWidget *parent)
{
    auto *button = new Button(parent);
    button->setGeometry(frame);
    button->setImage(platform::Images::named(normal), Button::Normal);
    button->setImage(platform::Images::named(highlighted), Button::Selected);
    // The selected state stands for the pressed look.
    QObject::connect(button, &QPushButton::pressed, button, [button] { button->setSelected(true); });
    // Qt also emits released when the pointer is dragged off the held button, so the pressed
    // picture goes away then too.
    QObject::connect(button, &QPushButton::released, button, [button] { button->setSelected(false); });
    return button;
}

} // namespace ui
