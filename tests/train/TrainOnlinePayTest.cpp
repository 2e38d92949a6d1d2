/*
 * Opens the payment page on a queued Set_Web_Pay_Ops reply and then plays the web view's part by
 * calling its navigation and failure hooks directly. The page either loads the address it was
 * given or shows an alert, and it leaves the stack when the payment ends or the alert is answered.
 * What it reports through its block is collected in told, and the stack depth shows whether it is
 * still there: 2 while open, 1 once gone.
 */
#include "TrainOrderReplies.h"

#include "train/Train_OnlinePayViewController.h"

#include "platform/Alert.h"
#include "platform/Dialler.h"
#include "platform/WebView.h"
#include "support/ScreenTest.h"

using namespace testing_support;
using namespace train_replies;

namespace {

class TrainOnlinePayTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signIn("U-7");
        show(new platform::ViewController);
    }

    // The reply is queued before the push, because showing the page sends the request. The block
    // is also set beforehand so that no report can be missed.
    Train_OnlinePayViewController *open(const QJsonObject &reply)
    {
        service().queue("TrainApp", "Set_Web_Pay_Ops", reply);
        auto *page = new Train_OnlinePayViewController;
        page->setTrainPayID("TR-1");
        page->setTrain_Order_Block([this](const QString &text) { told << text; });
        EXPECT_TRUE(waitForReplies("Set_Web_Pay_Ops", [&] { push(page); }));
        QCoreApplication::processEvents();
        return page;
    }

    // Waits for the pop to finish, then checks again, so that a wait that ran out is reported as a
    // failure.
    void expectLeftOnce()
    {
        waitUntil([&] { return stackDepth() == 1; });
        EXPECT_EQ(stackDepth(), 1);
    }

    QStringList told;
};

TEST_F(TrainOnlinePayTest, AsksForThePageOfTheOrderAndLoadsItUnchanged)
{
    auto *page = open(payPage());
    EXPECT_EQ(page->title(), "");
    EXPECT_EQ(service().last("Set_Web_Pay_Ops")->params(), (QJsonObject{{"ORDER_ID", "TR-1"}}));
    EXPECT_FALSE(service().last("Set_Web_Pay_Ops")->body.contains("Version"));
    EXPECT_EQ(page->OnelineWebView()->requestedUrls(), QList<QUrl>{QUrl(kPage)});
    EXPECT_EQ(page->backStr(), kBack);
}

TEST_F(TrainOnlinePayTest, OnlyALoadBeginningWithTheReturnAddressEndsThePayment)
{
    struct Case
    {
        QString what, address, callback, navigation;
        bool ends;
    };
    // The return address must match from the first character. With a query appended it still
    // counts, but carried inside another address it does not. An empty one needs its own rule,
    // since every address begins with an empty text.
    const Case cases[] = {
        {"the return address", kPage, kBack, kBack, true},
        {"with a query", kPage, kBack, kBack + "&paid=1", true},
        {"elsewhere in the address", kPage, kBack, "http://127.0.0.1:9/pay/next?to=" + kBack, false},
        {"another page", kPage, kBack, "http://127.0.0.1:9/pay/confirm?train=TR-1", false},
        {"the first load", kBack + "&start=1", kBack, kBack + "&start=1", true},
        {"an empty return address", kPage, "", "http://127.0.0.1:9/", false},
        {"no return address", kPage, QString(), "http://127.0.0.1:9/", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        told.clear();
        auto *page = open(payPage(c.address, c.callback));
        platform::WebView *web = page->OnelineWebView();
        // The answer tells the web view whether to go on loading, so the navigation that ends the
        // payment is itself refused.
        EXPECT_EQ(web->navigationRequested(QUrl(c.navigation)), !c.ends);
        if (!c.ends) {
            EXPECT_TRUE(told.isEmpty());
            EXPECT_EQ(stackDepth(), 2);
            // Takes the page off by hand so that the next case starts from the root page again.
            navigation->popViewControllerAnimated(false);
            continue;
        }
        // A second question after the end changes nothing.
        EXPECT_FALSE(web->navigationRequested(QUrl(kBack)));
        EXPECT_EQ(told, QStringList{"火车票"});
        expectLeftOnce();
    }
}

TEST_F(TrainOnlinePayTest, ARefusalShowsTheMessageLoadsNothingAndLeavesOnce)
{
    // With the state "0" the first argument is the message to show, not an address to load.
    auto *page = open(payPage("订单已支付,无需重复支付", kBack, "0"));
    EXPECT_EQ(nextAlertTitle(), "未知错误");
    EXPECT_EQ(nextAlertMessage(), "订单已支付,无需重复支付");
    EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
    platform::Alert::last()->press(0);
    expectLeftOnce();
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(TrainOnlinePayTest, ALoadFailureSaysSoAndLeavesOnce)
{
    auto *page = open(payPage());
    platform::WebView *web = page->OnelineWebView();
    // The hook is called directly next, so the test stops here if the page has set none.
    ASSERT_TRUE(web->didFailLoadWithError);
    web->didFailLoadWithError(QUrl(kPage), "connection refused");
    EXPECT_EQ(nextAlertTitle(), "未知错误!");
    EXPECT_EQ(nextAlertMessage(), "请重试!");
    // The page ends the payment before its alert is answered: one pop only.
    EXPECT_FALSE(web->navigationRequested(QUrl(kBack)));
    platform::Alert::last()->press(0);
    expectLeftOnce();
    // A failure after the page was loaded is reported like a finished payment, whereas a refusal
    // reports nothing.
    EXPECT_EQ(told, QStringList{"火车票"});
}

TEST_F(TrainOnlinePayTest, AnAddressThatIsNoWebPageLoadsNothingAndEndsAsALoadFailure)
{
    // Being http is not what rules out the third address alone: the return address cases accept
    // plain http on the local machine. On another host it is refused.
    for (const QString &address : {QString("file:///etc/passwd"), QString("javascript:alert(1)"),
                                   QString("http://pay.example.com/page"), QString("")}) {
        SCOPED_TRACE(address.toStdString());
        auto *page = open(payPage(address));
        EXPECT_EQ(nextAlertTitle(), "未知错误!");
        EXPECT_EQ(nextAlertMessage(), "请重试!");
        EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
        platform::Alert::last()->press(0);
        expectLeftOnce();
    }
    // Nothing was loaded, so nothing is reported, unlike a failure during a load.
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(TrainOnlinePayTest, InsideThePageOnlyWebPagesOpenAndATelephoneLinkDials)
{
    QStringList dialled;
    platform::Dialler::setHandler([&](const QString &address) { dialled << address; });
    auto *page = open(payPage());
    platform::WebView *web = page->OnelineWebView();
    EXPECT_TRUE(web->navigationRequested(QUrl("https://bank.test/pay?train=TR-1")));
    EXPECT_FALSE(web->navigationRequested(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(web->navigationRequested(QUrl("http://bank.test/pay")));
    // The web view gets a refusal here too, but the address is handed to the dialler instead of
    // being dropped.
    EXPECT_FALSE(web->navigationRequested(QUrl("tel:12306")));
    EXPECT_EQ(dialled, QStringList{"tel:12306"});
    EXPECT_EQ(web->requestedUrls(), QList<QUrl>{QUrl(kPage)});
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(stackDepth(), 2);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(TrainOnlinePayTest, NoUsableReplyLeavesThePageEmpty)
{
    // Carries a complete, usable RET, so the refusal can come from the outer FAG alone.
    const QJsonObject refusedTop{{"FAG", "0"}, {"Error", "系统繁忙"}, {"RET", payPage().value("RET")}};
    for (const QJsonObject &reply : {refusedTop, train_replies::noRet()}) {
        auto *page = open(reply);
        EXPECT_TRUE(page->OnelineWebView()->requestedUrls().isEmpty());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(stackDepth(), 2);
        navigation->popViewControllerAnimated(false);
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(TrainOnlinePayTest, LeftByTheBackButtonTheAlertPopsNothingMore)
{
    open(payPage("已取消", kBack, "0"));
    EXPECT_EQ(nextAlertTitle(), "未知错误");
    // The page goes while its alert is still open. Answering the alert afterwards must not pop
    // whatever is on top by then.
    navigation->popViewControllerAnimated(false);
    platform::Alert::last()->press(0);
    runQueued();
    EXPECT_EQ(stackDepth(), 1);
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
