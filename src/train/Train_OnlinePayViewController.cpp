/*
 * Runs the payment page as a chain: viewWillAppear asks for the address, the reply stores it with
 * the callback address and sets the web view's hooks, and then the page loads. It ends through
 * shouldStartLoad, which recognises the callback address, or through leaveWithAlert after a
 * refusal or a failed load; both lead to close. m_generation drops replies overtaken by a newer
 * request, and m_closed stops what arrives after leaving.
 */
#include "Train_OnlinePayViewController.h"

#include "TrainOrderRequests.h"

#include "platform/Alert.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/WebView.h"
#include "ui/CallbackAddress.h"
#include "ui/LoadingScope.h"

Train_OnlinePayViewController::Train_OnlinePayViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_OnlinePayViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    m_OnelineWebView = platform::WebView::create(view());
    m_OnelineWebView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    // The address comes from a reply: only a web page opens, and only web pages follow.
    m_OnelineWebView->setWebPagesOnly(true);
}

void Train_OnlinePayViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    readOnlineData();
}

void Train_OnlinePayViewController::readOnlineData()
{
    // Each request takes the next number and its reply compares it: if the page appears twice,
    // reply 1 finds the counter at 2 and is dropped.
    const int generation = ++m_generation;
    train::webPayment(m_trainPayID, this, ui::whileLoading([this, generation](const net::Reply &reply) {
                          if (generation != m_generation || m_closed)
                              return;
                          const auto read = train::readWebPayment(reply);
                          switch (read.outcome) {
                          case train::WebPayment::Failed:
                              return; // the page stays as it was
                          case train::WebPayment::Refused:
                              // The text is the service's message, never an address to load.
                              leaveWithAlert(QStringLiteral("未知错误"), read.message);
                              return;
                          case train::WebPayment::Ready:
                              break;
                          }
                          m_onelineStr = read.data.address;
                          // Must be set before loadRequest, because shouldStartLoad compares each
                          // address it is given with it.
                          m_backStr = read.data.callback;
                          m_OnelineWebView->shouldStartLoadWithRequest = [this](const QUrl &url) {
                              return shouldStartLoad(url);
                          };
                          m_OnelineWebView->didFailLoadWithError = [this](const QUrl &, const QString &) {
                              if (!m_closed)
                                  leaveWithAlert(QStringLiteral("未知错误!"), QStringLiteral("请重试!"));
                          };
                          // Tolerant parsing lets Qt repair small mistakes in the address, such as
                          // an unencoded space.
                          m_OnelineWebView->loadRequest(QUrl(m_onelineStr, QUrl::TolerantMode));
                      }));
}

bool Train_OnlinePayViewController::shouldStartLoad(const QUrl &url)
{
    // An ordinary address goes on loading. The callback address is a signal: the opener is told
    // first, then the page closes, and false keeps the address from being loaded.
    if (!ui::isCallbackAddress(url, m_backStr))
        return true;
    if (!m_closed && m_Train_Order_Block)
        m_Train_Order_Block(QStringLiteral("火车票"));
    close();
    return false;
}

void Train_OnlinePayViewController::leaveWithAlert(const QString &title, const QString &message)
{
    // The page stays until the alert is answered, as close runs from the alert's handler.
    platform::Alert::show(title, message, {QStringLiteral("确定")}, [this](int) { close(); });
}

void Train_OnlinePayViewController::close()
{
    if (m_closed)
        return;
    // Set before the pop, so that anything the pop sets off already finds the page closed.
    m_closed = true;
    platform::NavigationController *navigation = navigationController();
    // Left already by the back button: nothing more to pop.
    if (navigation && navigation->topViewController() == this)
        navigation->popViewControllerAnimated(true);
}
