// Drives Qt's font cache's upkeep through a class Qt exports but does not
// publish: built on its own, so that a Qt without it breaks only this test.
#include "platform/PlatformFixture.h"

#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QRawFont>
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
using testing_support::waitUntil;

namespace {

class FontWarmUpUpkeepTest : public PlatformTest
{};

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
TEST_F(FontWarmUpUpkeepTest, WhatItSetsUpOutlastsTheFontCachesUpkeep)
{
    // Sizes enough to fill the cache past the floor its upkeep keeps.
    QList<FontWarmUp::Text> fonts;
    for (int pixels = 20; pixels < 140; ++pixels)
        fonts.append({Fonts::system(pixels), QStringLiteral("年月日0123456789ABCDEF京沪广")});
    auto *warmUp = new FontWarmUp(fonts, {}, 0, window.get());
    warmUp->startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return warmUp->isFinished(); }));
    QList<std::pair<size_t, size_t>> warmed;
    for (const FontWarmUp::Text &text : fonts)
        warmed << enginesOf(text.font);

    runFontCacheUpkeep();
    // Engines made now take the place of any freed, so that one made again
    // for a warmed font cannot come back where the freed one was.
    QList<QRawFont> since;
    for (int pixels : {14, 15, 16, 17})
        since << enginesHeld(Fonts::system(pixels));
    int kept = 0;
    for (qsizetype at = 0; at < fonts.size(); ++at)
        kept += enginesOf(fonts.at(at).font) == warmed.at(at);
    EXPECT_EQ(kept, fonts.size());
}

} // namespace
