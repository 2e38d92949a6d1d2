#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

using platform::Fonts;

namespace {

// A family the machine lacks is drawn in what fontconfig falls back to, here
// the system font's face: asking for the system font itself shares its
// engines instead of searching the fallbacks for the missing name again.
TEST(FontsTest, AFamilyTheMachineLacksIsTheSystemFontWhereThatIsWhatItFallsBackTo)
{
    const QString missing = QStringLiteral("NoSuchFamilyOnThisMachine");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing));
    QFont asked = QApplication::font();
    asked.setFamilies({missing});
    if (QFontInfo(asked).family() != QFontInfo(QApplication::font()).family())
        GTEST_SKIP() << "fontconfig falls back to another face than the system font's here";

    EXPECT_EQ(Fonts::named(missing, 14), Fonts::system(14));
}

TEST(FontsTest, AnInstalledFamilyIsKept)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString installed = families.last();

    const QFont font = Fonts::named(installed, 15);
    EXPECT_EQ(QFontInfo(font).family(),
              QFontInfo([&] {
                  QFont plain = Fonts::system(15);
                  plain.setFamilies({installed});
                  return plain;
              }())
                  .family());
    EXPECT_EQ(font.pixelSize(), 15);
}

} // namespace
