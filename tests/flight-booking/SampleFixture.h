#pragma once

#include "support/ScreenTest.h"

#include "SampleService.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <memory>

// The booking pages against the sample service's own data, as scripts/run
// shows them, signed in as the sample company's user. Each test class sets
// its own search code.
class SampleBookingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        sample = std::make_unique<SampleService>(QStringLiteral(SAMPLE_DATA_DIR));
        sample->setLogSink([](const QString &) {});
        const quint16 port = sample->listen();
        ASSERT_NE(port, 0);
        platform::Settings::set("service", QStringLiteral("http://127.0.0.1:%1").arg(port));
        signIn("6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13", "0061");
        platform::Preferences::standard().setString("publiLabel", "0");
    }

    void TearDown() override
    {
        ScreenTest::TearDown();
        sample.reset();
    }

    std::unique_ptr<SampleService> sample;
};
