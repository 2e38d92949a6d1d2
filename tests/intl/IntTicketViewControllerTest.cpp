/*
 * Runs the application list against queued replies of a fake service: the first page on opening,
 * further pages through the footer, and a refresh from the top. The tests follow the page number
 * sent, the cards kept, the footer's state and the "no data" display through full, empty, failed
 * and late replies. The rest measures the cards, which come in a one-way and a taller return form,
 * and follows a tap to the detail page. The clock is fixed because the requested period is counted
 * back from today.
 */
#include "intl/IntTicketViewController.h"
#include "intl/IntTickOrderDetailViewController.h"
#include "intl/InternationalTowTickOrderCell.h"

#include "support/ScreenTest.h"
#include "support/TestHelpers.h"

#include "platform/Clock.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QJsonArray>
#include <QLabel>

using Footer = platform::LoadMoreFooter::State;

namespace {

// The number n makes the ids and picks the state: odd ones are "新申请", even ones "已处理". A test can
// so tell from a card's number which reply it came from.
QJsonObject application(int n, const QString &type = "1", const QJsonArray &travellers = {})
{
    return {{"IA_GUIDID", QStringLiteral("G-%1").arg(n)},
            {"IA_ID", QStringLiteral("GJ%1").arg(n)},
            {"IA_AIRTYPE", type},
            {"IA_SCITYNAME", "北京"},
            {"IA_ECITYNAME", "东京"},
            {"IA_SDATE", "2027-04-01"},
            {"IA_EDATE", "2027-04-08"},
            {"IA_STATES", n % 2 ? "新申请" : "已处理"},
            {"IA_OPSTIME", "2027-03-09 14:30:00"},
            {"oSys_International_PassengersList", travellers}};
}

// Builds a reply of count rows numbered upwards from the given start. The total is a QJsonValue so
// that it can be a number, a text or, when undefined, left out of the reply.
QJsonObject page(const QJsonValue &total, int from, int count)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows << application(i);
    QJsonObject ret{{"Sys_InternationalApply", rows}};
    if (!total.isUndefined())
        ret.insert("Record_Count", total);
    return FakeService::reply(ret);
}

class IntTicketViewControllerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The expected period below depends on this day: 180 days before 2027-03-10 is 2026-09-11.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
        signIn("U-1");
    }
    void TearDown() override
    {
        // Put back before the base class tears down, so that no later test inherits the fixed day.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }
    // Showing the page is what sends the first request, so the reply is queued before it. The
    // pointer is filled inside the callback, which waitForReplies() runs before it waits.
    IntTicketViewController *open(const QJsonObject &first)
    {
        service().queue("InternationalApp", "Get_Order_DataList", first);
        IntTicketViewController *list = nullptr;
        EXPECT_TRUE(waitForReplies("Get_Order_DataList", [&] { list = show(new IntTicketViewController); }));
        return list;
    }
    // Queues one reply, pulls the footer and waits. The result is false when no reply arrived,
    // which callers assert so as not to check an unchanged list.
    bool loadMore(IntTicketViewController *list, const QJsonObject &reply)
    {
        service().queue("InternationalApp", "Get_Order_DataList", reply);
        return waitForReplies("Get_Order_DataList", [&] { list->mainTableView->loadMoreFooter()->triggerLoadMore(); });
    }
    // Page number of the latest request, or an empty text if none was sent, so a missing request
    // shows up as a plain mismatch.
    QString lastPageIndex()
    {
        const auto request = service().last("Get_Order_DataList");
        return request ? request->params().value("Page_Index").toString() : QString();
    }
};

TEST_F(IntTicketViewControllerTest, TheFirstPageAsksSixOfTheLast180Days)
{
    auto *list = open(page(0, 0, 0));
    EXPECT_EQ(list->title(), "申请单列表");
    const auto request = service().last("Get_Order_DataList");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->endpoint, "InternationalApp");
    // The signed-in user goes into the body beside the parameters, not among them.
    EXPECT_EQ(request->body.value("Right_ID").toString(), "U-1");
    EXPECT_FALSE(request->body.contains("Version"));
    const QJsonObject params = request->params();
    EXPECT_EQ(params.size(), 10);
    EXPECT_EQ(params.value("IA_OPSTIME_S").toString(), "2026-09-11");
    EXPECT_EQ(params.value("IA_OPSTIME_E").toString(), "2027-03-10");
    EXPECT_EQ(params.value("Page_Index").toString(), "1");
    // Page number and page size are sent as texts, not as JSON numbers.
    EXPECT_EQ(params.value("Page_Count").toString(), "6");
    // The state filter is sent even when it is empty; comparing with a QJsonValue makes sure the
    // key is there.
    EXPECT_EQ(params.value("IA_STATES"), QJsonValue(""));
}

TEST_F(IntTicketViewControllerTest, PagingEndsOnThePageThatFindsEverythingListed)
{
    struct Case
    {
        const char *what;
        QJsonValue total;
        QList<int> pages; // rows of each reply
        QList<int> shown; // cards after each reply
        Footer last;
        bool noData;
    };
    // The end is found only by a reply that meets a full list. With 8 in total, 6 and 2 rows fill
    // the list but leave the footer Idle; the third request finds 8 of 8 and ends the paging. The
    // total may come as a number or as the text "6". Without one it compares as 0 with 0 cards, so
    // the 6 rows aren't shown.
    const Case cases[] = {
        {"nothing in 180 days", 0, {0}, {0}, Footer::NoMoreData, true},
        {"six", "6", {6, 0}, {6, 6}, Footer::NoMoreData, false},
        {"eight", 8, {6, 2, 0}, {6, 8, 8}, Footer::NoMoreData, false},
        {"eight, two pages so far", 8, {6, 2}, {6, 8}, Footer::Idle, false},
        {"no total", QJsonValue(QJsonValue::Undefined), {6}, {0}, Footer::NoMoreData, true},
    };
    for (const Case &c : cases) {
        auto *list = open(page(c.total, 0, c.pages[0]));
        EXPECT_EQ(list->list().applications().size(), c.shown[0]) << c.what;
        // Starts at 1 because open() has already taken the first reply. The i-th reply is numbered
        // from i * 6 and belongs to page i + 1.
        for (int i = 1; i < c.pages.size(); ++i) {
            ASSERT_TRUE(loadMore(list, page(c.total, i * 6, c.pages[i]))) << c.what;
            EXPECT_EQ(lastPageIndex(), QString::number(i + 1)) << c.what;
            EXPECT_EQ(list->list().applications().size(), c.shown[i]) << c.what;
        }
        EXPECT_EQ(list->mainTableView->loadMoreFooter()->state(), c.last) << c.what;
        EXPECT_EQ(list->mainTableView->loadMoreFooter()->title(),
                  c.last == Footer::Idle ? "下拉加载更多数据！" : "没有更多数据！")
            << c.what;
        // The "no data" display needs an empty list as well as the end of paging: with eight cards
        // the footer reports the end, but the display stays off.
        EXPECT_EQ(list->isShowingNoData(), c.noData) << c.what;
    }
}

TEST_F(IntTicketViewControllerTest, AFailedPageKeepsTheCardsAndIsAskedAgain)
{
    struct Case
    {
        const char *what;
        // Prepares the failure. It runs after open(), so the first page still succeeds and there
        // are cards to keep.
        std::function<void()> fail;
        QString alert;
    };
    const Case cases[] = {
        {"refused",
         [this] {
             service().queue("InternationalApp", "Get_Order_DataList", {{"FAG", "0"}, {"Error", "查询失败"}});
         },
         "查询失败"},
        {"dropped", [this] { service().queueDrop("InternationalApp", "Get_Order_DataList"); }, "网络异常"},
    };
    for (const Case &c : cases) {
        auto *list = open(page(8, 0, 6));
        c.fail();
        ASSERT_TRUE(waitForReplies("Get_Order_DataList", [&] {
            list->mainTableView->loadMoreFooter()->triggerLoadMore();
        })) << c.what;
        // A refusal shows the service's own text from Error; a dropped connection shows the
        // general network message.
        EXPECT_EQ(nextAlertTitle(), c.alert) << c.what;
        EXPECT_EQ(list->list().applications().size(), 6) << c.what;
        EXPECT_EQ(list->list().total(), 8) << c.what;
        EXPECT_FALSE(list->isShowingNoData()) << c.what;
        // Back to Idle and not NoMoreData, otherwise the footer would not let the user try the
        // page again.
        EXPECT_EQ(list->mainTableView->loadMoreFooter()->state(), Footer::Idle) << c.what;
        ASSERT_TRUE(loadMore(list, page(8, 6, 2))) << c.what;
        // The failed request was for page 2, and so is this one; without the step back it would
        // ask for page 3 and leave out two cards.
        EXPECT_EQ(lastPageIndex(), "2") << c.what;
        EXPECT_EQ(list->list().applications().size(), 8) << c.what;
    }
}

TEST_F(IntTicketViewControllerTest, ARefreshEmptiesAtOnceAndSetsEarlierRepliesAside)
{
    auto *list = open(page(8, 0, 6));
    // A load-more whose answer comes only after the refresh has started.
    service().queue("InternationalApp", "Get_Order_DataList", page(8, 100, 2), 300);
    // This one has no delay, so the refresh is answered first and the load-more's rows arrive at a
    // list that is already filled.
    service().queue("InternationalApp", "Get_Order_DataList", page(8, 0, 6));
    list->mainTableView->loadMoreFooter()->triggerLoadMore();
    // The load-more has to be on its way before the refresh starts, or there would be no late
    // reply to set aside. The two requests counted are the first page and this one.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Order_DataList") == 2; }));
    ASSERT_TRUE(waitForReplies(
        "Get_Order_DataList",
        [&] {
            list->mainTableView->refreshControl()->beginRefreshing();
            // Checked inside the callback, before any reply can be handled: the cards go when the
            // refresh begins, not when its answer comes.
            EXPECT_TRUE(list->list().applications().isEmpty());
        },
        2));
    EXPECT_EQ(lastPageIndex(), "1");
    ASSERT_EQ(list->list().applications().size(), 6);
    // The late reply would have brought GJ100 and GJ101, numbers that the refreshed page doesn't
    // use.
    for (const Sys_InternationalApply &apply : list->list().applications())
        EXPECT_NE(apply.IA_ID, "GJ100");
    EXPECT_FALSE(list->mainTableView->refreshControl()->isRefreshing());
    // A failed refresh asks the first page next.
    service().queue("InternationalApp", "Get_Order_DataList", {{"FAG", "0"}});
    ASSERT_TRUE(
        waitForReplies("Get_Order_DataList", [&] { list->mainTableView->refreshControl()->beginRefreshing(); }));
    // A refusal without an Error text falls back to the general network message.
    EXPECT_EQ(nextAlertTitle(), "网络异常");
    // The refresh had already emptied the list, so after its failure there is nothing left to
    // show.
    EXPECT_TRUE(list->isShowingNoData());
    ASSERT_TRUE(loadMore(list, page(8, 0, 6)));
    EXPECT_EQ(lastPageIndex(), "1");
}

TEST_F(IntTicketViewControllerTest, AFullApplicationNumberFitsBesideTheTimeAndTheState)
{
    // Type "2" gives the return card, here with a number of eleven characters and a
    // three-character state, which leaves less room in the top row.
    QJsonObject full = application(1, "2");
    full.insert("IA_ID", "GJ261219001");
    full.insert("IA_STATES", "处理中");
    auto *list = open(FakeService::reply({{"Record_Count", 1}, {"Sys_InternationalApply", QJsonArray{full}}}));
    auto *card = qobject_cast<InternationalTickOrderCell *>(list->mainTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(card, nullptr);
    for (QLabel *label : {card->requestOrderLabel, card->specificTimeLab, card->StateLab})
        EXPECT_TRUE(testing_support::textFits(label)) << label->text().toStdString();
    EXPECT_EQ(card->requestOrderLabel->text(), "申请单号: GJ261219001");
}

TEST_F(IntTicketViewControllerTest, EveryLineStaysInsideItsCardOnEveryScreen)
{
    // Two travellers make the names line long enough to show whether it still fits on the narrower
    // screen.
    const QJsonArray two{QJsonObject{{"IP_PENAME", "LI LEI"}}, QJsonObject{{"IP_PENAME", "ZHANG XIAOYAN"}}};
    struct Card
    {
        platform::IndexPath row;
        int height;
        int lastBottom; // where the travellers' line ends
    };
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        // The screen size is set before the page is built, and the window is resized to match, so
        // that the cells are laid out for this width from the start.
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        auto *list = open(FakeService::reply(
            {{"Record_Count", 2},
             {"Sys_InternationalApply", QJsonArray{application(1, "2", two), application(2, "1", two)}}}));
        // The return card is 28 points taller for its second flight line, and the travellers' line
        // ends 28 points lower: 117 against 89. Both leave 15 points below it, as 132 - 117 and
        // 104 - 89 show.
        for (const Card &c : {Card{{0, 0}, 132, 117}, Card{{1, 0}, 104, 89}}) {
            const std::string what = QStringLiteral("%1 wide, %2 high").arg(screen.width()).arg(c.height).toStdString();
            auto *card = qobject_cast<InternationalTickOrderCell *>(list->mainTableView->cellForRowAtIndexPath(c.row));
            ASSERT_NE(card, nullptr) << what;
            EXPECT_EQ(card->height(), c.height) << what;
            QList<QWidget *> parts{card->requestOrderLabel, card->specificTimeLab, card->StateLab,
                                   card->goImageView,       card->dateWithPathLab, card->UpPassengersLabel};
            // The cast gives nullptr for a one-way card, whose return image and line don't exist
            // and so can't be measured.
            if (auto *back = qobject_cast<InternationalTowTickOrderCell *>(card))
                parts << back->toImagheView << back->toDateWithPathLab;
            // Converts to the card's own coordinates, since a part's geometry is relative to its
            // direct parent and not necessarily to the card.
            const auto inCard = [card](QWidget *part) { return QRect(part->mapTo(card, QPoint()), part->size()); };
            for (QWidget *part : parts) {
                EXPECT_TRUE(card->rect().contains(inCard(part))) << what << " " << part->metaObject()->className();
                // Lying within the card isn't enough: a widget in between could still cut the part
                // off, and then its unclipped area would be smaller than its own.
                EXPECT_EQ(testing_support::unclippedRect(part), part->rect()) << what;
            }
            // Where the lines stand on a 375-point screen, on every screen.
            EXPECT_EQ(inCard(card->dateWithPathLab).top(), 43) << what;
            EXPECT_EQ(inCard(card->goImageView).topLeft(), QPoint(15, 45)) << what;
            EXPECT_EQ(inCard(card->dateWithPathLab).left(), 39) << what;
            EXPECT_EQ(inCard(card->UpPassengersLabel).left(), 15) << what;
            // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
            // hence the + 1.
            EXPECT_EQ(inCard(card->UpPassengersLabel).bottom() + 1, c.lastBottom) << what;
            EXPECT_TRUE(testing_support::textFits(card->UpPassengersLabel)) << what;
        }
    }
}

TEST_F(IntTicketViewControllerTest, CardsShowTheRouteTravellersAndState)
{
    const QJsonArray two{QJsonObject{{"IP_PENAME", "LI LEI"}}, QJsonObject{{"IP_PENAME", "ZHANG XIAOYAN"}}};
    // "2027-4-1" has eight characters, fewer than the ten a flight line needs.
    QJsonObject shortDate = application(3, "1");
    shortDate.insert("IA_SDATE", "2027-4-1");
    const QJsonObject reply = FakeService::reply(
        {{"Record_Count", 3},
         {"Sys_InternationalApply", QJsonArray{application(1, "2", two), application(2, ""), shortDate}}});
    auto *list = open(reply);
    auto *back = qobject_cast<InternationalTowTickOrderCell *>(list->mainTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(list->mainTableView->rectForRowAtIndexPath({0, 0}).height(), 132);
    EXPECT_EQ(back->requestOrderLabel->text(), "申请单号: GJ1");
    EXPECT_TRUE(testing_support::textFits(back->requestOrderLabel));
    // The submission time loses its year and seconds: "2027-03-09 14:30:00" becomes "03.09 14:30".
    EXPECT_EQ(back->specificTimeLab->text(), "03.09 14:30");
    EXPECT_EQ(back->goDateWithPathLab()->text(), "01/04/2027  北京 -- 东京");
    EXPECT_EQ(back->toDateWithPathLab->text(), "08/04/2027  东京 -- 北京");
    // Two travellers put two blanks before the names, as passengerNames() builds the text.
    EXPECT_EQ(back->UpPassengersLabel->text(), "乘机人:  LI LEI ZHANG XIAOYAN");
    // Two names run on past 200 points, up to the state badge.
    EXPECT_TRUE(testing_support::textFits(back->UpPassengersLabel));
    EXPECT_EQ(back->StateLab->text(), "新申请");
    // The case is ignored because only the colour matters, not how its hex digits are written.
    EXPECT_TRUE(back->StateLab->styleSheet().contains("#079CEB", Qt::CaseInsensitive));

    auto *oneWay = list->mainTableView->cellForRowAtIndexPath({1, 0});
    ASSERT_NE(oneWay, nullptr);
    // The second application has an empty type. The list makes a return card for type "2" and
    // treats this one as one way, though it carries a return date.
    EXPECT_EQ(qobject_cast<InternationalTowTickOrderCell *>(oneWay), nullptr);
    EXPECT_EQ(list->mainTableView->rectForRowAtIndexPath({1, 0}).height(), 104);
    auto *card = qobject_cast<InternationalTickOrderCell *>(oneWay);
    EXPECT_EQ(card->UpPassengersLabel->text(), "乘机人:");
    EXPECT_TRUE(card->StateLab->styleSheet().contains("#18A145", Qt::CaseInsensitive));
    // The third card is brought into view first, since a table needn't hold cells for rows that
    // are off screen.
    list->mainTableView->scrollToRowAtIndexPath({2, 0}, platform::TableView::ScrollPosition::None, false);
    auto *shortCard = qobject_cast<InternationalTickOrderCell *>(list->mainTableView->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(shortCard, nullptr);
    // The card still appears; it just has no flight line, cities included, when the date can't be
    // read.
    EXPECT_EQ(shortCard->dateWithPathLab->text(), "");

    // Queued before the tap, because the detail page sends its request as soon as it is pushed.
    // The empty reply will do, as just the request matters here.
    service().queue("InternationalApp", "Get_Order_Detail", FakeService::reply({}));
    ASSERT_TRUE(waitForReplies("Get_Order_Detail", [&] { testing_support::tapRow(list->mainTableView, {1, 0}); }));
    auto *detail = waitForTop<IntTickOrderDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // The detail page is given IA_GUIDID, "G-2", and not the number GJ2 that is printed on the
    // card.
    EXPECT_EQ(detail->IntTickOrderNumStr, "G-2");
    EXPECT_EQ(service().last("Get_Order_Detail")->params().value("DATA").toString(), "G-2");
}

} // namespace
