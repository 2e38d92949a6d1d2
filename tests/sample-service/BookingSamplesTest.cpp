/*
 * Walks the booking flow, first on BookingSamples alone with a settable clock, then through
 * SampleService with the shipped data files behind it. An order is saved under a search code with
 * Add_IBE_Data and placed with Add_Order_Data, which answers with a result code. Get_Order_List
 * turns that code into the order's row, whose ORDER_ID the detail, payment and cancel calls take.
 * The steps build on each other, so a test has to save before it places and place before it pays
 * or cancels.
 */
#include "BookingSamples.h"
#include "SampleService.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Builds the request object the service is asked with. The callers below pass the function name a
// second time beside it, and the two have to agree.
QJsonObject envelope(const QString &fun, const QJsonObject &params)
{
    return {{"Right_ID", "6F1C2A9E-3B4D-4E8A-9C21-7D5B0E4F8A13"}, {"FunName", fun}, {"Params", params}};
}

// The shipped data files, read as the service reads them.
QJsonObject fileReply(const QString &funName, const QJsonObject &envelope)
{
    // Looks in the App folder alone. A file that cannot be opened gives an empty object, so later
    // look-ups find empty values instead of failing here.
    QFile file(QDir(QStringLiteral(SAMPLE_DATA_DIR)).filePath("App/" + funName + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return SampleService::chooseReply(QJsonDocument::fromJson(file.readAll()).object(), envelope);
}

// Document number, phone and mail are built from the id, so expected values can be worked out:
// "0017" gives "11010119880017", "1390017" and "0017@sample-company.example". An empty org stands
// for a traveller without a department, whose PE_Org_Name reads back empty.
QJsonObject traveller(const QString &name, const QString &id, const QString &org)
{
    return {{"PE_NAME", name},
            {"PE_USER_ID", id},
            {"PE_CLASS", "身份证"},
            {"PE_NO", "1101011988" + id},
            {"PE_OID", org},
            {"PE_PHONE", "139" + id},
            {"PE_EMAIL", id + "@sample-company.example"}};
}

// What the fill-in page sends for two travellers on the sample flight.
QJsonObject order(const QString &code)
{
    // The search code is the one thing that varies; tests replace other keys after the call. The
    // insurance rows refer to the travellers by USER_ID and differ in NUMBER, one copy against
    // none, so that a price counting travellers instead of copies would show. The two approval
    // steps name their users by id alone.
    return {
        {"CODE", code},
        {"Sys_Passengers", QJsonArray{traveller("陈思远", "0017", "ORG-0061-03"), traveller("李晓梅", "0028", "")}},
        {"Sys_Passengers_bx",
         QJsonArray{QJsonObject{{"KEY", "CA1501"}, {"MONEYO", "30"}, {"NUMBER", "1"}, {"USER_ID", "0017"}},
                    QJsonObject{{"KEY", "CA1501"}, {"MONEYO", "30"}, {"NUMBER", "0"}, {"USER_ID", "0028"}}}},
        {"Sys_Order_Link",
         QJsonArray{QJsonObject{{"OL_ID", "0017"},
                                {"OL_NAME", "陈思远"},
                                {"OL_PHONE", "13900000000"},
                                {"ORDER_ID", ""},
                                {"OL_EMAIL", "chensiyuan@sample-company.example"}}}},
        {"Is_Check", "1"},
        {"Check_Content", "请尽快审批"},
        {"Sys_Org_Check",
         QJsonArray{QJsonObject{{"ORG_CHECK_NO", "1"}, {"ORG_CHECKUSER", "U-0061-101"}, {"ORG_ID", "ORG-0061-03"}},
                    QJsonObject{{"ORG_CHECK_NO", "2"}, {"ORG_CHECKUSER", "U-0061-201"}, {"ORG_ID", "ORG-0061-03"}}}},
        {"ORDER_NSAILTYPE", "会议时间变更"},
        {"ORDER_NDPCONTENT", "紧急公务"},
        {"ORDER_CONTENT", "陪同客户"},
        {"ORDER_TRAVELCONTENT", "季度销售会议"},
        {"ORDER_PMTYPE", "公司支付"},
        {"ORDER_SUBPMTYPE", "网上支付"},
        {"ORDER_SUBPMTYPE_ID", "RE-01"},
        {"ORDER_TRAVELNO", ""},
    };
}

// GoogleTest builds a new fixture for each test, so orders do not carry over from one to the next
// and the tests can all start from the code F1.
class BookingSamplesTest : public testing::Test
{
protected:
    // Expects BookingSamples to answer by itself. No answer is recorded as a failure, but the test
    // goes on with an empty object, so chained look-ups stay valid. Tests that expect no answer
    // call samples.reply directly.
    QJsonObject call(const QString &fun, const QJsonObject &params)
    {
        const auto answer = samples.reply(fun, envelope(fun, params));
        EXPECT_TRUE(answer.has_value()) << fun.toStdString();
        return answer.value_or(QJsonObject{});
    }
    static QJsonObject ret(const QJsonObject &reply) { return reply.value("RET").toObject(); }
    // Places the order saved under a search code; the new order's id.
    QString place(const QString &code)
    {
        // Needs an order saved under the code first. RetContent is the result code, not the
        // order's id, so a second call looks up the row that carries ORDER_ID. With no row the id
        // comes back empty, which callers can assert on.
        const QString placed = ret(call("Add_Order_Data", {{"CODE", code}, {"TYPE", "1"}}))
                                   .value("Sys_Ret")
                                   .toObject()
                                   .value("RetContent")
                                   .toString();
        const QJsonArray orders = ret(call("Get_Order_List", {{"CODE", placed}})).value("Sys_Order").toArray();
        return orders.isEmpty() ? QString() : orders.first().toObject().value("ORDER_ID").toString();
    }

    // Late afternoon in UTC on the last day of February is already 1 March in China, so a time
    // written without conversion would show the wrong day and month.
    QDateTime now = QDateTime(QDate(2027, 2, 28), QTime(17, 5, 9), Qt::UTC);
    // The clock reads the member through this at each call, so a test moves the time by assigning
    // to now.
    BookingSamples samples{&fileReply, [this] { return now; }};
};

} // namespace

TEST_F(BookingSamplesTest, theSavedOrderIsReadBackWithItsTravellersLegsAndPrices)
{
    EXPECT_EQ(ret(call("Add_IBE_Data", order("F1"))).value("DATA").toString(), "1");
    const QJsonObject saved = ret(call("Get_Order_Data", {{"DATA", "F1"}}));

    const QJsonArray passengers = saved.value("Sys_Passengers").toArray();
    ASSERT_EQ(passengers.size(), 2);
    // Compares the whole object, so an extra key fails as much as a missing one. The department
    // name is not in the request, which sends the id ORG-0061-03. The insurance text gives copies
    // and price: one copy at 30 becomes "航意险,1,30".
    EXPECT_EQ(passengers[0].toObject(),
              (QJsonObject{{"PE_CLASS", "身份证"},
                           {"PE_NAME", "陈思远"},
                           {"PE_Org_Name", "市场部"},
                           {"PE_PHONE", "1390017"},
                           {"PE_EMAIL", "0017@sample-company.example"},
                           {"PE_NO", "11010119880017"},
                           {"PE_BX_CONTENT", "航意险,1,30"}}));
    EXPECT_EQ(passengers[1].toObject().value("PE_Org_Name").toString(), "");
    // With no copies the price reads 0 as well, although the request sent 30.
    EXPECT_EQ(passengers[1].toObject().value("PE_BX_CONTENT").toString(), "航意险,0,0");

    // The request carries no legs and no fare, so the flight and its price have to be filled in on
    // the sample side.
    const QJsonArray legs = saved.value("Obj_H_Seat").toArray();
    ASSERT_EQ(legs.size(), 1);
    EXPECT_EQ(legs[0].toObject().value("KEY").toString(), "CA1501");
    EXPECT_EQ(legs[0].toObject().value("价格").toString(), "1060");

    // One traveller comes to 1140, two to 2280, and the single insurance copy of 30 makes 2310.
    // Charging insurance per traveller would give 2340. The amount is compared as text, so the
    // ".0" is part of what is expected.
    const QJsonObject summary = saved.value("Sys_Order").toObject();
    // Two travellers × (1060 fare + 50 airport + 0 fuel + 30 service) + one copy of insurance.
    EXPECT_EQ(summary.value("ORDER_SHOULD_FEE").toString(), "2310.0");
    EXPECT_EQ(summary.value("ORDER_SAIL").toString(), "1,北京,上海,CA1501,2027-03-01 08:00");
    EXPECT_EQ(summary.value("ORDER_SUBPMTYPE").toString(), "网上支付");
    EXPECT_EQ(summary.value("ORDER_NSAILTYPE").toString(), "会议时间变更");
    EXPECT_EQ(summary.value("ORDER_NDPCONTENT").toString(), "紧急公务");
    EXPECT_EQ(summary.value("ORDER_CONTENT").toString(), "陪同客户");
    EXPECT_EQ(saved.value("Sys_Order_Link").toArray().at(0).toObject().value("OL_PHONE").toString(), "13900000000");
    EXPECT_EQ(saved.value("Sys_Order_Check").toObject(),
              (QJsonObject{{"CHECK_ORG_NAME", "市场部"}, {"CHECK_CONTENT", "请尽快审批"}}));
    // The names are looked up from the user ids in the request's Sys_Org_Check, and the steps keep
    // the order they were sent in.
    const QJsonArray steps = saved.value("Sys_Order_Check_Ex").toArray();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].toObject().value("CHECKEX_USER_NAME").toString(), "王建国");
    EXPECT_EQ(steps[1].toObject().value("CHECKEX_INDEX").toString(), "2");
    EXPECT_EQ(steps[1].toObject().value("CHECKEX_USER_NAME").toString(), "赵志强");
    // Not decided yet, in the code the approval views read ("0": "未审批").
    for (const QJsonValue &step : steps)
        EXPECT_EQ(step.toObject().value("CHECKEX_STATES").toString(), "0");
}

// An order booked in the run is a similar trip of a later booking of any of its
// travellers on its day, not of itself, and no more once cancelled.
TEST_F(BookingSamplesTest, anOrderBookedInTheRunIsASimilarTripOfItsTravellersThatDay)
{
    // Saves a booking and asks for its similar trips without placing it, so asking leaves no order
    // behind for later calls to find. The insert replaces the travellers that order() filled in.
    const auto similar = [&](const QString &code, const QJsonArray &travellers) {
        QJsonObject saved = order(code);
        saved.insert("Sys_Passengers", travellers);
        call("Add_IBE_Data", saved);
        return ret(call("ConKey_Right_Data", {{"Code", code}})).value("Message").toString();
    };
    const QJsonObject chen = traveller("陈思远", "0017", "ORG-0061-03");
    const QJsonObject li = traveller("李晓梅", "0028", "");
    const QJsonObject wang = traveller("王小明", "0031", "");
    // Saved but not yet placed: no order yet.
    EXPECT_EQ(similar("F1", {chen, li}), "");
    // F1 is saved with 陈思远 at this point, so it would be listed here if a save alone counted as an
    // order.
    EXPECT_EQ(similar("F0", {chen}), "");

    // Places F1 with 陈思远 and 李晓梅, the travellers last saved under it. From here on it is the order
    // the cases can find.
    const QString id = place("F1");
    ASSERT_FALSE(id.isEmpty());
    struct Case
    {
        const char *name;
        QJsonArray travellers;
        QString message;
    };
    // The names come in the order of the placed booking, not of the asking one: 李晓梅 and 陈思远 ask,
    // 陈思远、李晓梅 is answered. Travellers who are not on both bookings are left out, so 王小明 does not
    // show.
    const Case cases[] = {
        {"one of its travellers", {chen}, "北京—上海  ,2027-03-01 CA1501 08:00,乘机人：陈思远"},
        {"both", {li, chen}, "北京—上海  ,2027-03-01 CA1501 08:00,乘机人：陈思远、李晓梅"},
        {"one of them with another", {wang, li}, "北京—上海  ,2027-03-01 CA1501 08:00,乘机人：李晓梅"},
        {"someone else", {wang}, ""},
    };
    // Gives the cases the codes F2 to F5, so none of them saves over F1 or another case's booking.
    int next = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(similar(QString("F%1").arg(next++), c.travellers), c.message);
    }
    // Asked under its own code, the placed order has to leave itself out, although its travellers
    // and day match.
    EXPECT_EQ(ret(call("ConKey_Right_Data", {{"Code", "F1"}})).value("Message").toString(), "");

    // 陈思远 matched F1 in the first case, so an empty answer under a new code comes from the
    // cancellation.
    call("Set_Cannel_Order", {{"Order_ID", id}});
    EXPECT_EQ(similar("F9", {chen}), "");
}

TEST_F(BookingSamplesTest, submittingCreatesOneOrderAcceptedNowInChinaTime)
{
    call("Add_IBE_Data", order("F1"));
    const QJsonObject result = ret(call("Add_Order_Data", {{"CODE", "F1"}, {"TYPE", "1"}}));
    const QJsonObject sysRet = result.value("Sys_Ret").toObject();
    EXPECT_EQ(sysRet.value("Fag").toString(), "1");
    const QString code = sysRet.value("RetContent").toString();
    ASSERT_FALSE(code.isEmpty());

    // The result code of the placing is the key here. Exactly one row shows that one order was
    // made for the two travellers, not one for each.
    const QJsonArray orders = ret(call("Get_Order_List", {{"CODE", code}})).value("Sys_Order").toArray();
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject created = orders[0].toObject();
    // 17:05:09 UTC is 01:05:09 the next day in China.
    EXPECT_EQ(created.value("ORDER_ACCEPTDATE").toString(), "2027-03-01 01:05:09");
    EXPECT_EQ(created.value("ORDER_STATES").toString(), "原始");
    EXPECT_EQ(created.value("ORDER_PAYSTATIS").toString(), "未付款");
    EXPECT_FALSE(created.value("ORDER_ID").toString().isEmpty());
    EXPECT_EQ(created.value("ORDER_SHOULD_FEE").toString(), "2310.0");

    // A second tap on the same saved order does not make a second one.
    now = now.addSecs(60);
    // The clock is a minute further on, yet the answer is the first code again and its list still
    // has one row. Placing can therefore be repeated for a saved code without booking twice.
    const QJsonObject again = ret(call("Add_Order_Data", {{"CODE", "F1"}, {"TYPE", "1"}}));
    EXPECT_EQ(again.value("Sys_Ret").toObject().value("RetContent").toString(), code);
    EXPECT_EQ(ret(call("Get_Order_List", {{"CODE", code}})).value("Sys_Order").toArray().size(), 1);
}

TEST_F(BookingSamplesTest, cancellingTheCreatedOrderShowsInTheList)
{
    call("Add_IBE_Data", order("F1"));
    const QString code = ret(call("Add_Order_Data", {{"CODE", "F1"}, {"TYPE", "1"}}))
                             .value("Sys_Ret")
                             .toObject()
                             .value("RetContent")
                             .toString();
    // Both keys are needed: the cancel call takes the order's id, while the list before and after
    // is asked by the result code.
    const QString id = ret(call("Get_Order_List", {{"CODE", code}}))
                           .value("Sys_Order")
                           .toArray()
                           .at(0)
                           .toObject()
                           .value("ORDER_ID")
                           .toString();
    EXPECT_EQ(ret(call("Set_Cannel_Order", {{"Order_ID", id}})).value("DATA").toString(), "1");
    // The cancelled order keeps its row and changes its state, so a page that reloads the list can
    // still show it.
    EXPECT_EQ(ret(call("Get_Order_List", {{"CODE", code}}))
                  .value("Sys_Order")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("ORDER_STATES")
                  .toString(),
              "已取消");
}

TEST_F(BookingSamplesTest, whatThisRunDidNotMakeIsLeftToTheFiles)
{
    // An empty optional tells the service to turn to its files. Each function is asked with a key
    // this run has not produced. The fixture's call would record a failure for that, hence the
    // direct calls.
    EXPECT_FALSE(samples.reply("Get_Order_Data", envelope("Get_Order_Data", {{"DATA", "F-old"}})));
    EXPECT_FALSE(samples.reply("ConKey_Right_Data", envelope("ConKey_Right_Data", {{"Code", "F-old"}})));
    EXPECT_FALSE(samples.reply("Add_Order_Data", envelope("Add_Order_Data", {{"CODE", "F-old"}, {"TYPE", "1"}})));
    EXPECT_FALSE(samples.reply("Get_Order_List", envelope("Get_Order_List", {{"CODE", "R-old"}})));
    EXPECT_FALSE(samples.reply("Set_Cannel_Order", envelope("Set_Cannel_Order", {{"Order_ID", "F20270301001"}})));
    // An order without travellers is refused the service's way.
    QJsonObject empty = order("F2");
    // Inserting under an existing key replaces the travellers with an empty list.
    empty.insert("Sys_Passengers", QJsonArray{});
    // The refusal is an answer with DATA "0", not an empty optional, which call would report. It
    // is thus kept apart from a request that is left to the files.
    EXPECT_EQ(ret(call("Add_IBE_Data", empty)).value("DATA").toString(), "0");
}

// The passenger count tells the sources apart: the sample file's order has one traveller, the one
// saved here has two. Asking for the unknown code first shows the files answering before the run
// has an order.
TEST(BookingSamplesService, theServiceWalksTheBookingAndFallsBackToItsFiles)
{
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    const auto call = [&](const QString &fun, const QJsonObject &params) {
        return service.reply("App", envelope(fun, params)).value("RET").toObject();
    };
    // Before any order of this run: the sample files.
    EXPECT_EQ(call("Get_Order_Data", {{"DATA", "F-old"}}).value("Sys_Passengers").toArray().size(), 1);
    EXPECT_EQ(call("Set_Cannel_Order", {{"Order_ID", "F20270301001"}}).value("DATA").toString(), "1");

    EXPECT_EQ(call("Add_IBE_Data", order("F9")).value("DATA").toString(), "1");
    EXPECT_EQ(call("Get_Order_Data", {{"DATA", "F9"}}).value("Sys_Passengers").toArray().size(), 2);
    const QString code = call("Add_Order_Data", {{"CODE", "F9"}, {"TYPE", "1"}})
                             .value("Sys_Ret")
                             .toObject()
                             .value("RetContent")
                             .toString();
    const QJsonObject created = call("Get_Order_List", {{"CODE", code}}).value("Sys_Order").toArray().at(0).toObject();
    // The text carries no zone, so parsing takes it as local time of the machine running the test.
    QDateTime accepted = QDateTime::fromString(created.value("ORDER_ACCEPTDATE").toString(), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(accepted.isValid());
    // Keeps the date and time and changes the zone they are read in. Without this the comparison
    // with the current time would be off by hours on machines outside China's zone. The service
    // runs on the real clock here, so up to 60 seconds are allowed either way.
    accepted.setTimeZone(QTimeZone("Asia/Shanghai"));
    EXPECT_LE(std::abs(accepted.secsTo(QDateTime::currentDateTimeUtc())), 60);
}

TEST(BookingSamplesService, anOrderBookedInTheRunHasADetailThatPaymentAndCancellationChange)
{
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    // Swallows the service's log lines, which keeps them out of the test output.
    service.setLogSink([](const QString &) {});
    // The port goes into the origin handed to each call below, and the payment address is expected
    // to start with that origin.
    const quint16 port = service.listen();
    ASSERT_NE(port, 0);
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const auto call = [&](const QString &fun, const QJsonObject &params) {
        return service.reply("App", envelope(fun, params), origin).value("RET").toObject();
    };
    // Saves and places in one go, and returns the result code with the order's list row, since the
    // list calls need the code and the other calls the ORDER_ID in the row.
    const auto book = [&](const QString &searchCode) {
        call("Add_IBE_Data", order(searchCode));
        const QString code = call("Add_Order_Data", {{"CODE", searchCode}, {"TYPE", "1"}})
                                 .value("Sys_Ret")
                                 .toObject()
                                 .value("RetContent")
                                 .toString();
        return std::make_pair(code,
                              call("Get_Order_List", {{"CODE", code}}).value("Sys_Order").toArray().at(0).toObject());
    };

    const auto [code, row] = book("F7");
    const QString id = row.value("ORDER_ID").toString();
    const QJsonObject detail = call("Get_Order_Detail", {{"DATA", id}});
    const QJsonObject order = detail.value("Sys_Order").toObject();
    EXPECT_EQ(order.value("ORDER_ID").toString(), id);
    EXPECT_EQ(order.value("ORDER_STATES").toString(), "原始");
    EXPECT_EQ(order.value("ORDER_PAYSTATIS").toString(), "未付款");
    EXPECT_EQ(order.value("ORDER_SUBPMTYPE").toString(), "网上支付");
    // Detail and list have to tell the same about one order, so these two are compared with the
    // row instead of fixed values. The accept time depends on the real clock and could not be
    // written down here.
    EXPECT_EQ(order.value("ORDER_ACCEPTDATE"), row.value("ORDER_ACCEPTDATE"));
    EXPECT_EQ(order.value("ORDER_SHOULD_FEE"), row.value("ORDER_SHOULD_FEE"));
    const QJsonArray sails = detail.value("Sys_Sail").toArray();
    ASSERT_EQ(sails.size(), 1);
    EXPECT_EQ(sails.at(0).toObject().value("SAIL_ACFLIGHTNO").toString(), "CA1501");
    EXPECT_EQ(sails.at(0).toObject().value("SAIL_SCITYNAME").toString(), "北京");
    EXPECT_EQ(sails.at(0).toObject().value("SAIL_SCITYAIRPORT").toString(), "北京首都机场T3");
    EXPECT_EQ(sails.at(0).toObject().value("SAIL_END_SAIL_REBATE").toString(), "85");
    const QJsonArray passengers = detail.value("Sys_Passengers").toArray();
    ASSERT_EQ(passengers.size(), 2);
    EXPECT_EQ(passengers.at(0).toObject().value("PE_NAME").toString(), "陈思远");
    // Passengers belong to a leg through SAIL_ID, so the two ids have to match for a page to put
    // the traveller on the flight.
    EXPECT_EQ(passengers.at(0).toObject().value("SAIL_ID"), sails.at(0).toObject().value("SAIL_ID"));
    // The insurance fee follows the copies ordered: 30 for the first traveller's one copy, 0 for
    // the second's none. Both are compared as numbers, so the way the amount is written does not
    // matter.
    EXPECT_EQ(passengers.at(0).toObject().value("PE_SAFETY_FEE").toString().toDouble(), 30.0);
    EXPECT_EQ(passengers.at(1).toObject().value("PE_SAFETY_FEE").toString().toDouble(), 0.0);
    EXPECT_EQ(detail.value("Is_Check").toString(), "1");
    EXPECT_EQ(detail.value("Sys_Order_Check_Ex").toArray().size(), 2);

    // Paid on the sample page: detail and booking list say so.
    const QJsonObject payment = call("OnLine_Pay_Ticket", {{"DATA", id}});
    // The steps below build on this address, so a refused payment or another address ends the test
    // here.
    ASSERT_EQ(payment.value("Fag").toString(), "1");
    ASSERT_TRUE(payment.value("RETVALUE").toString().startsWith(origin + "/pay/page?"));
    // Changing the path alone keeps the query of the payment address, so the confirmation is for
    // the payment just opened. It is handed to the handler directly instead of going over the
    // network, and is expected to answer with a 303 redirect.
    QUrl confirm(payment.value("RETVALUE").toString());
    confirm.setPath("/pay/confirm");
    ASSERT_EQ(service.orders().answerPayPage(confirm).status, 303);
    // Detail and list are asked separately, by id and by result code, to show that the one payment
    // reaches both.
    EXPECT_EQ(
        call("Get_Order_Detail", {{"DATA", id}}).value("Sys_Order").toObject().value("ORDER_PAYSTATIS").toString(),
        "已付款");
    EXPECT_EQ(
        call("Get_Order_List", {{"CODE", code}}).value("Sys_Order").toArray().at(0).toObject().value("ORDER_PAYSTATIS"),
        "已付款");

    // The orders tab lists it first while no state is asked for.
    const QJsonObject all{{"Page_Index", "1"}, {"Page_Count", "10"}, {"ORDER_STATES", ""}};
    const QJsonObject listed = call("Get_Order_DataList", all).value("Sys_Order").toArray().at(0).toObject();
    EXPECT_EQ(listed.value("ORDER_ID").toString(), id);
    EXPECT_EQ(listed.value("ORDER_PAYSTATIS").toString(), "已付款");
    EXPECT_EQ(listed.value("ORDER_PE").toString(), "陈思远,李晓梅");
    // Sections count from 0, so this is the tenth of the comma-separated values.
    EXPECT_EQ(listed.value("ORDER_SAIL").toString().section(u',', 9, 9), "CA1501");
    // Paid, it is issued: a state filter lists it by the state the run gave it.
    QJsonObject issued = all;
    issued.insert("ORDER_STATES", "已出票");
    EXPECT_EQ(
        call("Get_Order_DataList", issued).value("Sys_Order").toArray().at(0).toObject().value("ORDER_ID").toString(),
        id);
    QJsonObject unpaid = all;
    unpaid.insert("ORDER_STATES", "原始");
    // Looks for the paid order's id alone. Other orders in the original state may be listed, and
    // an empty list passes as well.
    for (const QJsonValue &row : call("Get_Order_DataList", unpaid).value("Sys_Order").toArray())
        EXPECT_NE(row.toObject().value("ORDER_ID").toString(), id);

    // Another booking, cancelled from the result page.
    const auto [otherCode, other] = book("F8");
    // A second order is used because the first is already paid; this one goes from booked to
    // cancelled without a payment between.
    const QString otherId = other.value("ORDER_ID").toString();
    EXPECT_EQ(call("Set_Cannel_Order", {{"Order_ID", otherId}}).value("DATA").toString(), "1");
    EXPECT_EQ(call("Get_Order_List", {{"CODE", otherCode}})
                  .value("Sys_Order")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("ORDER_STATES"),
              "已取消");
    EXPECT_EQ(
        call("Get_Order_Detail", {{"DATA", otherId}}).value("Sys_Order").toObject().value("ORDER_STATES").toString(),
        "已取消");
    // A cancelled order is refused payment, where the same call for the first order answered "1".
    EXPECT_EQ(call("OnLine_Pay_Ticket", {{"DATA", otherId}}).value("Fag").toString(), "0");
}

// The service's answer looks through every order it holds: the sample orders
// and those booked in the run, for the travellers and the days of the legs.
TEST(BookingSamplesService, similarTripsAreTheHeldOrdersOfTheTravellersOnTheTripsDays)
{
    SampleService service{QStringLiteral(SAMPLE_DATA_DIR)};
    // Sets the flights' clock a week before the outward day, so the searched days lie ahead of it
    // whatever the real date is.
    service.flights().setClock([] { return QDateTime(QDate(2026, 12, 10), QTime(0, 1)); });
    const auto call = [&](const QString &fun, const QJsonObject &params) {
        return service.reply("App", envelope(fun, params)).value("RET").toObject();
    };
    // A return search, its legs chosen: out on 12-17, back on 12-20.
    const auto search = [&]() {
        // Add_DB answers with a new search code, and the flights and the chosen legs below are
        // filed under it. The days are sent here in the Chinese form, while Get_Air_DB takes them
        // as 2026-12-17.
        const QString code = call("Add_DB",
                                  {{"SC", "PEK"},
                                   {"EC", "SHA"},
                                   {"CA", ""},
                                   {"SE", ""},
                                   {"FG", "2"},
                                   {"SD", "2026年12月17日"},
                                   {"ED", "2026年12月20日"}})
                                 .value("DATA")
                                 .toString();
        // Takes the first flight offered for each leg, with the seat found under its h7 key. The
        // legs have to be chosen before an order is saved, since their days are what similar trips
        // are looked up by.
        for (const auto &[no, day] : {std::pair{"1", "2026-12-17"}, std::pair{"2", "2026-12-20"}}) {
            const QJsonObject flight = call("Get_Air_DB", {{"CODE", code}, {"NO", no}, {"DAY", day}})
                                           .value("Air_Data")
                                           .toArray()
                                           .at(0)
                                           .toObject();
            call("Add_Ticket_Sail",
                 {{"CODE", code}, {"NO", no}, {"CANO", flight.value("KEY")}, {"SEAT", flight.value("h7")}});
        }
        return code;
    };
    // Like the helper of the same name above, this saves without placing. The insurance rows are
    // emptied because those of order() belong to flight CA1501 and to two fixed travellers.
    const auto similar = [&](const QString &code, const QJsonArray &travellers) {
        QJsonObject saved = order(code);
        saved.insert("Sys_Passengers", travellers);
        saved.insert("Sys_Passengers_bx", QJsonArray{});
        call("Add_IBE_Data", saved);
        // The trips come in one text, parted by '|'. Splitting an empty text gives one empty
        // string, so empties are removed to make "no trips" an empty list. Sorting makes the
        // comparison independent of the order the service answers in.
        QStringList trips = call("ConKey_Right_Data", {{"Code", code}}).value("Message").toString().split('|');
        trips.removeAll("");
        trips.sort();
        return trips;
    };

    // 李娜 flies 武汉—天津 on 12-17, 王伟 南京—重庆 on 12-17 and back on 12-20; each one's other days stay out.
    const QString code = search();
    ASSERT_FALSE(code.isEmpty());
    // The list is in sorted order, by character code and not by date. 王伟 has two entries because
    // each leg on a searched day is a trip of its own.
    EXPECT_EQ(similar(code, {traveller("李娜", "0041", ""), traveller("王伟", "0040", "")}),
              (QStringList{"南京—重庆  ,2026-12-17 CA1831 08:20,乘机人：王伟",
                           "武汉—天津  ,2026-12-17 MU5137 08:25,乘机人：李娜",
                           "重庆—南京  ,2026-12-20 CA1832 18:00,乘机人：王伟"}));
    const QJsonObject chen = traveller("陈思远", "0017", "ORG-0061-03");
    // Saves over the same code with another traveller. 陈思远 has no held order on these days, so the
    // trips found further down come from the booking made there.
    EXPECT_EQ(similar(code, {chen}), QStringList{});

    // Booked now, 陈思远's order is one of the orders held for those days.
    const QString booked = search();
    // Called for its save alone, which the placing in the next line needs; the trips it returns
    // are not used.
    similar(booked, {chen});
    call("Add_Order_Data", {{"CODE", booked}, {"TYPE", "1"}});
    // A new search gives a new code. Asked under the booked code, the order would be left out as
    // the booking itself.
    const QStringList again = similar(search(), {chen});
    ASSERT_EQ(again.size(), 2);
    // The way back comes first because 上 sorts before 北. The check stops after the day, as the
    // flight is whichever was offered first.
    EXPECT_TRUE(again[0].startsWith("上海—北京  ,2026-12-20 ")) << again[0].toStdString();
    EXPECT_TRUE(again[1].startsWith("北京—上海  ,2026-12-17 ")) << again[1].toStdString();
    // The name has to follow the label directly and end the line, so a second traveller on the
    // trip would fail here.
    for (const QString &trip : again)
        EXPECT_TRUE(trip.endsWith(",乘机人：陈思远")) << trip.toStdString();
}
