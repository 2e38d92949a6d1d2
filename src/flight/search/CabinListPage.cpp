/*
 * Loads the cabins of the chosen flight and shows them as table sections under a flight header,
 * while virtual methods supply the leg, the back image and the booking itself. viewDidLoad builds
 * the views and starts httpNetWorking, whose reply fills m_dataArray and the header before the
 * table reloads. The table then asks for cells, and each gets its fare and leg. model must be set
 * before the view loads, because the request takes its flight key from it. examination, openFillIn
 * and outboundSummary are helpers for the booking step.
 */
#include "CabinListPage.h"

#include "AP_ShippingSpaceHeaderView.h"
#include "AP_ShippingSpaceNewCell.h"
#include "ChiTicket.h"
#include "FlightListRows.h"
#include "FlightRequests.h"
#include "FlightTimes.h"
#include "SearchKeys.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/FlightDate.h"
#include "ui/LoadingScope.h"
#include "ui/TextNumbers.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

using ui::FlightDate;

CabinListPage::CabinListPage(QObject *parent)
    : NoNavViewController(parent)
{
}

void CabinListPage::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("3/6 选择舱位"));
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(backImageName(), [this] { back(); }));
    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    footertabview = new platform::TableView(platform::TableView::Style::Grouped, root);
    footertabview->setObjectName(QStringLiteral("footertabview"));
    footertabview->setBackgroundColor(Qt::transparent);
    footertabview->setRowHeight(63);
    footertabview->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    footertabview->setAllowsSelection(false);
    footertabview->setDataSource(this);
    footertabview->setDelegate(this);
    headerView = new AP_ShippingSpaceHeaderView;
    headerView->resize(platform::Screen::width(), 130);
    footertabview->setTableHeaderView(headerView);
    backImage = new platform::ImageView(root);
    backImage->setObjectName(QStringLiteral("backImage"));
    backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->hide();
    showCabins(false);
    // showCabins(false) has just revealed the no-data picture; hiding it again leaves only the
    // background until the reply decides what to show.
    backImage->hide();
    root->installEventFilter(this);
    layout(platform::Screen::width(), platform::Screen::height());
    httpNetWorking();
}

void CabinListPage::back()
{
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

// Lays the page out again when the root view changes size. The event is still passed on, so the
// view handles its own resize as usual.
bool CabinListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), platform::Screen::height());
    return NoNavViewController::eventFilter(watched, event);
}

// Uses the view's real size once it has one, and until then the screen size less 64 in height. On
// a 375 by 667 screen that gives V = 603, so the table is 365 by 534 at (5, 5) and the picture
// sits at y = 201 - 64 = 137.
void CabinListPage::layout(int Wi, int Hi)
{
    if (!footertabview)
        return;
    const int w = view()->width() > 0 ? view()->width() : Wi;
    const int V = view()->height() > 0 ? view()->height() : Hi - 64;
    if (QWidget *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, w, V);
    const int edge = qRound(Hi * 5.0 / 667);
    footertabview->setGeometry(edge, edge, qRound(w - Wi * 10.0 / 375), qMax(0, V - 69));
    backImage->setGeometry((w - 200) / 2, qMax(0, (V - 200) / 2 - 64), 200, 200);
}

// The table with its header and the no-data picture are opposites: one of the two is shown after
// each call.
void CabinListPage::showCabins(bool show)
{
    footertabview->setVisible(show);
    headerView->setVisible(show);
    backImage->setVisible(!show);
}

void CabinListPage::httpNetWorking()
{
    const QString code = platform::Preferences::standard().stringForKey(flight::keys::SearchCode);
    // Kept beyond this request: the booking step adds SEAT to the same object and sends it to
    // register the leg.
    m_params = {{"CODE", code}, {"NO", leg()}, {"CANO", model.KEY}};
    flight::listCabins(code, leg(), model.KEY, this, ui::whileLoading([this](const net::Reply &reply) {
                           const QUrl logo = FlightListRows::logoUrl(model.CA);
                           // The image can arrive after the header is destroyed, so the callback
                           // holds a guarded pointer and drops the image in that case.
                           QPointer<AP_ShippingSpaceHeaderView> header(headerView);
                           platform::Images::download(logo, headerView, [header](const QPixmap &pixmap) {
                               if (header)
                                   header->img->setImage(pixmap);
                           });
                           const auto read = flight::readCabins(reply, bookedLeg());
                           // A failed read only shows the no-data picture. An empty list, handled
                           // below, also raises an alert and sends the user back to the start of
                           // the search.
                           if (!read.succeeded()) {
                               showCabins(false);
                               return;
                           }
                           const QList<AP_SearchControllerModel> &cabins = read.data;
                           if (cabins.isEmpty()) {
                               showCabins(false);
                               // The alert may be answered after this page has gone; the guarded
                               // pointer then turns the answer into a no-op.
                               QPointer<CabinListPage> self(this);
                               platform::Alert::show(QStringLiteral("操作超时，请重新下单"), QString(),
                                                     {QStringLiteral("确定")}, [self](int) {
                                                         if (self)
                                                             self->backToSearch();
                                                     });
                               return;
                           }
                           // Reached only with a non-empty list, which makes first() below valid.
                           // A failed or empty reply leaves the earlier rows in m_dataArray.
                           m_dataArray = cabins;
                           fillHeader(m_dataArray.first());
                           showCabins(true);
                           footertabview->reloadData();
                       }));
}

void CabinListPage::backToSearch()
{
    ChiTicket::popToFirst(navigationController());
}

// The airport texts join p1 and p11 of the page's model with f10 and f11 of the fare; the other
// texts come from the fare alone. f6 is a number of minutes, so 130 becomes "2小时10分".
void CabinListPage::fillHeader(const AP_SearchControllerModel &r)
{
    headerView->startCity->setText(r.p3);
    headerView->endCity->setText(r.p33);
    headerView->startDate->setText(r.f3);
    headerView->endDate->setText(r.f5);
    headerView->startAirport->setText(model.p1 + r.f10);
    headerView->endAirport->setText(model.p11 + r.f11);
    const int minutes = ui::integerValue(r.f6);
    headerView->whenTime->setText(QStringLiteral("%1小时%2分").arg(minutes / 60).arg(minutes % 60));
    // Passing all the strings to one arg call fills the markers in a single pass, so a "%1" inside
    // a value is not replaced in turn.
    headerView->airlinesDate->setTitle(
        QStringLiteral("%1 %2 %3%4").arg(r.startDate, FlightDate::weekday(r.startDate), r.a2, r.KEY));
}

// Each cabin is a section of its own with one row, so indexPath.section, not the row, is the index
// into m_dataArray. The section header and footer heights then form the gaps between cabins.
int CabinListPage::numberOfRowsInSection(platform::TableView *, int section)
{
    return section >= 0 && section < m_dataArray.size() ? 1 : 0;
}

platform::TableViewCell *CabinListPage::cellForRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_ShippingSpaceNewCell *>(
        tableView->dequeueReusableCellWithIdentifier(AP_ShippingSpaceNewCell::Identifier));
    // prepareCell runs once per created cell, not on reuse. What changes from row to row, the leg
    // and the fare, has to be set below for reused cells too.
    if (!cell) {
        cell = new AP_ShippingSpaceNewCell;
        prepareCell(cell);
    }
    cell->returnJourney = leg();
    if (indexPath.section >= 0 && indexPath.section < m_dataArray.size()) {
        cell->setModel(m_dataArray.at(indexPath.section));
        fillHeader(m_dataArray.at(indexPath.section));
    }
    return cell;
}

// Scales with the screen width: 5 pixels at 375, 10 at 750.
qreal CabinListPage::heightForHeaderInSection(platform::TableView *, int)
{
    return platform::Screen::width() * 5.0 / 375;
}

qreal CabinListPage::heightForFooterInSection(platform::TableView *, int)
{
    return platform::Screen::height() * 0.5 / 667;
}

void CabinListPage::examination(const QString &text)
{
    platform::Alert::show(text, QString(), {QStringLiteral("确定")});
}

// The page comes from a factory that may not be set. If it cannot be pushed it is deleted here, as
// nothing else has taken it over; deleting null is harmless.
void CabinListPage::openFillIn(const QString &type)
{
    const auto &make = ui::AppRoutes::shared().makeFlightFillIn;
    platform::ViewController *page = make ? make(type) : nullptr;
    if (!page || !navigationController()) {
        delete page;
        return;
    }
    navigationController()->pushViewController(page, true);
}

// Collects the outbound flight as display texts for the return pages. "startDate" and "endDate"
// hold f3 and f5, the same texts the header shows as times, while the day is in "outboundDate".
// The price is the raw text with a sign in front, so "850" gives "¥850", without the decimal the
// cabin row adds.
QVariantMap CabinListPage::outboundSummary(const CabinChoice &choice)
{
    const AP_SearchControllerModel &r = choice.price_POP;
    // The arrival day is worked out separately from the departure day; if it is not valid,
    // "outboundArrivalDate" is left empty while "outboundArrivalTime" is still filled.
    const flight::FlightMoment landing = flight::arrivalOf(r);
    return {
        {"date",
         QStringLiteral("%1 %2 | %3%4 %5舱 机型%6")
             .arg(FlightDate::monthDay(r.startDate), FlightDate::weekday(r.startDate), r.a2, r.KEY, r.h7, r.f7)},
        {"outboundDate", r.startDate},
        {"outboundArrivalDate", landing.date.isValid() ? FlightDate::shortText(landing.date) : QString()},
        {"outboundArrivalTime", r.f5},
        {"f9", r.f9},
        {"H9", choice.H9},
        {"NO", choice.NO},
        {"startDate", r.f3},
        {"endDate", r.f5},
        {"start_City", r.p3},
        {"end_City", r.p33},
        {"startCity", r.p1 + r.f10},
        {"endCity", r.p11 + r.f11},
        {"price", QStringLiteral("¥") + r.price},
    };
}
