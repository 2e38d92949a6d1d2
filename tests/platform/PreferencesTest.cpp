/*
 * Checks the preference store by writing typed values through the shared instance and reading them
 * back, with the core fixture supplying the data folder. Values are synchronized before anything
 * looks at the file.
 */
#include "support/CoreFixture.h"

#include "platform/Preferences.h"

#include <QFile>

namespace {

using platform::Preferences;

class PreferencesTest : public CoreFixture
{};

TEST_F(PreferencesTest, TypedValuesSurviveAReopen)
{
    auto &prefs = Preferences::standard();
    prefs.setString("CODE", "abc-123");
    prefs.setBool("flag", true);
    prefs.setInteger("count", 7);
    prefs.setObject("routes", QStringList{"北京-上海", "广州-深圳"});
    prefs.synchronize();

    // Setting the file to its own path makes the next reads come from what synchronize() wrote.
    Preferences::setFile(Preferences::file()); // reopen from disk
    EXPECT_EQ(prefs.stringForKey("CODE"), "abc-123");
    EXPECT_TRUE(prefs.boolForKey("flag"));
    EXPECT_EQ(prefs.integerForKey("count"), 7);
    EXPECT_EQ(prefs.arrayForKey("routes").size(), 2);
    EXPECT_EQ(prefs.arrayForKey("routes").at(0).toString(), "北京-上海");
}

TEST_F(PreferencesTest, MissingAndRemovedKeys)
{
    auto &prefs = Preferences::standard();
    // A missing key reads as the empty value of the type asked for, not as an error.
    EXPECT_EQ(prefs.stringForKey("nothing"), "");
    EXPECT_FALSE(prefs.boolForKey("nothing"));
    EXPECT_EQ(prefs.integerForKey("nothing"), 0);
    EXPECT_TRUE(prefs.arrayForKey("nothing").isEmpty());

    // The string "0" reads as false, though it is not empty.
    prefs.setString("publiLabel", "0");
    EXPECT_FALSE(prefs.boolForKey("publiLabel"));
    // Storing an invalid QVariant removes the key.
    prefs.setObject("publiLabel", QVariant());
    EXPECT_FALSE(prefs.contains("publiLabel"));
}

TEST_F(PreferencesTest, EachDataFolderHasItsOwnPreferences)
{
    Preferences::standard().setString("k", "v");
    Preferences::standard().synchronize();
    EXPECT_TRUE(QFile::exists(dataDir() + "/preferences.ini"));
}

} // namespace
