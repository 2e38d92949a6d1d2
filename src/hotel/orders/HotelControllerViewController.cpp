/*
 * Runs the hotel order's detail page, which also serves as the approval page when opened under the
 * approval title. viewDidLoad builds the table and the controls of the mode, then loadOrder
 * fetches the order and showOrder puts it into m_rows, from which the table callbacks read.
 * Cancelling ends in a fresh load, while a decision ends in leaving the page. The caller learns of
 * changes through m_block and m_HotelDetail_Block. Title, order id and m_isExamination must be set
 * before the view loads, since the controls are chosen there once.
 */
#include "HotelControllerViewController.h"

#include "DetailedCell.h"
#include "ExaminationCell.h"
#include "HotelOrderRequests.h"
#include "Hotel_PassengerViewController.h"
#include "MessageController.h"
#include "OrderListCellTableViewCell.h"
#include "PeopleCell.h"
#include "PriceDay_View.h"
#include "orders/ApprovalPanel.h"

#include "hotel/booking/LocationController.h"
#include "platform/Alert.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// More than a caption: mode() compares the page's title with this text, so the caller has to pass
// exactly the same string.
const QString ApprovalTitle = QStringLiteral("审批详情");
// Handed to m_HotelDetail_Block after a decision or a cancel attempt.
const QString Hotel = QStringLiteral("酒店");

// Takes a queued cell of the wanted class or makes a new one. qobject_cast gives null both for an
// empty queue and for a cell of another class, so either case ends in a new cell. A reused cell
// still shows its old row, so the caller has to set its content again.
template <class Cell>
Cell *reused(platform::TableView *tableView)
{
    if (auto *cell = qobject_cast<Cell *>(tableView->dequeueReusableCellWithIdentifier(Cell::Identifier)))
        return cell;
    return new Cell;
}

} // namespace

HotelControllerViewController::HotelControllerViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// The cover is opened through platform::Cover without this page's view, so it is taken down here
// in case the page goes while the prices are showing.
HotelControllerViewController::~HotelControllerViewController()
{
    hidePrices();
}

PriceDay_View *HotelControllerViewController::priceView() const
{
    return m_priceView;
}

// m_isExamination counts only under the approval title; with any other title the page is an
// ordinary order, whatever that field holds.
HotelControllerViewController::Mode HotelControllerViewController::mode() const
{
    if (m_titleName != ApprovalTitle)
        return Mode::Order;
    return m_isExamination == 0 ? Mode::Approval : Mode::Approved;
}

// The choices stand in proportion to the screen, as tall as the row allows.
static orders::ApprovalPanel::Look approvalLook(int W, int H)
{
    // A screen of 568 gives round(504 * 0.07297) = 37, placed (43 - 37) / 2 = 3 from the top. One
    // of 667 gives 44, which the cap brings down to 43 with no offset.
    const int height = qMin(43, qRound((H - 64) * 0.07297));
    const QRect yes(qRound(0.44 * W), (43 - height) / 2, qRound(0.2333 * W), height);
    // QRect::right() is the last column inside the rectangle, so the 1 steps past it before the
    // gap. At width 320 the first choice covers 141 to 215 and the second starts at 216 + 9 = 225.
    const QRect no(yes.right() + 1 + qRound(0.02667 * W), yes.y(), qRound(0.26 * W), height);
    return {yes, no, Qt::white};
}

void HotelControllerViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    m_isCanCel = 0;
    m_IsHotel_Refresh = false;
    setTitle(m_titleName);
    m_mainTableView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_mainTableView->setBounces(false);
    m_mainTableView->setBackgroundColor(QColor(QStringLiteral("#ebebeb")));
    m_mainTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_mainTableView->setSeparatorColor(QColor(QStringLiteral("#c7c7c7")));
    m_mainTableView->setDataSource(this);
    m_mainTableView->setDelegate(this);
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    // Order gets the cancel button and Approval the decision panel. Approved gets neither, so both
    // pointers have to be checked wherever they are used outside their own handlers.
    if (mode() == Mode::Order) {
        m_cancel = new QPushButton(QStringLiteral("取消订单"), view());
        m_cancel->setFont(platform::Fonts::system(16));
        m_cancel->setStyleSheet(QStringLiteral("QPushButton { color:white; background:#079ceb; border:none; }"
                                               "QPushButton:disabled { color:#dddddd; }"));
        // Whether the order can be cancelled is known after the load; showOrder then decides.
        m_cancel->hide();
        connect(m_cancel, &QPushButton::clicked, this, [this] { cancelOrder(); });
    } else if (mode() == Mode::Approval) {
        m_approTabBtn = new orders::ApprovalPanel(W, approvalLook(W, H), view());
        connect(m_approTabBtn, &orders::ApprovalPanel::remarkTapped, this, [this] { editRemark(); });
        connect(m_approTabBtn, &orders::ApprovalPanel::submitTapped, this, [this] { submitDecision(); });
    }
    // Needs the table and the mode's control to exist already. With the cancel button still
    // hidden, the table takes the full page until the order arrives.
    layout(W, H);
    loadOrder();
}

// Splits the page between the table and whatever stands at the bottom. On a screen of 667 the page
// is 603 high, and a visible cancel button leaves the table 559. It is called again after each
// successful load, as the button may have come or gone.
void HotelControllerViewController::layout(int W, int H)
{
    const int page = H - 64;
    int tableHeight = page;
    if (m_approTabBtn) {
        tableHeight = page - orders::ApprovalPanel::Height;
        m_approTabBtn->move(0, tableHeight);
    } else if (m_cancel && m_cancel->isVisible()) {
        tableHeight = page - 44;
        m_cancel->setGeometry(0, tableHeight, W, 44);
    }
    m_mainTableView->setGeometry(0, 0, W, tableHeight);
}

// --- loading

void HotelControllerViewController::loadOrder()
{
    // Each load takes the next number and its handler keeps it. If load 2 starts while load 1 is
    // under way, the reply to 1 finds 1 != 2 and is dropped, so an older order can't replace a
    // newer one or raise its error.
    const int generation = ++m_generation;
    hotel::getOrderInfo(m_Order_ID, hotel::OrderInfoVersion::Versioned, this,
                        ui::whileLoading([this, generation](const net::Reply &reply) {
                            if (generation != m_generation)
                                return; // a newer load is on its way
                            const net::Result<hotel::HotelOrderInfo> read = hotel::readOrderInfo(reply);
                            if (!read.succeeded()) {
                                // The rows of the last successful load stay on the page.
                                platform::Alert::show(read.message, QString(), {});
                                return;
                            }
                            showOrder(read.data);
                        }));
}

void HotelControllerViewController::showOrder(hotel::HotelOrderInfo info)
{
    // The lists and the table change together, from one reply.
    m_rows = hotel::HotelOrderDetailRows(std::move(info));
    if (m_cancel) {
        // Must come before layout(), which reads the button's visibility to size the table.
        m_cancel->setVisible(m_rows.cancellable());
        // A load that finishes while a cancel request is still open must not make the button
        // usable again.
        m_cancel->setEnabled(!m_cancelling);
    }
    layout(platform::Screen::width(), platform::Screen::height());
    m_mainTableView->reloadData();
}

// --- cancelling

void HotelControllerViewController::cancelOrder()
{
    // The flag holds from the tap until the request fails or the user confirms the answer, so a
    // second tap can't send another request in between.
    if (m_cancelling)
        return;
    m_cancelling = true;
    m_cancel->setEnabled(false);
    hotel::deleteOrderInfo(m_Order_ID, this, ui::whileLoading([this](const net::Reply &reply) {
                               const net::Result<hotel::CancelAnswer> read = hotel::readCancel(reply);
                               // Failure means no usable answer: the button comes back for another
                               // try and nothing is reloaded.
                               if (!read.succeeded()) {
                                   m_cancelling = false;
                                   m_cancel->setEnabled(true);
                                   platform::Alert::show(read.message, QString(), {});
                                   return;
                               }
                               // The provider's refusal ("FAG" 2) cancels nothing.
                               if (read.data.cancelled)
                                   m_isCanCel = 1;
                               // Runs for a cancelled order and for a refusal alike, so the page
                               // shows the order's state as the service now has it. The flag is
                               // cleared before the load because showOrder enables the button by
                               // it.
                               platform::Alert::show(read.message, QString(), {QStringLiteral("确定")}, [this](int) {
                                   m_cancelling = false;
                                   m_IsHotel_Refresh = true;
                                   loadOrder();
                               });
                           }));
}

// --- the nightly prices

void HotelControllerViewController::showPrices()
{
    // One cover at a time: another tap while the prices are showing does nothing.
    if (m_backView)
        return;
    m_backView = platform::Cover::show(QColor(0, 0, 0, 230));
    if (!m_backView)
        return;
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    auto *panel = new PriceDay_View(QRect(0, 0, W, H));
    // The nights come from the order last shown, so opening the prices needs no request.
    panel->setMainDataArray(m_rows.nights());
    m_backView->addCentered(panel, QSize(W, H));
    m_priceView = panel;
    connect(panel, &PriceDay_View::tapped, this, [this] { hidePrices(); });
}

// Reached from a tap on the panel, from leaving the page and from the destructor, so it has to do
// nothing when no cover is up. The pointers are cleared before remove(), so a call arriving during
// the removal finds nothing left to take down.
void HotelControllerViewController::hidePrices()
{
    if (platform::Cover *cover = m_backView) {
        m_backView.clear();
        m_priceView.clear();
        cover->remove();
    }
}

// --- approval

void HotelControllerViewController::editRemark()
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation || !m_approTabBtn)
        return;
    auto *write = new writeViewController;
    write->titleStr = QStringLiteral("审批备注");
    // The editor starts with the remark as the panel shows it, while submitDecision sends
    // remark().
    write->seleString = m_approTabBtn->remarkShown();
    // The text comes back after this method has returned, so the panel is checked again.
    connect(write, &writeViewController::writeBlock, this, [this](const QString &text) {
        if (m_approTabBtn)
            m_approTabBtn->setRemark(text);
    });
    navigation->pushViewController(write, true);
}

void HotelControllerViewController::submitDecision()
{
    // On success m_deciding stays set, so the decision can't be sent twice while the closing alert
    // is up; only a failure releases it.
    if (m_deciding || !m_approTabBtn)
        return;
    m_deciding = true;
    m_approTabBtn->submitRow->setEnabled(false);
    hotel::hotelCheckOps(
        m_Order_ID, m_approTabBtn->agrees(), m_approTabBtn->remark(), this, [this](const net::Reply &reply) {
            const net::Result<> read = hotel::readCheckOps(reply);
            if (!read.succeeded()) {
                // Choice and remark stay for another try.
                m_deciding = false;
                m_approTabBtn->submitRow->setEnabled(true);
                platform::Alert::show(read.message, QString(), {});
                return;
            }
            // Runs when the user answers the alert: the caller is told first, then the page
            // leaves. viewWillDisappear doesn't tell it a second time, because m_IsHotel_Refresh
            // is set on the cancel path, which the approval page lacks.
            platform::Alert::show(QStringLiteral("温馨提示:"), read.message, {QStringLiteral("确定")}, [this](int) {
                if (m_HotelDetail_Block)
                    m_HotelDetail_Block(Hotel);
                if (platform::NavigationController *navigation = navigationController())
                    navigation->popViewControllerAnimated(true);
            });
        });
}

// --- leaving

void HotelControllerViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // Reported at each disappearance, also when a page is pushed on top, so the receiver must cope
    // with repeated calls. The value is 1 once a cancel went through and 0 before.
    if (m_block)
        m_block(m_isCanCel);
    platform::NavigationController *navigation = navigationController();
    // Still being in the stack means the user will come back, so the clean-up and the refresh
    // notice wait until the page really leaves.
    if (navigation && navigation->viewControllers().contains(this))
        return; // covered by a pushed page
    hidePrices();
    // Told once a cancel answer was confirmed, even a refusal. A filled m_HotelSuccessString
    // suppresses it.
    if (m_IsHotel_Refresh && m_HotelSuccessString.isEmpty() && m_HotelDetail_Block)
        m_HotelDetail_Block(Hotel);
}

// --- table

qreal HotelControllerViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    return m_rows.rowHeight(indexPath.section);
}

qreal HotelControllerViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    // The same fraction as in guestsHeader(), so the bar fits its slot; change both together. A
    // height of 667 gives 44.
    if (m_rows.header(section) == hotel::HotelOrderDetailRows::Header::Guests)
        return qRound(platform::Screen::height() * 0.06597);
    return m_rows.headerHeight(section);
}

QWidget *HotelControllerViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    // The cases mirror the Header kinds; an empty header still gets a plain widget rather than
    // null.
    switch (m_rows.header(section)) {
    case hotel::HotelOrderDetailRows::Header::Guests:
        return guestsHeader();
    case hotel::HotelOrderDetailRows::Header::Approval:
        return ui::header();
    case hotel::HotelOrderDetailRows::Header::Empty:
        break;
    }
    return new QWidget;
}

QWidget *HotelControllerViewController::guestsHeader() const
{
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    const int height = qRound(H * 0.06597);
    auto *bar = new platform::ColorView(Qt::white);
    bar->resize(W, height);
    // Font and widths follow the screen width: at 375 the font is about 14 and the count label 44
    // high.
    const QFont font = platform::Fonts::system(W * 0.03733);
    const QString style = QStringLiteral("color:#6D6D6D;border:none;background:transparent;text-align:left;");
    auto *guests = new QPushButton(QStringLiteral("  入住人"), bar);
    guests->setIcon(platform::Images::icon(QStringLiteral("ioc_passenger")));
    guests->setFont(font);
    guests->setStyleSheet(style);
    // Screens exactly 414 wide get the larger left margin.
    guests->setGeometry(W == 414 ? 20 : 15, 0, qRound(W * 0.24), height);
    auto *count = new QLabel(QStringLiteral("X %1").arg(m_rows.guests().size()), bar);
    count->setFont(font);
    count->setStyleSheet(style);
    // Starts right after the button and is centred on the bar's height; at 375 by 667 both are 44,
    // so the offset is 0.
    count->setGeometry(guests->geometry().right() + 1, (height - qRound(W * 0.11733)) / 2, qRound(W * 0.08),
                       qRound(W * 0.11733));
    return bar;
}

// Head, State and Guests have cells of their own; the other sections are drawn from a DetailRow,
// as a progress row or a plain one.
platform::TableViewCell *HotelControllerViewController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                              const platform::IndexPath &indexPath)
{
    const std::optional<hotel::DetailPlan::Ref> ref = m_rows.plan().at(indexPath.section);
    // Before the first load there is no order, and an empty model stands in.
    const Hotel_OrderModel order = m_rows.order().value_or(Hotel_OrderModel{});
    // A section missing from the plan is treated as Phone, simply to reach the default branch and
    // the general rows below.
    switch (ref ? ref->kind : hotel::DetailSection::Phone) {
    case hotel::DetailSection::Head: {
        auto *cell = reused<OrderListCellTableViewCell>(tableView);
        cell->setOrderModel(order);
        QPointer<HotelControllerViewController> self(this);
        // The order is captured by value, so the tap opens the hotel this cell was filled with
        // even if m_rows has been replaced. The guarded pointer makes the tap do nothing once the
        // page is gone.
        cell->listBlock = [self, order] {
            if (self && self->navigationController())
                LocationController::open(self->navigationController(), {{}, {}, order.HO_HOTEL_NAME, order.HO_HG_GUID},
                                         QStringLiteral("详情"));
        };
        return cell;
    }
    case hotel::DetailSection::State: {
        auto *cell = reused<DetailedCell>(tableView);
        cell->setOrderModel(order);
        cell->detailedBlock = [this] { showPrices(); };
        return cell;
    }
    case hotel::DetailSection::Guests: {
        auto *cell = reused<PeopleCell>(tableView);
        // value() gives an empty guest for a row beyond the list instead of failing.
        cell->setPeopleModel(m_rows.guests().value(indexPath.row));
        return cell;
    }
    default:
        break;
    }
    const hotel::DetailRow row = m_rows.row(indexPath.section, indexPath.row);
    if (m_rows.isProgressRow(indexPath.section, indexPath.row))
        return progressRow(tableView, row);
    return plainRow(tableView, row);
}

platform::TableViewCell *HotelControllerViewController::plainRow(platform::TableView *tableView,
                                                                 const hotel::DetailRow &row)
{
    const QString identifier = QStringLiteral("HotelOrderValueCell");
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    // Set on reused cells as well as new ones, along with the content.
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    ui::fillValueCell(cell, row.img, row.title, row.value, platform::Fonts::system(14));
    return cell;
}

platform::TableViewCell *HotelControllerViewController::progressRow(platform::TableView *tableView,
                                                                    const hotel::DetailRow &row)
{
    auto *cell = reused<ExaminationCell>(tableView);
    // The travel matter row has its icon fixed here by title; the others bring their own.
    cell->img->setImageNamed(row.title == QStringLiteral("差旅事项") ? QStringLiteral("ico_service_remark") : row.img);
    cell->title->setText(row.title);
    cell->date->setText(hotel::stepDateLabel(row));
    cell->isNO->setText(row.isNO);
    // Green for "已通过" and red for any other text. An empty text would come out red too, but the
    // next line hides that badge.
    cell->setBadgeColor(row.isNO == QStringLiteral("已通过") ? QStringLiteral("18a145") : QStringLiteral("ff3b30"));
    cell->isNO->setVisible(!row.isNO.isEmpty());
    return cell;
}

void HotelControllerViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                            const platform::IndexPath &indexPath)
{
    // Done before any return, so the highlight goes away even when the row opens nothing.
    tableView->deselectRowAtIndexPath(indexPath, true);
    platform::NavigationController *navigation = navigationController();
    const std::optional<hotel::DetailPlan::Ref> ref = m_rows.plan().at(indexPath.section);
    // A tap needs a navigation controller to push on and a section that is in the current plan.
    if (!navigation || !ref)
        return;
    if (ref->kind == hotel::DetailSection::Guests) {
        // The guest of this row: only named guests have rows.
        auto *page = new Hotel_PassengerViewController;
        page->seleModel = m_rows.guests().value(indexPath.row);
        navigation->pushViewController(page, true);
        return;
    }
    // m_rows decides which rows open their text in full; the message page gets the row's title and
    // value as shown in the table.
    if (!m_rows.opensMessage(indexPath.section, indexPath.row))
        return;
    const hotel::DetailRow row = m_rows.row(indexPath.section, indexPath.row);
    auto *page = new MessageController;
    page->titleName = row.title;
    page->messageStr = row.value;
    navigation->pushViewController(page, true);
}
