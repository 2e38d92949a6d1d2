/*
 * Records what a view is asked to show, passes it to the subclass through startLoad or startHtml,
 * and hands the outcome to the delegate's callbacks, skipping those not set. Navigations are
 * judged in navigationRequested, by the delegate first and then, in a view limited to web pages,
 * by the address.
 */
#include "WebView.h"

#include "Dialler.h"
#include "WebAddress.h"
#include "WebEngineView.h"

#include <QTimer>

namespace platform {

namespace {
// A static inside the function is built on first use, whatever the order of static initialisation.
WebView::Factory &factory()
{
    static WebView::Factory f;
    return f;
}
} // namespace

WebView *WebView::create(QWidget *parent)
{
    if (factory())
        return factory()(parent);
    return new WebEngineView(parent);
}

void WebView::setFactory(Factory f)
{
    factory() = std::move(f);
}

WebView::WebView(QWidget *parent)
    : QWidget(parent)
{
}

void WebView::loadRequest(const QUrl &url)
{
    if (m_webPagesOnly && !isSafeWebAddress(url)) {
        // Told as the engine tells a failure: after the call.
        QTimer::singleShot(0, this, [this, url] { reportFailure(url, QStringLiteral("not a web page")); });
        // A refused address leaves url(), html() and requestedUrls() as they were.
        return;
    }
    m_url = url;
    m_html.clear();
    m_requested.append(url);
    startLoad(url);
}

void WebView::loadHTMLString(const QString &html, const QUrl &baseURL)
{
    m_url = baseURL;
    m_html = html;
    m_requested.append(baseURL);
    startHtml(html, baseURL);
}

void WebView::clear()
{
    m_url.clear();
    m_html.clear();
    startHtml(QString(), QUrl());
}

bool WebView::navigationRequested(const QUrl &url, bool askedByTheApp)
{
    // The delegate's no is final: the address does not reach the dialler either.
    if (shouldStartLoadWithRequest && !shouldStartLoadWithRequest(url))
        return false;
    // A text the app shows opens as a data: document of its own asking.
    if (!m_webPagesOnly || isSafeWebRequest(url, askedByTheApp))
        return true;
    Dialler::open(url);
    return false;
}

void WebView::reportFinished(const QUrl &url)
{
    if (webViewDidFinishLoad)
        webViewDidFinishLoad(url);
}

void WebView::reportFailure(const QUrl &url, const QString &error)
{
    if (didFailLoadWithError)
        didFailLoadWithError(url, error);
}

} // namespace platform
