/*
 * Drives the payment page from its request to its closing, with the service, alerts and dialler
 * replaced by test helpers. A test queues a reply, pushes the page through open, then acts as the
 * web view by asking for navigations or reporting a load failure. The results are read from the
 * list of loaded addresses, the alerts, the depth of the page stack and the texts collected in
 * told. A told entry means the payment came back through the return address, so the failure paths
 * must leave that list empty.
 */
#include "FlightOrderSamples.h"

#include "flight/orders/OnlinePayViewController.h"

#include "platform/Alert.h"
#include "platform/Dialler.h"
#include "platform/WebView.h"
#include "support/ScreenTest.h"
#include "support/TestHelpers.h"
#include "ui/CallbackAddress.h"

using namespace testing_support;

class OnlinePayTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-1001", "0061");
        // The root screen makes the stack one deep before a payment page is pushed. The tests wait
        // for that depth to see that the page has closed.
        show(new platform::ViewController);
    }

    // Opens a payment page and returns it once its request has been answered. The order matters:
    // the reply is queued and the page is configured before the push, because showing the page
    // sends the request. funName is also the operation waited for, so a page that picks another
    // one fails here.
    OnlinePayViewController *open(const QString &funName, const QJsonObject &reply,
                                  const std::function<void(OnlinePayViewController *)> &set)
    {
        service().queue("App", funName, reply);
        auto *page = new OnlinePayViewController;
        set(page);
        page->setList_Block([this](const QString &text) { told << text; });
        EXPECT_TRUE(waitForReplies(funName, [&] { push(page); }));
        // Lets events still pending after the reply run before the test looks at the page.
        QCoreApplication::processEvents();
        return page;
    }

    // Builds a payment reply whose outer flag is "1". The fag argument sets only the inner one.
    static QJsonObject payPage(const QString &callback, const QString &fag = "1",
                               const QString &address = "http://127.0.0.1:9/pay?order=F1")
    {
        return samples::reply(QJsonObject{{"Fag", fag}, {"RETVALUE", address}, {"CallbackUrl", callback}});
    }

    OnlinePayViewController *openOrderPayment(const QJsonObject &reply)
    {
        return open("OnLine_Pay_Ticket", reply, [](OnlinePayViewController *p) {
            p->setOnlinePayOrderData("F1");
            p->setOnlinePayType("网上支付");
        });
    }

    // Texts the page has reported through its list block, in order.
    QStringList told;
};

TEST_F(OnlinePayTest, picksTheOperationAndLoadsThePaymentAddress)
{
    struct Case
    {
        QString payType;
        std::optional<QString> ssid;
        QString funName, data;
    };
    // An empty pay type goes to the Yee_Pay operations, so "网上支付" is the one value that selects
    // OnLine_Pay.
    const Case cases[] = {{"网上支付", std::nullopt, "OnLine_Pay_Ticket", "F1"},
                          {"易宝支付", std::nullopt, "Yee_Pay_Ticket", "F1"},
                          {"网上支付", QString(""), "OnLine_Pay_Sign", ""},
                          {"", QString("SS1"), "Yee_Pay_Sign", "SS1"}};
    for (const Case &c : cases) {
        auto *page = open(c.funName, payPage("http://shop.test/back"), [&](OnlinePayViewController *p) {
            p->setOnlinePayOrderData("F1");
            p->setOnlinePayType(c.payType);
            // Leaving the setter uncalled is what marks a ticket payment. Calling it with ""
            // already makes it a fee payment.
            if (c.ssid)
                p->setChangePaySSid(*c.ssid);
        });
        EXPECT_EQ(page->title(), "支付");
        // The whole parameter object is compared, so an extra key would fail as well as a wrong
        // id.
        EXPECT_EQ(service().last(c.funName)->params(), (QJsonObject{{"DATA", c.data}})) << c.funName.toStdString();
        EXPECT_EQ(page->OnelineWebView()->url(), QUrl("http://127.0.0.1:9/pay?order=F1"));
    }
}

TEST_F(OnlinePayTest, theReturnAddressClosesThePageOnceAndIsNeverLoaded)
{
    auto *page = open("OnLine_Pay_Ticket", payPage("http://shop.test/back"), [](OnlinePayViewController *p) {
        p->setOnlinePayOrderData("F1");
        p->setOnlinePayType("网上支付");
    });
    platform::WebView *web = page->OnelineWebView();
    // The return address appears here only inside the query of another page, so this navigation
    // goes on and nothing is reported.
    EXPECT_TRUE(web->navigationRequested(QUrl("https://pay.test/next?to=http://shop.test/back")));
    EXPECT_TRUE(told.isEmpty());
    // A query after the return address still counts as a match. False stops the web view from
    // loading it, and the second visit is stopped too but adds no second report.
    EXPECT_FALSE(web->navigationRequested(QUrl("http://shop.test/back?paid=1")));
    EXPECT_FALSE(web->navigationRequested(QUrl("http://shop.test/back")));
    EXPECT_EQ(told, QStringList{"刷新"});
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(stackDepth(), 1);
}

TEST_F(OnlinePayTest, aPaymentPageThatFailsToLoadSaysUnknownErrorAndCloses)
{
    auto *page = open("OnLine_Pay_Ticket", payPage("http://shop.test/back"), [](OnlinePayViewController *p) {
        p->setOnlinePayOrderData("F1");
        p->setOnlinePayType("网上支付");
    });
    platform::WebView *web = page->OnelineWebView();
    // The handler is called by hand below, so the page must have set it.
    ASSERT_TRUE(web->didFailLoadWithError);
    web->didFailLoadWithError(QUrl("http://127.0.0.1:9/pay?order=F1"), "connection refused");
    EXPECT_EQ(nextAlertTitle(), "未知错误!");
    EXPECT_EQ(nextAlertMessage(), "请重试!");
    platform::Alert::last()->press(0);
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(OnlinePayTest, anEmptyReturnAddressMatchesNothing)
{
    // An empty string is a prefix of every address, so it needs its own rule. The next line shows
    // that the percent-encoded and the plain spelling of a letter are treated as equal.
    EXPECT_FALSE(ui::isCallbackAddress(QUrl("http://shop.test/back"), ""));
    EXPECT_TRUE(ui::isCallbackAddress(QUrl("http://shop.test/b%C3%A4ck?x"), "http://shop.test/bäck"));
    auto *page =
        open("OnLine_Pay_Ticket", payPage(""), [](OnlinePayViewController *p) { p->setOnlinePayType("网上支付"); });
    EXPECT_TRUE(page->OnelineWebView()->navigationRequested(QUrl("https://anything.test/")));
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(OnlinePayTest, aRefusedPaymentShowsTheMessageLoadsNothingAndClosesOnce)
{
    // The outer flag is "1" and the inner one "0", so this is a refusal with a reason and not a
    // failed request. The reason is shown under the ordinary notice title.
    auto *page = open("OnLine_Pay_Ticket", samples::reply(QJsonObject{{"Fag", "0"}, {"RETVALUE", "订单已支付"}}),
                      [](OnlinePayViewController *p) { p->setOnlinePayType("网上支付"); });
    EXPECT_EQ(nextAlertTitle(), "温馨提示");
    EXPECT_EQ(nextAlertMessage(), "订单已支付");
    EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
    platform::Alert::last()->press(0);
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(OnlinePayTest, aFailedReplyTellsNoOne)
{
    // With an id but no pay type set, the page uses Yee_Pay_Sign. The outer flag "0" makes the
    // whole reply fail.
    open("Yee_Pay_Sign", samples::reply(QJsonObject{}, "0"),
         [](OnlinePayViewController *p) { p->setChangePaySSid("SS1"); });
    EXPECT_EQ(nextAlertTitle(), "未查询到相关数据!");
    platform::Alert::last()->press(0);
    waitUntil([&] { return stackDepth() == 1; });
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_TRUE(told.isEmpty());
}

// For a change fee the refusal reason is still the message, but the title differs from the "温馨提示"
// used for a ticket.
TEST_F(OnlinePayTest, aRefusedFeePaymentIsTitledAsNothingFound)
{
    struct Case
    {
        QString funName, payType;
    };
    const Case cases[] = {{"OnLine_Pay_Sign", "网上支付"}, {"Yee_Pay_Sign", "易宝支付"}};
    for (const Case &c : cases) {
        auto *page = open(c.funName, samples::reply(QJsonObject{{"Fag", "0"}, {"RETVALUE", "改签费已支付"}}),
                          [&](OnlinePayViewController *p) {
                              p->setChangePaySSid("SS1");
                              p->setOnlinePayType(c.payType);
                          });
        EXPECT_EQ(nextAlertTitle(), "未查询到相关数据!") << c.funName.toStdString();
        EXPECT_EQ(nextAlertMessage(), "改签费已支付");
        EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
        platform::Alert::last()->press(0);
        // Waiting for the close also brings the stack back to one before the next case pushes its
        // page.
        waitUntil([&] { return stackDepth() == 1; });
        EXPECT_EQ(stackDepth(), 1);
        EXPECT_TRUE(told.isEmpty());
    }
}

// Both flags say the payment is ready, so the address alone causes the failure. Plain http to an
// outside host is turned down like the other schemes, although the loopback address used elsewhere
// is accepted over http. The empty and the malformed address end the same way.
TEST_F(OnlinePayTest, anAddressThatIsNoWebPageLoadsNothingAndEndsAsALoadFailure)
{
    const char *addresses[] = {"file:///etc/passwd",
                               "javascript:alert(document.cookie)",
                               "data:text/html,<h1>pay</h1>",
                               "qrc:/images/logo.png",
                               "http://pay.example.com/gateway",
                               "",
                               "%%%:::"};
    for (const char *address : addresses) {
        SCOPED_TRACE(address);
        auto *page = openOrderPayment(payPage("https://shop.test/back", "1", address));
        EXPECT_EQ(nextAlertTitle(), "未知错误!");
        EXPECT_EQ(nextAlertMessage(), "请重试!");
        EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
        platform::Alert::last()->press(0);
        waitUntil([&] { return stackDepth() == 1; });
        EXPECT_EQ(stackDepth(), 1);
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(OnlinePayTest, insideThePageOnlyWebPagesOpenAndATelephoneLinkDials)
{
    QStringList dialled;
    platform::Dialler::setHandler([&](const QString &address) { dialled << address; });
    auto *page = openOrderPayment(payPage("https://shop.test/back"));
    platform::WebView *web = page->OnelineWebView();
    // Https pages may open, and so may http on the loopback host. Http to another host is refused
    // in the loop below.
    EXPECT_TRUE(web->navigationRequested(QUrl("https://bank.test/3ds?order=F1")));
    EXPECT_TRUE(web->navigationRequested(QUrl("http://127.0.0.1:9/pay/confirm")));
    for (const char *address :
         {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "qrc:/x", "http://bank.test/3ds"})
        EXPECT_FALSE(web->navigationRequested(QUrl(address))) << address;
    EXPECT_TRUE(dialled.isEmpty());
    // A telephone link is not loaded but handed to the dialler, with the hyphens removed from the
    // number.
    EXPECT_FALSE(web->navigationRequested(QUrl("tel:400-800-1234")));
    EXPECT_EQ(dialled, QStringList{"tel:4008001234"});
    // navigationRequested only asks for permission, so the payment address remains the one address
    // the page itself has loaded. The refused links raise no alert and leave the page open, which
    // is depth 2 with the root.
    EXPECT_EQ(web->requestedUrls(), QList<QUrl>{QUrl("http://127.0.0.1:9/pay?order=F1")});
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_TRUE(told.isEmpty());
    // The return address still ends the payment.
    EXPECT_FALSE(web->navigationRequested(QUrl("https://shop.test/back?paid=1")));
    EXPECT_EQ(told, QStringList{"刷新"});
}
