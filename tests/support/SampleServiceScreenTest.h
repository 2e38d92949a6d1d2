#pragma once

#include "AccessibilityAudit.h"
#include "ScreenTest.h"

#include "SampleService.h"

#include "platform/Settings.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

// Pages against the sample service's own data, as scripts/run shows them,
// signed in as the sample company's user. The test target links the sample
// service's library.
class SampleServiceScreenTest : public ScreenTest
{
protected:
    static constexpr const char *kSampleUserId = "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13";

    void SetUp() override
    {
        ScreenTest::SetUp();
        sample = std::make_unique<SampleService>(QStringLiteral(SAMPLE_DATA_DIR));
        sample->setLogSink([](const QString &) {});
        // Just after midnight: the walks find every flight and train of the day still to come.
        sample->flights().setClock([] { return QDateTime(QDate::currentDate(), QTime(0, 1)); });
        sample->trains().setClock(
            [] { return QDateTime(QDate::currentDate(), QTime(0, 1), QTimeZone(QByteArrayLiteral("Asia/Shanghai"))); });
        // Every page the walk leaves, and the last it shows, must read well.
        audit = std::make_unique<testing_support::AccessibilityAudit>();
        port = sample->listen();
        ASSERT_NE(port, 0);
        platform::Settings::set("service", origin());
        signIn(kSampleUserId, "0061");
    }

    void TearDown() override
    {
        if (audit) {
            const QStringList problems = audit->finish(window.get());
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
            audit.reset();
        }
        ScreenTest::TearDown();
        sample.reset();
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    std::unique_ptr<SampleService> sample;
    std::unique_ptr<testing_support::AccessibilityAudit> audit;
    quint16 port = 0;
};
