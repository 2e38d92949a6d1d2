#pragma once

#include "ui/LoadAnimation.h"

// The raw overlay under ui::LoadingScope, for the tests of the two.
struct LoadAnimationTesting
{
    static void show() { LoadAnimation::showLoadAnimation(); }
    static void hide() { LoadAnimation::hideLoadAnimation(); }
};
