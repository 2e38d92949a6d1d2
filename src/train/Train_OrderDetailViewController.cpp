/*
 * Shows one train order and lets the user cancel, pay or refund it. Each appearance starts a load
 * whose reply fills m_detail and m_plan; the table draws its sections from the plan, and
 * readStatusAct builds the bottom buttons from the order. An accepted cancellation or advance
 * payment raises m_isPayResult and loads again, while the pushed payment and refund pages raise it
 * through a callback and leave the reload to the next viewWillAppear. When the page leaves the
 * navigation stack with the flag raised, viewWillDisappear can tell the opener.
 */
#include "Train_OrderDetailViewController.h"

#include "OrderPageRows.h"
#include "Train_OnlinePayViewController.h"
#include "Train_refundOrderViewController.h"

#include "orders/OrderReaders.h"
#include "orders/OrderRequests.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Push.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int BarHeight = 44;
constexpr int NavigationBarHeight = 64;
// Both the button's title and the text payAct tests to choose the way of paying, so the two have
// to share this one constant.
const QString kAdvancePay = QStringLiteral("预付款支付");

} // namespace

Train_OrderDetailViewController::Train_OrderDetailViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_OrderDetailViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("订单详情"));
    m_isPayResult = false;
    m_table = train::orderTable(view());
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    layoutTable();
}

void Train_OrderDetailViewController::layoutTable()
{
    // On a screen 667 high the table gets 603, or 559 when a button bar stands below it. This has
    // to run after each change of the buttons, since it looks at which of them exist.
    const int H = platform::Screen::height() - NavigationBarHeight;
    const bool buttons = m_cancelBtn || m_payBtn || m_refoundBtn;
    m_table->setGeometry(0, 0, platform::Screen::width(), buttons ? H - BarHeight : H);
}

void Train_OrderDetailViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    requestTrainOrderData();
}

void Train_OrderDetailViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    platform::NavigationController *navigation = navigationController();
    if (navigation && navigation->viewControllers().contains(this))
        return; // only covered by a pushed page
    // The opener hears of it when the order was changed from here, a block is set and
    // m_TrainSuccesssStr is empty; m_told keeps a second disappearance from reporting again.
    if (m_told || !m_TrainSuccesssStr.isEmpty() || !m_isPayResult || !m_Train_Pay_block)
        return;
    m_told = true;
    m_Train_Pay_block(QStringLiteral("火车票"));
}

void Train_OrderDetailViewController::requestTrainOrderData()
{
    // The buttons go before the request is sent, so none can be tapped for a state that the reply
    // may change.
    removeButtons();
    // Numbers the loads: when a second one starts before the first has answered, the first reply
    // finds another number and is dropped.
    const int generation = ++m_generation;
    train::orderDetail(m_coodeStr, this, [this, generation](const net::Reply &reply) {
        if (generation != m_generation)
            return; // a later load answers for the page
        auto read = train::readOrderDetail(reply);
        // A failed load keeps what the page shows.
        if (read.succeeded()) {
            // Detail and plan are replaced together, because the plan is derived from the detail's
            // isCheck and the table reads both for its rows.
            m_detail = std::move(read.data);
            m_plan = train::detailPlan(m_detail.isCheck);
        }
        // Also runs after a failed load: the buttons were removed at the start and have to come
        // back from the detail that was kept.
        readStatusAct();
        m_table->reloadData();
    });
}

// --- table

int Train_OrderDetailViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return train::rowsIn(m_plan, section, m_detail);
}

qreal Train_OrderDetailViewController::heightForRowAtIndexPath(platform::TableView *,
                                                               const platform::IndexPath &indexPath)
{
    // A section that the plan does not know has no entry and gets height 0.
    const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? train::rowHeight(train::OrderPage::Detail, row->kind, m_detail) : 0;
}

platform::TableViewCell *Train_OrderDetailViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                                const platform::IndexPath &indexPath)
{
    // The table must be given a cell in any case, so a section outside the plan falls back to the
    // Contact kind.
    const train::OrderSection kind =
        m_plan.at(indexPath.section).value_or(train::OrderPlan::Ref{train::OrderSection::Contact}).kind;
    const train::OrderCells look{QColor(QStringLiteral("#6d6d6d")),
                                 QColor(QStringLiteral("#333333")),
                                 platform::Fonts::system(platform::Screen::width() * 14.0 / 375),
                                 train::OrderCells::Passengers::Tickets,
                                 this,
                                 this};
    return train::orderCell(kind, indexPath.row, m_detail, look);
}

void Train_OrderDetailViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section))
        train::openRow(this, *row, m_detail, indexPath.row);
}

void Train_OrderDetailViewController::approTabVClick(approInformationTableViewCell *, const approInforModel &step)
{
    train::openStepRemark(this, step);
}

// --- bottom bar

void Train_OrderDetailViewController::removeButtons()
{
    // Goes through pointers to the members so that the members themselves become null; layoutTable
    // and readStatusAct test them afterwards. Deleting a null button does nothing.
    for (QPushButton **button : {&m_cancelBtn, &m_payBtn, &m_refoundBtn}) {
        delete *button;
        *button = nullptr;
    }
    layoutTable();
}

void Train_OrderDetailViewController::readStatusAct()
{
    // Starting from no buttons makes the method repeatable: a second call replaces the bar instead
    // of laying another over it.
    removeButtons();
    const int W = platform::Screen::width();
    // The bar begins where the shortened table ends, at 559 on a screen 667 high.
    const int y = platform::Screen::height() - NavigationBarHeight - BarHeight;
    auto make = [this, y](const QString &title, const QString &colour, int x, int width) {
        auto *button = new QPushButton(title, view());
        button->setGeometry(x, y, width, BarHeight);
        button->setFont(platform::Fonts::system(16));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: %1; border: none; }").arg(colour));
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
        return button;
    };
    switch (train::detailBar(m_detail.order)) {
    case train::DetailBar::CancelAndWebPay:
    case train::DetailBar::CancelAndAdvancePay:
        // The pay button takes W - W / 2 so that an odd width leaves no gap: 375 splits into 187
        // and 188.
        m_cancelBtn = make(QStringLiteral("取消订单"), QStringLiteral("#FD8231"), 0, W / 2);
        // The two cases differ in this title alone, and payAct later reads the title to decide how
        // to pay.
        m_payBtn =
            make(train::detailBar(m_detail.order) == train::DetailBar::CancelAndWebPay ? QStringLiteral("立即支付")
                                                                                       : kAdvancePay,
                 QStringLiteral("#079ceb"), W / 2, W - W / 2);
        break;
    case train::DetailBar::Cancel:
        m_cancelBtn = make(QStringLiteral("取消订单"), QStringLiteral("#FD8231"), 0, W);
        break;
    case train::DetailBar::Refund:
        m_refoundBtn = make(QStringLiteral("退   票"), QStringLiteral("#079ceb"), 0, W);
        break;
    case train::DetailBar::None:
        break;
    }
    if (m_cancelBtn)
        connect(m_cancelBtn, &QPushButton::clicked, this, [this] { cancelAct(); });
    if (m_payBtn)
        connect(m_payBtn, &QPushButton::clicked, this, [this] { payAct(); });
    if (m_refoundBtn)
        connect(m_refoundBtn, &QPushButton::clicked, this, [this] { refundBtnAct(); });
    // Comes last, since the table can make room only for buttons that already exist.
    layoutTable();
}

void Train_OrderDetailViewController::cancelAct()
{
    if (m_cancelling)
        return; // the first tap's answer is on its way
    m_cancelling = true;
    train::cancelOrder(m_coodeStr, this, [this](const net::Reply &reply) {
        // Cleared first, whatever the outcome, so that an unanswered or refused cancellation can
        // be tried again.
        m_cancelling = false;
        const auto read = train::readOrderChange(reply);
        if (read.outcome == train::OrderChange::Unanswered)
            return;
        // Acceptance and refusal both show the service's message; only acceptance goes on to the
        // reload.
        platform::Alert::show(read.message, QString(), {});
        if (read.outcome != train::OrderChange::Accepted)
            return;
        // Remembered for viewWillDisappear; the reload then brings the order's new state and the
        // buttons that fit it.
        m_isPayResult = true;
        requestTrainOrderData();
    });
}

void Train_OrderDetailViewController::payAct()
{
    // An advance payment is sent from this page; the other kind opens the payment web page.
    if (m_payBtn && m_payBtn->text() == kAdvancePay) {
        In_advanceHttp();
        return;
    }
    auto *pay = new Train_OnlinePayViewController;
    pay->setTrainPayID(m_coodeStr);
    // The block is kept by the payment page and may be called when this page is gone; the QPointer
    // is null then.
    QPointer<Train_OrderDetailViewController> self(this);
    // Raising the flag is enough here: viewWillAppear loads the order again when the payment page
    // has left.
    pay->setTrain_Order_Block([self](const QString &) {
        if (self)
            self->m_isPayResult = true;
    });
    ui::push(this, pay);
}

void Train_OrderDetailViewController::In_advanceHttp()
{
    // A second tap while the first payment is unanswered sends nothing, so a double tap makes one
    // payment request.
    if (m_paying)
        return;
    m_paying = true;
    orders::payTrainOrder(m_coodeStr, this, [this](const net::Reply &reply) {
        m_paying = false;
        const auto read = orders::readTrainPayment(reply);
        // Raised before the alert and the reload, so viewWillDisappear finds it however soon the
        // page is left.
        if (read.outcome == orders::TrainPayment::Paid)
            m_isPayResult = true;
        platform::Alert::show(read.message, QString(), {});
        // After any other outcome the order and its buttons stay as they are, and payment can be
        // tried again.
        if (read.outcome == orders::TrainPayment::Paid)
            requestTrainOrderData();
    });
}

void Train_OrderDetailViewController::refundBtnAct()
{
    auto *refund = new Train_refundOrderViewController;
    refund->setRefundCoodStr(m_coodeStr);
    QPointer<Train_OrderDetailViewController> self(this);
    // A refund raises the same flag as a payment or a cancellation: despite its name,
    // m_isPayResult stands for a change of the order that the opener should hear about.
    refund->setTrain_refund_block([self](const QString &) {
        if (self)
            self->m_isPayResult = true;
    });
    ui::push(this, refund);
}
