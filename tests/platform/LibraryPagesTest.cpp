/*
 * Text in the format of Linux's /proc/self/maps is fed to the parser, which must return the
 * address ranges of one library that are mapped without write access. Each case pairs such text
 * with the exact list expected, so the order and the splitting of ranges count too. A last test
 * asks for the release of a library that is not loaded and expects zero.
 */
#include "support/CoreFixture.h"

#include "platform/LibraryPages.h"

namespace {

using platform::LibraryPages;
using Range = LibraryPages::Range;

struct Case
{
    const char *what;
    QByteArray maps;
    QList<Range> ranges;
};

// The path carries a version after the name the test looks up, so a match cannot demand that the
// file name end there.
const QByteArray kEngine = "/usr/lib/x86_64-linux-gnu/libQt6WebEngineCore.so.6.4.2";

class LibraryPagesTest : public CoreFixture, public ::testing::WithParamInterface<Case>
{};

TEST_P(LibraryPagesTest, TakesOnlyTheLibrarysReadOnlyRanges)
{
    EXPECT_EQ(LibraryPages::readOnlyRanges(GetParam().maps, "libQt6WebEngineCore.so"), GetParam().ranges)
        << GetParam().what;
}

// In the first case one range ends at 7f0000100000 where the next starts, and they stay two
// entries. A library's name in a directory, as in /tmp/libQt6WebEngineCore.so.old/other.so, is no
// match. The malformed lines lack an end address, have a start that is not hexadecimal, or end
// before they start.
INSTANTIATE_TEST_SUITE_P(
    Maps, LibraryPagesTest,
    ::testing::Values(
        Case{"code and constant data",
             "7f0000000000-7f0000100000 r--p 00000000 08:01 42 " + kEngine
                 + "\n"
                   "7f0000100000-7f0000300000 r-xp 00100000 08:01 42 "
                 + kEngine + "\n",
             {{0x7f0000000000, 0x7f0000100000}, {0x7f0000100000, 0x7f0000300000}}},
        Case{"written data stays",
             "7f0000300000-7f0000310000 rw-p 00300000 08:01 42 " + kEngine
                 + "\n"
                   "7f0000310000-7f0000320000 ---p 00000000 00:00 0 \n",
             {}},
        Case{"other libraries, the heap and anonymous maps stay",
             "7f1000000000-7f1000100000 r-xp 00000000 08:01 7 /usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2\n"
             "7f1000100000-7f1000200000 r--p 00000000 08:01 8 /tmp/libQt6WebEngineCore.so.old/other.so\n"
             "55d000000000-55d000100000 rw-p 00000000 00:00 0 [heap]\n"
             "7f1000200000-7f1000300000 r--p 00000000 00:00 0 \n",
             {}},
        Case{"a replaced file still counts",
             "7f0000100000-7f0000300000 r-xp 00100000 08:01 42 " + kEngine + " (deleted)\n",
             {{0x7f0000100000, 0x7f0000300000}}},
        Case{"malformed lines are skipped",
             "7f0000100000 r-xp 00100000 08:01 42 " + kEngine
                 + "\n"
                   "zz-7f0000300000 r-xp 00100000 08:01 42 "
                 + kEngine
                 + "\n"
                   "7f0000300000-7f0000100000 r-xp 00100000 08:01 42 "
                 + kEngine
                 + "\n"
                   "r-xp\n\n",
             {}}));

TEST(LibraryPagesRelease, AnAbsentLibraryReleasesNothing)
{
    EXPECT_EQ(LibraryPages::release("libNotLoadedHere.so"), 0);
}

} // namespace
