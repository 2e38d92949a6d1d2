#include "PlatformFixture.h"

#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QRawFont>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>

// Qt's per-thread font cache (private to Qt, exported): its upkeep runs on
// a timer while the app idles, and each round frees what nothing holds.
class QFontCache
{
public:
    static QFontCache *instance();
};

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

// As after some minutes of idling: each round of the font cache's upkeep
// lowers what it keeps and frees the engines no font holds.
void runFontCacheUpkeep()
{
    auto *cache = reinterpret_cast<QObject *>(QFontCache::instance());
    for (int round = 0; round < 8; ++round) {
        QTimerEvent tick(0);
        QCoreApplication::sendEvent(cache, &tick);
    }
}

// Which engines draw a font's Latin and Chinese letters, as their identity,
// asked as a page asks: through a font of its own, which holds nothing after.
std::pair<size_t, size_t> enginesOf(const QFont &font)
{
    QFont own = font;
    own.setPixelSize(font.pixelSize()); // a font of its own, asking as the same
    return {qHash(QRawFont::fromFont(own, QFontDatabase::Latin)),
            qHash(QRawFont::fromFont(own, QFontDatabase::SimplifiedChinese))};
}

QList<QRawFont> enginesHeld(const QFont &font)
{
    return {QRawFont::fromFont(font, QFontDatabase::Latin), QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese)};
}

// What the warm-up set up lasts while the app idles: a page that asks for a
// warmed font later finds the very engines (and so their glyphs) it made.
TEST_F(FontWarmUpTest, WhatItSetsUpOutlastsTheFontCachesUpkeep)
{
    // Sizes enough to fill the cache past the floor its upkeep keeps.
    QList<QFont> fonts;
    for (int pixels = 20; pixels < 140; ++pixels)
        fonts << Fonts::system(pixels);
    auto *warmUp = new FontWarmUp(fonts, PictureFamilies, Sample, 0, window.get());
    warmUp->startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return warmUp->isFinished(); }));
    QList<std::pair<size_t, size_t>> warmed;
    for (const QFont &font : fonts)
        warmed << enginesOf(font);

    runFontCacheUpkeep();
    // Engines made now take the place of any freed, so that one made again
    // for a warmed font cannot come back where the freed one was.
    QList<QRawFont> since;
    for (int pixels : {14, 15, 16, 17})
        since << enginesHeld(Fonts::system(pixels));
    int kept = 0;
    for (qsizetype at = 0; at < fonts.size(); ++at)
        kept += enginesOf(fonts.at(at)) == warmed.at(at);
    EXPECT_EQ(kept, fonts.size());
}

} // namespace
