#pragma once

#include "CoreFixture.h"

// A clean app with screens: what CoreFixture gives, and no animations, no
// alerts, the routes between subsystems and the platform's seams reset.
class AppFixture : public CoreFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    static void resetSeams();
};
