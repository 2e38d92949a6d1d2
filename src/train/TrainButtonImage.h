#pragma once

#include "ui/Button.h"

#include <QFontMetrics>

namespace train {

// Moves a button's image to the right of its title, gap points apart, by the
// insets of the title and image widths as they are now; call after each title change.
inline void putImageAfterTitle(ui::Button *button, int gap)
{
    const int imageWidth = qRound(button->currentImage().deviceIndependentSize().width());
    const int titleWidth = QFontMetrics(button->font()).horizontalAdvance(button->currentTitle());
    button->setTitleEdgeInsets({-imageWidth, 0, imageWidth + gap, 0});
    button->setImageEdgeInsets({titleWidth, 0, -titleWidth, 0});
}

} // namespace train
