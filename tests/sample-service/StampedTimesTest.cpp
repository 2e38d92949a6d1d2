/*
 * Checks that the times the sample service writes into its records read as Beijing's, whatever
 * zone its clock or the machine is in. Each helper makes one record through SampleService::reply
 * and hands back the record, or the string in it, that carries the stamp. The table test builds a
 * new service for each case and fixes its clocks before anything is stamped. The last test sets no
 * clock and instead brackets the stamps between two readings of the machine's own.
 */
#include "SampleService.h"

#include "support/DeviceTimeZone.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the train, flight and international samples stamp (order times, the
// days in order numbers) reads as Beijing's clocks show it, on a machine far
// from Beijing too.
class StampedTimesTest : public testing::Test
{
protected:
    static constexpr const char *kBooker = "E-0061-0101";

    static QJsonObject call(SampleService &service, const char *endpoint, const QString &fun, const QJsonObject &params)
    {
        return service.reply(QLatin1String(endpoint), {{"Right_ID", kBooker}, {"FunName", fun}, {"Params", params}});
    }
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }

    // A train order placed from a search of the day; its list record.
    static QJsonObject placeTrainOrder(SampleService &service)
    {
        // The code of this search is the key of the whole booking: the cached order is stored
        // under it and Add_Order_Data sends little else, so the three calls must run in this
        // order.
        const QString code =
            ret(call(service, "TrainApp", "Query_Tarin_Data",
                     {{"SCITY", "北京"}, {"ECITY", "上海"}, {"DATE", "2027-05-08"}, {"Desc", "1"}, {"DescType", "2"}}))
                .value("strCode")
                .toString();
        call(service, "TrainApp", "Add_Cache_Data",
             {{"CODE", code},
              {"Sys_Train_Order", QJsonObject{{"TR_FTIME", "07:00"}, {"TR_NUMBER", "G1"}, {"TR_FDATE", "2027-05-08"}}},
              {"Sys_Train_Passengers", QJsonArray{QJsonObject{{"TP_PE_NAME", "李雷"}, {"TP_USER_ID", kBooker}}}},
              {"Is_Check", "0"},
              {"Check_Content", ""}});
        call(service, "TrainApp", "Add_Order_Data", {{"TYPE", "1"}, {"CODE", code}});
        const QJsonArray placed = service.trains().placedOrders();
        // An empty object makes the caller's comparisons fail on empty strings; first() must not
        // be called on an empty array.
        return placed.isEmpty() ? QJsonObject{} : placed.first().toObject();
    }
    // The refund time of a ticket applied for now.
    static QString refundTime(SampleService &service)
    {
        const QString order = "7E3A0003-2B1C-4D5E-8F90-A1B2C3D40003";
        // The application must come before the detail is read, since the refund time is looked up
        // in the detail reply by the ticket's TP_ID.
        call(service, "TrainApp", "SubMit_Refound_Data", {{"NO", order}, {"TP_ID", "TP-0003-1"}});
        for (const QJsonValue &ticket : ret(call(service, "TrainApp", "Get_Order_Detail", {{"DATA", order}}))
                                            .value("Sys_Train_Passengers")
                                            .toArray())
            if (ticket.toObject().value("TP_ID").toString() == QLatin1String("TP-0003-1"))
                return ticket.toObject().value("TP_REFOUND_TIME").toString();
        // Without the ticket the result is empty, which matches no expected stamp.
        return {};
    }
    // An international application added now.
    static QJsonObject addApplication(SampleService &service)
    {
        // The reply to the application holds only its id here; the stamped record has to be
        // fetched with a second call.
        const QString id =
            ret(call(service, "InternationalApp", "Add_Order_Data",
                     {{"Sys_InternationalApply", QJsonObject{{"IA_AIRTYPE", "1"}, {"IA_SCITYNAME", "北京"}}},
                      {"Sys_International_Passengers", QJsonArray{QJsonObject{{"IP_UID", kBooker}}}}}))
                .value("DATA")
                .toString();
        return ret(call(service, "InternationalApp", "Get_Order_Detail", {{"DATA", id}}))
            .value("Sys_InternationalApply")
            .toObject();
    }
    // The code of a flight search registered now.
    static QString flightSearchCode(SampleService &service)
    {
        return ret(call(service, "App", "Add_DB",
                        {{"SC", "PEK"}, {"EC", "SHA"}, {"FG", "1"}, {"SD", "2027-05-08"}, {"ED", ""}}))
            .value("DATA")
            .toString();
    }

    // Used both to build a clock in Beijing's zone and to read stamps back as moments.
    const QTimeZone beijing{QByteArrayLiteral("Asia/Shanghai")};
    testing_support::DeviceTimeZone newYork{"America/New_York"};
};

TEST_F(StampedTimesTest, stampsAreBeijingTimeOfTheServiceClock)
{
    struct Case
    {
        const char *name;
        // The clock moves on to "later" once the approval is decided, so a time made up on reading
        // would differ from the one stored.
        QDateTime at, later;
        // One Beijing time in the three layouts the records use: full stamp, digits for the train
        // order number, and day alone.
        const char *stamp, *compact, *day;
    };
    const QTimeZone newYorkZone(QByteArrayLiteral("America/New_York"));
    // Beijing is eight hours ahead of UTC: 04:38:05 UTC gives 12:38:05, and 20:15 UTC gives 04:15
    // on the next day. In January New York is five hours behind UTC, so its 09:00 is 14:00 UTC and
    // 22:00 in Beijing.
    const Case cases[] = {
        {"placed at 12:38 in Beijing", QDateTime(QDate(2027, 1, 4), QTime(4, 38, 5), Qt::UTC),
         QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC), "2027-01-04 12:38:05", "20270104123805", "20270104"},
        {"a UTC evening is Beijing's next day", QDateTime(QDate(2027, 1, 4), QTime(20, 15), Qt::UTC),
         QDateTime(QDate(2027, 1, 5), QTime(1, 0), Qt::UTC), "2027-01-05 04:15:00", "20270105041500", "20270105"},
        {"a clock of another zone", QDateTime(QDate(2027, 1, 4), QTime(9, 0), newYorkZone),
         QDateTime(QDate(2027, 1, 4), QTime(11, 0), newYorkZone), "2027-01-04 22:00:00", "20270104220000", "20270104"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so the first placed order is this case's own and the
        // approval decided below is still open.
        auto service = std::make_unique<SampleService>(QStringLiteral(SAMPLE_DATA_DIR));
        const auto clock = [at = c.at] { return at; };
        service->trains().setClock(clock);
        service->trainOrders().setClock(clock);
        service->international().setClock(clock);
        service->flights().setClock([at = c.at.toTimeZone(beijing)] { return at; }); // a clock on Beijing's wall

        const QJsonObject train = placeTrainOrder(*service);
        EXPECT_EQ(train.value("TR_ADD_TIME").toString().toStdString(), c.stamp);
        // The number is "T" and the digits down to the second, such as T20270104123805.
        EXPECT_EQ(train.value("TR_CODE").toString().toStdString(), std::string("T") + c.compact);

        EXPECT_EQ(refundTime(*service).toStdString(), c.stamp);

        const QString checked = "7E3A0009-2B1C-4D5E-8F90-A1B2C3D40009";
        call(*service, "TrainApp", "Get_Check_Ops", {{"ORDER_ID", checked}, {"FAG", "1"}, {"CONTENT", "同意"}});
        // The decision keeps the time it was made.
        service->trainOrders().setClock([later = c.later] { return later; });
        const QJsonArray steps = ret(call(*service, "TrainApp", "Get_Order_Detail", {{"DATA", checked}}))
                                     .value("Sys_Order_Check_Ex")
                                     .toArray();
        // Stops the test here, as last() needs at least one step.
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last().toObject().value("CHECKEX_HF_TIME").toString().toStdString(), c.stamp);

        const QJsonObject application = addApplication(*service);
        EXPECT_EQ(application.value("IA_OPSTIME").toString().toStdString(), c.stamp);
        // c.day + 2 skips the century's two characters: "20270104" becomes "270104", and the id
        // must start with GJ270104. What follows the day is left open.
        EXPECT_TRUE(application.value("IA_ID").toString().startsWith(QStringLiteral("GJ") + (c.day + 2)))
            << application.value("IA_ID").toString().toStdString();

        const QString code = flightSearchCode(*service);
        EXPECT_TRUE(code.startsWith(QStringLiteral("F") + c.day)) << code.toStdString();
    }
}

// Without a clock set, the service reads the machine's clock in Beijing.
TEST_F(StampedTimesTest, theServiceOwnClockReadsInBeijing)
{
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    // Stamps hold whole seconds. One made at 10:00:00.700 reads back as 10:00:00, before the
    // moment it was made, so the window is widened by a second.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QString stamps[] = {placeTrainOrder(service).value("TR_ADD_TIME").toString(), refundTime(service),
                              addApplication(service).value("IA_OPSTIME").toString()};
    const QString code = flightSearchCode(service);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    for (const QString &stamp : stamps) {
        QDateTime read = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Keeps the digits just read and only declares them Beijing's; a conversion with
        // toTimeZone would shift them.
        read.setTimeZone(beijing);
        EXPECT_TRUE(read >= before && read <= after) << stamp.toStdString();
    }
    // Skips the leading "F" and takes the eight digits of the day.
    const QString day = code.mid(1, 8);
    // Midnight may pass in Beijing between the two readings, so the day of either one is accepted.
    EXPECT_TRUE(day == before.toTimeZone(beijing).toString("yyyyMMdd")
                || day == after.toTimeZone(beijing).toString("yyyyMMdd"))
        << code.toStdString();
}

} // namespace
