#include "support/Probe.h"

#include <gtest/gtest.h>

// The real web view, offscreen, on a loopback payment page heading for the return address.
TEST(PaymentReturnEngineTest, aRefusedReturnAddressIsNoLoadFailure)
{
    for (const QString &mode : {QStringLiteral("--script"), QStringLiteral("--redirect")}) {
        const auto [code, log] = testing_support::runProbe(QStringLiteral(PAYMENT_RETURN_PROBE_PATH), {mode});
        EXPECT_EQ(code, 0) << mode.toStdString() << log.toStdString();
    }
}
