#include "HelpPageLoader.h"

#include "net/ServiceAddress.h"
#include "platform/BoundedBody.h"
#include "platform/Redirect.h"
#include "platform/Settings.h"
#include "platform/WebView.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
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
    platform::Redirect::leaveToSender(m_manager);
}

void HelpPageLoader::showText(const QUrl &url)
{
    if (m_pending)
        m_pending->abort();
    fetch(url, url, 0);
}

void HelpPageLoader::fetch(const QUrl &url, const QUrl &address, int hops)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(TimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    m_pending = reply;
    // A page past the limit ends as a failed download.
    auto *body = new platform::BoundedBody(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, url, hops] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::OperationCanceledError && m_pending != reply)
            return; // replaced by a newer page
        const platform::Redirect redirect(reply);
        if (redirect.mayFollow(hops)) {
            fetch(url, redirect.target(), hops + 1);
            return;
        }
        const bool downloaded = reply->error() == QNetworkReply::NoError && !redirect.isRedirect();
        const QString text = downloaded ? QString::fromUtf8(body->take()) : QString();
        if (m_webView)
            m_webView->loadHTMLString(text, url);
    });
}
