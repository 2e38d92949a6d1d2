/*
 * Shows one flight order as a table with a bar of actions beneath it, and counts down the time
 * left to pay. Each appearance of the page sends two requests, one for rebooking fees and one for
 * the order; each reply updates the members and calls reloadTable(), which works out the section
 * plan anew before the table reads it. The order's reply also sets the countdown and the bar's
 * buttons. The buttons and fee rows lead to pages that report back by setting m_isRefresh, and
 * viewWillDisappear() passes that on once the page leaves the navigation stack. Generation
 * counters make sure that only the latest request of each kind is used.
 */
#include "approvalDetailsViewController.h"

#include "ChangeOrderViewController.h"
#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "FlightOrderRules.h"
#include "OnlinePayViewController.h"
#include "OrderDetailRows.h"
#include "refundOrderViewController.h"

#include "net/DataBase.h"
#include "orders/OrderCellKit.h"
#include "pickers/approInformationTableViewCell.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/RichText.h"
#include "platform/Screen.h"
#include "platform/Timer.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int BarHeight = 44;
constexpr int NavigationBarHeight = 64;

// Once the clock ticks, the minutes and seconds stand out in Courier orange.
void setCountdownText(QLabel *label, const QString &text, bool ticked)
{
    // addTime() may run while no header label exists, since the header is shown only under the
    // conditions of showsCountdownHeader().
    if (!label)
        return;
    if (!ticked) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        return;
    }
    // The cuts are by position: characters 0 to 6 plain, 7 to 12 highlighted, the rest plain. A
    // change in the wording of the countdown text has to keep these places or move them here too.
    platform::RichText::apply(
        label,
        {{text.left(7)}, {text.mid(7, 6), QColor(236, 106, 65), 16, false, QStringLiteral("Courier")}, {text.mid(13)}});
}

} // namespace

approvalDetailsViewController::approvalDetailsViewController(QObject *parent)
    : NoNavViewController(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

// The timer's callback uses this object, so the timer is stopped before the members go.
approvalDetailsViewController::~approvalDetailsViewController()
{
    stopTimer();
}

void approvalDetailsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("订单详情"));
    m_code_typeStr = DataBase().senderWithOpenUserNumber().value_or(QString());
    m_isCountdown = false;
    m_isRefresh = false;
    // Shown uncoloured until the first tick; viewForHeaderInSection() compares with this same
    // placeholder to tell whether the clock has ticked.
    m_countdownText = flightorders::countdownPlaceholder();
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setAccessibleName(QStringLiteral("订单详情"));
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_bar = new QWidget(view());
    // Needs both the table and the bar, so it runs after they are created. There are no buttons
    // yet, so the table gets the full height and the bar is hidden.
    layoutTable();
    // Replaces the usual back action so that returnTopController() can run m_popBlock before
    // leaving.
    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { returnTopController(); }));
}

void approvalDetailsViewController::layoutTable()
{
    const int W = platform::Screen::width();
    const int H = platform::Screen::height() - NavigationBarHeight;
    const bool buttons = m_cancelBtn || m_payBtn || m_changeBtn || m_refundBtn;
    // On a screen 667 high H is 603: with buttons the table ends at 559 and the bar fills the last
    // 44. The button pointers decide this, so call layoutTable() after each change to them.
    m_table->setGeometry(0, 0, W, buttons ? H - BarHeight : H);
    m_bar->setGeometry(0, H - BarHeight, W, BarHeight);
    m_bar->setVisible(buttons);
}

// Runs on the first showing and again on the return from a pushed page, so a payment, change or
// refund made there is picked up by loading afresh.
void approvalDetailsViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    readChangeData();
    readDetailData();
}

void approvalDetailsViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    platform::NavigationController *navigation = navigationController();
    if (navigation && navigation->viewControllers().contains(this))
        return; // covered by a pushed page: everything goes on
    stopTimer();
    // Runs the callback only if something changed here or on a page opened from here, and
    // m_TickSuccessString is empty.
    if (m_TickSuccessString.isEmpty() && m_isRefresh && m_AirTickets_block)
        m_AirTickets_block();
}

void approvalDetailsViewController::returnTopController()
{
    // The callback runs while the page is still on the stack; the pop comes afterwards in either
    // case.
    if (m_controller == QStringLiteral("预定成功") && m_popBlock)
        m_popBlock();
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void approvalDetailsViewController::readChangeData()
{
    // Each call takes a new number and the handler keeps its own copy. If calls 1 and 2 are both
    // open, reply 1 finds the counter at 2 and is dropped, even if it arrives last.
    const int generation = ++m_changeGeneration;
    flightorders::getSignPayList(m_orderData, this, [this, generation](const net::Reply &reply) {
        if (generation != m_changeGeneration)
            return;
        auto read = flightorders::readSignPayList(reply);
        // Only a success carries the fees; a failure shows nothing.
        m_changePayArr = read.succeeded() ? std::move(read.data) : QList<changePayMModel>{};
        // The number of fees changes the sections, so the plan has to be rebuilt; reloading
        // m_table alone would leave the old plan in use.
        reloadTable();
    });
}

void approvalDetailsViewController::readDetailData()
{
    const int generation = ++m_detailGeneration;
    // Has its own counter, so a new fee request does not discard an order reply. The handler is
    // wrapped to show the loading state while it waits.
    flightorders::getOrderDetail(m_orderData, this, ui::whileLoading([this, generation](const net::Reply &reply) {
                                     if (generation != m_detailGeneration)
                                         return; // a later load answers for the page
                                     takeDetail(reply);
                                 }));
}

void approvalDetailsViewController::takeDetail(const net::Reply &reply)
{
    auto read = flightorders::readOrderDetail(reply);
    // Nothing to read adds nothing: the order held so far stays, without a message.
    flightorders::OrderDetail detail = read.succeeded() ? std::move(read.data) : flightorders::OrderDetail{};
    if (detail.order)
        m_StatusModel = detail.order;
    // Kept from an earlier reply when this one brings no number.
    if (detail.linkPhone)
        m_OL_phone = *detail.linkPhone;
    // Comes after the order and the phone are read, because detail is moved from here. Unlike
    // those two, m_detail is replaced as a whole by each reply, even an empty one.
    m_detail = std::move(detail);
    m_reasons =
        m_StatusModel ? flightorders::reasonRows(*m_StatusModel, m_code_typeStr) : QList<flightorders::ReasonRow>{};
    // The order of these calls matters: countdown() sets m_isCountdown, which decides the header
    // that reloadTable() makes the table ask for. The reasons above must also be ready, as the
    // plan counts them.
    countdown();
    reloadTable();
    readStatusAct();
}

// --- payment window

void approvalDetailsViewController::countdown()
{
    // No order, or no remaining time to report, means no countdown: a timer still running from an
    // earlier reply is stopped.
    const std::optional<qint64> remaining =
        m_StatusModel ? flightorders::remainingPaymentSeconds(*m_StatusModel, m_clock()) : std::nullopt;
    if (!remaining) {
        m_isCountdown = false;
        stopTimer();
        return;
    }
    // Each reply sets the seconds afresh from the order and the clock, which corrects any drift of
    // the ticks.
    m_remainingTimer = *remaining;
    m_isCountdown = true;
    // A running timer is kept and just goes on from the new value; a second one beside it would
    // take off two seconds each second.
    if (!m_timer)
        m_timer = platform::Timer::scheduled(1, true, this, [this] { addTime(); });
}

void approvalDetailsViewController::addTime()
{
    m_remainingTimer -= 1;
    // The text is held at zero, though the counter itself may fall below it.
    m_countdownText = flightorders::countdownText(qMax<qint64>(0, m_remainingTimer));
    setCountdownText(m_countdownLab, m_countdownText, true);
    if (m_remainingTimer > 0)
        return;
    m_isCountdown = false;
    // Stopped before the order is loaded again. If the new reply still reports time left,
    // countdown() finds no timer and starts a new one.
    stopTimer();
    readDetailData();
}

QLabel *approvalDetailsViewController::countdownLab() const
{
    return m_countdownLab;
}

bool approvalDetailsViewController::countdownTimerRuns() const
{
    return m_timer && m_timer->isValid();
}

// Can be called at any time, also without a timer; clearing the pointer is what lets countdown()
// start another.
void approvalDetailsViewController::stopTimer()
{
    if (m_timer) {
        m_timer->invalidate();
        // Not deleted at once, because addTime() calls this from within the timer's own callback.
        m_timer->deleteLater();
    }
    m_timer = nullptr;
}

// Asked for both the header's height and its view, so the two agree. A running countdown is not
// enough: the order must also be in the "原始" state and be paid online.
bool approvalDetailsViewController::showsCountdownHeader() const
{
    return m_isCountdown && m_StatusModel && m_StatusModel->ORDER_STATES.contains(QStringLiteral("原始"))
        && flightorders::paysOnline(*m_StatusModel);
}

// --- table

void approvalDetailsViewController::reloadTable()
{
    // Rebuilt before each reload, because heights, cells and taps all look up their section in
    // m_plan. Anything that changes m_detail, the fees or the reasons must end with this method.
    m_plan = flightorders::detailPlan(m_detail,
                                      {.fees = int(m_changePayArr.size()),
                                       .reasons = int(m_reasons.size()),
                                       .message = m_detail.isCheck,
                                       .approval = m_detail.isCheck});
    m_table->reloadData();
}

qreal approvalDetailsViewController::heightForRowAtIndexPath(platform::TableView *,
                                                             const platform::IndexPath &indexPath)
{
    const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section);
    // A section that is not in the plan gets height 0.
    return row ? flightorders::detailRowHeight(*row, m_detail, 75) : 0;
}

qreal approvalDetailsViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    return section == 0 && showsCountdownHeader() ? 40 : 2.5;
}

QWidget *approvalDetailsViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    if (section != 0 || !showsCountdownHeader())
        return nullptr;
    auto *label = new QLabel;
    label->setFont(platform::Fonts::system(14));
    orders::setTextColor(label, QColor(QStringLiteral("#6d6d6d")));
    // A header rebuilt in the middle of the countdown takes the current text and its colours at
    // once, without waiting for the next tick.
    setCountdownText(label, m_countdownText, m_countdownText != flightorders::countdownPlaceholder());
    // Kept so that addTime() can change the text each second without reloading the table.
    m_countdownLab = label;
    return label;
}

platform::TableViewCell *approvalDetailsViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                              const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    using flightorders::DetailSection;
    // Falls back to the contact row for a section outside the plan, so that a cell is built in any
    // case.
    const flightorders::DetailPlan::Ref row =
        m_plan.at(indexPath.section).value_or(flightorders::DetailPlan::Ref{DetailSection::Contact});
    platform::TableViewCell *cell = nullptr;
    switch (row.kind) {
    case DetailSection::Fee: {
        const changePayMModel fee = m_changePayArr.value(row.index);
        auto *feeCell = new reschedulingTableViewCell(Style::Default, QStringLiteral("reschedulingCell"));
        const flightorders::FeeRowTexts texts = flightorders::feeRowTexts(fee.Sign_CONTENT);
        feeCell->sign_name->setText(texts.name);
        feeCell->sing_path->setText(texts.from);
        feeCell->singed_path->setText(texts.to);
        feeCell->setMoneyTitle(QStringLiteral("去支付¥%1元").arg(fee.Sign_All_Fee));
        feeCell->sign_date->setText(fee.OTIME);
        // The fee's identifier travels on the cell; payChangeTabVClick() reads it back to know
        // which fee to pay.
        feeCell->sign_SSID = fee.SSID;
        feeCell->delegate = this;
        cell = feeCell;
        break;
    }
    case DetailSection::Segment:
        // The index counts from 0 and the number shown from 1: index 0 becomes segment 1.
        cell = flightorders::segmentCard(m_detail.segments.value(row.index), row.index + 1, this, this);
        break;
    default:
        // The order is passed as a pointer into m_StatusModel, or null while there is none.
        cell = flightorders::detailRow(
            row, {m_StatusModel ? &*m_StatusModel : nullptr, m_detail, m_reasons, m_OL_phone}, this);
        break;
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

void approvalDetailsViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                            const platform::IndexPath &indexPath)
{
    // Takes the highlight away first, so it goes even if the row opens nothing.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<flightorders::DetailPlan::Ref> row = m_plan.at(indexPath.section))
        flightorders::openDetailRow(this, *row, m_detail, m_reasons);
}

void approvalDetailsViewController::myTabVClick(detailPathTableViewCell *, const passengersModel &headerViewModel)
{
    flightorders::openPassenger(this, headerViewModel);
}

void approvalDetailsViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    flightorders::showApprovalRemark(this, step);
}

// --- bottom bar

void approvalDetailsViewController::readStatusAct()
{
    // The old buttons are deleted at once and their pointers cleared, so layoutTable() cannot
    // count a button from the previous state. For that reason this must not run from the click of
    // one of these buttons.
    for (QPushButton **button : {&m_cancelBtn, &m_payBtn, &m_changeBtn, &m_refundBtn}) {
        delete *button;
        *button = nullptr;
    }
    // The order's state alone picks the buttons; without an order the bar stays empty and hidden.
    const flightorders::BarCase which =
        m_StatusModel ? flightorders::barCase(*m_StatusModel) : flightorders::BarCase::None;
    const int W = platform::Screen::width();
    auto make = [this](const QString &title, const QString &colour, const QRect &frame) {
        auto *button = new QPushButton(title, m_bar);
        button->setGeometry(frame);
        button->setFont(platform::Fonts::system(16));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: %1; border: none; }").arg(colour));
        // Qt does not show a child added to a parent that is already visible until show() is
        // called on it.
        button->show();
        return button;
    };
    const QRect left(0, 0, W / 2, BarHeight);
    // Takes the remainder of the width, so an odd width leaves no gap: 375 splits into 187 and
    // 188.
    const QRect right(W / 2, 0, W - W / 2, BarHeight);
    switch (which) {
    case flightorders::BarCase::CancelAndPay:
        m_cancelBtn = make(QStringLiteral("取消订单"), QStringLiteral("#FD8231"), left);
        m_payBtn = make(QStringLiteral("立即支付"), QStringLiteral("#079ceb"), right);
        break;
    case flightorders::BarCase::CancelOnly:
        m_cancelBtn = make(QStringLiteral("取消订单"), QStringLiteral("#FD8231"), QRect(0, 0, W, BarHeight));
        break;
    case flightorders::BarCase::ChangeAndRefund:
        m_changeBtn = make(QStringLiteral("改   期"), QStringLiteral("#FD8231"), left);
        m_refundBtn = make(QStringLiteral("退   票"), QStringLiteral("#079ceb"), right);
        break;
    case flightorders::BarCase::None:
        break;
    }
    // Only the buttons created above have a pointer, so each connection is made just for the case
    // that shows it.
    if (m_cancelBtn)
        connect(m_cancelBtn, &QPushButton::clicked, this, [this] { cancelAct(); });
    if (m_payBtn)
        connect(m_payBtn, &QPushButton::clicked, this, [this] { openPayment(std::nullopt); });
    if (m_changeBtn)
        connect(m_changeBtn, &QPushButton::clicked, this, [this] { chageAct(); });
    if (m_refundBtn)
        connect(m_refundBtn, &QPushButton::clicked, this, [this] { refundBtnAct(); });
    // Last, because the table's height and the bar's visibility follow from the pointers set
    // above.
    layoutTable();
}

void approvalDetailsViewController::cancelAct()
{
    if (m_cancelling)
        return; // the answer to the first question is on its way
    platform::Alert::show(QStringLiteral("确定要取消订单吗?"), QString(),
                          {QStringLiteral("取消"), QStringLiteral("确定")}, [this](int index) {
                              // Index 1 is the second title, "确定"; any other answer leaves the
                              // order alone.
                              if (index == 1)
                                  requestCancel();
                          });
}

void approvalDetailsViewController::requestCancel()
{
    // Tested again after the question, since a cancellation may have started while this one was
    // still open.
    if (m_cancelling)
        return; // one cancellation at a time
    m_cancelling = true;
    flightorders::cancelOrder(m_orderData, this, [this](const net::Reply &reply) {
        // Cleared first and for each outcome, so the user can try again after a failure.
        m_cancelling = false;
        const auto read = flightorders::readCancel(reply);
        if (read.outcome == flightorders::Application::Accepted) {
            platform::Alert::show(QStringLiteral("温馨提示:"), read.message, {QStringLiteral("确定")}, [this](int) {
                // Once the message is answered, the buttons and the old detail go straight away,
                // so the order cannot be acted on while its new state is being loaded. The buttons
                // come back through readStatusAct() if the new state allows any.
                for (QPushButton **button : {&m_cancelBtn, &m_payBtn, &m_changeBtn, &m_refundBtn}) {
                    delete *button;
                    *button = nullptr;
                }
                layoutTable();
                m_detail = {};
                m_reasons.clear();
                reloadTable();
                // Makes viewWillDisappear() report the change when the user leaves the page.
                m_isRefresh = true;
                readDetailData();
            });
            return;
        }
        // A failed cancel is never silent.
        platform::Alert::show(read.message, QString(), {});
    });
}

void approvalDetailsViewController::chageAct()
{
    // Checked before the page is created, so that no page is left without an owner.
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *page = new ChangeOrderViewController;
    page->setChangeOrderData(m_orderData);
    // The pushed page keeps this callback, which could outlive this object; the QPointer turns it
    // into a no-op in that case.
    QPointer<approvalDetailsViewController> self(this);
    page->setChange_block([self](const QString &) {
        if (self)
            self->m_isRefresh = true;
    });
    navigation->pushViewController(page, true);
}

void approvalDetailsViewController::payChangeTabVClick(reschedulingTableViewCell *cell)
{
    if (cell)
        openPayment(cell->sign_SSID);
}

// With an identifier it pays one rebooking fee; with std::nullopt, as from the bar's button, it
// pays the order itself.
void approvalDetailsViewController::openPayment(const std::optional<QString> &feeSsid)
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *page = new OnlinePayViewController;
    // A fee is paid by its own identifier alone; the order's stays unset.
    if (feeSsid)
        page->setChangePaySSid(*feeSsid);
    else
        page->setOnlinePayOrderData(m_orderData);
    // The payment type comes from the order for a fee as well, and is empty while no order is
    // held.
    page->setOnlinePayType(m_StatusModel ? m_StatusModel->ORDER_SUBPMTYPE : QString());
    QPointer<approvalDetailsViewController> self(this);
    page->setList_Block([self](const QString &) {
        if (self)
            self->m_isRefresh = true;
    });
    navigation->pushViewController(page, true);
}

void approvalDetailsViewController::refundBtnAct()
{
    platform::NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *page = new refundOrderViewController;
    page->setRefundOrderData(m_orderData);
    QPointer<approvalDetailsViewController> self(this);
    // The callback only sets the flag; the fresh data comes from viewWillAppear() when this page
    // shows again.
    page->setRefund_block([self](const QString &) {
        if (self)
            self->m_isRefresh = true;
    });
    navigation->pushViewController(page, true);
}
