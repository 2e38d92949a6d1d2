#pragma once

#include "platform/ColorView.h"

namespace ui {
class Button;
}

// The grey bar under a flight list: filter, time sort and price sort,
// tagged 6201, 6202 and 6203; each shows its state by its image.
class FlightListFooter : public platform::ColorView
{
    Q_OBJECT

public:
    // The filter shows itself active when the search form named an airline or cabin.
    explicit FlightListFooter(bool filterPreset, QWidget *parent = nullptr);

    ui::Button *oneBtn = nullptr;
    ui::Button *twoBtn = nullptr;
    ui::Button *threeBtn = nullptr;

    static void setButtonImage(ui::Button *button, const QString &name);
    static QString imageNameOf(const ui::Button *button);

    // Along the bottom of a view W wide and V high.
    void place(int W, int V);

signals:
    void tapped(int tag);
};
