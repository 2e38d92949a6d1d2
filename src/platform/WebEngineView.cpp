#include "WebEngineView.h"

#include "LibraryPages.h"
#include "WebAddress.h"
#include "webengine/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt Gui's own, not in its public headers; Qt's modules declare it the same way.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace platform {

namespace {

// Under root (containers, CI) the engine refuses to start with its sandbox and
// ends the whole process, so there it starts without.
void allowRoot()
{
    if (::geteuid() != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qInfo("web engine: running as root, so the web pages run without the engine's sandbox");
}

// The engine reads its switches from the environment when it starts; of a
// switch given twice the last counts, so one added here wins.
void addEngineSwitch(const QByteArray &flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(' ').contains(flag))
        return;
    flags += flags.isEmpty() ? flag : ' ' + flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

// Without the sandbox the engine needs no zygote processes, which would stay
// (about 50 MB each) after the last web page has closed; without them the
// page's own process is the only one, and it ends with the page.
void withoutZygote()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        addEngineSwitch("--no-zygote");
}

// The module holds every request to isSafeWebRequest, but this engine sends
// the next hop of an image's or a fetch's redirect before the answer counts.
// So plain http goes to a proxy that is not there (on this machine, on a port
// no service takes) unless it is for this machine: no hop in clear leaves
// it. Https and http to loopback go straight; the engine's own exemptions
// from a proxy (link-local addresses among them) are not the rule's.
void plainHttpOnlyToThisMachine()
{
    addEngineSwitch("--proxy-server=http=127.0.0.1:1");
    addEngineSwitch("--proxy-bypass-list=<-loopback>;127.0.0.1/8;localhost;[::1]");
}

// The module draws its pages without GL (the app draws nothing with it), yet
// the engine asks the platform about GL, which loads a GL driver (Mesa's,
// with LLVM, where there is no GPU) unless told there is none, and reads the
// format of Qt's shared GL context whatever it draws with: one that is never
// created says "no GL". The platform reads its switch on first asking.
void withoutGl()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!QOpenGLContext::globalShareContext())
        qt_gl_set_global_share_context(new QOpenGLContext(qApp));
}

WebEngine *loadEngine()
{
    allowRoot();
    withoutZygote();
    plainHttpOnlyToThisMachine();
    withoutGl();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corptravel-webengine"));
    // Kept loaded: the engine does not unload.
    auto *loader = new QPluginLoader(path, qApp);
    auto *engine = qobject_cast<WebEngine *>(loader->instance());
    if (!engine) {
        qWarning("web engine: not loaded: %s", qPrintable(loader->errorString()));
        return nullptr;
    }
    engine->holdRequestsTo(&isSafeWebRequest);
    return engine;
}

struct LoadedEngine
{
    bool tried = false;
    WebEngine *engine = nullptr;
};

LoadedEngine &loaded()
{
    static LoadedEngine once;
    return once;
}

WebEngine *engine()
{
    LoadedEngine &state = loaded();
    if (!state.tried) {
        state.tried = true;
        state.engine = loadEngine();
    }
    return state.engine;
}

// How long after the last view has gone the engine's code is let go: the
// page's process and the engine's own clean-up end first.
constexpr int kReleaseDelayMs = 2000;

int &openViews()
{
    static int count = 0;
    return count;
}

// What the engine read of its code for pages that have all gone stays
// resident (about 50 MB) though the engine itself cannot unload: once the
// last page has closed and the engine has finished with it, let those pages
// go. A page opened later reads them again.
void releaseWhenUnused()
{
    QTimer::singleShot(kReleaseDelayMs, qApp, [] {
        if (openViews() == 0)
            LibraryPages::release("libQt6WebEngineCore.so");
    });
}

} // namespace

WebEngineView::WebEngineView(QWidget *parent)
    : WebView(parent)
{
    ++openViews();
    if (WebEngine *e = engine())
        m_page = e->createPage(this);
    if (!m_page)
        return;
    m_page->acceptNavigation = [this](const QUrl &url, bool askedByTheApp) {
        const bool accepted = navigationRequested(url, askedByTheApp);
        m_refusedLast = !accepted;
        return accepted;
    };
    m_page->loaded = [this](bool ok) { loadFinished(ok); };
    m_page->processEnded = [this] { renderProcessEnded(); };
}

void WebEngineView::forgetSessionData()
{
    // An engine never loaded holds nothing; loading it here would cost a
    // start of the engine for nothing.
    if (WebEngine *e = loaded().engine)
        e->forgetSessionData();
}

WebEngineView::~WebEngineView()
{
    if (--openViews() == 0 && m_page)
        releaseWhenUnused();
    // The page goes before this view's members do, and reports nothing on its way.
    if (!m_page)
        return;
    m_page->acceptNavigation = nullptr;
    m_page->loaded = nullptr;
    m_page->processEnded = nullptr;
    delete m_page;
}

void WebEngineView::renderProcessEnded()
{
    // What the engine would draw for a dead page is not the app's: leave the view empty.
    m_page->widget()->hide();
    reportFailure(m_page->url(), QStringLiteral("the page's process ended"));
}

void WebEngineView::startLoad(const QUrl &url)
{
    if (!m_page) {
        reportFailure(url, QStringLiteral("the web engine is missing"));
        return;
    }
    m_page->widget()->show();
    m_page->load(url);
}

void WebEngineView::startHtml(const QString &html, const QUrl &baseURL)
{
    if (!m_page) {
        reportFailure(baseURL, QStringLiteral("the web engine is missing"));
        return;
    }
    m_page->widget()->show();
    m_page->setHtml(html, baseURL);
}

void WebEngineView::resizeEvent(QResizeEvent *event)
{
    WebView::resizeEvent(event);
    if (m_page)
        m_page->widget()->setGeometry(rect());
}

void WebEngineView::loadFinished(bool ok)
{
    const QUrl address = m_page->url();
    if (!ok && m_refusedLast) {
        m_refusedLast = false;
        return;
    }
    if (ok)
        reportFinished(address);
    else
        reportFailure(address, QStringLiteral("the page did not load"));
}

} // namespace platform
