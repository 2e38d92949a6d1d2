/*
 * Puts a segment bar above a web view and loads a help page for the chosen segment. viewDidLoad()
 * builds both views and loads the first page, after which each valueChanged signal runs through
 * segmentChanged() to the shared page loader.
 */
#include "travelViewController.h"

#include "HelpPageLoader.h"
#include "SegmentBar.h"

#include "platform/Screen.h"
#include "platform/WebView.h"

namespace {
// Looked up by segment index, so the order must match m_titles: index 2 is the hotel title and the
// hotel page.
const QString kPages[] = {QStringLiteral("help_ticket.htm"), QStringLiteral("help_train.htm"),
                          QStringLiteral("help_hotel.htm"), QStringLiteral("help_taxi.htm")};
}

travelViewController::travelViewController(QObject *parent)
    : NoNavViewController(parent)
    , m_titles{QStringLiteral("机票"), QStringLiteral("火车票"), QStringLiteral("酒店"), QStringLiteral("租车")}
{
}

travelViewController::Layout travelViewController::layout(int W, int H)
{
    // At H = 667 the bar is 40 high, the web view starts at 45 and is 558 high, ending at 603,
    // which is H - 64.
    Layout l;
    const qreal below = H - 64;
    l.bar = QRectF(0, 0, W, H * 40.0 / 667).toRect();
    l.web = QRectF(0, H * 40.0 / 667 + below * 5 / 603, W, below * 558 / 603).toRect();
    return l;
}

void travelViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    const int W = platform::Screen::width();
    const Layout frames = layout(W, platform::Screen::height());
    m_segmentBar = new SegmentBar(m_titles, W, view());
    m_segmentBar->setGeometry(frames.bar);
    connect(m_segmentBar, &SegmentBar::valueChanged, this, &travelViewController::segmentChanged);
    traveWebView = platform::WebView::create(view());
    traveWebView->setGeometry(frames.web);
    // The pages are the service's: only web pages follow from them.
    traveWebView->setWebPagesOnly(true);
    m_loader = new HelpPageLoader(traveWebView, this);
    m_loader->showText(HelpPageLoader::address(QStringLiteral("/m/help/help_train.htm")));
}

void travelViewController::segmentChanged(int index)
{
    if (index >= 0 && index < int(std::size(kPages)))
        m_loader->showText(HelpPageLoader::tipsAddress(kPages[index]));
}
