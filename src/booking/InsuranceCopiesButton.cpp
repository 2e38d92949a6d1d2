#include "InsuranceCopiesButton.h"

#include "platform/Accessibility.h"
#include "platform/Images.h"
#include "ui/Button.h"

#include <QTransform>

namespace booking {

ui::Button *insuranceCopiesButton(QWidget *parent, bool returnLeg)
{
    const QPixmap go = platform::Images::named(QStringLiteral("ico_go"));
    auto *button = new ui::Button(parent);
    button->setImage(returnLeg ? go.transformed(QTransform().rotate(180)) : go);
    button->setTitle(QStringLiteral("0份X30元▼"));
    button->setTitleColor(QColor(0x6d, 0x6d, 0x6d));
    QFont font = button->font();
    font.setPixelSize(12);
    button->setFont(font);
    button->setContentHorizontalAlignment(Qt::AlignLeft);
    // Read by the caption beside the buttons; the flight in the title tells the legs apart.
    platform::Accessibility::setValueCaption(button, QStringLiteral("航意险"));
    return button;
}

} // namespace booking
