#pragma once

class QLabel;

namespace platform {

// As on the phone, labels and image views take no touches: a tap on one
// reaches whatever lies under it, a row or a button. A label stays
// interactive when it shows links or selectable text, or when it is marked
// interactive (a subclass that handles presses itself marks itself). The
// platform's pieces call install(); it takes effect once per process.
namespace Touches {

void install();
void setInteractive(QLabel *label, bool interactive = true);

// How far a finger may move, in points, and still tap: past it the touch is a
// drag or a swipe.
constexpr int TapSlop = 6;

} // namespace Touches
} // namespace platform
