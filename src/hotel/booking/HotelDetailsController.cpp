/*
 * Runs the hotel detail page, from loading the hotel to opening the fill-in page for a booked
 * room. A request stores its reply in m_detail, resets the open flags and builds a section plan,
 * and the table callbacks then draw from these three. Tapping a group header flips its flag and
 * reloads; tapping a room sends one booking at a time and pushes the next page when it succeeds.
 * Choosing new dates runs the whole load again. State must be updated before reloadData, since the
 * callbacks read it directly.
 */
#include "HotelDetailsController.h"

#include "BookingWidgets.h"
#include "DescriptionComments.h"
#include "HotelDetailRows.h"
#include "HotelDetailTexts.h"
#include "HotelFillInController.h"
#include "HotelHeaderView.h"
#include "InformationCell.h"
#include "LocationController.h"
#include "RoomPriceCell.h"

#include "hotel/search/HotelListRows.h"
#include "hotel/search/HotelSearchForm.h"
#include "hotel/search/failImage.h"
#include "net/ServiceAddress.h"
#include "pickers/ZBJSimpleRangeSelectionController.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/CarouselView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/WebAddress.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"

#include <QLabel>

HotelDetailsController::HotelDetailsController(QObject *parent)
    : NoNavViewController(parent)
{
}

HotelDetailsController::~HotelDetailsController() = default;

// Read from the preferences on every call, so a request uses the code stored at that moment.
QString HotelDetailsController::searchCode() const
{
    return platform::Preferences::standard().stringForKey(hotel::HotelSearchForm::CodeKey);
}

void HotelDetailsController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    // A provisional title until the reply arrives, when setHotelTitle puts the name from the
    // detail in its place.
    setTitle(NAME);
    // Page background: the base look's #ebebeb, which the page's view fills from its palette.
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withImage(
        QStringLiteral("asdfg"), [] {}, this));

    tableView = new platform::TableView(platform::TableView::Style::Plain, view());
    tableView->setObjectName(QStringLiteral("hotelDetailTable"));
    tableView->setGeometry(view()->rect());
    tableView->setBackgroundColor(QColor(QStringLiteral("#ebebeb")));
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    carousel = new platform::CarouselView;
    carousel->setObjectName(QStringLiteral("carousel"));
    carousel->resize(platform::Screen::width(), hotel::carouselHeight(platform::Screen::height()));
    tableView->setTableHeaderView(carousel);
    tableView->show();

    noData = failImage::initWith(view());
    noData->hide();
    // Comes last because handling the reply touches tableView, carousel and noData, which must
    // exist by then.
    httpRequestData();
}

void HotelDetailsController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // The view's size may have changed since viewDidLoad, so the table and the no-data picture are
    // fitted again. The pointers are tested because viewDidLoad is what sets them.
    if (tableView)
        tableView->setGeometry(view()->rect());
    if (noData)
        noData->setGeometry(view()->rect());
    if (carousel)
        carousel->adjustWhenControllerViewWillAppear();
}

void HotelDetailsController::httpRequestData()
{
    m_loading = std::make_unique<ui::LoadingScope>();
    // Counted from the dates before sending, so the stay row and the room cells drawn after the
    // reply show the nights of the current choice.
    numberDay = hotel::nightsOf(startDate, endDate);
    sendDetail();
}

void HotelDetailsController::sendDetail()
{
    hotel::hotelAndRooms(searchCode(), this, [this](const net::Reply &reply) {
        m_detail = hotel::readHotelDetail(reply);
        // One closed flag per group. It must be reset before showDetail, whose reload asks for the
        // flags by group index; after a new load all groups are closed again.
        m_open = QList<bool>(m_detail.data.groups.size(), false);
        showDetail(m_detail.succeeded());
    });
}

void HotelDetailsController::showDetail(bool usable)
{
    // Dropped on both outcomes, so a failed load does not leave the loading state on.
    m_loading.reset();
    if (!usable) {
        setbackImage();
        return;
    }
    noData->hide();
    tableView->show();
    setHotelTitle();
    // Sets the section order: Hotel is 0, Stay is 1, and the groups follow. With three groups they
    // take sections 2 to 4, so section 3 is the group with index 1. The callbacks go through this
    // plan instead of working with raw section numbers.
    m_plan = ui::SectionPlan<Section>().add(Section::Hotel).add(Section::Stay).add(Section::Group, groupCount());
    ScroollImage();
    tableView->reloadData();
}

void HotelDetailsController::setbackImage()
{
    m_loading.reset();
    // An empty plan makes the table report no sections, so the reload drops rows of an earlier
    // hotel before the table is hidden.
    m_plan = ui::SectionPlan<Section>();
    tableView->reloadData();
    tableView->hide();
    noData->setGeometry(view()->rect());
    noData->show();
    noData->raise();
}

void HotelDetailsController::setHotelTitle()
{
    const QString name = hotel::detailTitleOf(hotelName(), isAgreement());
    setTitle(name);
    // Without a grade the plain title set above is enough. The title view is taken away and the
    // pointer cleared, so that no button of an earlier load stays in use.
    if (HO_XGREAD == 0) {
        navigationItem().setTitleView(nullptr);
        titleButton = nullptr;
        return;
    }
    // Built anew for each load and handed to the navigation item as its title view.
    titleButton = new ui::Button;
    titleButton->setObjectName(QStringLiteral("titleButton"));
    titleButton->setAccessibleName(name);
    // The font must be set before the name is shortened below, because the shortening measures
    // with the button's font metrics.
    titleButton->setFont(platform::Fonts::system(16));
    titleButton->setTitleColor(Qt::white);
    titleButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    const QString star = hotel::starImageOf(HO_XGREAD);
    titleButton->setProperty("starImage", star);
    // A grade outside 1 to 5 has no star image; the button then shows just the name.
    if (!star.isEmpty()) {
        titleButton->setImage(platform::Images::named(star));
        // The stars drawn under the name, in words.
        titleButton->setAccessibleDescription(hotel::HotelListRows::starWordsOf(HO_XGREAD));
    }
    // The name stays clear of the back and menu buttons.
    const int room = platform::Screen::width() - TitleMargins;
    // The accessible name keeps the full text while the visible one is shortened. qMax keeps the
    // width from going negative on a screen narrower than the margins.
    titleButton->setTitle(titleButton->fontMetrics().elidedText(name, Qt::ElideRight, qMax(0, room)));
    // Placed after title and image are set and before the size is fixed, so that the size hint is
    // taken from the finished content.
    hotel::placeImageBelowTitle(titleButton);
    titleButton->setFixedSize(titleButton->sizeHint().width(), 44);
    navigationItem().setTitleView(titleButton);
}

void HotelDetailsController::ScroollImage()
{
    m_pictures.clear();
    // Marks downloads of earlier loads as stale. If load 1 still has a picture under way when load
    // 2 starts, its callback compares 1 with 2 and drops the picture. Counting up before the early
    // return below also keeps late pictures from replacing the placeholder.
    const int round = ++m_pictureRound;
    // Only pictures the app may fetch count: with none of them left the
    // carousel shows its placeholder rather than an empty frame.
    QList<QUrl> addresses;
    // The five picks are taken before the check, so a rejected address is not made up for by a
    // sixth one.
    for (const QString &pick : hotel::picturePicks(hotelPictures())) {
        // A relative pick is a path on the service and gets its address in front; a full address
        // is used as it stands.
        const QUrl address = QUrl(pick).isRelative() ? QUrl(net::serviceAddress(pick)) : QUrl(pick);
        if (platform::isSafeWebAddress(address))
            addresses.append(address);
    }
    if (addresses.isEmpty()) {
        carousel->setImages({platform::Images::named(QStringLiteral("wutu"))});
        carousel->setAutoScrollTimeInterval(0);
        return;
    }
    carousel->setImages({});
    carousel->setAutoScrollTimeInterval(3);
    // One empty slot per address, made before the downloads start because placePictures checks the
    // slot number against this size.
    m_pictures = QList<QPixmap>(addresses.size());
    for (int i = 0; i < addresses.size(); ++i) {
        platform::Images::download(addresses[i], this, [this, i, round](const QPixmap &picture) {
            if (round == m_pictureRound)
                placePictures(i, picture);
        });
    }
}

void HotelDetailsController::placePictures(int slot, const QPixmap &picture)
{
    // A null picture leaves its slot empty, and the carousel simply goes without it.
    if (slot >= m_pictures.size() || picture.isNull())
        return;
    // With three addresses, if slot 2 arrives first the carousel shows [2]; when slot 0 follows it
    // shows [0, 2].
    m_pictures[slot] = picture;
    // Pictures show in address order whatever order they arrive in.
    QList<QPixmap> shown;
    for (const QPixmap &each : std::as_const(m_pictures))
        if (!each.isNull())
            shown.append(each);
    carousel->setImages(shown);
}

// Ignores an index outside the current flags. The whole table is reloaded because the flag decides
// both the number of rows and the icon in the group's header.
void HotelDetailsController::toggleGroup(int group)
{
    if (group < 0 || group >= m_open.size())
        return;
    m_open[group] = !m_open[group];
    tableView->reloadData();
}

// m_booking serves as the lock as well as the loading display. finishBooking releases it, so a
// booking that got true here must end there, or later taps would be ignored.
bool HotelDetailsController::beginBooking()
{
    if (m_booking)
        return false; // one booking at a time: a second tap sends nothing
    m_booking = std::make_unique<ui::LoadingScope>();
    return true;
}

void HotelDetailsController::finishBooking(const net::Reply &reply, const std::function<void()> &open)
{
    // Released before the outcome is looked at, so that after a refusal the user can try again.
    m_booking.reset();
    const net::Result<> result = hotel::readHotelBooking(reply);
    if (!result.succeeded()) {
        platform::Alert::show(result.message, QString(), {});
        return;
    }
    open();
}

void HotelDetailsController::httpSelectRoomRequest(const QString &roomId, const QString &ratePlanId,
                                                   const QJsonArray &prices)
{
    if (!beginBooking())
        return;
    sendBooking(roomId, ratePlanId, prices);
}

void HotelDetailsController::sendBooking(const QString &roomId, const QString &ratePlanId, const QJsonArray &prices)
{
    // The reply arrives after this call has returned, so the room and the prices are captured by
    // value and not by reference.
    hotel::addHotelAndRoom(searchCode(), roomId, ratePlanId, this, [this, roomId, prices](const net::Reply &reply) {
        finishBooking(reply, [this, roomId, prices] {
            // The page receives its values before it is pushed, so they are in place when it comes
            // on screen.
            auto *page = new HotelFillInController;
            page->X = X;
            page->Y = Y;
            page->GUID = GUID;
            page->NAME = NAME;
            page->dayPriceDataArr = prices;
            page->roomID = roomId;
            navigationController()->pushViewController(page, true);
        });
    });
}

void HotelDetailsController::examination(const QString &title, const QString &message)
{
    platform::Alert::show(title, message, {QStringLiteral("关闭")});
}

void HotelDetailsController::addressClick()
{
    LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("地图"));
}

void HotelDetailsController::popViewController(ZBJSimpleRangeSelectionController *controller, const QDate &start,
                                               const QDate &end)
{
    // Pops only while the date picker is on top; otherwise the call would take some other page off
    // the stack. The dates are taken over in either case.
    if (controller && navigationController() && navigationController()->topViewController() == controller)
        navigationController()->popViewControllerAnimated(true);
    // Stored as "yyyy-MM-dd", the form that nightsOf and stayDayText read.
    startDate = start.toString(QStringLiteral("yyyy-MM-dd"));
    endDate = end.toString(QStringLiteral("yyyy-MM-dd"));
    httpRequestData();
}

// --- table

int HotelDetailsController::numberOfSections(platform::TableView *)
{
    return m_plan.count();
}

int HotelDetailsController::numberOfRowsInSection(platform::TableView *, int section)
{
    const auto ref = m_plan.at(section);
    if (!ref)
        return 0;
    switch (ref->kind) {
    case Section::Hotel:
        return 2;
    case Section::Stay:
        return 1;
    case Section::Group:
        // A closed group reports no rows but keeps its section, so its header stays visible and
        // can be tapped open.
        return m_open.value(ref->index) ? rowsOfGroup(ref->index) : 0;
    }
    return 0;
}

qreal HotelDetailsController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const auto ref = m_plan.at(indexPath.section);
    return ref && ref->kind == Section::Stay ? 75 : 44;
}

qreal HotelDetailsController::heightForHeaderInSection(platform::TableView *, int section)
{
    const auto ref = m_plan.at(section);
    if (!ref)
        return 0;
    return ref->kind == Section::Hotel ? 0.3 : ref->kind == Section::Stay ? 5 : 60;
}

qreal HotelDetailsController::heightForFooterInSection(platform::TableView *, int section)
{
    const auto ref = m_plan.at(section);
    return ref && ref->kind == Section::Stay ? 5 : 1;
}

QWidget *HotelDetailsController::viewForHeaderInSection(platform::TableView *, int section)
{
    const auto ref = m_plan.at(section);
    // The Hotel and Stay sections have a header height but no view, which makes their headers
    // plain gaps.
    if (!ref || ref->kind != Section::Group)
        return nullptr;
    return groupHeader(ref->index);
}

QWidget *HotelDetailsController::groupHeader(int group)
{
    auto *header = new HotelHeaderView;
    // Read with at(), which needs a valid index: the number of groups in the plan must not exceed
    // the groups in m_detail.
    const hotel::RoomTypeGroup &type = m_detail.data.groups.at(group);
    header->lowPrice->setText(hotel::firstPriceText(type));
    header->img->setImageNamed(m_open.value(group) ? QStringLiteral("icon_expand") : QStringLiteral("icon_log_select"));
    header->setModel(type.type);
    // The header's own argument is not used; the group is known from the captured index. A reload
    // builds new headers, so the index matches the plan they were drawn from.
    header->block = [this, group](const QString &) { toggleGroup(group); };
    header->details_Block = [this](const QStringList &content) {
        auto *page = new DescriptionComments;
        page->contentArray = content;
        navigationController()->pushViewController(page, true);
    };
    return header;
}

platform::TableViewCell *HotelDetailsController::cellForRowAtIndexPath(platform::TableView *table,
                                                                       const platform::IndexPath &indexPath)
{
    const auto ref = m_plan.at(indexPath.section);
    if (ref && ref->kind == Section::Group)
        return groupCell(table, ref->index, indexPath.row);
    if (ref && ref->kind == Section::Stay)
        return hotel::stayCell(table, startDate, endDate, numberDay);
    // What is left is the Hotel section, with the address in row 0 and the services in row 1.
    if (indexPath.row == 1)
        return servicesCell(table);
    // A reused cell keeps the handler it was made with. The guarded pointer turns null once the
    // page is destroyed, and a tap then does nothing.
    QPointer<HotelDetailsController> self(this);
    return hotel::addressCell(table, view()->width(), hotelAddress(), [self] {
        if (self)
            self->addressClick();
    });
}

platform::TableViewCell *HotelDetailsController::servicesCell(platform::TableView *table)
{
    auto *cell = static_cast<InformationCell *>(table->dequeueReusableCellWithIdentifier(InformationCell::Identifier));
    if (!cell)
        cell = new InformationCell;
    // Set on reused cells too, so that a cell from an earlier load shows the current hotel.
    cell->setModel(m_detail.data.hotel);
    return cell;
}

platform::TableViewCell *HotelDetailsController::groupCell(platform::TableView *table, int group, int row)
{
    // value() gives a blank plan for an index out of range, which then draws as a plain room cell.
    const HotelRoomModel plan = m_detail.data.groups.value(group).plans.value(row);
    // Whether the plan has guarantee terms picks both the cell class and the identifier. They must
    // be chosen together, since the cast below relies on the identifier to return the right kind
    // of cell.
    const bool guaranteed = !plan.RatePlanDB.isEmpty();
    const QString identifier = guaranteed ? RoomPriceCell::Identifier : RoomCell::Identifier;
    auto *cell = static_cast<RoomCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = guaranteed ? new RoomPriceCell : new RoomCell;
        // Connected once, when the cell is made. What differs from row to row comes in as
        // arguments, so a reused cell reports the plan it shows now.
        cell->roomBlock = [this](const QString &terms, const QString &roomId, const QString &planId,
                                 const QJsonArray &prices) {
            // A tap that carries guarantee terms sends no booking from here.
            if (terms.isEmpty())
                httpSelectRoomRequest(roomId, planId, prices);
        };
        if (auto *priced = qobject_cast<RoomPriceCell *>(cell))
            priced->guaranteeBlock = [this](const QString &terms) {
                examination(QStringLiteral("担保条件:"), hotel::guaranteeAlertText(terms));
            };
    }
    cell->setBackgroundColor(QColor(QStringLiteral("#F4F5F6")));
    // Set before the model, so the night count is in place when the cell takes the plan. Both are
    // written on every pass because the cell may have shown another plan.
    cell->numberDay = numberDay;
    cell->setModel(plan);
    return cell;
}

void HotelDetailsController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const auto ref = m_plan.at(indexPath.section);
    // Opens for the services row alone; the address row has its own map button, which goes through
    // addressClick.
    if (ref && ref->kind == Section::Hotel && indexPath.row == 1)
        LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("详情"));
}
