/*
 * Shows one help page in a web view sized to the screen. The path handed over at construction is
 * kept until the view loads, when HelpPageLoader turns it into the address to request.
 */
#include "HelpWebViewController.h"

#include "HelpPageLoader.h"

#include "platform/Screen.h"
#include "platform/WebView.h"

HelpWebViewController::HelpWebViewController(QString path, QObject *parent)
    : NoNavViewController(parent)
    , m_path(std::move(path))
{
}

void HelpWebViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("客服中心"));
    CustomerWebView = platform::WebView::create(view());
    CustomerWebView->setGeometry(platform::Screen::bounds());
    // The page is the service's: only web pages follow from it.
    CustomerWebView->setWebPagesOnly(true);
    // Requested last, when the web-pages-only rule is already set.
    CustomerWebView->loadRequest(HelpPageLoader::address(m_path));
}
