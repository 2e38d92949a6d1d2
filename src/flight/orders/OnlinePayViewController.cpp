/*
 * Fetches a payment address and shows it in a web view until the payment ends or fails. Loading
 * the view sends one of two requests, for the order or for the fee, and both replies end in
 * takeReply. That either reports a problem and closes, or stores the addresses and starts the
 * page. From then on shouldStartLoad checks each address the web view asks about, and m_closed
 * keeps later events from acting again.
 */
#include "OnlinePayViewController.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"

#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/WebView.h"
#include "ui/CallbackAddress.h"
#include "ui/LoadingScope.h"

OnlinePayViewController::OnlinePayViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void OnlinePayViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("支付"));
    m_OnelineWebView = platform::WebView::create(view());
    m_OnelineWebView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    // The address comes from a reply: only a web page opens, and only web pages follow.
    m_OnelineWebView->setWebPagesOnly(true);
    if (m_changePaySSid)
        readChangePay();
    else
        readOnlineData();
}

void OnlinePayViewController::readOnlineData()
{
    flightorders::pay(
        flightorders::paymentOperation(m_onlinePayType, m_onlinePayOrderData, std::nullopt), this,
        ui::whileLoading([this](const net::Reply &reply) { takeReply(reply, QStringLiteral("温馨提示")); }));
}

void OnlinePayViewController::readChangePay()
{
    flightorders::pay(
        flightorders::paymentOperation(m_onlinePayType, m_onlinePayOrderData, m_changePaySSid), this,
        ui::whileLoading([this](const net::Reply &reply) { takeReply(reply, QStringLiteral("未查询到相关数据!")); }));
}

void OnlinePayViewController::takeReply(const net::Reply &reply, const QString &refusedTitle)
{
    // A failed request uses its own message as the alert's title, while a refusal shows the
    // caller's title above the service's message. Both leave the page once the alert is answered.
    const auto read = flightorders::readPayment(reply);
    switch (read.outcome) {
    case flightorders::Payment::Failed:
        platform::Alert::show(read.message, QString(), {QStringLiteral("确定")}, [this](int) { close(); });
        return;
    case flightorders::Payment::Refused:
        platform::Alert::show(refusedTitle, read.message, {QStringLiteral("确定")}, [this](int) { close(); });
        return;
    case flightorders::Payment::Ready:
        break;
    }
    m_onelineStr = read.data.address;
    m_backStr = read.data.callback;
    // The return address and both handlers are set before loadRequest, so even the first
    // navigation is checked.
    m_OnelineWebView->shouldStartLoadWithRequest = [this](const QUrl &url) { return shouldStartLoad(url); };
    m_OnelineWebView->didFailLoadWithError = [this](const QUrl &, const QString &) {
        if (m_closed)
            return;
        platform::Alert::show(QStringLiteral("未知错误!"), QStringLiteral("请重试!"), {QStringLiteral("确定")},
                              [this](int) { close(); });
    };
    m_OnelineWebView->loadRequest(QUrl(m_onelineStr, QUrl::TolerantMode));
}

bool OnlinePayViewController::shouldStartLoad(const QUrl &url)
{
    if (!ui::isCallbackAddress(url, m_backStr))
        return true;
    // The caller is told before close() sets m_closed, so a second hit on the return address
    // doesn't notify again. Returning false keeps the return address itself from loading.
    if (!m_closed && m_List_Block)
        m_List_Block(QStringLiteral("刷新"));
    close();
    return false;
}

void OnlinePayViewController::close()
{
    if (m_closed)
        return;
    // Set before the pop, so a call arriving during it returns at once.
    m_closed = true;
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
