/*
 * Runs the order side of SampleService against the sample data: lists and filters, details,
 * payment, cancelling, refund and rebooking applications, approvals and the home page's counts.
 * call() hands requests straight to service.reply, while the payment pages are fetched over HTTP
 * from the port opened in SetUp. A change made by one request is remembered by the fixture's
 * service and shows in later replies, so the calls inside a test depend on their order. Expected
 * values are written in the tests or read by orderIds() from the list files themselves.
 */
#include "SampleService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The longest wait for one HTTP answer, in milliseconds; a wait ends as soon as the reply has
// finished.
constexpr int kWaitMs = 5000;

// The outer object of a request, shared by call() and by the test that posts over HTTP, so both
// send the same shape.
QJsonObject envelope(const QString &fun, const QJsonObject &params)
{
    return {{"Right_ID", "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13"}, {"FunName", fun}, {"Params", params}};
}

// Gives an empty object when "RET" is missing or is no object. Lookups on it then yield empty
// strings and arrays, so a refused request shows up as a failed comparison.
QJsonObject ret(const QJsonObject &reply)
{
    return reply.value("RET").toObject();
}

// The order identifiers of a sample list file.
QStringList orderIds(const QString &file)
{
    // The path is joined from adjacent string literals at compile time, so SAMPLE_DATA_DIR has to
    // be a literal itself and not a variable.
    QFile content(QStringLiteral(SAMPLE_DATA_DIR "/App/%1.json").arg(file));
    // A file that does not open is reported, but the function goes on: nothing is read and the
    // list comes back empty. Callers therefore check the size before they index into it.
    EXPECT_TRUE(content.open(QIODevice::ReadOnly)) << file.toStdString();
    QStringList ids;
    // Searches the document at any depth, so it does not matter how the file nests its lists. A
    // lambda cannot name itself, hence the std::function captured by reference.
    std::function<void(const QJsonValue &)> walk = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                walk(item);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                // Rows of a "Sys_Order" array are collected and not searched further; a
                // "Sys_Order" that is a single object is walked like any other value. The else
                // belongs to this if, because the loops between them hold no if of their own.
                if (it.key() == "Sys_Order" && it.value().isArray())
                    for (const QJsonValue &row : it.value().toArray())
                        ids << row.toObject().value("ORDER_ID").toString();
                else
                    walk(it.value());
            }
        }
    };
    walk(QJsonDocument::fromJson(content.readAll()).object());
    // Keeps the first of equal identifiers and leaves the rest in the order found. The home count
    // test relies on that order when it joins them with '|'.
    ids.removeDuplicates();
    return ids;
}

// Gives each test its own service, listening on a local port, and the helpers to ask it in process
// or over HTTP.
class OrderSamplesTest : public testing::Test
{
protected:
    // The port must be known before the first call(), since origin() is built from it. A fatal
    // failure here keeps googletest from running the test body.
    void SetUp() override
    {
        service.setLogSink([](const QString &) {});
        port = service.listen();
        ASSERT_NE(port, 0);
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    // Passes the origin along with the request, as the service builds its payment addresses on it.
    // Returns the whole reply, because "FAG" and "Error" stand beside "RET" and not inside it.
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        return service.reply("App", envelope(fun, params), origin());
    }

    // For an unknown order the result has no "Sys_Order", so tests that want the refusal look at
    // "FAG" through call() instead.
    QJsonObject detail(const QString &orderId) { return ret(call("Get_Order_Detail", {{"DATA", orderId}})); }

    // What the payment tests need of an answer, copied out of the reply before the reply is
    // deleted.
    struct Http
    {
        int status = 0;
        QByteArray location;
        QByteArray body;
    };
    // Sends one request and waits for its answer. A POST has an empty body; whatever the service
    // needs to know travels in the address.
    Http fetch(const QUrl &url, bool post = false)
    {
        QNetworkRequest request(url);
        // Without this the network manager would follow the redirect after a payment, and the
        // tests would see neither its status 303 nor its "Location".
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> reply(post ? network.post(request, QByteArray()) : network.get(request));
        // qWaitFor keeps processing events while it waits; a plain sleep would block the event
        // loop that the reply needs to finish.
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs)) {
            ADD_FAILURE() << "no answer from the sample service";
            // The status stays 0 in this answer, so a caller that compares it fails as well.
            return {};
        }
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Location"),
                reply->readAll()};
    }

    // Declared before the network manager and therefore destroyed after it: the service still
    // exists while the manager is being taken down.
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    quint16 port = 0;
    QNetworkAccessManager network;
};

TEST_F(OrderSamplesTest, everyOrderOfTheSampleListsHasItsOwnDetail)
{
    QStringList ids;
    for (const char *file :
         {"Get_Order_DataList", "Get_Sign_DataList_For_Sign", "Get_Check_DataList", "Get_Check_OK_DataList"})
        ids << orderIds(QString::fromLatin1(file));
    // Duplicates are removed within a file but not across files, so an order on two lists counts
    // twice here and has its detail checked twice.
    ASSERT_GE(ids.size(), 20);
    for (const QString &id : ids) {
        const QJsonObject order = detail(id);
        EXPECT_EQ(order.value("Sys_Order").toObject().value("ORDER_ID").toString(), id);
        const QJsonArray sails = order.value("Sys_Sail").toArray();
        // Stops the test at once, because without segments the passenger checks below would have
        // nothing to refer to.
        ASSERT_FALSE(sails.isEmpty()) << id.toStdString();
        // A passenger row points to its flight by "SAIL_ID". Collecting the order's own
        // identifiers first shows a row that points to a segment of another order.
        QSet<QString> sailIds;
        for (const QJsonValue &sail : sails)
            sailIds << sail.toObject().value("SAIL_ID").toString();
        for (const QJsonValue &p : order.value("Sys_Passengers").toArray()) {
            EXPECT_TRUE(sailIds.contains(p.toObject().value("SAIL_ID").toString())) << id.toStdString();
            EXPECT_EQ(p.toObject().value("ORDER_ID").toString(), id);
        }
    }
    EXPECT_EQ(call("Get_Order_Detail", {{"DATA", "F-NONE"}}).value("FAG").toString(), "0");
}

TEST_F(OrderSamplesTest, aListRowAndItsOrdersDetailAgree)
{
    for (const char *file :
         {"Get_Order_DataList", "Get_Sign_DataList_For_Sign", "Get_Check_DataList", "Get_Check_OK_DataList"}) {
        // A page of 100 is meant to bring the whole list at once, so that no row escapes the
        // comparison.
        const QJsonArray rows = ret(call(QString::fromLatin1(file), {{"Page_Index", "1"}, {"Page_Count", "100"}}))
                                    .value("Sys_Order")
                                    .toArray();
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            const QString id = row.value("ORDER_ID").toString();
            const QJsonObject order = detail(id);
            // Compared as numbers, so that "980" in one place and "980.00" in the other count as
            // the same fee.
            EXPECT_EQ(order.value("Sys_Order").toObject().value("ORDER_SHOULD_FEE").toString().toDouble(),
                      row.value("ORDER_SHOULD_FEE").toString().toDouble())
                << file << " " << id.toStdString();
            // "ORDER_SAIL" packs the segments into one string: '|' between segments, ',' between
            // fields. The flight number is the tenth field, index 9, so a return flight gives two
            // entries, in the order in which the detail lists its segments.
            QStringList listed;
            for (const QString &segment : row.value("ORDER_SAIL").toString().split(u'|'))
                listed << segment.section(u',', 9, 9);
            QStringList flights;
            for (const QJsonValue &sail : order.value("Sys_Sail").toArray())
                flights << sail.toObject().value("SAIL_ACFLIGHTNO").toString();
            EXPECT_EQ(flights, listed) << file << " " << id.toStdString();
            // The total is what the price card adds up, each part by its whole-number part.
            qint64 parts = 0;
            for (const QJsonValue &passenger : order.value("Sys_Passengers").toArray())
                for (const char *key :
                     {"PE_SALE_FEE", "PE_PLANE_FEE", "PE_FUEL_FEE", "PE_SAFETY_FEE", "PE_SERVICE_MONEY_FEE"})
                    parts += qint64(passenger.toObject().value(QLatin1String(key)).toString().toDouble());
            // The cast drops the fraction of each part before adding: parts of "980.50" and
            // "50.90" make 980 + 50 = 1030, not 1031.40. Summing first and rounding afterwards
            // could give another total.
            EXPECT_EQ(double(parts), row.value("ORDER_SHOULD_FEE").toString().toDouble())
                << file << " " << id.toStdString();
        }
    }
}

// Every criterion of the orders tab's filter that is not empty narrows the list.
TEST_F(OrderSamplesTest, theOrderListAnswersEveryCriterionOfTheFilter)
{
    // The filter as the orders tab sends it: every key, blank unless chosen.
    const auto filter = [](const QJsonObject &chosen, int pageIndex = 1, int pageCount = 100) {
        QJsonObject params{{"Page_Index", QString::number(pageIndex)}, {"Page_Count", QString::number(pageCount)}};
        // A key missing from the chosen ones becomes an empty string, so the service receives the
        // full set of keys and has to tell a blank criterion from a chosen one.
        for (const char *key : {"S_DATE", "E_DATE", "SAIL_S_DATE", "SAIL_E_DATE", "PE_NAME", "SAIL_F_NO", "SAIL_S_CITY",
                                "SAIL_E_CITY", "ORDER_STATES", "ORDER_CHECK_STATES"})
            params.insert(QLatin1String(key), chosen.value(QLatin1String(key)).toString());
        return params;
    };
    // Joins the identifiers in list order, so a comparison covers which rows are found and also
    // their order, and a mismatch prints as plain text.
    const auto ids = [](const QJsonObject &listed) {
        QStringList out;
        for (const QJsonValue &row : listed.value("Sys_Order").toArray())
            out << row.toObject().value("ORDER_ID").toString();
        return out.join(u',').toStdString();
    };
    // One filter and the orders it must find, in the order of the list; the name goes into the
    // trace of a failure.
    struct Case
    {
        const char *name;
        QJsonObject chosen;
        QStringList orders;
    };
    // The flight cases lean on F201612120040 having two segments: CA1831 and CA1832 both find it,
    // and so do the flight days 2026-12-17 and 2026-12-20. The digits in an identifier are not its
    // order date: F201612090001 is found between 2026-12-01 and 2026-12-09. The trips case starts
    // on 2026-06-20, which is 180 days before 2026-12-17, the same span the home trips test uses.
    const Case cases[] = {
        {"a flight number no order flies", {{"SAIL_F_NO", "CA1976"}}, {}},
        {"a flight number in lower case", {{"SAIL_F_NO", "ca1832"}}, {"F201612120040"}},
        {"a flight number on any segment",
         {{"SAIL_F_NO", "CA1831"}},
         {"F201612120040", "F201611180008", "F201610280015", "F201610250016", "F201610040023", "F201610010024"}},
        {"the order dates",
         {{"S_DATE", "2026-12-01"}, {"E_DATE", "2026-12-09"}},
         {"F201612090001", "F201612060002", "F201612030003"}},
        {"the flight dates of a return flight",
         {{"SAIL_S_DATE", "2026-12-20"}, {"SAIL_E_DATE", "2026-12-20"}},
         {"F201612120040"}},
        {"a passenger of two", {{"PE_NAME", "周洁"}}, {"F201611210007"}},
        {"the cities",
         {{"SAIL_S_CITY", "PEK"}, {"SAIL_E_CITY", "SHA"}},
         {"F201611210007", "F201610310014", "F201610100021"}},
        {"the cities of one segment, not of two", {{"SAIL_S_CITY", "CAN"}, {"SAIL_E_CITY", "PEK"}}, {}},
        {"a segment by its cities and day",
         {{"SAIL_S_CITY", "SZX"}, {"SAIL_E_CITY", "PEK"}, {"SAIL_S_DATE", "2026-12-11"}, {"SAIL_E_DATE", "2026-12-11"}},
         {"F201612060002"}},
        {"a state and a passenger",
         {{"ORDER_STATES", "已出票"}, {"PE_NAME", "王伟"}},
         {"F201612120040", "F201611180008", "F201610250016", "F201610010024"}},
        {"the home page's trips of the day",
         {{"ORDER_STATES", "已出票"},
          {"S_DATE", "2026-06-20"},
          {"E_DATE", "2026-12-17"},
          {"SAIL_S_DATE", "2026-12-17"},
          {"SAIL_E_DATE", "2026-12-17"}},
         {"F201612120041", "F201612120040"}},
        {"an approval state none of them has", {{"ORDER_CHECK_STATES", "未审批"}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject listed = ret(call("Get_Order_DataList", filter(c.chosen)));
        EXPECT_EQ(ids(listed), c.orders.join(u',').toStdString());
        // The count has to follow the filter, so a case without orders expects "0" and not the
        // size of the full list.
        EXPECT_EQ(listed.value("Record_Count").toString().toStdString(), std::to_string(c.orders.size()));
    }

    // A page of the filtered list; the count is the filtered list's.
    const QJsonObject issued{{"ORDER_STATES", "已出票"}};
    // The whole filtered list in one page serves as the reference for the smaller page below.
    const QJsonArray all = ret(call("Get_Order_DataList", filter(issued))).value("Sys_Order").toArray();
    ASSERT_EQ(all.size(), 14);
    const QJsonObject second = ret(call("Get_Order_DataList", filter(issued, 2, 3)));
    EXPECT_EQ(second.value("Record_Count").toString(), "14");
    ASSERT_EQ(second.value("Sys_Order").toArray().size(), 3);
    // With 3 rows to a page, page 2 starts at index (2 - 1) * 3 = 3 of the full list. Paging
    // before filtering would break this.
    EXPECT_EQ(second.value("Sys_Order").toArray().at(0), all.at(3));
    // Only the beginning is compared, because an issued order with a refund asked for reads
    // "已出票,退票申请中" and still belongs to this state.
    for (const QJsonValue &row : all)
        EXPECT_TRUE(row.toObject().value("ORDER_STATES").toString().startsWith("已出票"));
}

TEST_F(OrderSamplesTest, anUnpaidOnlineOrderWasTakenMinutesBeforeTheReplyInShanghaiTime)
{
    // A fixed moment makes the result independent of when the test runs. 01:30 UTC is 09:30 in
    // Shanghai, so a time written in UTC would miss the window by eight hours.
    const QDateTime now(QDate(2026, 12, 18), QTime(1, 30, 0), QTimeZone::utc());
    service.orders().setClock([now] { return now; });
    for (const QString id : {"F201612090001", "F201612060002", "F201704280112"}) {
        const QJsonObject order = detail(id).value("Sys_Order").toObject();
        // The window below holds for unpaid online orders, so the samples are first shown to be in
        // that state.
        ASSERT_TRUE(order.value("ORDER_STATES").toString().contains("原始"));
        ASSERT_TRUE(order.value("ORDER_PAYSTATIS").toString().contains("未付款"));
        QDateTime taken = QDateTime::fromString(order.value("ORDER_ACCEPTDATE").toString(), "yyyy-MM-dd HH:mm:ss");
        // The text carries no zone. setTimeZone keeps the clock time and changes what it means,
        // where a conversion would shift it. With now at 09:30 in Shanghai, "09:10:00" then gives
        // 1200 seconds, or 20 minutes.
        taken.setTimeZone(QTimeZone("Asia/Shanghai"));
        const qint64 ago = taken.secsTo(now);
        // From 5 minutes up to but not including 45, that is 300 to 2699 seconds; together with
        // the whole-minute check below, the largest value that passes is 2640.
        EXPECT_GE(ago, 5 * 60) << id.toStdString();
        EXPECT_LT(ago, 45 * 60) << id.toStdString();
        EXPECT_EQ(ago % 60, 0);
    }
    // A monthly order keeps the time it was taken.
    EXPECT_EQ(detail("F201705060031").value("Sys_Order").toObject().value("ORDER_ACCEPTDATE").toString(),
              "2026-12-12 09:40:12");
}

TEST_F(OrderSamplesTest, theKindsOfOrderTheListsShow)
{
    // Issued, two segments, one traveller on both with a record each.
    const QJsonObject issued = detail("F201612120040");
    ASSERT_EQ(issued.value("Sys_Sail").toArray().size(), 2);
    const QJsonArray both = issued.value("Sys_Passengers").toArray();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].toObject().value("PE_NAME"), both[1].toObject().value("PE_NAME"));
    // A traveller has one record per segment, each with its own "PE_ID". Applications name that
    // identifier, so they concern one segment and not the person's whole trip.
    EXPECT_NE(both[0].toObject().value("PE_ID"), both[1].toObject().value("PE_ID"));

    // Partly refunded: one passenger refunded, one not; their refund records.
    QStringList refundStates;
    for (const QJsonValue &p : detail("F201611210007").value("Sys_Passengers").toArray())
        refundStates << p.toObject().value("PE_REFOUND").toString();
    EXPECT_EQ(refundStates, (QStringList{"已退票", ""}));
    // "IsNew" tells the two cases apart: "0" for the passenger already refunded, "1" for the one
    // whose refund is still open.
    const QJsonObject done = ret(call("Get_Refound_DataList", {{"ORDER_ID", "F201611210007"}, {"PE_ID", "P0007A"}}));
    EXPECT_EQ(done.value("IsNew").toString(), "0");
    EXPECT_EQ(done.value("Sys_Refound_Passengers").toArray().size(), 1);
    const QJsonObject pending = ret(call("Get_Refound_DataList", {{"ORDER_ID", "F201611210007"}, {"PE_ID", "P0007B"}}));
    EXPECT_EQ(pending.value("IsNew").toString(), "1");
    EXPECT_FALSE(pending.value("Sys_Refound_Apply").toObject().value("RA_DATE").toString().isEmpty());

    // Rebooked: a fee to pay; one passenger "有改升", one in another state, each with their records.
    QStringList signStates;
    for (const QJsonValue &p : detail("F201704280114").value("Sys_Passengers").toArray())
        signStates << p.toObject().value("PE_Sign_States").toString();
    // Checked before the list is indexed below.
    ASSERT_EQ(signStates.size(), 2);
    EXPECT_EQ(signStates[0], "有改升");
    EXPECT_FALSE(signStates[1].isEmpty());
    EXPECT_NE(signStates[1], "有改升");
    // One rebooking fee is still open on this order; two later tests pay it and expect it to be
    // gone.
    EXPECT_EQ(ret(call("Get_Sign_Pay_DataList", {{"DATA", "F201704280114"}})).value("Sys_Sign").toArray().size(), 1);
    const QJsonObject upgrade = ret(call("Get_Sign_DataList_Ex", {{"ORDER_ID", "F201704280114"}, {"PE_ID", "P0114A"}}));
    EXPECT_EQ(upgrade.value("Sys_App_Sign_List").toArray().first().toObject().value("PE_Sign_States"), "有改升");

    // Awaiting approval, also one the detail file does not hold.
    for (const QString id : {"F201705060031", "F201705060047"}) {
        const QJsonObject approval = detail(id);
        EXPECT_EQ(approval.value("Is_Check").toString(), "1") << id.toStdString();
        EXPECT_FALSE(approval.value("Sys_Order_Check_Ex").toArray().isEmpty()) << id.toStdString();
    }
}

TEST_F(OrderSamplesTest, aPassengerWithoutRebookingsHasTheFlightOfTheOrderAsBooked)
{
    const QJsonObject order = detail("F201612090001");
    const QJsonObject passenger = order.value("Sys_Passengers").toArray().first().toObject();
    const QJsonObject sail = order.value("Sys_Sail").toArray().first().toObject();
    const QJsonObject signs = ret(
        call("Get_Sign_DataList_Ex", {{"ORDER_ID", "F201612090001"}, {"PE_ID", passenger.value("PE_ID").toString()}}));
    EXPECT_TRUE(signs.value("Sys_App_Sign_List").toArray().isEmpty());
    // With no applications to list, "Sys_App_Sign" describes the flight from the order's own
    // segment, so the three fields must equal those of "Sys_Sail".
    const QJsonObject before = signs.value("Sys_App_Sign").toObject();
    EXPECT_EQ(before.value("PE_Sign_FlightNo"), sail.value("SAIL_ACFLIGHTNO"));
    EXPECT_EQ(before.value("PE_Sign_S_Time"), sail.value("SAIL_STIME"));
    // Cuts the segment's date to its first ten characters: "2026-12-14 00:00:00" becomes
    // "2026-12-14", and a plain date stays as it is.
    EXPECT_EQ(before.value("PE_Sign_Date").toString(), sail.value("SAIL_SDATE").toString().left(10));
}

// Follows a payment from the request to the page, the confirmation and the callback, and then
// checks the detail, the list row and a second attempt. The steps build on each other and cannot
// be reordered.
TEST_F(OrderSamplesTest, payingAnOrderOnTheSamplePageMarksItPaid)
{
    // Both ways of paying are tried, each on its own order, because the first payment leaves an
    // order that refuses another.
    for (const QString fun : {"OnLine_Pay_Ticket", "Yee_Pay_Ticket"}) {
        const QString id = fun.startsWith("OnLine") ? "F201612090001" : "F201612060002";
        const QJsonObject answer = ret(call(fun, {{"DATA", id}}));
        // This "Fag" sits inside "RET" and is spelled differently from the "FAG" of the envelope.
        // JSON keys are case-sensitive, so the two cannot be swapped.
        ASSERT_EQ(answer.value("Fag").toString(), "1");
        const QString page = answer.value("RETVALUE").toString();
        const QString callback = answer.value("CallbackUrl").toString();
        EXPECT_TRUE(page.startsWith(origin() + "/pay/")) << page.toStdString();
        EXPECT_FALSE(callback.isEmpty());
        EXPECT_FALSE(page.startsWith(callback));

        const Http shown = fetch(QUrl(page));
        EXPECT_EQ(shown.status, 200);
        EXPECT_TRUE(QString::fromUtf8(shown.body).contains("支付"));
        // Showing the page must not settle the order; that takes the POST that follows.
        EXPECT_FALSE(service.orders().isPaid(id));
        // The page's button posts to /pay/confirm, which goes on to the callback.
        QUrl confirm(page);
        // setPath replaces the path and keeps the query, so the confirmation carries the same
        // parameters as the page.
        confirm.setPath("/pay/confirm");
        const Http paid = fetch(confirm, true);
        // Status 303 tells the client to go on with a GET. fetch() does not follow it, so the
        // callback is requested separately below.
        EXPECT_EQ(paid.status, 303);
        EXPECT_EQ(QString::fromUtf8(paid.location), callback);
        EXPECT_EQ(fetch(QUrl(callback)).status, 200);

        const QJsonObject order = detail(id).value("Sys_Order").toObject();
        EXPECT_EQ(order.value("ORDER_PAYSTATIS").toString(), "已付款");
        // Without this flag the loop would pass silently if the order were not among the first ten
        // rows.
        bool listed = false;
        for (const QJsonValue &row :
             ret(call("Get_Order_DataList", {{"Page_Index", "1"}, {"Page_Count", "10"}})).value("Sys_Order").toArray())
            if (row.toObject().value("ORDER_ID").toString() == id) {
                listed = true;
                EXPECT_EQ(row.toObject().value("ORDER_PAYSTATIS").toString(), "已付款");
            }
        EXPECT_TRUE(listed) << id.toStdString();
        const QJsonObject again = ret(call(fun, {{"DATA", id}}));
        EXPECT_EQ(again.value("Fag").toString(), "0");
        // On success "RETVALUE" held the page address; on a refusal it must still hold some text.
        EXPECT_FALSE(again.value("RETVALUE").toString().isEmpty());
    }
    const QJsonObject unknown = ret(call("OnLine_Pay_Ticket", {{"DATA", "F-NONE"}}));
    EXPECT_EQ(unknown.value("Fag").toString(), "0");
    // A paid order refuses payment too.
    EXPECT_EQ(ret(call("OnLine_Pay_Ticket", {{"DATA", "F201611210007"}})).value("Fag").toString(), "0");
}

TEST_F(OrderSamplesTest, payingARebookingFeeTakesItOffTheOrdersFees)
{
    // The identifier is that of the fee, not of the order F201704280114 it belongs to.
    const QJsonObject answer = ret(call("OnLine_Pay_Sign", {{"DATA", "SS20161215001"}}));
    ASSERT_EQ(answer.value("Fag").toString(), "1");
    const QString page = answer.value("RETVALUE").toString();
    EXPECT_TRUE(QString::fromUtf8(fetch(QUrl(page)).body).contains("120.00"));
    QUrl confirm(page);
    confirm.setPath("/pay/confirm");
    EXPECT_EQ(QString::fromUtf8(fetch(confirm, true).location), answer.value("CallbackUrl").toString());
    EXPECT_TRUE(service.orders().isFeePaid("SS20161215001"));
    // The fee is paid under its own identifier but looked up here by the order, which shows that
    // the service connects the two.
    EXPECT_TRUE(ret(call("Get_Sign_Pay_DataList", {{"DATA", "F201704280114"}})).value("Sys_Sign").toArray().isEmpty());
    // A fee paid one way is refused by the other as well, so it cannot be charged twice.
    EXPECT_EQ(ret(call("Yee_Pay_Sign", {{"DATA", "SS20161215001"}})).value("Fag").toString(), "0");
    EXPECT_EQ(ret(call("Yee_Pay_Sign", {{"DATA", ""}})).value("Fag").toString(), "0");
}

// Goes over HTTP instead of through call(), so the test hands over no origin and the service has
// to work it out from the request.
TEST_F(OrderSamplesTest, thePaymentAddressNamesTheHostTheRequestCameTo)
{
    QNetworkRequest request(QUrl(origin() + "/App/App.ashx"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray body =
        QJsonDocument(envelope("OnLine_Pay_Ticket", {{"DATA", "F201612090001"}})).toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> reply(network.post(request, body));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs));
    const QJsonObject answer = ret(QJsonDocument::fromJson(reply->readAll()).object());
    EXPECT_TRUE(answer.value("RETVALUE").toString().startsWith(origin() + "/pay/page?"));
    EXPECT_TRUE(answer.value("CallbackUrl").toString().startsWith(origin() + "/pay/return?"));
    // An unknown order gets a 404 from the page itself, not a page without an amount.
    EXPECT_EQ(fetch(QUrl(origin() + "/pay/page?order=F-NONE")).status, 404);
}

// The first row with the identifier, or an empty object when there is none. Tests use isEmpty() on
// the result to tell that an order has left a list.
QJsonObject rowOf(const QJsonObject &list, const QString &orderId)
{
    for (const QJsonValue &row : list.value("Sys_Order").toArray())
        if (row.toObject().value("ORDER_ID").toString() == orderId)
            return row.toObject();
    return {};
}

// A page large enough for the sample lists, so a missing row means the order is not listed and not
// that it is on a later page.
QJsonObject allRows()
{
    return QJsonObject{{"Page_Index", "1"}, {"Page_Count", "100"}};
}

TEST_F(OrderSamplesTest, aCancelledOrderShowsCancelledInItsDetailAndListRow)
{
    const QString id = "F201612090001";
    // The change proves something only if the order starts in another state.
    ASSERT_EQ(detail(id).value("Sys_Order").toObject().value("ORDER_STATES").toString(), "原始");
    // The key is "Order_ID" here and for Add_Refound and Add_Sign, but "ORDER_ID" for the record
    // lists and SubMit_Check; the function name also has to stay spelled as it is.
    EXPECT_EQ(ret(call("Set_Cannel_Order", {{"Order_ID", id}})).value("DATA").toString(), "1");
    EXPECT_TRUE(service.orders().isCancelled(id));
    EXPECT_EQ(detail(id).value("Sys_Order").toObject().value("ORDER_STATES").toString(), "已取消");
    EXPECT_EQ(rowOf(ret(call("Get_Order_DataList", allRows())), id).value("ORDER_STATES").toString(), "已取消");
    // Nothing left to pay.
    EXPECT_EQ(ret(call("OnLine_Pay_Ticket", {{"DATA", id}})).value("Fag").toString(), "0");
    // Other orders keep their state.
    EXPECT_EQ(detail("F201612060002").value("Sys_Order").toObject().value("ORDER_STATES").toString(), "原始");
}

TEST_F(OrderSamplesTest, everySegmentHasRefundAndChangeRules)
{
    // The sample identifiers come in more than one form, and the reply has to hold for a segment
    // whichever form it uses.
    for (const QString sailId : {"S0040A", "F201612090001-S1", ""}) {
        const QJsonObject reply = call("Get_Sail_TGQ", {{"SAIL_ID", sailId}});
        EXPECT_EQ(reply.value("FAG").toString(), "1");
        const QJsonObject rules = ret(reply).value("Sys_Sail_Gq").toObject();
        for (const char *key : {"SAIL_GQ_T", "SAIL_GQ_G", "SAIL_GQ_Q"})
            EXPECT_FALSE(rules.value(key).toString().isEmpty()) << sailId.toStdString() << key;
    }
}

TEST_F(OrderSamplesTest, aRebookedOrderLeavesTheUnpaidListOnceItsFeeIsPaid)
{
    const QString id = "F201704280114";
    // The order has to be listed beforehand, or its absence after the payment would prove nothing.
    ASSERT_FALSE(rowOf(ret(call("Get_Sign_DataList_For_Sign", allRows())), id).isEmpty());
    const QString page = ret(call("OnLine_Pay_Sign", {{"DATA", "SS20161215001"}})).value("RETVALUE").toString();
    QUrl confirm(page);
    confirm.setPath("/pay/confirm");
    EXPECT_EQ(fetch(confirm, true).status, 303);
    const QJsonObject list = ret(call("Get_Sign_DataList_For_Sign", allRows()));
    EXPECT_TRUE(rowOf(list, id).isEmpty());
    // Another rebooked order must stay: the payment removes one row and does not empty the list.
    EXPECT_FALSE(rowOf(list, "F201704280122").isEmpty());
    // The count must shrink with the rows. The two can be compared directly because the page of
    // 100 holds the whole list.
    EXPECT_EQ(list.value("Record_Count").toString().toInt(), list.value("Sys_Order").toArray().size());
}

// Sends a refund for one passenger record and a rebooking for another, then looks for the marks in
// the detail, the record lists and the order's row. A last part checks that a refused application
// leaves no mark.
TEST_F(OrderSamplesTest, applicationsMarkTheirPassengers)
{
    const QString id = "F201612120040";
    const QJsonArray before = detail(id).value("Sys_Passengers").toArray();
    // The two records of this order carry the same traveller's name, so a mark set by name instead
    // of by "PE_ID" would land on both.
    ASSERT_GE(before.size(), 2);
    const QString refunded = before.at(0).toObject().value("PE_ID").toString();
    const QString rebooked = before.at(1).toObject().value("PE_ID").toString();
    EXPECT_EQ(ret(call("Add_Refound", {{"Order_ID", id}, {"PE_IDS", refunded}})).value("DATA").toString(), "1");
    // "PE_IDS" holds more than identifiers here: the record comes first, then the wanted flight,
    // separated by commas. The second field, "2026-12-20", comes back below as "PE_Sign_Date" and
    // the fifth, "CA1831", as "PE_Sign_FlightNo".
    EXPECT_EQ(call("Add_Sign", {{"Order_ID", id}, {"PE_IDS", rebooked + ",2026-12-20,08:00,10:00,CA1831,Y,0,0"}})
                  .value("FAG")
                  .toString(),
              "1");
    // Keyed by "PE_ID", so the checks do not depend on the rows keeping their order.
    QHash<QString, QJsonObject> after;
    for (const QJsonValue &p : detail(id).value("Sys_Passengers").toArray())
        after.insert(p.toObject().value("PE_ID").toString(), p.toObject());
    EXPECT_EQ(after.value(refunded).value("PE_REFOUND").toString(), "退票中");
    EXPECT_EQ(after.value(rebooked).value("PE_Sign_States").toString(), "改期中");
    // The passenger's records list the application.
    const QJsonArray applications =
        ret(call("Get_Sign_DataList_Ex", {{"ORDER_ID", id}, {"PE_ID", rebooked}})).value("Sys_App_Sign_List").toArray();
    ASSERT_EQ(applications.size(), 1);
    EXPECT_EQ(applications.at(0).toObject().value("PE_Sign_Date").toString(), "2026-12-20");
    EXPECT_EQ(applications.at(0).toObject().value("PE_Sign_FlightNo").toString(), "CA1831");
    EXPECT_EQ(applications.at(0).toObject().value("PE_Sign_States").toString(), "改期中");
    // The refunded passenger's records show the refund under way, and only theirs.
    const QJsonObject refunds = ret(call("Get_Refound_DataList", {{"ORDER_ID", id}, {"PE_ID", refunded}}));
    EXPECT_EQ(refunds.value("IsNew").toString(), "1");
    // 19 characters is the length of "yyyy-MM-dd HH:mm:ss": 10 for the date, 1 for the space and 8
    // for the time.
    EXPECT_EQ(refunds.value("Sys_Refound_Apply").toObject().value("RA_DATE").toString().size(), 19);
    ASSERT_EQ(refunds.value("Sys_Refound_Passengers").toArray().size(), 1);
    EXPECT_EQ(refunds.value("Sys_Refound_Passengers").toArray().at(0).toObject().value("RP_R_FEE").toString(), "");
    EXPECT_NE(ret(call("Get_Refound_DataList", {{"ORDER_ID", id}, {"PE_ID", rebooked}})).value("IsNew").toString(),
              "1");
    // The order's row says a refund is asked for.
    const QString listed = "F201612030003";
    // The exact state matters, since the next check expects the refund to be added behind it after
    // a comma.
    ASSERT_EQ(rowOf(ret(call("Get_Order_DataList", allRows())), listed).value("ORDER_STATES").toString(), "已出票");
    const QString peId = detail(listed).value("Sys_Passengers").toArray().at(0).toObject().value("PE_ID").toString();
    call("Add_Refound", {{"Order_ID", listed}, {"PE_IDS", peId}});
    EXPECT_EQ(rowOf(ret(call("Get_Order_DataList", allRows())), listed).value("ORDER_STATES").toString(),
              "已出票,退票申请中");

    // A refusal of the data file marks nobody.
    const QString refused = "F201611210007";
    const QString refusedPeId =
        detail(refused).value("Sys_Passengers").toArray().at(0).toObject().value("PE_ID").toString();
    // An answer other than "1" must leave the service's state alone. The first passenger of this
    // order is already refunded, so "退票中" here would overwrite a finished refund.
    EXPECT_EQ(call("Add_Refound", {{"Order_ID", refused}, {"PE_IDS", refusedPeId}}).value("FAG").toString(), "2");
    EXPECT_NE(detail(refused).value("Sys_Passengers").toArray().at(0).toObject().value("PE_REFOUND").toString(),
              "退票中");
    EXPECT_NE(
        ret(call("Get_Refound_DataList", {{"ORDER_ID", refused}, {"PE_ID", refusedPeId}})).value("IsNew").toString(),
        "1");
}

TEST_F(OrderSamplesTest, aDecidedApprovalMovesToTheDecidedList)
{
    // Read from the file and not from the service, so the list stays the same while the decisions
    // below take orders off the served one.
    const QStringList pending = orderIds("Get_Check_DataList");
    ASSERT_GE(pending.size(), 2);
    struct Case
    {
        QString orderId;
        QString yesOrNo;
        QString state;
        QString agreed; // the step's "CHECKEX_HF_CONTENT"
    };
    // One approval and one refusal, on different orders because an order can be decided once. Both
    // must leave the pending list.
    for (const Case &c : {Case{pending.at(0), "1", "通过", "1"}, Case{pending.at(1), "0", "否决", "0"}}) {
        ASSERT_EQ(
            detail(c.orderId).value("Sys_Order_Check_Ex").toArray().at(0).toObject().value("CHECKEX_STATES").toString(),
            "0");
        EXPECT_EQ(
            ret(call("SubMit_Check", {{"ORDER_ID", c.orderId}, {"Yes_Or_No", c.yesOrNo}, {"Check_Content", "好"}}))
                .value("DATA")
                .toString(),
            "1");
        EXPECT_TRUE(rowOf(ret(call("Get_Check_DataList", allRows())), c.orderId).isEmpty());
        const QJsonObject decided = ret(call("Get_Check_OK_DataList", allRows()));
        // The order decided last stands first, which the second round shows with the first round's
        // order already on the list.
        EXPECT_EQ(decided.value("Sys_Order").toArray().at(0).toObject().value("ORDER_ID").toString(), c.orderId);
        EXPECT_EQ(rowOf(decided, c.orderId).value("ORDER_CHECKSTATES").toString(), c.state);
        const QJsonArray steps = detail(c.orderId).value("Sys_Order_Check_Ex").toArray();
        ASSERT_FALSE(steps.isEmpty());
        // The step's state turns from "0" to "1" whether the trip is agreed to or not; the
        // decision itself is in "CHECKEX_HF_CONTENT".
        EXPECT_EQ(steps.at(0).toObject().value("CHECKEX_STATES").toString(), "1");
        EXPECT_EQ(steps.at(0).toObject().value("CHECKEX_HF_CONTENT").toString(), c.agreed);
    }
}

TEST_F(OrderSamplesTest, aDecidedApprovalRefusesASecondDecisionAndKeepsTheFirst)
{
    // Returns the whole reply, as both the flag and the error text stand outside "RET".
    const auto decide = [this](const QString &orderId, const QString &yesOrNo, const QString &remark) {
        return call("SubMit_Check", {{"ORDER_ID", orderId}, {"Yes_Or_No", yesOrNo}, {"Check_Content", remark}});
    };
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    const QString orderId = orderIds("Get_Check_DataList").value(0);
    ASSERT_EQ(decide(orderId, "1", "同意出行").value("FAG").toString(), "1");
    // The second decision differs in both answer and remark, so an overwrite of either would show
    // in the checks below.
    const QJsonObject again = decide(orderId, "0", "行程有变");
    EXPECT_EQ(again.value("FAG").toString(), "0");
    EXPECT_EQ(again.value("Error").toString(), "该订单已审批,无需重复审批");

    // The first decision stands, on the decided list once and in the detail's step.
    EXPECT_TRUE(rowOf(ret(call("Get_Check_DataList", allRows())), orderId).isEmpty());
    // Counts the rows instead of using rowOf(), which stops at the first match and would hide a
    // duplicate.
    int listed = 0;
    for (const QJsonValue &row : ret(call("Get_Check_OK_DataList", allRows())).value("Sys_Order").toArray())
        if (row.toObject().value("ORDER_ID").toString() == orderId) {
            ++listed;
            EXPECT_EQ(row.toObject().value("ORDER_CHECKSTATES").toString(), "通过");
        }
    EXPECT_EQ(listed, 1);
    const QJsonObject step = detail(orderId).value("Sys_Order_Check_Ex").toArray().at(0).toObject();
    EXPECT_EQ(step.value("CHECKEX_HF_CONTENT").toString(), "1");
    EXPECT_EQ(step.value("CHECKEX_HF_CHECK_CONTENT").toString(), "同意出行");

    // An order the decided list holds was decided before the run.
    const QString earlier = "F201704180022";
    ASSERT_EQ(rowOf(ret(call("Get_Check_OK_DataList", allRows())), earlier).value("ORDER_CHECKSTATES").toString(),
              "否决");
    // The opposite of the stored "否决", so a decision taken by mistake would change the state to
    // "通过".
    EXPECT_EQ(decide(earlier, "1", "").value("FAG").toString(), "0");
    EXPECT_EQ(rowOf(ret(call("Get_Check_OK_DataList", allRows())), earlier).value("ORDER_CHECKSTATES").toString(),
              "否决");
}

TEST_F(OrderSamplesTest, theHomeCountsLeaveDecidedApprovalsAndPaidFees)
{
    // Asks anew at each use, so a count read after a change reflects it; before keeps the first
    // answer for comparison.
    const auto messages = [this] { return ret(call("Get_Message_Data_Ex", {{"DATA", "u"}})); };
    const QJsonObject before = messages();
    // Each count is its list's.
    const QStringList pending = orderIds("Get_Check_DataList");
    ASSERT_GE(pending.size(), 2);
    EXPECT_EQ(before.value("CheckCount").toString(), QString::number(pending.size()));
    // The value names the orders behind the count, joined with '|' in the order of the list file.
    EXPECT_EQ(before.value("CheckValue").toString(), pending.join('|'));
    const QStringList rebooked = orderIds("Get_Sign_DataList_For_Sign");
    EXPECT_EQ(before.value("Sign_Pay_Count").toString(), QString::number(rebooked.size()));
    EXPECT_EQ(before.value("Sign_Pay_Value").toString(), rebooked.join('|'));

    const QString decided = pending.first();
    call("SubMit_Check", {{"ORDER_ID", decided}, {"Yes_Or_No", "1"}, {"Check_Content", ""}});
    EXPECT_EQ(messages().value("CheckCount").toString(), QString::number(pending.size() - 1));
    EXPECT_FALSE(messages().value("CheckValue").toString().contains(decided));

    ASSERT_TRUE(rebooked.contains("F201704280114"));
    const QString page = ret(call("OnLine_Pay_Sign", {{"DATA", "SS20161215001"}})).value("RETVALUE").toString();
    QUrl confirm(page);
    confirm.setPath("/pay/confirm");
    ASSERT_EQ(fetch(confirm, true).status, 303);
    EXPECT_EQ(messages().value("Sign_Pay_Count").toString(), QString::number(rebooked.size() - 1));
    EXPECT_FALSE(messages().value("Sign_Pay_Value").toString().contains("F201704280114"));
    // Deciding an approval or paying a rebooking fee must not change the trips, which are counted
    // separately.
    EXPECT_EQ(messages().value("TicketCount"), before.value("TicketCount"));
}

// Compares two routes to the same result: the trips in the home message, which the service derives
// from its clock, and the order list filtered by that day. Both must name the same orders in the
// same order.
TEST_F(OrderSamplesTest, theHomeTripsOfTheDayAreTheOrdersTheOrdersTabListsForThem)
{
    // What a tap on the home page's trip message lists: its filter of the day.
    const auto listed = [this](const QDate &day) {
        const QString today = day.toString("yyyy-MM-dd");
        const QJsonObject params{{"Page_Index", "1"},
                                 {"Page_Count", "10"},
                                 {"PE_NAME", ""},
                                 {"SAIL_S_CITY", ""},
                                 {"SAIL_E_CITY", ""},
                                 {"SAIL_F_NO", ""},
                                 {"ORDER_STATES", "已出票"},
                                 {"ORDER_CHECK_STATES", ""},
                                 {"S_DATE", day.addDays(-180).toString("yyyy-MM-dd")},
                                 {"E_DATE", today},
                                 {"SAIL_S_DATE", today},
                                 {"SAIL_E_DATE", today}};
        QStringList ids;
        for (const QJsonValue &row : ret(call("Get_Order_DataList", params)).value("Sys_Order").toArray())
            ids << row.toObject().value("ORDER_ID").toString();
        return ids.join(u'|').toStdString();
    };
    // Sets the clock before asking, because the message request names no day. The list request
    // gets the day from the test, so a wrong day in the service shows as a difference.
    const auto expectTrips = [&](const QDateTime &now, const QDate &day, const std::string &trips) {
        service.orders().setClock([now] { return now; });
        const QJsonObject messages = ret(call("Get_Message_Data_Ex", {{"DATA", "u"}}));
        EXPECT_EQ(messages.value("TicketValue").toString().toStdString(), trips);
        // Splitting an empty string yields one empty part, so a day without trips would count as 1
        // without this case.
        const qsizetype count = trips.empty() ? 0 : QString::fromStdString(trips).split(u'|').size();
        EXPECT_EQ(messages.value("TicketCount").toString(), QString::number(count));
        EXPECT_EQ(listed(day), trips);
    };
    struct Case
    {
        // The moment and the day are given separately because the date in UTC can lag behind:
        // 20:00 on 2026-12-16 in UTC is 04:00 on 2026-12-17 in Beijing.
        const char *name;
        QDateTime now;
        QDate day; // in Beijing
        std::string trips;
    };
    const QTimeZone utc = QTimeZone::utc();
    // The days are chosen by who flies on them. The return flight on 2026-12-20 counts as a trip
    // like the outward one on 2026-12-17, while an unpaid or cancelled order leaves its day empty.
    const Case cases[] = {
        {"two issued orders fly", QDateTime(QDate(2026, 12, 17), QTime(2, 0), utc), QDate(2026, 12, 17),
         "F201612120041|F201612120040"},
        {"the day has begun in Beijing", QDateTime(QDate(2026, 12, 16), QTime(20, 0), utc), QDate(2026, 12, 17),
         "F201612120041|F201612120040"},
        {"the return flight of an order", QDateTime(QDate(2026, 12, 20), QTime(2, 0), utc), QDate(2026, 12, 20),
         "F201612120040"},
        {"an issued order whose refund is asked for", QDateTime(QDate(2026, 12, 5), QTime(2, 0), utc),
         QDate(2026, 12, 5), "F201611300004"},
        {"only an unpaid order flies", QDateTime(QDate(2026, 12, 14), QTime(2, 0), utc), QDate(2026, 12, 14), ""},
        {"only a cancelled order flies", QDateTime(QDate(2026, 12, 2), QTime(2, 0), utc), QDate(2026, 12, 2), ""},
        {"no order flies", QDateTime(QDate(2027, 3, 1), QTime(2, 0), utc), QDate(2027, 3, 1), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectTrips(c.now, c.day, c.trips);
    }

    // An order paid in the run is issued: it is a trip of its day from then on.
    const QJsonObject answer = ret(call("OnLine_Pay_Ticket", {{"DATA", "F201612090001"}}));
    QUrl confirm(answer.value("RETVALUE").toString());
    confirm.setPath("/pay/confirm");
    ASSERT_EQ(fetch(confirm, true).status, 303);
    // The table above expects no trip on 2026-12-14, so the order appears here because of the
    // payment. expectTrips also moves the clock back from 2027-03-01, where the last case left it.
    expectTrips(QDateTime(QDate(2026, 12, 14), QTime(2, 0), utc), QDate(2026, 12, 14), "F201612090001");
}

} // namespace
