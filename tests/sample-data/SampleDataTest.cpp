/*
 * Checks that sample reply files fit the records registered for them. Tests over the shipped
 * directory run the checker and the reader comparison with the shared registry, and one adds up
 * flight order totals straight from the JSON. The others turn the checker on small directories of
 * their own: a private registry describes two reply files, each case writes its texts to a
 * temporary directory, and the reported problems are compared line by line with the expected ones.
 */
#include "SampleData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SampleDataTest, EveryDataFileMapsIntoTheRecordsOfItsScreens)
{
    // An empty list is the pass. Joined by line breaks, the list is also the failure message, so
    // one run shows all the mismatches found.
    const QStringList found = sample_data::problems(QStringLiteral(SAMPLE_DATA_DIR), sample_data::registry());
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(SampleDataTest, EveryDataFileMapsAlikeReadInPlaceAndThroughADictionary)
{
    const QStringList found = sample_data::readerDifferences(QStringLiteral(SAMPLE_DATA_DIR), sample_data::registry());
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Each flight order detail's total is what its price card adds up: every
// passenger's fare, airport tax and fuel, insurance and service fee, each by
// its whole-number part, over the passengers of the order's segments.
TEST(SampleDataTest, EveryFlightOrderDetailsTotalIsItsPassengersParts)
{
    QFile file(QStringLiteral(SAMPLE_DATA_DIR "/App/Get_Order_Detail.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).object().value("cases").toArray();
    // A text that does not parse ends up here as an empty array too. Without this check the loop
    // below would compare nothing and the test would pass.
    ASSERT_FALSE(cases.isEmpty());
    // Fees are held as JSON strings. A missing fee reads as an empty string and counts as 0. The
    // fraction is cut from each fee before adding, so two fees of "30.9" make 60, not 61.
    const auto whole = [](const QJsonObject &record, const char *key) {
        return qint64(record.value(QLatin1String(key)).toString().toDouble());
    };
    for (const QJsonValue &entry : cases) {
        const QJsonObject ret = entry.toObject().value("reply").toObject().value("RET").toObject();
        const QString id = ret.value("Sys_Order").toObject().value("ORDER_ID").toString();
        SCOPED_TRACE(id.toStdString());
        // Passenger rows are matched to segments by SAIL_ID. A row counts once, for the segment it
        // names, and a row naming a segment outside this order is left out of the sum.
        QSet<QString> segments;
        for (const QJsonValue &sail : ret.value("Sys_Sail").toArray())
            segments << sail.toObject().value("SAIL_ID").toString();
        qint64 parts = 0;
        for (const QJsonValue &value : ret.value("Sys_Passengers").toArray()) {
            const QJsonObject passenger = value.toObject();
            if (!segments.contains(passenger.value("SAIL_ID").toString()))
                continue;
            for (const char *key :
                 {"PE_SALE_FEE", "PE_PLANE_FEE", "PE_FUEL_FEE", "PE_SAFETY_FEE", "PE_SERVICE_MONEY_FEE"})
                parts += whole(passenger, key);
        }
        // The parts are whole numbers, so a total with a fraction fails: "2310.5" does not equal
        // parts of 2310.
        EXPECT_DOUBLE_EQ(ret.value("Sys_Order").toObject().value("ORDER_SHOULD_FEE").toString().toDouble(),
                         double(parts));
    }
}

struct SeatModel
{
    NET_RECORD(SeatModel)
    NET_FIELD(QString, SEAT_NO);
};

// Holds the seat record once as an object and once as a list, so that the cases can show the
// checker going down into both shapes.
struct TripModel
{
    NET_RECORD(TripModel)
    NET_FIELD(QString, TRIP_NO);
    NET_FIELD(SeatModel, Sys_Seat);
    NET_FIELD(QList<SeatModel>, Sys_Seats);
};

const sample_data::Registry &tripRegistry()
{
    // The first list ties a path in a file to a record's fields and the name used in reports. A
    // null field table accepts whatever the path holds, as the "agreeing" case shows with its ANY
    // key, but the path itself still has to turn up. The second list names keys that may appear
    // without a field to take them.
    static const sample_data::Registry r{
        {{"App/Get_Trip.json", "RET", &sample_data::DataReply::fields(), "DataReply"},
         {"App/Get_Trip.json", "RET.Sys_Trip", &TripModel::fields(), "TripModel"},
         {"App/Get_Trip.json", "RET.Sys_Notes", nullptr, {}},
         {"App/Save_Trip.json", "RET", &sample_data::DataReply::fields(), "DataReply"}},
        {{"App/Get_Trip.json", "RET.Sys_Trip", {"TRIP_MEMO"}}},
    };
    return r;
}

// A null text means that the file is not written at all. The expected lines stand in the order the
// checker reports them, since both sides are joined before they are compared.
struct CheckerCase
{
    const char *name;
    const char *getTrip;  // App/Get_Trip.json
    const char *saveTrip; // App/Save_Trip.json
    QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckerCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const CheckerCase &c, std::ostream *os)
{
    *os << c.name;
}

class SampleDataCheckerTest : public testing::TestWithParam<CheckerCase>
{};

TEST_P(SampleDataCheckerTest, ReportsWhatTheRecordsDoNotTake)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opening a QFile for writing does not create its folder, so the folders have to exist before
    // the first write.
    QDir(dir.path()).mkpath(QStringLiteral("App"));
    QDir(dir.path()).mkpath(QStringLiteral("static/m"));
    // A failed ASSERT in here leaves the lambda, not the test. The file closes when the lambda
    // returns, so its text is on disk before the checker reads it.
    const auto write = [&](const QString &name, const char *text) {
        if (!text)
            return;
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("App/Get_Trip.json"), GetParam().getTrip);
    write(QStringLiteral("App/Save_Trip.json"), GetParam().saveTrip);
    write(QStringLiteral("static/m/help.json"), "{}"); // the static files are not replies

    EXPECT_EQ(sample_data::problems(dir.path(), tripRegistry()).join(u'\n').toStdString(),
              GetParam().expected.join(u'\n').toStdString());
}

// Agrees with the registration of App/Save_Trip.json, so in the cases using it the expected lines
// come from App/Get_Trip.json alone.
const char *const SavedOk = R"({"FAG":"1","Error":"","RET":{"DATA":"1"}})";

// Problems in a file with cases carry "(case 1)", counted from 1, or "(default)". A refusal with
// an empty RET is no problem while another reply of the file has the path. When refusals are all
// there is, the path is reported as missing from every reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleDataCheckerTest,
    testing::Values(
        CheckerCase{"agreeing",
                    R"({"FAG":"1","Error":"","RET":{"Sys_Trip":[{"TRIP_NO":"1","TRIP_MEMO":"x",
                        "Sys_Seat":{"SEAT_NO":"2A"},"Sys_Seats":[{"SEAT_NO":"3"}]}],"Sys_Notes":[{"ANY":1}]}})",
                    SavedOk,
                    {}},
        CheckerCase{"unknownKey",
                    R"({"FAG":"1","Error":"","RET":{"Sys_Trip":{"TRIP_NO":"1","TRIP_FARE":"9"},"Sys_Notes":[]}})",
                    SavedOk,
                    {"App/Get_Trip.json: RET.Sys_Trip.TRIP_FARE: no field of TripModel takes it"}},
        CheckerCase{"unknownKeyInNestedRecords",
                    R"({"FAG":"1","Error":"","RET":{"Sys_Trip":{"Sys_Seat":{"SEAT_ROW":"2"},
                        "Sys_Seats":[{"SEAT_NO":"1"},{"SEAT_CLASS":"Y"}]},"Sys_Notes":[]}})",
                    SavedOk,
                    {"App/Get_Trip.json: RET.Sys_Trip.Sys_Seat.SEAT_ROW: no field of TripModel.Sys_Seat takes it",
                     "App/Get_Trip.json: RET.Sys_Trip.Sys_Seats.SEAT_CLASS: no field of TripModel.Sys_Seats takes it"}},
        CheckerCase{"pathMissing",
                    R"({"FAG":"1","Error":"","RET":{"Sys_Trips":[],"Sys_Notes":[]}})",
                    SavedOk,
                    {"App/Get_Trip.json: RET.Sys_Trips: no field of DataReply takes it",
                     "App/Get_Trip.json: RET.Sys_Trip is missing"}},
        CheckerCase{
            "casesEachChecked",
            R"({"cases":[{"when":{"Params.A":"1"},"reply":{"FAG":"1","Error":"","RET":{"Sys_Trip":{"X":1},"Sys_Notes":[]}}}],
                        "default":{"FAG":"0","Error":"没有","RET":{}}})",
            R"({"cases":[{"when":{},"reply":{"FAG":"1","Error":"","RET":{"DATA":"1"}}}],
                        "default":{"FAG":"1","Error":"","RET":{"DATA":"3","WHY":"x"}}})",
            {"App/Get_Trip.json (case 1): RET.Sys_Trip.X: no field of TripModel takes it",
             "App/Save_Trip.json (default): RET.WHY: no field of DataReply takes it"}},
        CheckerCase{"refusalsOnly",
                    R"({"cases":[],"default":{"FAG":"0","Error":"没有","RET":{}}})",
                    SavedOk,
                    {"App/Get_Trip.json: RET.Sys_Trip is missing from every reply",
                     "App/Get_Trip.json: RET.Sys_Notes is missing from every reply"}},
        CheckerCase{"fileMissing", nullptr, SavedOk, {"App/Get_Trip.json: registered but not there"}}));

TEST(SampleDataCheckerTest, FileWithoutRegistrationIsReported)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("HotelApp"));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("HotelApp/Hotel_Stars.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SavedOk);
    // Closing flushes the buffered text, so the checker finds the complete file.
    file.close();

    const sample_data::Registry none;
    EXPECT_EQ(sample_data::problems(dir.path(), none).join(u'\n').toStdString(),
              "HotelApp/Hotel_Stars.json: no registration says which record it maps into");
}

} // namespace
