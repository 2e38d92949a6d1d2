#include "HelpPageLoader.h"

#include "net/ServiceAddress.h"
#include "platform/Exchange.h"
#include "platform/Settings.h"
#include "platform/WebView.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

constexpr int TimeoutMs = 30000;

} // namespace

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
    , m_manager(new QNetworkAccessManager(this))
{
}

void HelpPageLoader::showText(const QUrl &url)
{
    if (m_pending)
        m_pending->giveUp();
    m_pending = platform::Exchange::start(m_manager, {QNetworkRequest(url)}, {.silenceMs = TimeoutMs}, this);
    connect(m_pending, &platform::Exchange::ended, this, [this, url](const platform::Exchange::Outcome &outcome) {
        // A page past the size bound, or from where a redirect may not lead, is a failed download.
        const QString text = outcome.succeeded() ? QString::fromUtf8(outcome.body) : QString();
        if (m_webView)
            m_webView->loadHTMLString(text, url);
    });
}
