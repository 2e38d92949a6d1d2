/*
 * Builds the home tab as a single table: the banners and six tiles sit in its header, and the
 * order messages are its rows. viewDidLoad() creates the views and asks for a first poll, while
 * each appearance starts the poll timers again. Poll results return through two callbacks: one
 * rebuilds the rows and tab badges, the other stops polling and leads to the login page. Taps on
 * tiles and rows either push a page on this tab's stack, switch to another tab or show a short
 * notice. Order notifications from elsewhere are passed on to the orders tab's root page.
 */
#include "AP_HomePageViewController.h"

#include "AP_MessageTableViewCell.h"
#include "HomeContent.h"
#include "HomePolls.h"
#include "btnView.h"
#include "ui/AppRoutes.h"
#include "ui/CustomerRoles.h"

#include "account/LogViewController.h"
#include "hotel/search/ChiHotel.h"
#include "intl/SubmitApplication.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "orders/AP_WaitPayOrderViewController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/CarouselView.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/DropShadow.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"
#include "platform/TableView.h"
#include "platform/Timer.h"
#include "train/TrainTicketsViewController.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/OrderFinishedNotification.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>

#include <algorithm>

using platform::TableView;

namespace {

const QString kHomeTitle = QStringLiteral("首页");
const QString kSignInLost = QStringLiteral("您已掉线,为了您的账号安全,请重新登录!");
const QString kMessageCellId = QStringLiteral("massageID");
constexpr double kBannerSeconds = 4.0;
const QColor kPageColor(235, 235, 235);

} // namespace

AP_HomePageViewController::AP_HomePageViewController(QObject *parent)
    : ViewController(parent)
    , m_polls(new HomePolls(this))
{
    // Both callbacks hold a bare pointer to the page. The polls object is the page's child, and
    // the destructor stops it before the page goes.
    m_polls->eventsArrived = [this] { refreshMessages(); };
    m_polls->signInLost = [this] { showSignInLost(); };
}

AP_HomePageViewController::~AP_HomePageViewController()
{
    // The observers added in viewDidLoad() capture this page, so they have to be removed before it
    // is destroyed.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    stopPolls();
    // The table keeps the page as its data source and delegate. Clearing both stops it from
    // calling into a page that is already being torn down.
    if (m_massageTabView) {
        m_massageTabView->setDataSource(nullptr);
        m_massageTabView->setDelegate(nullptr);
    }
}

// --- Layout ---

AP_HomePageViewController::Frames AP_HomePageViewController::layout(int W, int H)
{
    // At W = 375 and H = 667 the unit is 554: the carousel is 180 high and the tile area 295.
    const qreal unit = H - 113; // between the navigation bar and the tab bar
    Frames f;
    f.header = QRect(0, 0, W, qRound(unit * 0.8619133574007221));
    f.carousel = QRect(0, 0, W, qRound(unit * 0.3249097472924188));
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
    // beneath it.
    const int below = f.carousel.bottom() + 1;
    f.tileArea = QRect(0, below, W, qRound(unit * 0.5324909747292419));
    // Tiles fill column by column, two to a column. With W = 375 and H = 667, k = 3 is column 1,
    // row 1: x = 2 * 33 + 81 = 147 and y = 180 + 2 * 30 + 100 = 340, with a size of 81 by 80.
    for (int k = 0; k < 6; ++k) {
        const int column = k / 2;
        const int row = k % 2;
        const qreal x = (column + 1) * 0.088 * W + column * 0.216 * W;
        const qreal y =
            below + (row + 1) * 0.05415162454873646 * unit + row * (0.036101083032490974 + 0.1444043321299639) * unit;
        f.tiles[size_t(k)] = QRect(qRound(x), qRound(y), qRound(0.216 * W), qRound(0.1444043321299639 * unit));
    }
    f.table = QRect(0, 0, W, H - 113);
    return f;
}

// --- Loading ---

void AP_HomePageViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // A missing customer number becomes an empty string. The trimmed value is kept for the role
    // check in act().
    m_numberStr = m_base.senderWithOpenUserNumber().value_or(QString()).trimmed();
    titleView();

    QWidget *page = view();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    page->setPalette(QPalette(kPageColor));
    const Frames frames = layout(platform::Screen::width(), platform::Screen::height());
    m_massageHeaderView = new QWidget(page);
    m_massageHeaderView->setGeometry(frames.header);

    // Pictures and labels are parallel lists. Their order also fixes what a tile does, because
    // tile k gets tag 100 + k and act() switches on that tag.
    m_homeImage = {QStringLiteral("ico_ticket_d"), QStringLiteral("ico_hotel_d"), QStringLiteral("ico_ticket_i"),
                   QStringLiteral("ico_hotel_i"),  QStringLiteral("ico_-train"),  QStringLiteral("ico_help")};
    m_homeLabel = {QStringLiteral("国内机票"), QStringLiteral("国内酒店"), QStringLiteral("国际机票"),
                   QStringLiteral("国际酒店"), QStringLiteral("火车票"),   QStringLiteral("帮助")};
    setTitle(kHomeTitle);
    keepTabItems();

    m_cycleScrollView = new platform::CarouselView(m_massageHeaderView);
    m_cycleScrollView->setGeometry(frames.carousel);
    m_cycleScrollView->setAutoScrollTimeInterval(kBannerSeconds);
    ScroollImage();
    CollectView();
    buildMessageList();
    // Asks for the messages at once, so the list does not have to wait for the timer that
    // viewDidAppear() starts.
    runAct();

    platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    // The segment is set before the tab is selected, so the orders page already knows which list
    // to show when it appears. The second observer sets only the segment and leaves the current
    // tab alone.
    center.addObserver(this, ui::kOrderFinishedNotification, [this](const platform::Notification &note) {
        askOrdersTab(ui::askedOrderSegment(note));
        seletedIndex();
    });
    center.addObserver(this, ui::kOrderListAskedNotification,
                       [this](const platform::Notification &note) { askOrdersTab(ui::askedOrderSegment(note)); });
    dropShadowWithOffset(QPointF(0, -2), 1, Qt::gray, 0.3);
}

void AP_HomePageViewController::titleView()
{
    const QString number = m_base.senderWithOpenUserNumber().value_or(QString()).trimmed();
    auto *button = new ui::Button;
    // The button serves only to show a picture beside a text, so it lets mouse events pass
    // through.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setFlat(true);
    button->resize(210, 21);
    button->setFont(platform::Fonts::system(16));
    button->setTitle(titleFor(number));
    navigationItem().setTitleView(button);

    if (CustomerRoles::has(number, QStringLiteral("notitle"))) {
        auto *mark = new ui::Button;
        mark->resize(22, 16);
        mark->setImage(platform::Images::named(QStringLiteral("矩形 7")));
        auto *item = platform::BarButtonItem::withCustomView(mark);
        item->setEnabled(false);
        navigationItem().setRightBarButtonItem(item);
    }

    // The logo stands 21 points high beside the title.
    platform::Images::download(logoUrl(number), button, [button](const QPixmap &logo) {
        // A null picture leaves the title standing without a logo. The button is the context of
        // the download, since it is what the callback touches.
        if (!logo.isNull())
            button->setImage(logo.scaledToHeight(21, Qt::SmoothTransformation));
    });
}

void AP_HomePageViewController::ScroollImage()
{
    m_phoneImage = bannerUrls();
    m_banners = {};
    // Bounded by both sizes, because m_banners has three fixed slots and a longer address list
    // would write past them.
    for (int i = 0; i < int(m_phoneImage.size()) && i < int(m_banners.size()); ++i) {
        platform::Images::download(m_phoneImage[i], this, [this, i](const QPixmap &picture) {
            // Each picture goes into the slot of its address, so arrival order does not matter. If
            // the third arrives first, the carousel shows it alone; when the first follows, the
            // carousel gets the first and then the third.
            m_banners[size_t(i)] = picture;
            if (m_cycleScrollView)
                m_cycleScrollView->setImages(scroollerImage());
        });
    }
}

QList<QPixmap> AP_HomePageViewController::scroollerImage() const
{
    QList<QPixmap> arrived;
    for (const QPixmap &picture : m_banners) {
        if (!picture.isNull())
            arrived << picture;
    }
    return arrived;
}

void AP_HomePageViewController::CollectView()
{
    const Frames frames = layout(platform::Screen::width(), platform::Screen::height());
    // The white background is created before the tiles because Qt stacks later siblings on top;
    // created afterwards, it would cover them.
    m_bakView = new platform::ColorView(Qt::white, m_massageHeaderView);
    m_bakView->setGeometry(frames.tileArea);
    for (int k = 0; k < 6; ++k) {
        auto *tile = new btnView(frames.tiles[size_t(k)], m_homeImage, m_homeLabel, k, m_massageHeaderView);
        tile->tag = 100 + k;
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { act(tile); });
        m_tiles << tile;
    }
}

void AP_HomePageViewController::buildMessageList()
{
    m_massageTabView = new TableView(TableView::Style::Plain, view());
    m_massageTabView->setGeometry(layout(platform::Screen::width(), platform::Screen::height()).table);
    m_massageTabView->setBackgroundColor(kPageColor);
    m_massageTabView->setShowsVerticalScrollIndicator(false);
    m_massageTabView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_massageTabView->setDataSource(this);
    m_massageTabView->setDelegate(this);
    // The header already holds the carousel and tiles here, which is why viewDidLoad() calls this
    // after ScroollImage() and CollectView().
    m_massageTabView->setTableHeaderView(m_massageHeaderView);
}

// Remembers the tab items of approvals (index 1) and orders (index 2) for their badges. It is
// called again on appearance and on each refresh, because the tab bar controller may not be
// reachable yet when the view loads; items already found are kept.
void AP_HomePageViewController::keepTabItems()
{
    platform::TabBarController *tabs = tabBarController();
    if (!tabs)
        return;
    const QList<platform::ViewController *> roots = tabs->viewControllers();
    if (!m_ApproItem && roots.size() > 1)
        m_ApproItem = &roots[1]->tabBarItem();
    if (!m_orderItem && roots.size() > 2)
        m_orderItem = &roots[2]->tabBarItem();
}

void AP_HomePageViewController::dropShadowWithOffset(const QPointF &offset, qreal radius, const QColor &color,
                                                     qreal opacity)
{
    platform::TabBarController *tabs = tabBarController();
    if (!tabs)
        return;
    auto *shadow = new platform::DropShadow;
    QColor shade = color;
    // The opacity replaces any alpha the colour came with. The caller's offset of (0, -2) throws
    // the shadow upwards, onto the page above the tab bar.
    shade.setAlphaF(float(opacity));
    shadow->setColor(shade);
    shadow->setOffset(offset);
    shadow->setBlurRadius(radius);
    tabs->tabBar()->setGraphicsEffect(shadow);
}

void AP_HomePageViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_cycleScrollView)
        m_cycleScrollView->adjustWhenControllerViewWillAppear();
}

void AP_HomePageViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    keepTabItems();
    runLoopTimer();
    readOnlineStatus();
}

// --- Tiles ---

void AP_HomePageViewController::act(btnView *sender)
{
    // A null sender counts as tag 0, which matches no tile and ends in the default branch.
    switch (sender ? sender->tag : 0) {
    case 100:
        if (const auto &makeFlightSearch = ui::AppRoutes::shared().makeFlightSearch)
            pushFromHome(makeFlightSearch());
        break;
    case 101:
        // Only customers with the hotel role reach the hotel search; the others get the same
        // notice as the international hotel tile.
        if (CustomerRoles::has(m_numberStr, QStringLiteral("hotel")))
            pushFromHome(new ChiHotel);
        else
            PopupWindow();
        break;
    case 102:
        pushFromHome(new SubmitApplication);
        break;
    case 103:
        PopupWindow();
        break;
    case 104:
        pushFromHome(new TrainTicketsViewController);
        break;
    case 105:
        // The tile does nothing until the route is set.
        if (const auto makePage = ui::AppRoutes::shared().makeHelpPage)
            pushFromHome(makePage());
        break;
    default:
        break;
    }
}

// Takes charge of a freshly made page: it is pushed, or deleted when there is no navigation
// controller to own it. Null is accepted and ignored, so a route may return nothing.
void AP_HomePageViewController::pushFromHome(platform::ViewController *page)
{
    if (!page)
        return;
    platform::NavigationController *navigation = navigationController();
    if (!navigation) {
        page->deleteLater();
        return;
    }
    // Has to be set before the push, which is when the tab bar's visibility is decided.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

void AP_HomePageViewController::PopupWindow()
{
    platform::Alert::show(QStringLiteral("敬请期待"), QString(), {});
}

void AP_HomePageViewController::seletedIndex()
{
    if (platform::TabBarController *tabs = tabBarController())
        tabs->setSelectedIndex(2);
}

// The list goes with the post to the orders tab's own page, which lives no
// longer than this session's main interface.
void AP_HomePageViewController::askOrdersTab(int segment)
{
    // Segment 0 means that no particular list was asked for, so the orders page keeps the one it
    // has.
    if (segment == 0)
        return;
    if (AP_OfferingHelpViewController *orders = ordersPage())
        orders->setOrderSegmentIndex(segment);
}

// --- Message list ---

int AP_HomePageViewController::numberOfRowsInSection(TableView *, int)
{
    // An empty list still has one row, which cellForRowAtIndexPath() fills with the "no trips"
    // text. Row 0 can therefore lie outside m_massageArr, and both row methods check for that.
    return std::max(1, int(m_massageArr.size()));
}

platform::TableViewCell *AP_HomePageViewController::cellForRowAtIndexPath(TableView *tableView,
                                                                          const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_MessageTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kMessageCellId));
    if (!cell)
        cell = new AP_MessageTableViewCell(platform::TableViewCell::Style::Value1, kMessageCellId);
    const int row = indexPath.row;
    if (row < m_massageArr.size()) {
        platform::RichText::apply(cell->massageLabel(), m_massageArr[row].spans);
    } else {
        // A reused cell may last have shown a formatted message, so the format is set back to
        // plain before the text.
        cell->massageLabel()->setTextFormat(Qt::PlainText);
        cell->massageLabel()->setText(HomeMessages::kNoTrips);
    }
    return cell;
}

void AP_HomePageViewController::didSelectRowAtIndexPath(TableView *tableView, const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const int row = indexPath.row;
    openMessage(row < m_massageArr.size() ? m_massageArr[row].text : HomeMessages::kNoTrips);
}

// The wording of the message picks the target, and the first match wins: waiting for payment
// pushes a page here, waiting for approval switches to tab 1, and waiting for travel opens today's
// trips. Other texts do nothing, so rewording the messages can break these taps.
void AP_HomePageViewController::openMessage(const QString &text)
{
    if (text.contains(QStringLiteral("待支付"))) {
        if (platform::NavigationController *navigation = navigationController())
            navigation->pushViewController(new AP_WaitPayOrderViewController, true);
    } else if (text.contains(QStringLiteral("待审批"))) {
        if (platform::TabBarController *tabs = tabBarController())
            tabs->setSelectedIndex(1);
    } else if (text.contains(QStringLiteral("待出行"))) {
        showTrips();
    }
}

// The orders tab's own page at the bottom of its stack, whatever has been
// pushed over it.
AP_OfferingHelpViewController *AP_HomePageViewController::ordersPage()
{
    platform::TabBarController *tabs = tabBarController();
    if (!tabs)
        return nullptr;
    // value() gives null when there is no third tab, and qobject_cast passes null through, so
    // callers get null rather than a crash. A tab that is not a navigation stack is tested as the
    // page itself.
    platform::ViewController *tab = tabs->viewControllers().value(2);
    auto *navigation = qobject_cast<platform::NavigationController *>(tab);
    return qobject_cast<AP_OfferingHelpViewController *>(navigation ? navigation->viewControllers().value(0) : tab);
}

void AP_HomePageViewController::showTrips()
{
    platform::TabBarController *tabs = tabBarController();
    if (!tabs)
        return;
    if (AP_OfferingHelpViewController *orders = ordersPage()) {
        // The filter for today is handed over before the tab switch, so it is in place when the
        // page shows. The tab is selected even if its root page is not found.
        orders->setTodayDic(todayFilter(platform::Clock::today()));
        orders->setTodayBool(true);
    }
    tabs->setSelectedIndex(2);
}

// --- Polls ---

void AP_HomePageViewController::runLoopTimer()
{
    m_polls->runLoopTimer();
}

void AP_HomePageViewController::readOnlineStatus()
{
    m_polls->readOnlineStatus();
}

void AP_HomePageViewController::runAct()
{
    m_polls->runAct();
}

void AP_HomePageViewController::runOnlineRequest()
{
    m_polls->runOnlineRequest();
}

void AP_HomePageViewController::stopPolls()
{
    m_polls->stopPolls();
}

// Runs whenever the polls report new events. The badges and the rows are derived from the same
// counts, so they change together.
void AP_HomePageViewController::refreshMessages()
{
    keepTabItems();
    if (m_orderItem)
        m_orderItem->setBadgeValue(HomeMessages::badgeFor(m_polls->ticketCountStr()));
    if (m_ApproItem)
        m_ApproItem->setBadgeValue(HomeMessages::badgeFor(m_polls->CheckCountStr()));
    // The new list must be in place before reloadData(), which makes the table ask for rows again.
    // The width factor is the one the cell uses for its label font, giving 13 at a width of 375.
    m_massageArr = HomeMessages::build(m_polls->CheckCountStr(), m_polls->sign_Pay_CountStr(),
                                       m_polls->ticketCountStr(), platform::Screen::width() * 0.034666666666666665);
    if (m_massageTabView)
        m_massageTabView->reloadData();
}

void AP_HomePageViewController::showSignInLost()
{
    // The timers stop first, so they do not keep polling while the alert waits for an answer.
    stopPolls();
    // The page may be gone by the time the button is pressed; the guarded pointer then turns the
    // answer into a no-op.
    QPointer<AP_HomePageViewController> self(this);
    platform::Alert::show(kSignInLost, QString(), {QStringLiteral("确定")}, [self](int) {
        if (self)
            LogViewController::showAfterSession();
    });
}
