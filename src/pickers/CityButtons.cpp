#include "CityButtons.h"

#include "platform/Fonts.h"

#include <QGraphicsOpacityEffect>
#include <QPushButton>

namespace pickers {

QPushButton *makeCityButton(QWidget *parent, qreal opacity)
{
    auto *button = new QPushButton(parent);
    button->setFont(platform::Fonts::system(16));
    button->setStyleSheet(QStringLiteral("QPushButton { color: black; background: white; "
                                         "border: 1px solid rgb(237, 237, 237); border-radius: 3px; }"));
    if (opacity < 1) {
        auto *effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(opacity);
        button->setGraphicsEffect(effect);
    }
    return button;
}

int cityButtonWidth(int SW)
{
    return (SW - 90) / 3;
}

} // namespace pickers
