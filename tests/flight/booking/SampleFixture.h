#pragma once

#include "support/SampleServiceScreenTest.h"

#include "platform/Preferences.h"

// The booking pages against the sample service's own data. Each test class
// sets its own search code.
class SampleBookingTest : public SampleServiceScreenTest
{
protected:
    void SetUp() override
    {
        SampleServiceScreenTest::SetUp();
        platform::Preferences::standard().setString("publiLabel", "0");
    }
};
