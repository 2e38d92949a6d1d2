/*
 * Shows a hotel's web page under a loading overlay. open copies the hotel into a new page and
 * pushes it, and viewDidLoad then builds the web view and picks the first address by type. Each
 * load raises the overlay and starts a time limit. Finish, failure, timeout, leaving the page and
 * destruction all end in stopLoading.
 */
#include "LocationController.h"

#include "HotelDetailTexts.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/WebView.h"
#include "ui/LoadingScope.h"

#include <QEvent>

LocationController::LocationController(QObject *parent)
    : NoNavViewController(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &LocationController::stopLoading);
}

// Defined here because the unique_ptr member needs the complete LoadingScope type, which the
// header only declares.
LocationController::~LocationController()
{
    stopLoading();
}

void LocationController::open(platform::NavigationController *navigation, const Hotel &hotel, const QString &type)
{
    if (!navigation)
        return;
    auto *page = new LocationController;
    // The fields are filled before the push because viewDidLoad reads them to choose and build the
    // address.
    page->X = hotel.X;
    page->Y = hotel.Y;
    page->NAME = hotel.NAME;
    page->GUID = hotel.GUID;
    page->type = type;
    navigation->pushViewController(page, true);
}

void LocationController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    webView = platform::WebView::create(view());
    webView->setObjectName(QStringLiteral("webView"));
    webView->setGeometry(0, 0, view()->width(), qMax(0, view()->height() - 64));
    webView->setStyleSheet(QStringLiteral("background:white;"));
    // The overlay goes with the load's end, whichever way it ends.
    webView->webViewDidFinishLoad = [this](const QUrl &) { stopLoading(); };
    webView->didFailLoadWithError = [this](const QUrl &, const QString &) { stopLoading(); };
    webView->show();
    view()->installEventFilter(this); // however the page is left, its view goes
    setTitle(NAME);
    // Needs the web view and its callbacks in place, since each branch starts a load. An unknown
    // or empty type falls through to the map, and the detail page gets no swap button.
    if (type == QStringLiteral("详情"))
        load(hotel::hotelPageAddress(hotel::WebPage::Detail, X, Y, GUID));
    else if (type == QStringLiteral("全景图"))
        Panorama();
    else
        Map();
}

void LocationController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    stopLoading();
}

bool LocationController::eventFilter(QObject *watched, QEvent *event)
{
    // isViewLoaded is asked first, so view() is not called before there is a view. The event still
    // goes on to the base class.
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Hide)
        stopLoading();
    return NoNavViewController::eventFilter(watched, event);
}

void LocationController::Map()
{
    // The button names the page it leads to, not the one on show. Panorama puts the opposite
    // button in its place.
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("全景图"), [this] { Panorama(); }, this));
    load(hotel::hotelPageAddress(hotel::WebPage::Map, X, Y, GUID));
}

void LocationController::Panorama()
{
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("地图"), [this] { Map(); }, this));
    load(hotel::hotelPageAddress(hotel::WebPage::Panorama, X, Y, GUID));
}

void LocationController::load(const QUrl &address)
{
    // Overlay and timer come before the request, so even an immediate failure finds them to clear.
    // A load during another replaces the overlay and restarts the full limit, 30 seconds by
    // default.
    m_loading = std::make_unique<ui::LoadingScope>();
    m_limit.start(loadingLimitMs);
    webView->loadRequest(address);
}

void LocationController::stopLoading()
{
    // Several endings can follow one load. Stopping an idle timer and resetting an empty pointer
    // do nothing, so repeated calls have no further effect.
    m_limit.stop();
    m_loading.reset();
}
