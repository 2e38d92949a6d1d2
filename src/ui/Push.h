#pragma once

namespace platform {
class ViewController;
}

namespace ui {

// Pushes page on from's navigation stack, animated; without one the page goes.
void push(platform::ViewController *from, platform::ViewController *page);

} // namespace ui
