/*
 * Checks application settings: the built-in values, the command line that overrides them, and the
 * probe host derived from the service address. Applying arguments consumes the options it knows
 * and returns the rest in order, so Qt's own options can be passed on. The data folder and screen
 * size options take effect in other parts of the platform layer, and are read back there.
 */
#include "support/CoreFixture.h"

#include "platform/Documents.h"
#include "platform/Screen.h"
#include "platform/Settings.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using platform::Settings;

class SettingsTest : public CoreFixture
{};

TEST_F(SettingsTest, BuildValuesAndTheirDefaults)
{
    EXPECT_TRUE(Settings::value("service").startsWith("https://"));
    EXPECT_FALSE(Settings::value("probeHost").isEmpty());
    EXPECT_TRUE(Settings::value("storeLookup").endsWith("/lookup"));
    EXPECT_TRUE(Settings::value("specialCustomers").contains("0061"));
    EXPECT_FALSE(Settings::appVersion().isEmpty());
}

TEST_F(SettingsTest, ArgumentsOverrideAndTheRestIsHandedBack)
{
    QTemporaryDir dir;
    // A setting is split at its first equals sign only, so the app name keeps the one in "A=B". An
    // unknown key is dropped from the list like a known one, but sets nothing.
    const QStringList rest = Settings::applyArguments(
        {"corptravel", "--service", "http://127.0.0.1:9", "--set", "storeId=77", "--set", "appName=差旅 A=B", "--set",
         "nonsense=1", "--data-dir", dir.path(), "--screen", "414x736", "-platform", "offscreen"});
    EXPECT_EQ(rest, (QStringList{"corptravel", "-platform", "offscreen"}));
    EXPECT_EQ(Settings::value("service"), "http://127.0.0.1:9");
    EXPECT_EQ(Settings::value("storeId"), "77");
    EXPECT_EQ(Settings::value("appName"), "差旅 A=B");
    EXPECT_TRUE(Settings::value("nonsense").isNull());
    EXPECT_EQ(platform::Documents::root(), QDir(dir.path()).filePath("Documents"));
    EXPECT_EQ(platform::Screen::width(), 414);
    EXPECT_EQ(platform::Screen::height(), 736);
}

struct ProbeCase
{
    const char *name;
    QStringList arguments;
    QString probeHost;
};

class ProbeHostFromService : public SettingsTest, public ::testing::WithParamInterface<ProbeCase>
{};

// The probe host is the service's host and port, with 80 for http and 443 for https when the
// address names no port. An explicit probe host wins.
TEST_P(ProbeHostFromService, FollowsTheServiceUnlessNamed)
{
    // The program name goes first, as in a real argument list.
    Settings::applyArguments(QStringList{"corptravel"} + GetParam().arguments);
    EXPECT_EQ(Settings::value("probeHost"), GetParam().probeHost);
}

// The last two cases give the same options in both orders, so the explicit host must win whether
// it comes before or after the service.
INSTANTIATE_TEST_SUITE_P(
    Table, ProbeHostFromService,
    ::testing::Values(
        ProbeCase{"loopback", {"--service", "http://127.0.0.1:8123"}, "127.0.0.1:8123"},
        ProbeCase{"httpDefaultPort", {"--service", "http://travel.example"}, "travel.example:80"},
        ProbeCase{"httpsDefaultPort", {"--service", "https://travel.example/"}, "travel.example:443"},
        ProbeCase{"namedAfter", {"--service", "http://127.0.0.1:8123", "--set", "probeHost=p.example"}, "p.example"},
        ProbeCase{"namedBefore", {"--set", "probeHost=p.example", "--service", "http://127.0.0.1:8123"}, "p.example"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
