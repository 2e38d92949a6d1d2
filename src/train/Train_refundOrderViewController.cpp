/*
 * Loads one order, draws it as sections of a table and lets the user pick a ticket and apply for
 * its refund. Section kinds come from the plan, their contents from the last order that was read
 * successfully. A pick arrives through the row delegate and is kept as a ticket identifier; the
 * refund button asks for confirmation and sends it. An accepted answer starts a fresh load, so the
 * new state on screen comes from the server and is not patched in locally. All of this needs the
 * table that viewDidLoad creates.
 */
#include "Train_refundOrderViewController.h"

#include "OrderPageRows.h"
#include "Train_SeleRefundPressengersTableViewCell.h"

#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int BarHeight = 44;
constexpr int NavigationBarHeight = 64;

} // namespace

Train_refundOrderViewController::Train_refundOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void Train_refundOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("退票申请"));
    m_isRefund = false;
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    m_table = train::orderTable(view());
    // The table must exist before the request below, because the reply handler calls reloadData on
    // it without a null check.
    m_table->setGeometry(0, 2, W, H - NavigationBarHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    requestTrainOrderData();

    // Both buttons share a 44-high bar that ends at H - 64. On a 667-high screen it starts at 667
    // - 64 - 44 = 559.
    auto make = [this, H](const QString &title, const QString &colour, int x, int width) {
        auto *button = new QPushButton(title, view());
        button->setGeometry(x, H - NavigationBarHeight - BarHeight, width, BarHeight);
        button->setFont(platform::Fonts::system(16));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: %1; border: none; }").arg(colour));
        button->show();
        return button;
    };
    m_cancelBtn = make(QStringLiteral("取消"), QStringLiteral("#FD8231"), 0, W / 2);
    // W - W / 2 takes up the remainder of the integer division: a width of 375 gives 187 and 188,
    // with no gap at the right edge.
    m_refoundBtn = make(QStringLiteral("退   票"), QStringLiteral("#079ceb"), W / 2, W - W / 2);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { cancelAct(); });
    connect(m_refoundBtn, &QPushButton::clicked, this, [this] { refundBtnAct(); });
}

void Train_refundOrderViewController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // The block is optional, and is called here only once an application has been accepted.
    if (m_isRefund && m_train_refund_block)
        m_train_refund_block(QStringLiteral("有退票"));
}

void Train_refundOrderViewController::requestTrainOrderData()
{
    // Numbers the loads. If load 2 starts while load 1 is still out, the reply to load 1 carries
    // 1, finds m_generation at 2 and is dropped, so an older order can't overwrite a newer one.
    const int generation = ++m_generation;
    train::orderDetail(m_refundCoodStr, this, [this, generation](const net::Reply &reply) {
        if (generation != m_generation)
            return; // a later load answers for the page
        auto read = train::readOrderDetail(reply);
        // A failed load keeps what the page shows.
        if (read.succeeded())
            m_detail = std::move(read.data);
        // Runs after a failed load too, and then redraws the order already held.
        m_table->reloadData();
    });
}

int Train_refundOrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    return train::rowsIn(m_plan, section, m_detail);
}

qreal Train_refundOrderViewController::heightForRowAtIndexPath(platform::TableView *,
                                                               const platform::IndexPath &indexPath)
{
    // An index outside the plan gives no row kind, and so a height of 0.
    const std::optional<train::OrderPlan::Ref> row = m_plan.at(indexPath.section);
    return row ? train::rowHeight(train::OrderPage::Refund, row->kind, m_detail) : 0;
}

platform::TableViewCell *Train_refundOrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                                const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    // An index outside the plan falls back to the price section, so a cell is always built and the
    // selection style below has something to act on.
    const train::OrderSection kind =
        m_plan.at(indexPath.section).value_or(train::OrderPlan::Ref{train::OrderSection::Price}).kind;
    const Train_OrderListModel &order = m_detail.order;
    platform::TableViewCell *cell = nullptr;
    switch (kind) {
    case train::OrderSection::Head:
        // The application shows no pick-up number.
        cell = train::headCell(order, QString());
        break;
    case train::OrderSection::Journey:
        // Its stops button does nothing here.
        cell = train::journeyCell(order, nullptr);
        break;
    case train::OrderSection::Passengers: {
        // value() yields a default-made ticket when the row is past the end of the list, where
        // operator[] would be out of bounds.
        const Train_PassengersModel ticket = m_detail.passengers.value(indexPath.row);
        // The row is marked only if a choice exists and its identifier equals this ticket's.
        // Testing m_chosen first keeps a ticket with an empty TP_ID from looking chosen when
        // nothing is.
        auto *row = new Train_SeleRefundPressengersTableViewCell(Style::Default, QStringLiteral("refundCell"), ticket,
                                                                 m_chosen && *m_chosen == ticket.TP_ID);
        // A tap in the row comes back through refundTabVClick.
        row->delegate = this;
        cell = row;
        break;
    }
    default:
        cell = train::priceCell(order, train::amountAsSent);
        break;
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

void Train_refundOrderViewController::refundTabVClick(const Train_PassengersModel &model, QAbstractButton *)
{
    // A ticket the rules don't allow to be refunded leaves the earlier choice as it was.
    if (!train::refundable(model))
        return;
    m_chosen = model.TP_ID;
    // The whole table is redrawn, since the row chosen before has to lose its mark as well as the
    // new one gaining it.
    m_table->reloadData();
}

void Train_refundOrderViewController::refundBtnAct()
{
    platform::Alert::show(QStringLiteral("是否确定退票"), QString(), {QStringLiteral("取消"), QStringLiteral("确定")},
                          [this](int index) {
                              // Index 1 is "确定", the second title in the list; any other answer
                              // ends here.
                              if (index != 1)
                                  return;
                              // Checked after the confirmation, so a user with nothing chosen sees
                              // the question first and this message second.
                              if (!m_chosen) {
                                  platform::Alert::show(QStringLiteral("请选择退票人"), QString(), {});
                                  return;
                              }
                              refoundRequest();
                          });
}

void Train_refundOrderViewController::refoundRequest()
{
    if (m_applying)
        return; // the first application's answer is on its way
    // Set before the request goes out and cleared first thing in the reply, ahead of the early
    // returns, so a refused or unanswered application can be tried again.
    m_applying = true;
    train::applyRefund(m_refundCoodStr, m_chosen.value_or(QString()), this, [this](const net::Reply &reply) {
        m_applying = false;
        const auto read = train::readOrderChange(reply);
        if (read.outcome == train::OrderChange::Unanswered) {
            platform::Alert::show(QStringLiteral("未知错误!"), QString(), {});
            return;
        }
        platform::Alert::show(read.message, QString(), {});
        // A refusal keeps m_chosen, so the same ticket can be sent again without a new pick.
        if (read.outcome != train::OrderChange::Accepted)
            return;
        m_chosen.reset();
        // Stays set while the page lives on, even if the reload below fails; the refund was
        // accepted either way.
        m_isRefund = true;
        requestTrainOrderData();
    });
}

void Train_refundOrderViewController::cancelAct()
{
    if (m_isRefund && m_train_refund_block)
        m_train_refund_block(QStringLiteral("有退票"));
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
