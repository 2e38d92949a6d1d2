#pragma once

#include <QString>

namespace ui {

// Single-choice rows mark the current choice with these app images.
inline QString radioImageName(bool checked)
{
    return checked ? QStringLiteral("icon_radio_checked") : QStringLiteral("icon_radio_unchecked");
}

} // namespace ui
