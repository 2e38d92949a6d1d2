/*
 * Shows the agreement text in a web view that leaves 64 units of the screen's height free; the
 * loader downloads the text and hands it to the view.
 */
#include "AgreementViewController.h"

#include "HelpPageLoader.h"

#include "platform/Screen.h"
#include "platform/WebView.h"

AgreementViewController::AgreementViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AgreementViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("协议条款"));
    AgreeMentWebView = platform::WebView::create(view());
    AgreeMentWebView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    // The page is the service's: only web pages follow from it.
    AgreeMentWebView->setWebPagesOnly(true);
    // The controller is the loader's parent, so the loader is deleted with the page.
    auto *loader = new HelpPageLoader(AgreeMentWebView, this);
    loader->showText(HelpPageLoader::address(QStringLiteral("/m/help/help_agreement.htm")));
}
