#pragma once

namespace platform::Accessibility {

// The state a choice mark shows: ticked or not, whether it is one of a
// group of which one is chosen (a radio) or stands alone (a check box), and
// whether it can be chosen at all (a mark drawn greyed cannot).
struct Choice
{
    bool checked = false;
    bool single = false;
    bool available = true;

    friend bool operator==(const Choice &, const Choice &) = default;
};

} // namespace platform::Accessibility
