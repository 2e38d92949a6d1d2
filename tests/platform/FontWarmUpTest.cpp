#include "PlatformFixture.h"

#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"

#include <QSignalSpy>

using namespace platform;
using namespace platform::testing;
using testing_support::runQueued;
using testing_support::waitUntil;

namespace {

const QString Sample = QStringLiteral("年月日0123456789ABCDEF京沪广");
const QStringList PictureFamilies{QStringLiteral("sans-serif")};

QList<QFont> twoFonts()
{
    QFont bold = Fonts::system(15);
    bold.setBold(true);
    return {Fonts::system(13), bold};
}

class FontWarmUpTest : public PlatformTest
{};

TEST_F(FontWarmUpTest, WaitsForTheWindowsFirstFrame)
{
    QWidget hidden;
    hidden.resize(100, 40);
    FontWarmUp warmUp(twoFonts(), PictureFamilies, Sample, 0);
    warmUp.startAfterFirstFrame(&hidden);
    runQueued();
    runQueued();
    EXPECT_EQ(warmUp.piecesDone(), 0);

    hidden.show();
    EXPECT_TRUE(waitUntil([&] { return warmUp.isFinished(); }));
    EXPECT_GT(warmUp.pieceCount(), 2);
}

// With no time to spare, a slice is one piece, and what is queued meanwhile
// (a tap) runs before the next one.
TEST_F(FontWarmUpTest, WorksInSlicesThatLetQueuedEventsRunBetween)
{
    FontWarmUp warmUp(twoFonts(), PictureFamilies, Sample, 0);
    QStringList log;
    QObject::connect(&warmUp, &FontWarmUp::sliceDone, &warmUp, [&](int done) {
        log << QStringLiteral("slice %1").arg(done);
        QMetaObject::invokeMethod(
            &warmUp, [&] { log << QStringLiteral("queued"); }, Qt::QueuedConnection);
    });
    warmUp.startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return warmUp.isFinished(); }));
    runQueued();

    QStringList expected;
    for (int done = 1; done <= warmUp.pieceCount(); ++done)
        expected << QStringLiteral("slice %1").arg(done) << QStringLiteral("queued");
    EXPECT_EQ(log, expected);
}

TEST_F(FontWarmUpTest, StopsOnceDoneAndDoesNothingTwice)
{
    FontWarmUp warmUp(twoFonts(), PictureFamilies, Sample);
    QSignalSpy finished(&warmUp, &FontWarmUp::finished);
    QSignalSpy slices(&warmUp, &FontWarmUp::sliceDone);
    warmUp.startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    const qsizetype sliceCount = slices.count();

    warmUp.startAfterFirstFrame(window.get());
    window->update();
    runQueued();
    runQueued();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(slices.count(), sliceCount);
    EXPECT_EQ(warmUp.piecesDone(), warmUp.pieceCount());
}

TEST_F(FontWarmUpTest, TheProcessHasOneWarmUp)
{
    FontWarmUp::startOnce(window.get(), twoFonts(), PictureFamilies, Sample);
    EXPECT_EQ(FontWarmUp::startOnce(window.get(), twoFonts(), PictureFamilies, Sample), nullptr);
}

} // namespace
