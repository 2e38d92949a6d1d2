/*
 * Runs the refund application for one order, from loading its detail to sending the request. The
 * reply fills the segment list, which decides the table's sections, while taps on heads collect
 * passengers in m_refundHeadViewMutArr and the three value rows edit phone, nature and message.
 * The button joins the chosen ids, asks for confirmation and sends everything at once;
 * m_submitting blocks a second request meanwhile. Rows are built anew from these members, so a
 * change is stored first and shown by reloading the table.
 */
#include "refundOrderViewController.h"

#include "FlightOrderDetail.h"
#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "FlightOrderRules.h"
#include "OrderDetailRows.h"
#include "SailRulesPopUp.h"
#include "changeHeaderBtn.h"

#include "orders/OrderCellKit.h"
#include "orders/OrderRules.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"
#include "ui/servseView.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int NavigationBarHeight = 64;
constexpr int ButtonHeight = 44;

// These texts serve both as row captions and as titles of the editor or chooser that the row
// opens.
const QString Contact = QStringLiteral("联系手机");
const QString Nature = QStringLiteral("退票性质");
const QString Message = QStringLiteral("给服务商留言");

} // namespace

refundOrderViewController::refundOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void refundOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("退票申请"));
    m_refundTypeStr.clear();
    m_OL_phone.clear();
    m_ServiceStr.clear();
    // The fields are cleared before the read because its reply may fill m_OL_phone. The table does
    // not exist yet at this point, which is why takeDetail tests m_table before reloading.
    readRefundData();

    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(QColor(199, 199, 199));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_refundBtn = new QPushButton(QStringLiteral("同意退改签规则并退票"), view());
    m_refundBtn->setFont(platform::Fonts::system(orders::scaled(16)));
    m_refundBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: #ffffff; background-color: #3bb1fb; border: none; }"));
    connect(m_refundBtn, &QPushButton::clicked, this, [this] { refundAct(); });
    layout(platform::Screen::width(), platform::Screen::height());
    m_natureArr = {QStringLiteral("自愿退票"), QStringLiteral("非自愿退票")};
}

void refundOrderViewController::layout(int W, int H)
{
    // With a screen 667 high the page is 603 and the button covers 559 to 603. It overlaps the
    // table, so it has to be raised above it, and the footer is made exactly as high as the
    // button.
    const int pageHeight = H - NavigationBarHeight;
    const int scaled10 = qRound(orders::scaled(10));
    const int scaled15 = qRound(orders::scaled(15));
    m_table->setSeparatorInset(QMargins(scaled10, 0, scaled15, 0));
    m_table->setGeometry(0, 2, W, pageHeight);
    // The button stands over the table's end: room to scroll the last row above it.
    auto *room = new QWidget;
    room->setFixedSize(W, ButtonHeight);
    m_table->setTableFooterView(room);
    m_refundBtn->setGeometry(0, pageHeight - ButtonHeight, W, ButtonHeight);
    m_refundBtn->raise();
}

// --- loading

void refundOrderViewController::readRefundData()
{
    flightorders::getOrderDetail(m_refundOrderData, this, [this](const net::Reply &reply) { takeDetail(reply); });
}

void refundOrderViewController::takeDetail(const net::Reply &reply)
{
    auto read = flightorders::readOrderDetail(reply);
    // Nothing to read: an empty header and no segment rows, without a message.
    flightorders::OrderDetail detail = read.succeeded() ? std::move(read.data) : flightorders::OrderDetail{};
    // Order and phone are optional, and a reply without them leaves the earlier values standing.
    // The passenger and segment lists are replaced in any case, so a failed read empties them and
    // only the header and the three value rows remain.
    if (detail.order)
        m_refundOrderStatsModel = detail.order;
    if (detail.linkPhone)
        m_OL_phone = *detail.linkPhone;
    m_refundPEModelArr = detail.passengers;
    m_refundOrderModeArr = detail.segments;
    if (m_table)
        m_table->reloadData();
}

// --- rules of a segment

void refundOrderViewController::serviceAct(const QString &sailId)
{
    m_refundStal_id = sailId;
    readRefundServerData();
}

void refundOrderViewController::readRefundServerData()
{
    flightorders::showSailRules(m_refundStal_id, this, false);
}

// --- choosing passengers

bool refundOrderViewController::isChosen(const passengersModel &passenger) const
{
    // Both ids have to match: the same PE_ID under another SAIL_ID is a separate choice.
    for (const passengersModel &chosen : m_refundHeadViewMutArr)
        if (chosen.PE_ID == passenger.PE_ID && chosen.SAIL_ID == passenger.SAIL_ID)
            return true;
    return false;
}

void refundOrderViewController::refundTabeleViewClick(refundPathTableViewCell *, changeHeaderBtn *seledButton)
{
    if (!seledButton)
        return;
    const passengersModel passenger = seledButton->SeleModel();
    // The mark already shows the state after the tap, so a marked head means add and an unmarked
    // one means remove. The test before appending keeps a passenger from being listed twice, which
    // would repeat the id in the request.
    if (seledButton->isMarked()) {
        if (!isChosen(passenger))
            m_refundHeadViewMutArr.append(passenger);
    } else {
        m_refundHeadViewMutArr.removeIf([&](const passengersModel &chosen) {
            return chosen.PE_ID == passenger.PE_ID && chosen.SAIL_ID == passenger.SAIL_ID;
        });
    }
    // Lets the head take the next tap, now that the list agrees with its mark.
    seledButton->setEnabled(true);
}

// --- submitting

void refundOrderViewController::refundAct()
{
    if (m_submitting)
        return; // one application in flight at a time
    // The ids are rebuilt from the list at each press, in the order of choosing: "12" and then
    // "15" give "12,15". The string is kept in a member because the request goes out later, from
    // the answer to the confirmation.
    m_refundPE_IDSStr.clear();
    if (m_refundHeadViewMutArr.isEmpty()) {
        platform::Alert::show(QStringLiteral("请选择退票人"), QString(), {});
        return;
    }
    QStringList ids;
    for (const passengersModel &chosen : std::as_const(m_refundHeadViewMutArr))
        ids.append(chosen.PE_ID);
    m_refundPE_IDSStr = ids.join(u',');
    // The alert may be answered after the page is gone, so the callback holds a QPointer, which
    // turns null by then. Index 1 is the second button, "确定"; any other answer sends nothing.
    QPointer<refundOrderViewController> self(this);
    platform::Alert::show(QStringLiteral("退票确认"), QStringLiteral("确定退票吗?"),
                          {QStringLiteral("取消"), QStringLiteral("确定")}, [self](int index) {
                              if (self && index == 1)
                                  self->submitOrder();
                          });
}

void refundOrderViewController::submitOrder()
{
    // Tested again because time passes between the press and the confirmation. The flag is raised
    // before the request is made, so that a reply arriving at once can still lower it.
    if (m_submitting)
        return;
    m_submitting = true;
    flightorders::addRefound({m_refundOrderData, m_refundPE_IDSStr, m_OL_phone, m_refundTypeStr, m_ServiceStr}, this,
                             [this](const net::Reply &reply) { takeApplicationReply(reply); });
}

void refundOrderViewController::takeApplicationReply(const net::Reply &reply)
{
    const QString tip = QStringLiteral("温馨提示");
    const auto read = flightorders::readRefundApplication(reply);
    // On acceptance m_submitting stays true, which keeps the refund button dead while the message
    // is open. Once it is answered, m_refund_block is told first and the page is popped after
    // that.
    if (read.outcome == flightorders::Application::Accepted) {
        // Applied: the page is on its way out and sends nothing more.
        QPointer<refundOrderViewController> self(this);
        platform::Alert::show(tip, read.message, {QStringLiteral("确定")}, [self](int) {
            if (!self)
                return;
            if (self->m_refund_block)
                self->m_refund_block(QStringLiteral("飞机票"));
            if (platform::NavigationController *navigation = self->navigationController())
                navigation->popViewControllerAnimated(true);
        });
        return;
    }
    // The application did not go through, so the button works again and the user can retry with
    // the same choices.
    m_submitting = false;
    platform::Alert::show(tip, read.message, {});
}

// --- table

refundOrderViewController::Row refundOrderViewController::rowAt(int section) const
{
    // With two segments, section 0 is the header, 1 and 2 are the segments, and 3, 4 and 5 are
    // contact, nature and message. Without segments the value rows move up to 1, 2 and 3. The
    // count in numberOfSections must stay at n + 4 to match.
    const int n = int(m_refundOrderModeArr.size());
    if (section == 0)
        return Row::Header;
    if (section <= n)
        return Row::Segment;
    if (section == n + 1)
        return Row::Contact;
    if (section == n + 2)
        return Row::Nature;
    return Row::Message;
}

int refundOrderViewController::segmentRowHeight(int passengers)
{
    if (passengers <= 1)
        return 266;
    // The first four heads fit in the base height and each further row of four adds 96: 4
    // passengers give 266, 5 give 362 and 9 give 458.
    return 266 + 96 * ((passengers - 1) / 4);
}

int refundOrderViewController::numberOfSections(platform::TableView *)
{
    return int(m_refundOrderModeArr.size()) + 4;
}

qreal refundOrderViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    switch (rowAt(indexPath.section)) {
    case Row::Header:
        return 95;
    case Row::Segment:
        return segmentRowHeight(int(m_refundOrderModeArr.value(indexPath.section - 1).passengerModelArr.size()));
    default:
        return 40;
    }
}

platform::TableViewCell *refundOrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                          const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    const Row row = rowAt(indexPath.section);
    platform::TableViewCell *cell = nullptr;
    if (row == Row::Header) {
        // Until an order has been read the header is built from a null pointer.
        cell = flightorders::applicationHeader(orders::Application::Refund,
                                               m_refundOrderStatsModel ? &*m_refundOrderStatsModel : nullptr);
    } else if (row == Row::Segment) {
        cell = segmentCell(indexPath.section - 1, indexPath.section);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    } else {
        cell = new platform::TableViewCell(Style::Value1, QStringLiteral("valueCell"));
        const QFont font = platform::Fonts::named(QStringLiteral("Arial"), 14);
        if (row == Row::Contact)
            ui::fillValueCell(cell, QStringLiteral("ico_tel"), Contact, m_OL_phone, font);
        else if (row == Row::Nature)
            ui::fillValueCell(cell, QStringLiteral("ico_reason"), Nature, m_refundTypeStr, font);
        else
            ui::fillValueCell(cell, QStringLiteral("ico_service_remark"), Message, m_ServiceStr, font);
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    }
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

platform::TableViewCell *refundOrderViewController::segmentCell(int index, int section)
{
    const pathModel segment = m_refundOrderModeArr.value(index);
    auto *cell = new refundPathTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("refundPathCell"),
                                             segment.passengerModelArr);
    // The marks come from the page's list, not from an earlier cell, and only a head that can be
    // chosen is given one.
    cell->delegate = this;
    // A row built anew shows what was chosen before it left the view.
    for (changeHeaderBtn *head : cell->heads())
        head->setMarked(head->isChoosable() && isChosen(head->SeleModel()));

    // Section 0 is the header, so the section number is also the segment's 1-based position.
    cell->fillSegment(segment, section);
    const QString sailId = segment.SAIL_ID;
    // The id is captured by value since segment is a local copy that ends with this call.
    cell->onRules = [this, sailId] { serviceAct(sailId); };
    return cell;
}

void refundOrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                        const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    const Row row = rowAt(indexPath.section);
    // Header and segment rows do nothing here; taps inside a segment row arrive through its
    // delegate and onRules instead.
    if (row == Row::Contact || row == Row::Message)
        editText(row);
    else if (row == Row::Nature)
        chooseNature();
}

void refundOrderViewController::editText(Row row)
{
    QPointer<refundOrderViewController> self(this);
    // The row is captured by value and picks the member twice, once for the text to start from and
    // once, when the editor answers, for the place to store it. Reloading then rebuilds the row
    // with the new text.
    flightorders::editText(this, row == Row::Contact ? Contact : Message,
                           row == Row::Contact ? m_OL_phone : m_ServiceStr, [self, row](const QString &text) {
                               if (!self)
                                   return;
                               (row == Row::Contact ? self->m_OL_phone : self->m_ServiceStr) = text;
                               self->m_table->reloadData();
                           });
}

void refundOrderViewController::chooseNature()
{
    QPointer<refundOrderViewController> self(this);
    // The current nature is passed along with the two options; it is empty until the user has
    // picked one.
    flightorders::choose(Nature, m_natureArr, m_refundTypeStr, [self](const QString &nature) {
        if (!self)
            return;
        self->m_refundTypeStr = nature;
        self->m_table->reloadData();
    });
}
