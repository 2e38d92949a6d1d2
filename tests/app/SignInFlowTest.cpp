/*
 * Walks the app through launch, sign-in, the tabbed main interface and sign-out against a fake
 * service, and checks what one session may and may not leave for the next. Replies are set up
 * before the step that asks for them, then the test launches, signs in through the login page's
 * own fields and reaches for the tabs. Signing in and out replaces the window's root, so the
 * helpers look pages up afresh from the delegate instead of keeping pointers. Two parameterised
 * fixtures build on the plain one: the first varies what is left for the orders tab, the second
 * the way the session ends.
 */
#include "ShellFixture.h"

#include "account/AP_MyCenterViewController.h"
#include "account/LogViewController.h"
#include "account/UserInformationViewController.h"
#include "account/changePSWViewController.h"
#include "app/AP_HomePageViewController.h"
#include "app/KNSLocalNotification.h"
#include "app/LeftSlideViewController.h"
#include "app/LeftSortViewController.h"
#include "net/CodeModel.h"
#include "net/HttpRequest.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "platform/KeptRows.h"
#include "platform/MemorySecureStore.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ProgressOverlay.h"
#include "platform/SecureStore.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TableViewCell.h"
#include "train/TrainTicketsViewController.h"
#include "train/Train_OnlinePayViewController.h"
#include "ui/AppRoutes.h"
#include "ui/LoadAnimation.h"
#include "ui/LoadingScope.h"
#include "ui/OrderFinishedNotification.h"

#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Launch → login → main interface → logout, across the pages of several flows.
class SignInFlowTest : public ShellFixture
{
protected:
    // Runs before launch, so the store, the published version and the default replies are in place
    // when the first page asks for them.
    void SetUp() override
    {
        ShellFixture::SetUp();
        platform::SecureStore::setShared(std::make_unique<platform::MemorySecureStore>());
        // The published version equals the app's own, so the launch has no newer version to offer
        // and goes on to the login page.
        publishVersion(platform::Settings::appVersion());
        // DATA "1" keeps the sign-in alive when the home page checks it; loseTheSignIn queues a
        // "0" over this default to end the session.
        service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));
        service().setDefault("App", "Get_Message_Data_Ex", FakeService::reply({}));
        service().setDefault("App", "Get_User", FakeService::reply({}));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the store put in place after the base fixture goes
        // before it.
        platform::SecureStore::setShared(nullptr);
        ShellFixture::TearDown();
    }

    // Null while the window's root is not a navigation stack, or while another page is on top of
    // it. Tests poll it for that reason: a non-null result means the login page is what the user
    // sees.
    LogViewController *loginPage()
    {
        auto *stack = qobject_cast<platform::NavigationController *>(delegate->window()->rootViewController());
        return stack ? qobject_cast<LogViewController *>(stack->topViewController()) : nullptr;
    }

    // The service answers the login with setCookie as its Set-Cookie header, when given.
    void signInThroughThePage(const QString &customerNumber = "0061", const QByteArray &setCookie = {})
    {
        // The wait's condition assigns page as it tests it, so the page found is the very one the
        // wait ended on.
        LogViewController *page = nullptr;
        ASSERT_TRUE(testing_support::waitUntil([&] { return (page = loginPage()) != nullptr; }));
        // Asked for before the fields are filled, so that a page building its view on first
        // request has them.
        page->view();
        page->numberField->setText(customerNumber);
        page->UserNameField->setText("demo");
        page->pswField->setText("demo123");
        // Built by hand rather than through the shorter queue call, because the cookie header
        // travels in the Reply beside the body. The USER_UID given here, U-77, is the identifier
        // later requests are expected to carry.
        FakeService::Reply answer;
        answer.body = QJsonDocument(FakeService::reply(
                                        {{"DATA", "1"}, {"Sys_User", QJsonArray{QJsonObject{{"USER_UID", "U-77"}}}}}))
                          .toJson(QJsonDocument::Compact);
        answer.setCookie = setCookie;
        // Queued before login() is called, so the answer is ready however soon the request
        // arrives.
        service().queueReply("App", "Login_Ops", answer);
        page->login();
        // The delegate has a tab controller once the main interface is built. The helpers below
        // dereference it, so they may be called only after this wait has succeeded.
        ASSERT_TRUE(testing_support::waitUntil([&] { return delegate->rootViewController() != nullptr; }));
    }

    // Position among the tab controller's pages; the home page is at 0 and the page that signs out
    // at 3.
    static constexpr int OrdersTab = 2;

    // Takes the first page of the tab's stack, not the top one, so the orders page is found even
    // with other pages pushed over it.
    AP_OfferingHelpViewController *ordersTab()
    {
        auto *stack = qobject_cast<platform::NavigationController *>(
            delegate->rootViewController()->viewControllers().at(OrdersTab));
        return stack ? qobject_cast<AP_OfferingHelpViewController *>(stack->viewControllers().first()) : nullptr;
    }

    // Like ordersTab, reads the bottom of the stack: after a tile has pushed a page, this still
    // gives the home page, whose navigation controller then leads to the pushed one.
    AP_HomePageViewController *homePage()
    {
        auto *stack =
            qobject_cast<platform::NavigationController *>(delegate->rootViewController()->viewControllers().at(0));
        return stack ? qobject_cast<AP_HomePageViewController *>(stack->viewControllers().first()) : nullptr;
    }

    // Calls cancellation() directly and so has no confirmation to press, unlike
    // signOutByTheButton. Tests using it set the Exit_System reply beforehand.
    void signOut()
    {
        platform::TabBarController *tabs = delegate->rootViewController();
        auto *mineStack = qobject_cast<platform::NavigationController *>(tabs->viewControllers().at(3));
        auto *mine = qobject_cast<AP_MyCenterViewController *>(mineStack->viewControllers().first());
        ASSERT_NE(mine, nullptr);
        // A QPointer becomes null when its object is destroyed, which lets the wait below see the
        // old interface go.
        QPointer<platform::TabBarController> old(tabs);
        mine->cancellation();
        // Both conditions matter: the login page must show, and the old tab controller must be
        // gone, so that a later look-up cannot mistake the previous session's pages for the new
        // ones.
        ASSERT_TRUE(testing_support::waitUntil([&] { return loginPage() != nullptr && old.isNull(); }));
    }
};

TEST_F(SignInFlowTest, LoginBuildsTheMainInterfaceWithHomeSelected)
{
    launch();
    signInThroughThePage();
    platform::TabBarController *tabs = delegate->rootViewController();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // U-77 is the USER_UID of the login reply, read back from the database after sign-in.
    EXPECT_EQ(DataBase().senderWithOpenRight_ID().value_or(""), "U-77");
    const auto login = service().last("Login_Ops");
    ASSERT_TRUE(login.has_value());
    // The login itself is sent before any identifier is known, so the key must be absent, not
    // merely empty.
    EXPECT_FALSE(login->body.contains("Right_ID"));
    // The home page polls with the new identifier.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Message_Data_Ex") > 0; }));
    EXPECT_EQ(service().last("Get_Message_Data_Ex")->body.value("Right_ID").toString(), "U-77");
}

TEST_F(SignInFlowTest, LogoutReplacesTheRootAndTheHomePollsGoWithTheHomePage)
{
    launch();
    signInThroughThePage();
    platform::TabBarController *tabs = delegate->rootViewController();
    auto *homeStack = qobject_cast<platform::NavigationController *>(tabs->viewControllers().at(0));
    // Held weakly, because the test wants to see the page destroyed: its polls can end with it
    // only if nothing keeps it alive after the root is replaced.
    QPointer<AP_HomePageViewController> home =
        qobject_cast<AP_HomePageViewController *>(homeStack->viewControllers().first());
    ASSERT_TRUE(home);
    auto *mineStack = qobject_cast<platform::NavigationController *>(tabs->viewControllers().at(3));
    auto *mine = qobject_cast<AP_MyCenterViewController *>(mineStack->viewControllers().first());
    ASSERT_NE(mine, nullptr);

    service().queue("App", "Exit_System", FakeService::reply({{"DATA", "1"}}));
    mine->cancellation();
    ASSERT_TRUE(testing_support::waitUntil([&] { return loginPage() != nullptr && home.isNull(); }));
    // Exactly one, so signing out neither skips telling the service nor tells it twice.
    EXPECT_EQ(service().count("Exit_System"), 1);
    // Nothing stored is cleared.
    EXPECT_EQ(DataBase().senderWithOpenUserNumber().value_or(""), "0061");
}

// What a session leaves for the orders tab (a result page's asked list, the
// home page's today's trips) does not reach the next sign-in: home answers
// touches and the orders tab lists when shown, with no overlay left standing.
struct LeftForTheOrdersTab
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // The segment posted to the orders tab: 1 for hotels, 2 for trains, 3 for flights listed
    // afresh.
    int asked;
    // Whether the tab is also given today's trips, as a filter dictionary and a flag.
    bool today;
};

// Takes WithParamInterface rather than TestWithParam, since the fixture already brings in
// testing::Test and a second copy of it would be ambiguous.
class SignInAgain : public SignInFlowTest, public testing::WithParamInterface<LeftForTheOrdersTab>
{};

TEST_P(SignInAgain, leavesAUsableHomeAndOrdersTab)
{
    const LeftForTheOrdersTab left = GetParam();
    // Three flight orders with the same state. The counts of 3 at the end can come from nowhere
    // else, because the other lists answer with no records.
    QJsonArray orders;
    for (const char *id : {"F1", "F2", "F3"})
        orders.append(QJsonObject{{"ORDER_ID", id}, {"ORDER_STATES", "已出票"}, {"ORDER_SAIL", ""}});
    const QJsonObject list = FakeService::reply({{"Sys_Order", orders}, {"Record_Count", "3"}});
    // Set as defaults, not queued: a default answers however often the lists are asked for over
    // the two sessions, while a queued reply is meant for a single request.
    service().setDefault("App", "Get_Order_DataList", list);
    service().setDefault("App", "Get_Check_DataList",
                         FakeService::reply({{"Sys_Order", QJsonArray{}}, {"Record_Count", "0"}}));
    service().setDefault("HotelApp", "Get_My_DataList", FakeService::reply({{"Record_Count", "0"}}));
    service().setDefault("TrainApp", "Get_Order_DataList", FakeService::reply({{"Record_Count", "0"}}));
    service().setDefault("App", "Exit_System", FakeService::reply({{"DATA", "1"}}));
    launch();
    signInThroughThePage();
    // The first session's own requests finish before anything is left behind, so their replies
    // cannot overwrite it.
    ASSERT_TRUE(testing_support::waitForIdleNetwork());

    // As a result page or the home page's trips row leaves it.
    ui::postOrderListAsked(left.asked);
    // Proves that the leftover really reached the first session's tab. Without this, finding
    // segment 0 after the next sign-in would say nothing.
    EXPECT_EQ(ordersTab()->orderSegmentIndex(), left.asked);
    if (left.today) {
        ordersTab()->setTodayDic({{"ORDER_STATES", "已出票"}});
        ordersTab()->setTodayBool(true);
    }
    signOut();

    signInThroughThePage();
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    // Lets work already posted to the event loop run, so the overlay checks below see the settled
    // state.
    testing_support::runQueued();
    // Two views of the same thing: whether the animation is on screen, and whether any scope that
    // asks for it is still open.
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(ui::LoadingScope::openCount(), 0);
    AP_OfferingHelpViewController *tab = ordersTab();
    ASSERT_NE(tab, nullptr);
    // A fresh orders page starts without the trips flag and on segment 0, whatever the old one was
    // given.
    EXPECT_FALSE(tab->todayBool());
    EXPECT_EQ(tab->orderSegmentIndex(), 0);

    // A finger on the tab bar reaches it: nothing lies over home.
    platform::TabBarController *tabs = delegate->rootViewController();
    // Sent as a touch rather than by setting the index, so an overlay lying over the bar would
    // swallow it and leave the index unchanged.
    testing_support::touch(tabs->tabBar()->buttonAt(OrdersTab));
    ASSERT_EQ(tabs->selectedIndex(), OrdersTab);
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(tab->kind(), OrderKind::Flights);
    // The three orders of the reply each get a section of their own in the table.
    EXPECT_EQ(tab->list().count(), 3);
    EXPECT_EQ(tab->ticketTabelView()->numberOfSections(), 3);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

// In the last row the segment is 0, which a fresh page has too, so there the today flag is what
// tells the old state from the new.
INSTANTIATE_TEST_SUITE_P(Left, SignInAgain,
                         testing::Values(LeftForTheOrdersTab{"hotels", 1, false},
                                         LeftForTheOrdersTab{"trains", 2, false},
                                         LeftForTheOrdersTab{"flightsAfresh", 3, false},
                                         LeftForTheOrdersTab{"todaysTrips", 0, true}),
                         [](const testing::TestParamInfo<LeftForTheOrdersTab> &info) { return info.param.name; });

// Wherever the home page's 火车票 tile books trains, a train order booked in
// one session is reached in the next from 订单 → 火车, and paid from there.
TEST_F(SignInFlowTest, ATrainOrderIsReachedFromTheOrdersTabAfterASignOut)
{
    // App and TrainApp both have an operation called Get_Order_DataList. The flight side is empty
    // here and only the train side has an order, which is why the endpoint is checked below as
    // well as the name.
    service().setDefault("App", "Get_Order_DataList", FakeService::reply({{"Record_Count", "0"}}));
    service().setDefault("App", "Get_Check_DataList", FakeService::reply({{"Record_Count", "0"}}));
    service().setDefault("App", "Exit_System", FakeService::reply({{"DATA", "1"}}));
    // Unpaid and to be paid online, since a later step taps 立即支付 in its row. The booking itself is
    // not played through; the service simply lists the order.
    const QJsonObject unpaid{{"TR_ID", "T-9"},
                             {"TR_CODE", "T20270301001"},
                             {"TR_STATES", "原始订单"},
                             {"TR_PAY_STATES", "未支付"},
                             {"TR_PAY_MENTT", "网上支付"},
                             {"TR_FNAME", "北京南"},
                             {"TR_TNAME", "上海虹桥"},
                             {"TR_FDATE", "2027-03-02"}};
    service().setDefault("TrainApp", "Get_Order_DataList",
                         FakeService::reply({{"Sys_Train_Order", QJsonArray{unpaid}}, {"Record_Count", "1"}}));
    launch();
    // Each customer signs in, out and in again, which makes four sign-ins within one launch.
    // SCOPED_TRACE adds the customer to a failure message to tell the rounds apart.
    for (const char *customer : {"0061", "0099"}) {
        SCOPED_TRACE(customer);
        signInThroughThePage(customer);
        ASSERT_TRUE(testing_support::waitForIdleNetwork());
        ASSERT_TRUE(testing_support::tapNamed(homePage()->view(), "火车票"));
        EXPECT_TRUE(
            qobject_cast<TrainTicketsViewController *>(homePage()->navigationController()->topViewController()));
        signOut();
        signInThroughThePage(customer);
        ASSERT_TRUE(testing_support::waitForIdleNetwork());

        platform::TabBarController *tabs = delegate->rootViewController();
        testing_support::touch(tabs->tabBar()->buttonAt(OrdersTab));
        ASSERT_EQ(tabs->selectedIndex(), OrdersTab);
        AP_OfferingHelpViewController *tab = ordersTab();
        ASSERT_TRUE(tab);
        // The tap is made inside the wait, so the replies waited for are those the tap brings
        // about and not earlier ones of the same operation.
        ASSERT_TRUE(testing_support::waitForReplies(
            "Get_Order_DataList", [&] { ASSERT_TRUE(testing_support::tapNamed(tab->view(), "火车")); }));
        EXPECT_EQ(service().last("Get_Order_DataList")->endpoint, "TrainApp");
        ASSERT_EQ(tab->list().count(), 1);
        EXPECT_EQ(tab->list().trainAt(0)->TR_ID, "T-9");
        ASSERT_TRUE(testing_support::tapNamed(tab->ticketTabelView(), "立即支付"));
        auto *pay = qobject_cast<Train_OnlinePayViewController *>(tab->navigationController()->topViewController());
        ASSERT_TRUE(pay);
        // The payment page must carry the TR_ID of the row tapped, or it would be paying for some
        // other order.
        EXPECT_EQ(pay->trainPayID(), "T-9");
        // Takes the payment page off without animation, so the sign-out starts from the home tab
        // with no page left over the orders list.
        tab->navigationController()->popToRootViewControllerAnimated(false);
        tabs->setSelectedIndex(0);
        signOut();
    }
}

// The three roads out of a session. Each is taken with the service's
// session cookie in the jar, a reminder of the session due and a request
// still under way, and an alert of the session comes on the way.
struct RoadOut
{
    const char *name;
    // Naming the class here also declares it in the surrounding namespace, so the pointer type can
    // stand before the definition that follows. It is a plain function pointer, so a road can hold
    // no state of its own.
    void (*take)(class SessionEnds &test);
};

// The using-declarations make the inherited members public, because the roads are free functions
// and could not reach protected ones.
class SessionEnds : public SignInFlowTest, public testing::WithParamInterface<RoadOut>
{
public:
    using SignInFlowTest::delegate;
    using SignInFlowTest::service;

    // The page type is the caller's guess: a tab whose first page is of another type gives null,
    // which the roads assert against.
    template <class Page>
    Page *tabRoot(int tab)
    {
        auto *stack =
            qobject_cast<platform::NavigationController *>(delegate->rootViewController()->viewControllers().at(tab));
        return stack ? qobject_cast<Page *>(stack->viewControllers().first()) : nullptr;
    }

    // An alert of the session, come while the road is taken.
    static void sessionAlert() { platform::Alert::show("网络连接异常", QString(), {"确定"}); }

    // The road's own alert, once it shows.
    void press(const QString &title, int button)
    {
        // Waits for the title and not just for an alert, so that the session's own alert is never
        // pressed in place of the road's.
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return platform::Alert::last() && platform::Alert::last()->title() == title; }));
        platform::Alert::last()->press(button);
    }
};

// Goes through the confirmation that signOut skips. The reply to Exit_System is held back by 300,
// so the session's alert arrives while the sign-out is still waiting for it.
void signOutByTheButton(SessionEnds &test)
{
    auto *mine = test.tabRoot<AP_MyCenterViewController>(3);
    ASSERT_NE(mine, nullptr);
    test.service().queue("App", "Exit_System", FakeService::reply({{"DATA", "1"}}), 300);
    mine->cancellAct();
    test.press("系统提示", 1);
    SessionEnds::sessionAlert();
}

// The alert comes first here, since the road's own alert must be the last one shown for press to
// find it.
void loseTheSignIn(SessionEnds &test)
{
    auto *home = test.tabRoot<AP_HomePageViewController>(0);
    ASSERT_NE(home, nullptr);
    test.service().queue("App", "Right_Login", FakeService::reply({{"DATA", "0"}}));
    SessionEnds::sessionAlert();
    // Fired by hand instead of waiting out the timer's interval; the check it sends meets the
    // queued "0".
    home->readOnlineStatusTimer()->fire();
    test.press("您已掉线,为了您的账号安全,请重新登录!", 0);
}

void changeThePassword(SessionEnds &test)
{
    // Selects the tab first, so that the view about to be tapped is the one on screen.
    test.delegate->rootViewController()->setSelectedIndex(3);
    auto *mine = test.tabRoot<AP_MyCenterViewController>(3);
    ASSERT_NE(mine, nullptr);
    // A request of the sign-in may still be under way beneath the loading
    // overlay, which takes taps; a person waits for it to go first.
    ASSERT_TRUE(testing_support::waitUntil([] { return !platform::ProgressOverlay::current(); }));
    ASSERT_TRUE(testing_support::tapNamed(mine->view(), "修改密码"));
    changePSWViewController *change = nullptr;
    ASSERT_TRUE(testing_support::waitUntil([&] {
        return (change = qobject_cast<changePSWViewController *>(mine->navigationController()->topViewController()));
    }));
    // demo123 is the password typed at sign-in; the new one is entered twice, as the page has two
    // fields for it.
    change->OldPSWField->setText("demo123");
    change->NewField->setText("demo456");
    change->NewsField->setText("demo456");
    // Held back by 300 so that the session's alert is already standing when the success alert
    // comes over it.
    test.service().queue("App", "Update_PassWord", FakeService::reply({{"DATA", "1"}}), 300);
    change->requestBtnAction();
    SessionEnds::sessionAlert();
    test.press("密码修改成功", 0);
}

// Gives the session one of each thing that could outlive it: a cookie, a reminder, a badge, a
// pending request, a kept row and an alert. It then takes the road, checks that each is gone, and
// signs in again to see that no request of the new session carries the old cookie.
TEST_P(SessionEnds, leavingNothingOfTheSessionToTheNextSignIn)
{
    const QString reminder = "您有2个新的待审批航班。请查看...";
    // The count of 2 is what appears in the reminder's text.
    service().queue("App", "Get_Message_Data_Ex", FakeService::reply({{"CheckCount", "2"}, {"CheckValue", "A|B"}}));
    launch();
    signInThroughThePage("0061", "ASP.NET_SessionId=S1; path=/");
    // The first poll carries the session's cookie and leaves its reminder due.
    ASSERT_TRUE(testing_support::waitUntil([&] { return notifications().scheduledLocalNotifications().size() == 1; }));
    // Only the name and value are sent back; the path attribute of the Set-Cookie header is not
    // part of the Cookie header.
    ASSERT_EQ(service().last("Get_Message_Data_Ex")->cookie, "ASP.NET_SessionId=S1");
    ASSERT_EQ(notifications().scheduledLocalNotifications().first().alertBody, reminder);
    // Due a minute on rather than in two seconds, so that it is still due when
    // the road is taken however slowly the machine runs, and its alert never
    // comes over a page the road taps.
    notifications().cancelAllLocalNotifications();
    KNSLocalNotification::registerLocalNotification(60, reminder, "localNotificationKey", 1);
    ASSERT_EQ(notifications().scheduledLocalNotifications().size(), 1);
    // Set by hand to a value other than 0, so that the 0 found after the road proves a reset.
    notifications().setApplicationIconBadgeNumber(1);

    // A reply of the session comes only after it has ended, to a receiver that outlives it.
    service().queue("App", "Get_Order_DataList", FakeService::reply({}), 1500);
    // Lives on the test's stack until the end. If its handler stays silent, that is because the
    // session ended, not because the receiver was destroyed.
    QObject survivor;
    int heard = 0;
    HttpRequest::share()->sendRequestWithUrlNSString(endpointUrl(Endpoint::General),
                                                     CodeModel("Get_Order_DataList", {}).toDictionary(), &survivor,
                                                     [&](auto, auto, auto) { ++heard; });
    // The request must have reached the service before the road is taken, or it would not be under
    // way when the session ends.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Order_DataList") == 1; }));

    // A list's rows kept for the next list, still showing this user's data.
    QPointer<platform::TableViewCell> keptRow =
        new platform::TableViewCell(platform::TableViewCell::Style::Default, "AP_SearchTableViewCell");
    platform::KeptRows::keep({keptRow.data()});

    GetParam().take(*this);
    ASSERT_TRUE(testing_support::waitUntil([&] { return loginPage() != nullptr; }));
    EXPECT_TRUE(keptRow.isNull());
    EXPECT_TRUE(platform::Alert::visible().isEmpty());
    EXPECT_TRUE(notifications().scheduledLocalNotifications().isEmpty());
    EXPECT_EQ(notifications().applicationIconBadgeNumber(), 0);
    // Waits out the reply held back by 1500. Read any earlier, heard would be 0 merely because
    // nothing had come yet.
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    EXPECT_EQ(heard, 0);

    // Marks where the new session's requests begin in the service's record.
    const qsizetype before = service().requests().size();
    signInThroughThePage();
    // One poll from each session: the first carried the old cookie, the second must not.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count("Get_Message_Data_Ex") == 2; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
    const QList<FakeService::Received> after = service().requests().mid(before);
    ASSERT_FALSE(after.isEmpty());
    // Nothing was sent between the end of the old session and the new login.
    EXPECT_EQ(after.first().funName, "Login_Ops");
    // The second login reply sets no cookie, so any cookie found here would have to be the first
    // session's.
    for (const FakeService::Received &request : after)
        EXPECT_TRUE(request.cookie.isEmpty()) << request.funName.toStdString() << " " << request.cookie.toStdString();

    // A reminder due after the old one comes; the old one never does.
    KNSLocalNotification::registerLocalNotification(2, "下一次登录的提醒", "localNotificationKey", 1);
    ASSERT_TRUE(testing_support::waitUntil(
        [] { return platform::Alert::last() && platform::Alert::last()->message() == "下一次登录的提醒"; }));
    for (const QPointer<platform::Alert> &alert : platform::Alert::visible())
        EXPECT_NE(alert->message(), reminder);
}

// Each road runs as a test of its own with a fresh fixture, so what one leaves behind cannot hide
// a failure in another.
INSTANTIATE_TEST_SUITE_P(Roads, SessionEnds,
                         testing::Values(RoadOut{"signOut", &signOutByTheButton}, RoadOut{"signInLost", &loseTheSignIn},
                                         RoadOut{"passwordChanged", &changeThePassword}),
                         [](const testing::TestParamInfo<RoadOut> &info) { return std::string(info.param.name); });

TEST_F(SignInFlowTest, TheHelpTileOpensTheHelpPage)
{
    launch();
    signInThroughThePage();
    // The route is checked before it is called, since it has to have been filled in by then.
    ASSERT_TRUE(ui::AppRoutes::shared().makeHelpPage);
    platform::ViewController *page = ui::AppRoutes::shared().makeHelpPage();
    ASSERT_NE(page, nullptr);
    // Asked by class name through Qt's meta-object, so the page's header need not be included.
    EXPECT_TRUE(page->inherits("HelpViewController"));
    // The page was put on no stack, so the test disposes of it.
    delete page;
}

TEST_F(SignInFlowTest, TheMenuHeadPresentsThePersonalDataPage)
{
    service().setDefault("App", "Get_Sys_User_NO_List", FakeService::reply({}));
    service().setDefault("App", "Get_Sys_User_Mileage_List", FakeService::reply({}));
    launch();
    signInThroughThePage();
    auto *menuStack = qobject_cast<platform::NavigationController *>(delegate->LeftSlideVC()->leftVC());
    ASSERT_NE(menuStack, nullptr);
    auto *menu = qobject_cast<LeftSortViewController *>(menuStack->viewControllers().first());
    ASSERT_NE(menu, nullptr);
    menu->HeadAct();
    auto *presented = qobject_cast<platform::NavigationController *>(menu->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto *page = qobject_cast<UserInformationViewController *>(presented->viewControllers().first());
    ASSERT_NE(page, nullptr);
    // The page is told which entry opened it; the menu head passes 头像.
    EXPECT_EQ(page->leftViewPersent, "头像");
    // The first page of a freshly presented stack is on screen.
    EXPECT_TRUE(page->view()->isVisible());
    // Its title is white on the blue bar, as on every other page.
    platform::NavigationBar *bar = presented->navigationBar();
    auto *title = bar->findChild<QLabel *>("navigationTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "修改个人信息");
    const QImage drawn = bar->grab().toImage();
    int white = 0;
    int dark = 0;
    // The label's geometry is in logical pixels and the grabbed image in device pixels. With a
    // ratio of 2, a label at (100, 10) sized 80 by 20 is read at (200, 20) over 160 by 40.
    const QRect area(title->geometry().topLeft() * drawn.devicePixelRatio(), title->size() * drawn.devicePixelRatio());
    // QRect's bottom and right are the last row and column inside it, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // Only pure white counts, so the blended edges of the letters are left out of both
            // tallies. Dark letters would fall under a lightness of 60, on a scale up to 255.
            white += c == Qt::white;
            dark += c.lightness() < 60;
        }
    }
    // Some tens of white pixels show that the title is really drawn; the text alone would also
    // match on an invisible label.
    EXPECT_GT(white, 20);
    EXPECT_EQ(dark, 0);
}

} // namespace
