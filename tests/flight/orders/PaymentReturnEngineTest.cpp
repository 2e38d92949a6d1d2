#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// The real web view, offscreen, on a loopback payment page heading for the return address.
TEST(PaymentReturnEngineTest, aRefusedReturnAddressIsNoLoadFailure)
{
    for (const QString &mode : {QStringLiteral("--script"), QStringLiteral("--redirect")}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setProgram(QStringLiteral(PAYMENT_RETURN_PROBE_PATH));
        probe.setArguments({mode});
        probe.start();
        ASSERT_TRUE(probe.waitForStarted(10000));
        ASSERT_TRUE(probe.waitForFinished(90000));
        EXPECT_EQ(probe.exitCode(), 0) << mode.toStdString() << probe.readAllStandardError().toStdString();
    }
}
