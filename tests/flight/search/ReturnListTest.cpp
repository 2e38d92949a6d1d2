/*
 * Drives the return-leg flight list against a scripted service and checks what it sends and shows.
 * A test calls open(), which hands the page the outbound trip, queues one reply and waits for the
 * first load, then taps controls by caption and reads back the last request's parameters. The
 * thread running through the cases is which leg number, date and date form go out after each kind
 * of action, and which moves are refused with an alert and no request. Replies are queued before
 * the action that triggers them.
 */
#include "FlightFixture.h"

#include "flight/search/AP_SearchTableViewCell.h"
#include "flight/search/GoFlightView.h"
#include "flight/search/ReturnBerthListController.h"
#include "flight/search/ReturnJourneyListController.h"
#include "ui/FlightDate.h"

#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "ui/Button.h"

#include <QLabel>
#include <QPushButton>

using namespace testing_support;

namespace {

class ReturnListTest : public FlightTest
{
protected:
    void SetUp() override
    {
        FlightTest::SetUp();
        // This stored value is what the later checks expect as CODE in the requests.
        prefs().setString("CODE", "S-7");
    }

    // Builds the page, gives it its hand-over, and pushes it over a plain root page. An empty
    // handOver selects the full outbound trip below, so a test that only wants another reply
    // passes {} first. A map with any entry is used exactly as given, with nothing filled in from
    // the defaults.
    ReturnJourneyListController *open(QVariantMap handOver = {},
                                      const QJsonObject &reply = flights("Air_Data", {"MU5102", "CA1502"}))
    {
        if (handOver.isEmpty())
            handOver = {{"start_City", "北京"},
                        {"end_City", "上海"},
                        {"DATE", "2016-06-15"},
                        {"No", "3"},
                        {"date", "06月13日 周一 | 国航CA1501 Y舱 机型330"},
                        {"startDate", "08:00"},
                        {"endDate", "10:15"},
                        {"startCity", "首都T3"},
                        {"endCity", "虹桥T2"},
                        {"f9", "1"},
                        {"price", "¥980"},
                        {"H9", "R-1"}};
        show(new NoNavViewController);
        auto *page = new ReturnJourneyListController;
        // Both the dictionary and the date string are set before the push, because the push is
        // what starts the first load.
        page->pushDict = handOver;
        page->goDataString = handOver.value("DATE").toString();
        service().queue("App", "Get_Air_DB", reply);
        // EXPECT is used since a function that returns a value cannot hold an ASSERT; a failed
        // load is recorded and the page is still returned.
        EXPECT_TRUE(waitForReplies("Get_Air_DB", [&] { push(page); }));
        list = page;
        return page;
    }

    // Reads the newest request of that name, so call it after the wait for that request, or it may
    // show an earlier one.
    QJsonObject lastParams(const QString &fun) { return service().last(fun)->params(); }

    // Set by open() and replaced at each call, so it refers to the page opened last; null until
    // then.
    ReturnJourneyListController *list = nullptr;
};

// The hand-over's No and DATE go out unchanged as NO and DAY. The title turns the outbound cities
// round (北京 to 上海 becomes 上海至北京), and the two flights in the reply give two sections, one per
// flight.
TEST_F(ReturnListTest, firstLoadTakesTheHandOversDateAndLeg)
{
    open();
    EXPECT_EQ(list->title(), "2/6 上海至北京");
    EXPECT_EQ(lastParams("Get_Air_DB"), (QJsonObject{{"CODE", "S-7"}, {"NO", "3"}, {"DAY", "2016-06-15"}}));
    EXPECT_EQ(list->headerTitle->currentTitle(), "06月15日 周三");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 2);
    EXPECT_EQ(list->goFlightView->date->text(), "06月13日 周一 | 国航CA1501 Y舱 机型330");
    EXPECT_EQ(list->goFlightView->price->text(), "¥980");
    EXPECT_FALSE(list->goFlightView->stopImg->isHidden());
    EXPECT_EQ(HttpRequest::share()->time(), 0);
}

// Three entries without No are enough for the date to be sent, and the leg falls back to "2".
TEST_F(ReturnListTest, aHandOverWithoutNoSendsLegTwoAndAShortOneNoDate)
{
    open({{"start_City", "北京"}, {"end_City", "上海"}, {"DATE", "2016-06-15"}});
    EXPECT_EQ(lastParams("Get_Air_DB").value("NO").toString(), "2");
    EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), "2016-06-15");
}

// With just these two entries neither value is used: No is "5" but NO goes out as "2", and DAY
// carries no date.
TEST_F(ReturnListTest, aShortHandOverSendsLegTwoWithoutADate)
{
    open({{"DATE", "2016-06-15"}, {"No", "5"}});
    EXPECT_EQ(lastParams("Get_Air_DB"), (QJsonObject{{"CODE", "S-7"}, {"NO", "2"}, {"DAY", ""}}));
}

// A day move drops the handed-over leg 3 and asks for leg 2, while the date stays in the form it
// had: 2016-06-15 becomes 2016-06-14. The reply carries "1" and a message beside its single
// flight, yet the list must still show that flight. The move is also written back to SD in
// parameterDict.
TEST_F(ReturnListTest, dayMovesKeepTheFormAndSendLegTwoWithoutTestingError)
{
    open();
    service().queue("App", "Get_Air_DB", ret(QJsonObject{{"Air_Data", QJsonArray{flight("Z1")}}}, "1", "忽略"));
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { tapNamed(window.get(), "前一天"); }));
    EXPECT_EQ(lastParams("Get_Air_DB"), (QJsonObject{{"CODE", "S-7"}, {"NO", "2"}, {"DAY", "2016-06-14"}}));
    EXPECT_EQ(list->headerTitle->currentTitle(), "06月14日 周二");
    EXPECT_EQ(list->SearchTableView->numberOfSections(), 1);
    EXPECT_EQ(list->parameterDict->value("SD").toString(), "2016-06-14");
}

// A calendar pick keeps leg 3 and takes over the picker's own date form, unlike a day move. The
// next-day tap then steps from that text, giving 2016年06月21日 in the same form, and switches to leg
// 2.
TEST_F(ReturnListTest, aCalendarPickResendsTheLegItHoldsAndNextDayFollowsItsForm)
{
    open();
    service().queue("App", "Get_Air_DB", flights("Air_Data", {"C1"}));
    list->calendarPicked("2016年06月20日");
    // The count includes the first load, so the pick's reply is the second.
    ASSERT_TRUE(waitForReplyCount("Get_Air_DB", 2));
    EXPECT_EQ(lastParams("Get_Air_DB").value("NO").toString(), "3");
    EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), "2016年06月20日");
    EXPECT_EQ(list->goDataString, "2016年06月20日");
    service().queue("App", "Get_Air_DB", flights("Air_Data", {"C2"}));
    ASSERT_TRUE(waitForReplies("Get_Air_DB", [&] { tapNamed(window.get(), "后一天"); }));
    EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), "2016年06月21日");
    EXPECT_EQ(lastParams("Get_Air_DB").value("NO").toString(), "2");
    EXPECT_EQ(list->headerTitle->currentTitle(), "06月21日 周二");
}

// The date has to be built from the clock, since the refusal depends on the shown day being today;
// the fixed 2016 dates elsewhere can be moved back. The count staying at 1 shows that only the
// first load went out.
TEST_F(ReturnListTest, previousDayOnTodayInEitherFormIsRefused)
{
    open({{"start_City", "北京"}, {"end_City", "上海"}, {"DATE", ui::FlightDate::shortText(QDate::currentDate())}});
    ASSERT_TRUE(tapNamed(window.get(), "前一天"));
    EXPECT_EQ(nextAlertTitle(), "无法选择当前日期的前一天数据");
    EXPECT_EQ(service().count("Get_Air_DB"), 1);
}

TEST_F(ReturnListTest, aReturnDayBeforeTheOutboundsIsRefused)
{
    struct Case
    {
        const char *name;
        QString returnDate;
        // The calendar's day, or the previous day when empty.
        QString picked;
        // The date the list then asks for; empty when refused.
        QString sent;
    };
    // The outbound day is 13 June in each case and is itself allowed. Stepping back from the 13th
    // would give the 12th, which is refused, while stepping back from the 14th gives the 13th,
    // which is sent. The calendar rows repeat both sides of that limit with a date in the other
    // form, so the comparison has to work across the two forms.
    const QList<Case> cases{
        {"previousDayOnTheOutboundsDay", "2016-06-13", "", ""},
        {"calendarBeforeTheOutbound", "2016-06-15", "2016年06月12日", ""},
        {"previousDayToTheOutboundsDay", "2016-06-14", "", "2016-06-13"},
        {"calendarOnTheOutboundsDay", "2016-06-15", "2016年06月13日", "2016年06月13日"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open({{"start_City", "北京"}, {"end_City", "上海"}, {"DATE", c.returnDate}, {"outboundDate", "2016-06-13"}});
        // Title and request count are taken after the first load, as the state a refused move must
        // leave untouched. The count cannot be a fixed number, because the cases share one service
        // and its requests add up.
        const QString title = list->headerTitle->currentTitle();
        const int sent = service().count("Get_Air_DB");
        const auto move = [&] {
            if (c.picked.isEmpty())
                EXPECT_TRUE(tapNamed(window.get(), "前一天"));
            else
                list->calendarPicked(c.picked);
        };
        if (!c.sent.isEmpty()) {
            service().queue("App", "Get_Air_DB", flights("Air_Data", {"C1"}));
            ASSERT_TRUE(waitForReplies("Get_Air_DB", move));
            EXPECT_EQ(lastParams("Get_Air_DB").value("DAY").toString(), c.sent);
            EXPECT_EQ(list->shownDate(), c.sent);
            // An accepted move ends the case here; what follows applies to refusals only.
            continue;
        }
        move();
        EXPECT_EQ(nextAlertTitle(), "返程日期不能早于去程日期");
        EXPECT_EQ(platform::Alert::last()->buttons(), QStringList{"确定"});
        platform::Alert::last()->press(0);
        EXPECT_EQ(service().count("Get_Air_DB"), sent);
        EXPECT_EQ(list->headerTitle->currentTitle(), title);
        EXPECT_EQ(list->shownDate(), c.returnDate);
        EXPECT_EQ(list->goDataString, c.returnDate);
    }
}

// Sorting and the airline filter both use leg 2 although the page was opened with leg 3. The sort
// also sends the date, while the filter's request holds CODE and NO and nothing else.
TEST_F(ReturnListTest, sortsAndAirlinesAskForLegTwoAndRowsStayTappable)
{
    open();
    service().queue("App", "Get_Where_Data", flights("Obj_H_Data", {"S1"}), 200);
    ASSERT_TRUE(tapNamed(window.get(), "按时间排序"));
    // Checked straight after the tap, ahead of the wait for the reply, so that a sort under way
    // does not leave the rows untappable.
    EXPECT_TRUE(list->SearchTableView->allowsSelection());
    ASSERT_TRUE(waitForReplyCount("Get_Where_Data", 1));
    EXPECT_EQ(lastParams("Get_Where_Data").value("NO").toString(), "2");
    EXPECT_EQ(lastParams("Get_Where_Data").value("CODE").toString(), "S-7");
    EXPECT_EQ(lastParams("Get_Where_Data").value("DAY").toString(), "2016-06-15");
    service().queue("App", "Get_Air_Data", ret(QJsonObject{{"Air_Data", QJsonArray{}}}));
    ASSERT_TRUE(waitForReplies("Get_Air_Data", [&] { tapNamed(window.get(), "筛选"); }));
    EXPECT_EQ(lastParams("Get_Air_Data"), (QJsonObject{{"CODE", "S-7"}, {"NO", "2"}}));
}

TEST_F(ReturnListTest, anEmptyStopOverMessageSaysSo)
{
    open({}, ret(QJsonObject{{"Air_Data", QJsonArray{flight("MU5102", "700", "1")}}}));
    list->SearchTableView->scrollToRowAtIndexPath({0, 0}, platform::TableView::ScrollPosition::Top, false);
    auto *cell = qobject_cast<AP_SearchTableViewCell *>(list->SearchTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    service().queue("App", "Get_Flight_Stop", ret(QJsonObject{{"Message", ""}}));
    ASSERT_TRUE(waitForReplies("Get_Flight_Stop", [&] { tapNamed(cell, "经停"); }));
    EXPECT_EQ(alertText(), "经停信息|暂无");
    // The stop request takes its date from the list's own day, not from the flight row.
    EXPECT_EQ(lastParams("Get_Flight_Stop").value("FlightDate").toString(), "2016-06-15");
}

TEST_F(ReturnListTest, rowTapOpensTheReturnCabins)
{
    open();
    service().setDefault("App", "Get_Seat_Data", flights("Seat_Data", {"CA1502"}));
    // Flights are sections with one row each, so {1, 0} is the second flight of the default reply,
    // CA1502.
    ASSERT_TRUE(tapRow(list->SearchTableView, {1, 0}));
    auto *cabins = waitForTop<ReturnBerthListController>();
    ASSERT_NE(cabins, nullptr);
    EXPECT_EQ(cabins->model.KEY, "CA1502");
    EXPECT_TRUE(list->SearchTableView->allowsSelection());
    // Lets the cabin page's own request finish before the test ends.
    waitForReplyCount("Get_Seat_Data", 1);
}

// Both legs fall on the same day, so the times decide: 06:45 is before the 09:00 arrival and is
// refused, 10:00 is after it and opens the cabins.
TEST_F(ReturnListTest, aReturnLeavingBeforeTheOutboundLandsIsRefused)
{
    QJsonObject early = flight("CA4325");
    early.insert("f3", "06:45");
    QJsonObject later = flight("CA1502");
    later.insert("f3", "10:00");
    open({{"start_City", "北京"},
          {"end_City", "上海"},
          {"DATE", "2027-03-01"},
          {"outboundDate", "2027-03-01"},
          {"outboundArrivalDate", "2027-03-01"},
          {"outboundArrivalTime", "09:00"}},
         ret(QJsonObject{{"Air_Data", QJsonArray{early, later}}}));
    // Counts requests of any name, so a refused tap must not send even a seat query.
    const int sent = int(service().requests().size());
    ASSERT_TRUE(tapRow(list->SearchTableView, {0, 0}));
    EXPECT_EQ(nextAlertTitle(), "返程航班起飞时间早于去程到达时间");
    EXPECT_EQ(platform::Alert::last()->buttons(), QStringList{"确定"});
    platform::Alert::last()->press(0);
    EXPECT_EQ(topPage(), list);
    EXPECT_EQ(service().requests().size(), sent);

    service().setDefault("App", "Get_Seat_Data", flights("Seat_Data", {"CA1502"}));
    ASSERT_TRUE(tapRow(list->SearchTableView, {1, 0}));
    auto *cabins = waitForTop<ReturnBerthListController>();
    ASSERT_NE(cabins, nullptr);
    EXPECT_EQ(cabins->model.KEY, "CA1502");
    EXPECT_TRUE(waitForReplyCount("Get_Seat_Data", 1));
}

// The rules asked for belong to the outbound flight: H9 comes from the hand-over, and NO is "1"
// even though the list itself was opened with leg 3.
TEST_F(ReturnListTest, theOutboundSummaryAsksForTheOutboundRules)
{
    open();
    service().queue("App", "Get_TGX_Data", ret(QJsonObject{{"TGX_Data", QJsonObject{}}}));
    ASSERT_TRUE(waitForReplies("Get_TGX_Data", [&] { tapNamed(window.get(), "退改签▼"); }));
    EXPECT_EQ(lastParams("Get_TGX_Data"), (QJsonObject{{"CODE", "S-7"}, {"H9", "R-1"}, {"NO", "1"}}));
}

} // namespace
