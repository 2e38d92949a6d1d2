#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace platform {

// A view of web pages. It asks its delegate before every navigation and
// reports when a page has loaded or failed; it makes nothing in the text
// tappable. Made through create(), whose factory tests replace. This base
// renders nothing: it only records what it was asked to show, which makes
// it the double of the tests; the app's factory makes a WebEngineView.
class WebView : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<WebView *(QWidget *parent)>;

    static WebView *create(QWidget *parent = nullptr);
    // An empty factory goes back to the engine.
    static void setFactory(Factory factory);

    explicit WebView(QWidget *parent = nullptr);

    // The delegate. No answer to the question means yes.
    std::function<bool(const QUrl &url)> shouldStartLoadWithRequest;
    std::function<void(const QUrl &url)> webViewDidFinishLoad;
    std::function<void(const QUrl &url, const QString &error)> didFailLoadWithError;

    // Web pages only (isSafeWebAddress): an address of another kind loads
    // nothing, and as the first address it ends as a load failure. A
    // navigation to one is refused after the delegate has seen it; a "tel:"
    // one goes to the dialler. Whatever this says, the engine sends no
    // request of any view, an image or a script's fetch among them, outside
    // isSafeWebRequest.
    void setWebPagesOnly(bool only) { m_webPagesOnly = only; }

    void loadRequest(const QUrl &url);
    // Shows the text as a page at baseURL (links and resources resolve against it).
    void loadHTMLString(const QString &html, const QUrl &baseURL);
    // Shows an empty page at once, at no address: what was shown goes.
    void clear();

    // The address of the last load asked for, and every one so far.
    QUrl url() const { return m_url; }
    QList<QUrl> requestedUrls() const { return m_requested; }
    // The text of the last loadHTMLString, else empty.
    QString html() const { return m_html; }

    // What a navigation (a link, a redirect, the app's own load) goes through
    // before it starts; true when it may go on.
    bool navigationRequested(const QUrl &url, bool askedByTheApp = false);

protected:
    virtual void startLoad(const QUrl &url) { Q_UNUSED(url); }
    virtual void startHtml(const QString &html, const QUrl &baseURL)
    {
        Q_UNUSED(html);
        Q_UNUSED(baseURL);
    }
    void reportFinished(const QUrl &url);
    void reportFailure(const QUrl &url, const QString &error);

private:
    QUrl m_url;
    QList<QUrl> m_requested;
    QString m_html;
    bool m_webPagesOnly = false;
};

} // namespace platform
