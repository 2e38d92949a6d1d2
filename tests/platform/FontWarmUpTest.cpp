#include "PlatformFixture.h"

#include "platform/FontWarmUp.h"
#include "platform/Fonts.h"
#include "platform/Images.h"

#include <QSignalSpy>

using namespace platform;
using namespace platform::testing;
using testing_support::runQueued;
using testing_support::waitUntil;

namespace {

QList<FontWarmUp::Text> twoFonts()
{
    QFont bold = Fonts::system(15);
    bold.setBold(true);
    return {{Fonts::system(13), QStringLiteral("年月日0123456789")}, {bold, QStringLiteral("ABCDEF京沪广")}};
}

class FontWarmUpTest : public PlatformTest
{};

TEST_F(FontWarmUpTest, WaitsForTheWindowsFirstFrame)
{
    QWidget hidden;
    hidden.resize(100, 40);
    FontWarmUp warmUp(twoFonts(), {}, 0);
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
    FontWarmUp warmUp(twoFonts(), {}, 0);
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
    FontWarmUp warmUp(twoFonts());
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

// Each font draws its own characters, four at a time, and nothing else: a
// font given none costs nothing; each family named is one look-up, however
// many texts name it.
TEST_F(FontWarmUpTest, EachFontDrawsOnlyItsOwnCharacters)
{
    QList<FontWarmUp::Text> texts = twoFonts(); // 14 and 9 characters
    texts.append({Fonts::system(20), QString()});
    texts.append({Fonts::system(14), QStringLiteral("AB"), false, QStringLiteral("Arial")});
    texts.append({Fonts::system(16), QStringLiteral("C"), false, QStringLiteral("Arial")});
    FontWarmUp warmUp(texts);
    EXPECT_EQ(warmUp.pieceCount(), 1 + 4 + 3 + 1 + 1);
}

// A text naming a family is drawn in the very font a page asking for that
// family at that size and weight is given on this machine, whatever face it
// resolves to; one naming none in the font it holds.
TEST_F(FontWarmUpTest, DrawsAFamilyNamedInTheFontAPageIsGiven)
{
    const QString family = QStringLiteral("Arial");
    QFont boldPage = Fonts::named(family, 17);
    boldPage.setBold(true);
    QFont bold = Fonts::system(17);
    bold.setBold(true);
    QFont own = Fonts::system(12);
    own.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    const std::pair<FontWarmUp::Text, QFont> cases[] = {
        {{Fonts::system(14), QStringLiteral("a"), false, family}, Fonts::named(family, 14)},
        {{bold, QStringLiteral("a"), false, family}, boldPage},
        {{own, QStringLiteral("a")}, own},
    };
    for (const auto &[text, page] : cases) {
        EXPECT_EQ(FontWarmUp::drawnFont(text), page) << text.font.toString().toStdString();
        EXPECT_EQ(FontWarmUp::drawnFont(text).key(), page.key());
    }
}

// A family named is looked up for the pages, so that the first page naming
// it finds the answer at hand.
TEST_F(FontWarmUpTest, LooksUpTheFamiliesNamedForThePages)
{
    const QString family = QStringLiteral("A Family Only The Warm-Up Names");
    FontWarmUp warmUp({{Fonts::system(14), QStringLiteral("A"), false, family}}, {}, 0);
    warmUp.startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return warmUp.isFinished(); }));
    EXPECT_TRUE(Fonts::namedFamilies().contains(family));
}

// The pictures named come last, one a piece, and are the very ones a page
// asking for them later gets.
TEST_F(FontWarmUpTest, DrawsThePicturesNamedForThePagesToFind)
{
    const QStringList pictures{QStringLiteral("icon_star"), QStringLiteral("icon_wifi_free")};
    const QHash<QString, qsizetype> before = Images::timesAsked();
    FontWarmUp warmUp(twoFonts(), pictures, 0);
    EXPECT_EQ(warmUp.pieceCount(), 4 + 3 + 2);
    QStringList drawnAt;
    QSet<QString> seen;
    QObject::connect(&warmUp, &FontWarmUp::sliceDone, &warmUp, [&](int done) {
        for (const QString &picture : pictures)
            if (Images::timesAsked().value(picture) > before.value(picture) && !seen.contains(picture)) {
                seen.insert(picture);
                drawnAt << QStringLiteral("%1 at %2").arg(picture).arg(done);
            }
    });
    warmUp.startAfterFirstFrame(window.get());
    window->update();
    ASSERT_TRUE(waitUntil([&] { return warmUp.isFinished(); }));
    EXPECT_EQ(drawnAt, QStringList({QStringLiteral("icon_star at 8"), QStringLiteral("icon_wifi_free at 9")}));
    const qint64 drawn = Images::named(pictures.first()).cacheKey();
    EXPECT_EQ(Images::named(pictures.first()).cacheKey(), drawn);
}

TEST_F(FontWarmUpTest, TheProcessHasOneWarmUp)
{
    FontWarmUp::startOnce(window.get(), twoFonts(), {});
    EXPECT_EQ(FontWarmUp::startOnce(window.get(), twoFonts(), {}), nullptr);
}

} // namespace
