/*
 * Checks the functions that turn a service reply into a typed result, for city tables, order
 * counts and the sign-in check. Each test runs a table of replies through its readers and compares
 * the outcome; the replies are built by helpers or, through asSent(), parsed from raw bytes. The
 * readers treat FAG differently, which is what the tables mainly pin down: city tables ignore it,
 * order events need it to be 1, and a sign-in ends only under 1.
 */
#include "support/ReaderCases.h"

#include "app/AppReaders.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace reader_cases;

namespace {

// The reply as the client reads it off the network: in place, not through Qt's reader.
net::Reply asSent(const QByteArray &bytes)
{
    return net::Reply::read(bytes);
}

TEST(AppReaders, CityTablesTakeTheListUnderTheirKeyWhateverFagSays)
{
    using Reader = net::Result<net::ReplyList> (*)(const net::Reply &);
    // The readers are expected to behave alike except for the key they look under, so a function
    // pointer and a key are enough to run the same cases through each.
    const struct
    {
        Reader read;
        const char *key;
    } readers[] = {
        {app::readDomesticCities, "Sys_CityList"},
        {app::readHotelCities, "SYS_HOTEL_GEOLIST"},
        {app::readTrainStations, "Sys_Tarin_City"},
        {app::readInternationalCities, "Sys_City"},
    };
    const QJsonArray cities{QJsonObject{{"CY_NAME", "北京"}}};
    for (const auto &r : readers) {
        const QString key = QString::fromUtf8(r.key);
        // Replaces each KEY in the text, so a case that repeats the key gets the reader's own key
        // in both places.
        const auto sent = [&key](const char *bytes) { return asSent(QByteArray(bytes).replace("KEY", key.toUtf8())); };
        const struct
        {
            net::Reply reply;
            bool succeeded;
            // Counts only the rows that are objects. A list of a string and one object gives 1,
            // while a list of a string, a number and a null gives 0 and so fails like an empty
            // one.
            int count;
        } cases[] = {
            {answer("1", "", QJsonObject{{key, cities}}), true, 1},
            {answer("0", "出错了", QJsonObject{{key, cities}}), true, 1},
            // A table is replaced only by one with rows.
            {answer("1", "", QJsonObject{{key, QJsonArray()}}), false, 0},
            {answer("1", "", QJsonObject{{key, QJsonArray{"北京", 1, QJsonValue()}}}), false, 0},
            {answer("1", "", QJsonObject{{key, QJsonArray{"北京", QJsonObject{{"CY_NAME", "上海"}}}}}), true, 1},
            {answer("1", "", QJsonObject{{key, "北京"}}), false, 0},
            {answer("1", "", QJsonObject{{"Other", cities}}), false, 0},
            {answer("1", "", cities), false, 0},
            {sent(R"({"FAG":"1","RET":{"KEY":[{"CY_NAME":"北京"},{"CY_NAME":"上海"}]}})"), true, 2},
            {sent(R"({"FAG":"1","RET":{"KEY":[]}})"), false, 0},
            // Of duplicate keys the last counts, as in the reply's dictionary.
            {sent(R"({"FAG":"1","RET":{"KEY":[{"CY_NAME":"北京"}],"KEY":[]}})"), false, 0},
            {sent(R"({"FAG":"1","RET":{"KEY":[],"KEY":[{"CY_NAME":"北京"}]}})"), true, 1},
            {sent(R"({"FAG":"1","RET":{"KEY":[{"CY_NAME":"北京"}]},"RET":{}})"), false, 0},
            {sent(R"({"FAG":"1","RET":{},"RET":{"KEY":[{"CY_NAME":"北京"}]}})"), true, 1},
            {down(), false, 0},
            {timeout(), false, 0},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(r.key) + " " + describe(c.reply));
            const auto read = r.read(c.reply);
            EXPECT_EQ(read.succeeded(), c.succeeded);
            EXPECT_EQ(read.data.records(), c.count);
            // Holds for failures as well, and for the case whose reply carries an error text:
            // these readers pass no message on.
            EXPECT_TRUE(read.message.isEmpty());
        }
    }
}

TEST(AppReaders, OrderEventsNeedFagOneAndADictionary)
{
    // CheckCount is sent as a number but read as text, hence the expected "2".
    const QJsonObject events{{"CheckCount", 2}, {"TicketValue", "A1|A2"}};
    const struct
    {
        net::Reply reply;
        bool succeeded;
        // Stays empty whenever the reader fails, even where the reply did hold the counts, as with
        // FAG 0 or with the dictionary wrapped in an array. FAG itself may come as text or as a
        // number, and an error text beside FAG 1 changes nothing.
        const char *checkCount;
    } cases[] = {
        {answer("1", "", events), true, "2"},
        {answer(1, "", events), true, "2"},
        {answer("1", "有错", events), true, "2"},
        {answer("0", "", events), false, ""},
        {answer("2", "", events), false, ""},
        {answer("1", "", QJsonArray{events}), false, ""},
        {answer("1", ""), false, ""},
        {down(), false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        const auto read = app::readOrderEvents(c.reply);
        EXPECT_EQ(read.succeeded(), c.succeeded);
        EXPECT_EQ(read.data.CheckCount, QString::fromUtf8(c.checkCount));
    }
}

// Ending a sign-in takes a clear answer: FAG 1 together with a status that is neither empty nor 1.
// The status 0 ends it under FAG 1 but not under FAG 0 or without FAG, and a failed request or a
// missing status leaves the user signed in, so a poor connection does not sign anyone out.
TEST(AppReaders, OnlyAnotherStatusUnderFagOneEndsTheSignIn)
{
    const struct
    {
        net::Reply reply;
        app::SignIn outcome;
    } cases[] = {
        {answer("1", "", data("0")), app::SignIn::Gone},
        {answer("1", "", data("2")), app::SignIn::Gone},
        {answer("1", "", data("1")), app::SignIn::Holds},
        {answer("1", "", data("")), app::SignIn::Holds},
        {answer("1", ""), app::SignIn::Holds},
        {answer("0", "", data("0")), app::SignIn::Holds},
        {answer(QJsonValue::Undefined, "", data("0")), app::SignIn::Holds},
        {down(), app::SignIn::Holds},
        {timeout(), app::SignIn::Holds},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(describe(c.reply));
        EXPECT_EQ(app::readSignInCheck(c.reply).outcome, c.outcome);
    }
}

} // namespace
