#pragma once

#include <QRect>

namespace platform {

// The main screen in points. Layout code reads it instead of asking Qt, so
// tests and the command line can pick the phone size.
class Screen
{
public:
    static constexpr int DefaultWidth = 375;
    static constexpr int DefaultHeight = 667;

    static int width();
    static int height();
    static QRect bounds();
    static void setSize(int width, int height);
};

} // namespace platform
