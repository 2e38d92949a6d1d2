#pragma once

namespace platform {
class ViewController;
}

namespace ui {

// The look every page shares: the theme-coloured navigation bar without a
// line under it, white bar texts, and the grey page background.
void applyBaseLook(platform::ViewController &page);

} // namespace ui
