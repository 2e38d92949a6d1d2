#include "ShellFixture.h"

#include "account/LogViewController.h"
#include "app/AppOperations.h"
#include "flight/search/ChiTicket.h"
#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"
#include "platform/Documents.h"
#include "platform/TabBarController.h"
#include "support/Memory.h"

#include <QJsonArray>
#include <QPointer>

using testing_support::waitForReplyCount;
using testing_support::waitUntil;

namespace {

QVariantMap cityRecord(const QString &name, const QString &pinyin)
{
    return {{"CY_NAME", name}, {"CY_PINYINALL", pinyin}, {"CY_CODE", "X"}};
}

QJsonObject citiesReply(const QVariantList &cities)
{
    return FakeService::reply({{"Sys_CityList", QJsonArray::fromVariantList(cities)}});
}

// The domestic table from an earlier launch, and the one the service sends now.
const QVariantList Earlier{cityRecord("武汉", "WUHAN")};
const QVariantList Sent{cityRecord("北京", "BEIJING"), cityRecord("成都", "CHENGDU")};

// The launch page's tables, whose requests outlive it.
class CityTablesTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        publishVersion(platform::Settings::appVersion());
        // The home page's own requests, answered quietly.
        service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));
        service().setDefault("App", "Get_Message_Data_Ex", FakeService::reply({}));
        service().setDefault("App", "Get_User", FakeService::reply({}));
        platform::Documents::writePropertyList("CityData.sql", Earlier);
    }

    // Launches and signs in while the launch's "Get_City" is still under way.
    void signInBeforeTheCitiesCome()
    {
        launch();
        QPointer<platform::ViewController> launchPage = launchStack()->viewControllers().value(0);
        ASSERT_TRUE(waitUntil([&] { return service().count("Get_City") == 1; }));
        LogViewController::loginSucceeded();
        ASSERT_TRUE(waitUntil([&] { return launchPage.isNull(); }));
    }

    // The departure city picker of the flight search, opened from home as a user does.
    BAddressPickerController *openThePicker()
    {
        auto *home =
            qobject_cast<platform::NavigationController *>(delegate->rootViewController()->viewControllers()[0]);
        if (!testing_support::tapNamed(home->topViewController()->view(), "国内机票")
            || !waitUntil([&] { return qobject_cast<ChiTicket *>(home->topViewController()); })
            || !testing_support::tapNamed(home->topViewController()->view(), "出发城市")
            || !waitUntil([&] { return qobject_cast<AddressPickerDemo *>(home->topViewController()); }))
            return nullptr;
        return qobject_cast<AddressPickerDemo *>(home->topViewController())->addressPickerController();
    }
};

struct LateCase
{
    const char *name;
    std::function<void(FakeService &)> answer; // the launch's "Get_City"
    QVariantList table;                        // "CityData.sql" then
    QStringList letters;                       // the picker's index
};

void PrintTo(const LateCase &late, std::ostream *out)
{
    *out << late.name;
}

class ALateTable : public CityTablesTest, public testing::WithParamInterface<LateCase>
{};

// A user who signs in before a slow "Get_City" answers still gets its table,
// written, indexed and shown by a picker opened after it; a failed one leaves
// the earlier table, with no word.
TEST_P(ALateTable, answeredAfterTheSignInIsKeptUnlessItFailed)
{
    GetParam().answer(service());
    signInBeforeTheCitiesCome();
    ASSERT_EQ(platform::Documents::readArray("CityData.sql"), Earlier);

    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(platform::Documents::readArray("CityData.sql"), GetParam().table);
    BAddressPickerController *picker = openThePicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleArray(), GetParam().letters);
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ALateTable,
    testing::Values(LateCase{"answered",
                             [](FakeService &service) { service.queue("App", "Get_City", citiesReply(Sent), 800); },
                             Sent,
                             {"B", "C"}},
                    LateCase{"withoutTheList",
                             [](FakeService &service) {
                                 service.queue("App", "Get_City", FakeService::reply({}, "0", "服务异常"), 800);
                             },
                             Earlier,
                             {"W"}},
                    LateCase{"unreadable",
                             [](FakeService &service) { service.queueRaw("App", "Get_City", "not json", 200, 800); },
                             Earlier,
                             {"W"}},
                    LateCase{"dropped",
                             [](FakeService &service) {
                                 FakeService::Reply dropped;
                                 dropped.drop = true;
                                 dropped.delayMs = 800;
                                 service.queueReply("App", "Get_City", dropped);
                             },
                             Earlier,
                             {"W"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A session end gives up every exchange; a table is the app's, so the one
// given up is asked for again, once, and kept when it comes.
TEST_F(CityTablesTest, aTableUnderWayAtASignOutIsAskedAgainAndKept)
{
    service().queue("App", "Get_City", citiesReply(Earlier), 3000);
    service().queue("App", "Get_City", citiesReply(Sent));
    signInBeforeTheCitiesCome();

    LogViewController::showAfterSession(QString());
    ASSERT_TRUE(waitUntil([] { return platform::Documents::readArray("CityData.sql") == Sent; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(service().count("Get_City"), 2);
    EXPECT_EQ(service().last("Get_City")->cookie, "");
}

struct KeptCase
{
    const char *name;
    const char *endpoint;
    const char *funName;
    const char *listKey;
    const char *file;
    QVariantList table; // kept from an earlier launch
    const char *mode;   // the picker that reads it
    bool hot;           // as the mode's hot cities, not its letters
    QStringList shown;
};

void PrintTo(const KeptCase &kept, std::ostream *out)
{
    *out << kept.name;
}

class AnEmptyTable : public CityTablesTest, public testing::WithParamInterface<KeptCase>
{};

// A table the app keeps is replaced only by one with rows: a good answer
// with an empty list writes nothing, and the picker shows the table it had.
TEST_P(AnEmptyTable, keepsTheTableItHad)
{
    const KeptCase &kept = GetParam();
    ASSERT_TRUE(platform::Documents::writePropertyList(kept.file, kept.table));
    service().queue(kept.endpoint, kept.funName, FakeService::reply({{kept.listKey, QJsonArray()}}));
    launch();
    ASSERT_TRUE(waitForReplyCount(kept.funName, 1));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());

    EXPECT_EQ(platform::Documents::readArray(kept.file), kept.table);
    BAddressPickerController picker(QRect(0, 0, 375, 667), kept.mode);
    EXPECT_EQ(kept.hot ? picker.city() : picker.titleArray(), kept.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnEmptyTable,
    testing::Values(KeptCase{"domestic", "App", "Get_City", "Sys_CityList", "CityData.sql", Earlier, "", false, {"W"}},
                    KeptCase{"hotel",
                             "HotelApp",
                             "Hotel_City",
                             "SYS_HOTEL_GEOLIST",
                             "HotelCity_Name.plist",
                             {QVariantMap{{"BASENAME", "丽江"}, {"PINGYIN", "LIJIANG"}}},
                             "2",
                             false,
                             {"L"}},
                    KeptCase{"train",
                             "TrainApp",
                             "Tarin_City",
                             "Sys_Tarin_City",
                             "TrainCity_Data.sql",
                             {QVariantMap{{"TC_NAME", "长沙南"}, {"TC_PY", "CHANGSHANAN"}}},
                             "1",
                             false,
                             {"C"}},
                    KeptCase{"international",
                             "InternationalApp",
                             "International_City",
                             "Sys_City",
                             "internationalCity.plist",
                             {cityRecord("东京", "DONGJING")},
                             "4",
                             false,
                             {"D"}},
                    KeptCase{"hotInternational",
                             "InternationalApp",
                             "InternationalTicket_GJ_Base_City",
                             "Sys_City",
                             "HotInternational.plist",
                             {cityRecord("首尔", "SHOUER")},
                             "4",
                             true,
                             {"首尔"}},
                    KeptCase{"hotDomestic",
                             "InternationalApp",
                             "InternationalTicket_GN_Base_City",
                             "Sys_City",
                             "Hotdomestic.plist",
                             {cityRecord("北京", "BEIJING")},
                             "5",
                             true,
                             {"北京"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A "Get_City" answer of exactly `size` bytes: cities, the last one padded.
QByteArray citiesOfSize(qsizetype size)
{
    const QByteArray opening = R"({"FAG":"1","Error":"","RET":{"Sys_CityList":[)";
    const QByteArray closing = "]}}";
    const QByteArray last = R"({"CY_NAME":"末城","CY_PINYINALL":"MOCHENG","CY_NOTE":""})";
    QByteArray bytes = opening;
    for (int i = 0;; ++i) {
        const QByteArray city = QStringLiteral(R"({"CY_ID":"%1","CY_NAME":"城%1","CY_PINYINALL":"CHENG%1",)"
                                               R"("CY_CODE":"C%1","CY_AIRPORTCODE":"A%1","CY_HOT":"0"},)")
                                    .arg(i)
                                    .toUtf8();
        if (bytes.size() + city.size() + last.size() + closing.size() > size)
            break;
        bytes += city;
    }
    QByteArray padded = last;
    padded.insert(padded.size() - 2, QByteArray(size - bytes.size() - last.size() - closing.size(), 'x'));
    return bytes + padded + closing;
}

struct BoundCase
{
    const char *name;
    qsizetype size;
    bool taken;
};

void PrintTo(const BoundCase &bound, std::ostream *out)
{
    *out << bound.name;
}

class ALongTable : public CityTablesTest, public testing::WithParamInterface<BoundCase>
{};

// No answer takes a bounded share of the memory: a table is taken up to a
// size the service could really send, at a cost of a few times its bytes,
// and a longer one is refused with the table kept.
TEST_P(ALongTable, isTakenUpToTheBoundAtASmallCost)
{
    const QByteArray answer = citiesOfSize(GetParam().size);
    ASSERT_EQ(answer.size(), GetParam().size);
    service().queueRaw("App", "Get_City", answer, 200, 1000);
    launch();
    ASSERT_TRUE(waitUntil([&] { return launchStack()->viewControllers().size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return service().count("Hotel_City") == 1; }));
    const testing_support::MemoryWatch watch;
    ASSERT_TRUE(watch.started());

    ASSERT_TRUE(waitForReplyCount("Get_City", 1));
    // The picker waits for the table's index.
    BAddressPickerController picker(QRect(0, 0, 375, 667), {});
    const QStringList letters = picker.titleArray();
    const qint64 rise = watch.peakRise();
    RecordProperty("PeakRiseKiB", int(rise / 1024));
    EXPECT_LT(rise, 200 * 1024 * 1024 + testing_support::kMemorySlack) << rise;
    if (GetParam().taken) {
        EXPECT_EQ(letters, (QStringList{"C", "M"}));
        EXPECT_GT(platform::Documents::readArray("CityData.sql")->size(), 20000);
    } else {
        EXPECT_EQ(letters, QStringList{"W"});
        EXPECT_EQ(platform::Documents::readArray("CityData.sql"), Earlier);
    }
    EXPECT_EQ(platform::Alert::last(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, ALongTable,
                         testing::Values(BoundCase{"atTheBound", app::kMaxCityTableBytes, true},
                                         BoundCase{"pastTheBound", app::kMaxCityTableBytes + 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
