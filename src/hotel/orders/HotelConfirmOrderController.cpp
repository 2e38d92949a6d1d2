/*
 * Shows a cached hotel order for a last check and then has the service create it. viewDidLoad
 * builds the table and footer and asks for the cached order; the reply goes to showOrder, or to
 * setbackImage if it failed. From then on the table callbacks read m_sections, and the price
 * button opens a breakdown filled from m_cached. The submit button sends the creation request,
 * whose success opens the completion page. The values handed over by the fill-in page must be set
 * before the load's reply arrives, since showOrder builds the sections from them.
 */
#include "HotelConfirmOrderController.h"

#include "HotelConfirmRequests.h"
#include "HotelConfirmRows.h"
#include "OrderCompletion.h"

#include "booking/AP_User_NameTableViewCell.h"
#include "hotel/booking/DetailsOfChargesView.h"
#include "hotel/booking/FillHeaderView.h"
#include "hotel/booking/HeaderLabelText.h"
#include "hotel/booking/LocationController.h"
#include "hotel/booking/footPriceBtn.h"
#include "hotel/search/HotelSearchForm.h"
#include "hotel/search/failImage.h"
#include "platform/Alert.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int kBandHeight = 112;
// Equal to footPriceBtn::Height, the height inFooter gives the button before layout places it.
constexpr int kFooterHeight = 48;

void setTextColor(QWidget *widget, const QString &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ui::colorWithHexString(color));
    widget->setPalette(palette);
    widget->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
}

} // namespace

HotelConfirmOrderController::HotelConfirmOrderController(QObject *parent)
    : HotelConfirmOrderController(hotel::ConfirmVariant::ordinary(), parent)
{
}

// The variant is kept by reference, so the object passed in must outlive the page.
HotelConfirmOrderController::HotelConfirmOrderController(const hotel::ConfirmVariant &variant, QObject *parent)
    : NoNavViewController(parent)
    , m_variant(variant)
{
}

HotelConfirmOrderController::~HotelConfirmOrderController()
{
    // The view is made without a parent, so the page must free it. The QPointer turns null if
    // another owner has destroyed it first, and deleting null does nothing.
    delete priceView; // it may hang on the page's view or the window
}

QString HotelConfirmOrderController::searchCode() const
{
    // Read at each request: the load and the creation both send the code stored at that moment.
    return platform::Preferences::standard().stringForKey(hotel::HotelSearchForm::CodeKey);
}

void HotelConfirmOrderController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("确认订单"));
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.

    back = failImage::initWith(view());
    // Hidden until a load fails; setbackImage brings it up.
    back->hide();

    mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setAccessibleName(QStringLiteral("确认订单表"));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    m_strip = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), view());
    m_strip->setObjectName(QStringLiteral("footerStrip"));

    footerView = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#f9f9f9")), view());
    footerView->setObjectName(QStringLiteral("footerView"));
    footerView->resize(platform::Screen::width(), kFooterHeight);
    footerPrice = footPriceBtn::inFooter(footerView);
    connect(footerPrice, &QPushButton::clicked, this, [this] { footerPriceImg(); });

    next = new ui::Button(footerView);
    next->setObjectName(QStringLiteral("next"));
    next->setTitle(QStringLiteral("提交订单"));
    next->setTitleColor(QColor(QStringLiteral("#FFFFFF")));
    next->setFont(platform::Fonts::system(platform::Screen::width() * 20.0 / 375));
    next->setStyleSheet(QStringLiteral("QPushButton{background:#079ceb;border:none;}"
                                       "QPushButton:disabled{background:#9fd3f0;}"));
    connect(next, &QPushButton::clicked, this, [this] { nextController(); });

    // The page learns of size changes by watching its view, and eventFilter lays everything out
    // again.
    view()->installEventFilter(this);
    // Uses the table, strip, footer, both buttons and the no-data picture without null checks, so
    // it must follow their creation. The band and its header do not exist yet and are checked
    // there.
    layout(view()->width(), view()->height());
    httpAddOrderRequest();
}

bool HotelConfirmOrderController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(view()->width(), view()->height());
    // The resize is only observed; the base class still decides whether the event is consumed.
    return NoNavViewController::eventFilter(watched, event);
}

// The band with the hotel on top, the table, and the footer on the page's bottom edge.
void HotelConfirmOrderController::layout(int W, int H)
{
    const int footerTop = H - kFooterHeight;
    // On a view 667 high the footer starts at 619 and the table gets 507. The limit at 0 keeps a
    // very low view from giving a negative height.
    mainTableView->setGeometry(0, kBandHeight, W, qMax(0, footerTop - kBandHeight));
    m_strip->setGeometry(0, footerTop, W, kFooterHeight);
    footerView->setGeometry(0, footerTop, W, kFooterHeight);
    footerPrice->setGeometry(0, 0, int(W * 0.6), kFooterHeight);
    // Takes what the rounded-down price button leaves, so no gap opens between them: a width of
    // 414 splits into 248 and 166.
    next->setGeometry(int(W * 0.6), 0, W - int(W * 0.6), kFooterHeight);
    if (m_band)
        m_band->setGeometry(0, 0, W, kBandHeight);
    if (fillHeader)
        fillHeader->setGeometry(5, 0, W - 10, 108);
    back->setGeometry(0, 0, W, H);
}

void HotelConfirmOrderController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // Leaving the page closes an open breakdown and resets the price button, so neither is left
    // open on return.
    SingleTap();
}

void HotelConfirmOrderController::httpAddOrderRequest()
{
    hotel::getCacheData(m_variant, searchCode(), this, ui::whileLoading([this](const net::Reply &reply) {
                            const auto result = hotel::readCachedOrder(reply, m_variant);
                            if (!result.succeeded()) {
                                setbackImage();
                                return;
                            }
                            showOrder(result.data);
                        }));
}

void HotelConfirmOrderController::showOrder(const hotel::CachedOrder &cached)
{
    // Stored first because buildHeader reads the order from m_cached and the dates from m_stay.
    // The sections must likewise be in place before reloadData, whose callbacks read them.
    m_cached = cached;
    m_sections = hotel::buildConfirmSections(cached, {tel, G_OR_S, Is_Check, isVerificationDB}, m_variant);
    m_stay = hotel::confirmStayOf(cached.order);
    buildHeader();
    footerPrice->price->setText(hotel::totalText(cached.order.HO_TOTAL_FEE));
    mainTableView->reloadData();
}

void HotelConfirmOrderController::buildHeader()
{
    // The band is made with the first order that arrives; a later call only rewrites its texts and
    // does not connect the details button again.
    if (!m_band) {
        m_band = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#079ceb")), view());
        m_band->setObjectName(QStringLiteral("headerBand"));
        fillHeader = new FillHeaderView(m_band);
        connect(fillHeader->details, &QPushButton::clicked, this, [this] { hotelDetails(); });
    }
    const Hotel_OrderModel &order = m_cached->order;
    fillHeader->hotelName->setText(order.HO_HOTEL_NAME);
    fillHeader->checkTimer->setText(m_stay.checkTimer);
    fillHeader->leaveTimer->setText(m_stay.leaveTimer);
    fillHeader->roomType->setText(order.HO_ROOM_NAME);
    fillHeader->breakfast->setText(order.HO_CHUANG_NAME);
    fillHeader->numberDay->setText(hotel::nightsText(m_stay.numberDay));
    fillHeader->layoutHeader();
    // The band did not exist when viewDidLoad laid the page out, so it gets its place here.
    layout(view()->width(), view()->height());
    m_band->show();
    fillHeader->show();
}

// A failed load: the no-data picture, no table, and no way to create the order.
void HotelConfirmOrderController::setbackImage()
{
    // Without a cached order footerPriceImg returns at once, so no breakdown can be filled from
    // missing data.
    m_cached.reset();
    m_sections = {};
    mainTableView->reloadData();
    mainTableView->hide();
    back->setGeometry(view()->rect());
    back->show();
    // The picture was created before the table and footer and so lies beneath them until raised.
    back->raise();
    // The variant chooses between removing the whole footer and removing just its two buttons.
    // Either way the submit button is gone.
    if (m_variant.failureHidesFooter) {
        footerView->hide();
        m_strip->hide();
    } else {
        footerPrice->hide();
        next->hide();
    }
}

// Needs a cached order, which footerPriceImg checks before calling. The view is created on first
// use and refilled on later calls.
void HotelConfirmOrderController::fillBreakdown()
{
    if (!priceView) {
        priceView = new DetailsOfChargesView;
        // Returns the arrow to its closed state when the view itself reports closing, not only
        // when the price button was tapped.
        connect(priceView, &DetailsOfChargesView::closed, this, [this] { footerPrice->setSelected(true); });
    }
    const Hotel_OrderModel &order = m_cached->order;
    priceView->numberPrice = m_variant.breakdownAmount(order.HO_ONE_SUMFEE);
    // The nightly prices come from the array that fits the variant: daysListArray for agreement
    // hotels, dayPriceDataArr for ordinary ones.
    if (m_variant.agreement) {
        priceView->type = QStringLiteral("自签酒店");
        priceView->daysListArray = daysListArray;
    } else {
        priceView->mainDataArray = dayPriceDataArr;
    }
    priceView->price->setText(m_variant.breakdownAmount(order.HO_TOTAL_FEE));
    priceView->startDate = m_stay.in_Str;
    priceView->endDate = m_stay.out_Str;
    // The room count is the value of the first row of the Rooms section; if that row is absent, an
    // empty text is passed on instead.
    const hotel::ConfirmRow *rooms = m_sections.row(m_sections.plan.first(hotel::ConfirmSection::Rooms), 0);
    priceView->numberRoom = hotel::roomCountText(rooms ? rooms->value : QString());
    priceView->day = m_stay.numberDay;
    priceView->breakfast = order.HO_ZC;
}

// The price button flips between the closed breakdown (selected) and the open one.
void HotelConfirmOrderController::footerPriceImg()
{
    if (!m_cached)
        return;
    // The flip comes first, and the test below reads the new state: from selected, a tap gives
    // unselected and opens the breakdown, and the next tap gives selected and closes it.
    footerPrice->setSelected(!footerPrice->isSelected());
    fillBreakdown();
    if (!footerPrice->isSelected())
        priceView->openAbove(footerView);
    else
        priceView->close();
    priceView->mainTableView->reloadData();
}

void HotelConfirmOrderController::SingleTap()
{
    // The breakdown exists only after a first price tap, and the footer only after viewDidLoad,
    // hence both checks.
    if (priceView && priceView->isOpen())
        priceView->close();
    if (footerPrice)
        footerPrice->setSelected(true);
}

void HotelConfirmOrderController::hotelDetails()
{
    LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("详情"));
}

// One tap, one order: the button stays off while the order is being made,
// and for good once the service has made it.
void HotelConfirmOrderController::nextController()
{
    // The flags guard the request itself, apart from the button's look: the first covers the wait
    // for a reply, the second the time after a success.
    if (m_creating || m_created)
        return;
    m_creating = true;
    next->setEnabled(false);
    hotel::createOrderData(m_variant, searchCode(), this,
                           ui::whileLoading([this](const net::Reply &reply) { finishCreating(reply); }));
}

void HotelConfirmOrderController::finishCreating(const net::Reply &reply)
{
    // Cleared for either outcome. After a failure the button comes back on and the message is
    // shown, so the user can try again; after a success m_created takes over the blocking.
    m_creating = false;
    const auto result = hotel::readCreatedOrder(reply);
    if (!result.succeeded()) {
        next->setEnabled(true);
        examination(result.message);
        return;
    }
    m_created = true;
    auto *page = new OrderCompletion;
    // The creation reply's data is the order number, which the completion page needs before it is
    // pushed.
    page->ordNumber = result.data;
    page->isSuccess = 1;
    navigationController()->pushViewController(page, true);
}

void HotelConfirmOrderController::examination(const QString &message)
{
    platform::Alert::show(message, QString(), {QStringLiteral("确定")});
}

// --- table

int HotelConfirmOrderController::numberOfSections(platform::TableView *)
{
    return m_sections.plan.count();
}

int HotelConfirmOrderController::numberOfRowsInSection(platform::TableView *, int section)
{
    // An unknown section yields an empty default list, hence no rows.
    return int(m_sections.rows.value(section).size());
}

platform::TableViewCell *HotelConfirmOrderController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                            const platform::IndexPath &indexPath)
{
    const hotel::ConfirmRow *row = m_sections.row(indexPath.section, indexPath.row);
    // The kind is optional; an empty one equals no section kind, so such a row becomes a plain
    // value cell.
    if (m_sections.kindOf(indexPath.section) == hotel::ConfirmSection::Guests)
        return hotel::confirmGuestCell(tableView, row);
    return hotel::confirmValueCell(tableView, row);
}

qreal HotelConfirmOrderController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    return m_sections.rowHeight(indexPath.section);
}

qreal HotelConfirmOrderController::heightForHeaderInSection(platform::TableView *, int section)
{
    const auto kind = m_sections.kindOf(section);
    // Must agree with rulesHeader, which tests the same ruleCounts and passes the same text and
    // width. A rule 60 high gives a header of 100; without a rule only a 0.6 line remains.
    if (kind == hotel::ConfirmSection::Rooms)
        return m_sections.ruleCounts ? HeaderLabelText::ruleHeight(isVerificationDB, view()->width()) + 40 : 0.6;
    if (kind == hotel::ConfirmSection::Guests || kind == hotel::ConfirmSection::Approval)
        return 44;
    return 0.6;
}

qreal HotelConfirmOrderController::heightForFooterInSection(platform::TableView *, int)
{
    return 5;
}

QWidget *HotelConfirmOrderController::viewForHeaderInSection(platform::TableView *, int section)
{
    // A section without a kind is treated as Contact, which lands in the default branch and gets
    // no header view.
    switch (m_sections.kindOf(section).value_or(hotel::ConfirmSection::Contact)) {
    case hotel::ConfirmSection::Rooms:
        return rulesHeader();
    case hotel::ConfirmSection::Guests:
        return guestsHeader();
    case hotel::ConfirmSection::Approval:
        return ui::header();
    default:
        return nullptr;
    }
}

QWidget *HotelConfirmOrderController::rulesHeader()
{
    auto *header = new HeaderLabelText;
    header->setObjectName(QStringLiteral("headerLabel"));
    if (m_sections.ruleCounts)
        header->setRule(isVerificationDB, view()->width());
    else
        header->setRuleShown(false);
    return header;
}

// Makes a new view on each call, so the count follows the current sections.
QWidget *HotelConfirmOrderController::guestsHeader()
{
    auto *header = new platform::ColorView(Qt::white);
    header->setObjectName(QStringLiteral("headerView"));
    header->resize(view()->width(), 44);
    auto *guests = new ui::Button(header);
    guests->setObjectName(QStringLiteral("guestsTitle"));
    guests->setImage(platform::Images::named(QStringLiteral("ioc_passenger")));
    guests->setTitle(QStringLiteral("  入住人"));
    guests->setTitleColor(QColor(QStringLiteral("#6D6D6D")));
    guests->setFont(platform::Fonts::system(14));
    guests->setContentHorizontalAlignment(Qt::AlignLeft);
    guests->setTitleEdgeInsets(QMargins(10, 0, 0, 0));
    guests->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    guests->setGeometry(15, 0, 90, 44);
    auto *count = new QLabel(
        QStringLiteral("X %1").arg(m_sections.rows.value(m_sections.plan.first(hotel::ConfirmSection::Guests)).size()),
        header);
    count->setObjectName(QStringLiteral("guestCount"));
    count->setFont(platform::Fonts::system(14));
    setTextColor(count, QStringLiteral("#6D6D6D"));
    count->setGeometry(guests->geometry().right() + 1, 0, 30, 44);
    return header;
}

void HotelConfirmOrderController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    // Only rows that have a text screen react; for the others the result is empty and the tap is
    // ignored.
    const auto screen = hotel::textScreenOf(m_sections, indexPath.section, indexPath.row);
    if (!screen)
        return;
    auto *page = new AP_TextEditingTwo;
    page->setTitle(screen->title);
    // The two setters are easy to swap: setContentText takes the placeholder, setTheTextContent
    // the row's actual text.
    page->setContentText(screen->placeholder);
    page->setTheTextContent(screen->text);
    page->setIsEdg(false);
    navigationController()->pushViewController(page, true);
}
