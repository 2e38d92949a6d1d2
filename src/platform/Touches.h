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

} // namespace Touches
} // namespace platform
