#include "HelpPageLoader.h"

#include "net/ServiceAddress.h"
#include "platform/Exchange.h"
#include "platform/NetworkAccess.h"
#include "platform/Settings.h"
#include "platform/WebView.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

int g_timeLimitMs = HelpPageLoader::DefaultTimeLimitMs;

} // namespace

void HelpPageLoader::setTimeLimitMs(int ms)
{
    g_timeLimitMs = ms;
}

QUrl HelpPageLoader::address(const QString &path)
{
    return QUrl(net::serviceAddress() + path);
}

QUrl HelpPageLoader::tipsAddress(const QString &fileName)
{
    QString folder = platform::Settings::value(QStringLiteral("tipsFolder"));
    if (!folder.startsWith(u'/'))
        folder.prepend(u'/');
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    return address(folder + fileName);
}

HelpPageLoader::HelpPageLoader(platform::WebView *webView, QObject *parent)
    : QObject(parent)
    , m_webView(webView)
    , m_manager(platform::NetworkAccess::shared())
{
}

void HelpPageLoader::showText(const QUrl &url)
{
    if (m_pending)
        m_pending->giveUp();
    // The page before is not this one's: nothing of it stays while this one comes.
    if (m_webView)
        m_webView->clear();
    // A page that dribbles is never quite silent: only a bound on the whole
    // download keeps the page from waiting on it for ever.
    m_pending = platform::Exchange::start(m_manager, {QNetworkRequest(url)}, {.wholeMs = g_timeLimitMs}, this);
    connect(m_pending, &platform::Exchange::ended, this, [this, url](const platform::Exchange::Outcome &outcome) {
        // A page past the size bound, or from where a redirect may not lead, is a failed download.
        const QString text = outcome.succeeded() ? QString::fromUtf8(outcome.body) : QString();
        if (m_webView)
            m_webView->loadHTMLString(text, url);
    });
}
