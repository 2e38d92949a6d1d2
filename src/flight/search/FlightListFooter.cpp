/*
 * Lays out three buttons of about a third of the width each and reports their taps through one
 * signal with the tag. A button's state is the name of its image, which the page changes with
 * setButtonImage and can read back with imageNameOf.
 */
#include "FlightListFooter.h"

#include "platform/Images.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

FlightListFooter::FlightListFooter(bool filterPreset, QWidget *parent)
    : platform::ColorView(QColor(235, 235, 235), parent)
{
    setObjectName(QStringLiteral("footerBar"));
    const auto makeButton = [this](int tag, const QString &name, const QString &image) {
        auto *button = new ui::Button(this);
        button->setProperty("tag", tag);
        button->setObjectName(name);
        button->setTitleColor(ui::colorWithHexString(QStringLiteral("#079ceb")));
        setButtonImage(button, image);
        connect(button, &QPushButton::clicked, this, [this, tag] { emit tapped(tag); });
        return button;
    };
    oneBtn = makeButton(6201, QStringLiteral("oneBtn"),
                        filterPreset ? QStringLiteral("ico_data_screen_active") : QStringLiteral("ico_data_screen"));
    twoBtn = makeButton(6202, QStringLiteral("twoBtn"), QStringLiteral("ico_date_soft_up"));
    threeBtn = makeButton(6203, QStringLiteral("threeBtn"), QStringLiteral("ico_price_soft"));
}

void FlightListFooter::setButtonImage(ui::Button *button, const QString &name)
{
    // The name is kept beside the picture because imageNameOf reads this property; an image set
    // directly on the button would leave the old name in place.
    button->setProperty("imageName", name);
    button->setImage(platform::Images::named(name));
}

QString FlightListFooter::imageNameOf(const ui::Button *button)
{
    return button ? button->property("imageName").toString() : QString();
}

void FlightListFooter::place(int W, int V)
{
    setGeometry(0, V - 49, W, 49);
    oneBtn->setGeometry(0, 0, W / 3, 49);
    twoBtn->setGeometry(W / 3, 0, W / 3, 49);
    // The last button takes what integer division leaves over, so the bar is filled to its right
    // edge: at W = 320 it starts at 213 and is 107 wide.
    threeBtn->setGeometry(2 * W / 3, 0, W - 2 * W / 3, 49);
}
