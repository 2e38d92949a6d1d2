/*
 * Runs the built program as a separate process and checks its launch from outside: the requests it
 * sends, the files and folders it creates, and the libraries it has mapped. The fake service gets
 * its replies before the process starts. The test then waits for the files, and only afterwards
 * reads the recorded requests. The last check reads the process's memory map, so the process must
 * still be running then.
 */
#include "support/AppFixture.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The real executable, started as a person would, against the fake service.
class ProcessLaunchTest : public AppFixture
{
protected:
    void TearDown() override
    {
        // A failed assertion leaves the test early but still comes through here, so the process is
        // stopped before the base fixture is torn down.
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(5000);
        }
        AppFixture::TearDown();
    }

    QProcess app;
};

QJsonObject cities(const char *listKey, const QJsonObject &record)
{
    // One record under the given key makes a list that is not empty.
    return FakeService::reply({{listKey, QJsonArray{record}}});
}

TEST_F(ProcessLaunchTest, SendsTheLaunchRequestsAndWritesTheCityTables)
{
    auto &fake = service();
    const QByteArray lookup = R"({"resultCount":1,"results":[{"version":"0.0.1"}]})";
    fake.serveFile("/lookup", lookup, "application/json");
    fake.setDefault("App", "Get_City", cities("Sys_CityList", {{"CY_NAME", "北京"}, {"CY_CODE", "PEK"}}));
    fake.setDefault("HotelApp", "Hotel_City", cities("SYS_HOTEL_GEOLIST", {{"BASENAME", "北京"}}));
    fake.setDefault("TrainApp", "Tarin_City", cities("Sys_Tarin_City", {{"TC_NAME", "北京南"}}));
    for (const char *op :
         {"International_City", "InternationalTicket_GJ_Base_City", "InternationalTicket_GN_Base_City"})
        fake.setDefault("InternationalApp", op, cities("Sys_City", {{"CY_NAME", "东京"}, {"CY_ID", 7}}));

    QTemporaryDir home;
    // The folder does not exist yet, so the permissions checked later are those the app gave it.
    const QString dataPath = QDir(home.path()).filePath("corptravel"); // made by the app
    app.setProgram(QStringLiteral(CORPTRAVEL_APP_PATH));
    // The offscreen platform needs no display, and the store look-up is redirected to the fake
    // service like the other requests.
    app.setArguments({"-platform", "offscreen", "--service", fake.baseUrl(), "--set",
                      "storeLookup=" + fake.baseUrl() + "/lookup", "--data-dir", dataPath});
    app.start();
    ASSERT_TRUE(app.waitForStarted(10000));

    const QDir documents(QDir(dataPath).filePath("Documents"));
    const QStringList tables{"CityData.sql",           "HotelCity_Name.plist",
                             "TrainCity_Data.sql",     "internationalCity.plist",
                             "HotInternational.plist", "Hotdomestic.plist"};
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            // Polled until all six files exist; a single missing one keeps the wait going, for up
            // to 20 seconds.
            for (const QString &table : tables)
                if (!documents.exists(table))
                    return false;
            return true;
        },
        20000))
        << qPrintable(app.readAllStandardError());
    EXPECT_TRUE(documents.exists("AppStoreEdition.plist"));
    // Folders of files only the user may read are the user's alone.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // On Unix Qt reports the owner's rights a second time as the current user's, so both sets are
    // expected. Comparing for equality excludes any group or other right.
    EXPECT_EQ(QFileInfo(dataPath).permissions(), ownerOnly);
    EXPECT_EQ(QFileInfo(documents.path()).permissions(), ownerOnly);

    const auto getCity = fake.last("Get_City");
    ASSERT_TRUE(getCity.has_value());
    EXPECT_FALSE(getCity->body.contains("Right_ID"));
    const auto trainCities = fake.last("Tarin_City");
    ASSERT_TRUE(trainCities.has_value());
    // toString("x") gives "x" for a missing or non-string value, so this passes only if the field
    // was sent as an empty string. Get_City, in contrast, must not carry the field at all.
    EXPECT_EQ(trainCities->body.value("Right_ID").toString("x"), "");
    EXPECT_EQ(trainCities->body.value("Params").toString("x"), "");
    EXPECT_EQ(fake.last("Hotel_City")->body.value("Right_ID").toString("x"), "");

    // Until a web page opens, the web engine (and the GL driver it brings) is not loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    // Linux lists mapped files here by path, so a loaded library with WebEngine in its name would
    // appear.
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("WebEngine")) << mapped.constData();
}

} // namespace
