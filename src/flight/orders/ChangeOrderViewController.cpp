/*
 * Runs the page that applies to rebook passengers of an order onto new days. viewDidLoad builds
 * the table and the button, then requests the order; the reply replaces m_detail and reloads the
 * table, whose sections rowAt turns into rows. Taps on passengers and days are written to
 * m_choice, and segment rows are drawn from it when they are built. confirmAct checks that choice
 * and asks the user, and submitOrder sends it, with m_submitting holding back a second
 * application. An accepted reply ends in m_change_block and in leaving the page.
 */
#include "ChangeOrderViewController.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "OrderDetailRows.h"
#include "SailRulesPopUp.h"
#include "changeHeaderBtn.h"

#include "orders/OrderRules.h"
#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/UIViewGeometry.h"
#include "ui/ValueCell.h"
#include "ui/servseView.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int NavigationBarHeight = 64;
constexpr int ButtonHeight = 44;

} // namespace

ChangeOrderViewController::ChangeOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// The picked text is itself the value kept in m_refundTypeStr and sent as the refund type, so
// changing a wording here also changes what the service receives.
QStringList ChangeOrderViewController::natureArr()
{
    return {QStringLiteral("自愿改期"), QStringLiteral("非自愿改期")};
}

// Builds the views before asking for data. Until the reply arrives m_detail is empty, so the table
// shows its four fixed sections and no segments.
void ChangeOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("改期申请"));
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_confirmBtn = new QPushButton(QStringLiteral("同意退改签规则并改期"), view());
    m_confirmBtn->setFont(platform::Fonts::system(16));
    m_confirmBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background-color: #FD8231; border: none; }"));
    connect(m_confirmBtn, &QPushButton::clicked, this, [this] { confirmAct(); });
    // The height passed on leaves out the navigation bar: on a screen 667 high, layout gets 603,
    // the table takes 559 and the button starts at 559.
    layout(platform::Screen::width(), platform::Screen::height() - NavigationBarHeight);
    // Comes last because the reply handler reloads m_table, which has to exist by then.
    readChangeData();
}

void ChangeOrderViewController::layout(int W, int H)
{
    m_table->setGeometry(0, 0, W, H - ButtonHeight);
    m_confirmBtn->setGeometry(0, H - ButtonHeight, W, ButtonHeight);
}

// Clears the texts the user can change, then loads the order. The phone is filled again from the
// order's first contact, while the reason stays empty until one is picked.
void ChangeOrderViewController::readChangeData()
{
    m_refundTypeStr.clear();
    m_OL_phone.clear();
    m_ServiceStr.clear();
    flightorders::getOrderDetail(m_changeOrderData, this, [this](const net::Reply &reply) {
        auto read = flightorders::readOrderDetail(reply);
        // Nothing to read: an empty header and no segment rows, without a message.
        m_detail = read.succeeded() ? std::move(read.data) : flightorders::OrderDetail{};
        // linkPhone is unset when the order came without a contact, or when nothing could be read;
        // the phone row is then blank and can still be filled in by hand.
        m_OL_phone = m_detail.linkPhone.value_or(QString());
        m_table->reloadData();
    });
}

// --- table

ChangeOrderViewController::RowRef ChangeOrderViewController::rowAt(int section) const
{
    const int S = int(m_detail.segments.size());
    if (section == 0)
        return {Row::Header};
    if (section <= S)
        return {Row::Segment, section - 1};
    if (section == S + 1)
        return {Row::Phone};
    if (section == S + 2)
        return {Row::Nature};
    return {Row::Message};
}

int ChangeOrderViewController::numberOfSections(platform::TableView *)
{
    // The four are header, phone, nature and message; two segments make six sections.
    return 4 + int(m_detail.segments.size());
}

qreal ChangeOrderViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const RowRef row = rowAt(indexPath.section);
    switch (row.kind) {
    case Row::Header:
        return 95;
    case Row::Segment:
        // The height depends on how many passengers the segment collected. QList::value returns a
        // default segment for an index out of range, so a stale index gives the height for no
        // passengers instead of failing.
        return changePathTableViewCell::rowHeight(int(m_detail.segments.value(row.index).passengerModelArr.size()));
    default:
        return 40;
    }
}

platform::TableViewCell *ChangeOrderViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                          const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    const RowRef row = rowAt(indexPath.section);
    platform::TableViewCell *cell = nullptr;
    const QFont arial = ui::rowFont(QStringLiteral("Arial"));
    switch (row.kind) {
    case Row::Header:
        // The header gets a null pointer when the order could not be read, otherwise a pointer
        // into m_detail, which the next load replaces.
        cell = flightorders::applicationHeader(orders::Application::Rebooking,
                                               m_detail.order ? &*m_detail.order : nullptr);
        break;
    case Row::Segment:
        cell = segmentCell(row.index);
        // didSelectRowAtIndexPath does nothing for a segment row, so no selection is drawn; its
        // controls report through the delegate and the two callbacks set in segmentCell.
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        break;
    case Row::Phone:
    case Row::Nature:
    case Row::Message: {
        cell = new platform::TableViewCell(Style::Value1, QStringLiteral("valueCell"));
        if (row.kind == Row::Phone)
            ui::fillValueCell(cell, QStringLiteral("ico_tel"), QStringLiteral("联系手机"), m_OL_phone, arial);
        else if (row.kind == Row::Nature)
            ui::fillValueCell(cell, QStringLiteral("ico_reason"), QStringLiteral("改期原因"), m_refundTypeStr, arial);
        else
            ui::fillValueCell(
                cell, QStringLiteral("ico_service_remark"), QStringLiteral("给服务商留言"),
                m_serviceEdited ? m_ServiceStr : (m_detail.order ? m_detail.order->ORDER_CONTENT : QString()), arial);
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    }
    }
    // Reached by every kind of row and uses cell unchecked, so a new Row value needs a case above
    // that creates one.
    cell->setBorder(0.6, QColor(199, 199, 199));
    return cell;
}

// Builds a segment's row from m_detail and then lays the user's choice over it. Passengers and day
// are looked up in m_choice by the zero-based segment, while the row itself is given a number
// counted from 1.
platform::TableViewCell *ChangeOrderViewController::segmentCell(int segment)
{
    const pathModel path = m_detail.segments.value(segment);
    auto *cell = new changePathTableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("pathCellID"),
                                             path.passengerModelArr);
    cell->fillSegment(path, segment + 1);
    cell->delegate = this;
    cell->onRules = [this, segment] { serviceAct(segment); };
    cell->onClean = [this, segment] { cleanAct(segment); };
    // A row built anew shows what was chosen before it left the view.
    for (changeHeaderBtn *head : cell->heads())
        head->setMarked(head->isChoosable() && m_choice.isChosen(head->pe_Id(), segment));
    if (m_choice.hasDate(segment))
        cell->showChosenDate(RebookingChoice::dayText(m_choice.dateOf(segment)));
    return cell;
}

// Redraws one of the three value rows after its text changed. Pass only Phone, Nature or Message:
// any other kind falls through to the message's section. With two segments, Phone gives section 3
// and Message section 5.
void ChangeOrderViewController::reloadRow(Row kind)
{
    const int S = int(m_detail.segments.size());
    const int section = kind == Row::Phone ? S + 1 : kind == Row::Nature ? S + 2 : S + 3;
    m_table->reloadSections({section});
}

// Adds 1 to step over the header section. The result is null when the table returns no cell or one
// of another type, so callers test it before use.
changePathTableViewCell *ChangeOrderViewController::visibleSegmentCell(int segment) const
{
    return qobject_cast<changePathTableViewCell *>(m_table->cellForRowAtIndexPath({segment + 1, 0}));
}

void ChangeOrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                        const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const RowRef row = rowAt(indexPath.section);
    // The editor answers later, when the page may be gone. QPointer turns null once the page is
    // destroyed, and the callbacks then do nothing.
    QPointer<ChangeOrderViewController> self(this);
    if (row.kind == Row::Phone) {
        flightorders::editText(this, QStringLiteral("联系手机"), m_OL_phone, [self](const QString &text) {
            if (!self)
                return;
            self->m_OL_phone = text;
            self->reloadRow(Row::Phone);
        });
    } else if (row.kind == Row::Message) {
        const QString shown =
            m_serviceEdited ? m_ServiceStr : (m_detail.order ? m_detail.order->ORDER_CONTENT : QString());
        flightorders::editText(this, QStringLiteral("给服务商留言"), shown, [self](const QString &text) {
            if (!self)
                return;
            self->m_ServiceStr = text;
            // Records the edit apart from the text, so that a message edited down to nothing is
            // shown as empty and not replaced by the order's own ORDER_CONTENT.
            self->m_serviceEdited = true;
            self->reloadRow(Row::Message);
        });
    } else if (row.kind == Row::Nature) {
        chooseNature();
    }
}

void ChangeOrderViewController::chooseNature()
{
    flightorders::choose(QStringLiteral("改期原因"), natureArr(), m_refundTypeStr,
                         [self = QPointer(this)](const QString &picked) {
                             if (!self)
                                 return;
                             self->m_refundTypeStr = picked;
                             self->reloadRow(Row::Nature);
                         });
}

// --- choosing

void ChangeOrderViewController::changeTabeleViewClick(changePathTableViewCell *cell, changeHeaderBtn *seledButton)
{
    if (!cell || !seledButton)
        return;
    m_choice.setChosen(seledButton->pe_Id(), int(cell->indexSeasion) - 1, seledButton->isMarked());
    seledButton->setEnabled(true);
}

void ChangeOrderViewController::changeTabVClick(changePathTableViewCell *cell, QPushButton *)
{
    if (!cell)
        return;
    // The callback keeps this number and not the cell, since the row may be rebuilt while the
    // calendar is open; the picked day still reaches the segment that was tapped.
    const int segment = int(cell->indexSeasion) - 1;
    QPointer<ChangeOrderViewController> self(this);
    pickers::openCalendar(this, m_chvc, QStringLiteral("日历"), 365, QString(), false,
                          [self, segment](const CalendarDayModel &day) {
                              if (self)
                                  self->dayPicked(segment, day.date());
                          });
}

// Stores the day first and then updates the row if the table has it. A row out of view needs
// nothing more, because segmentCell reads the stored day when it builds the row.
void ChangeOrderViewController::dayPicked(int segment, const QDate &day)
{
    m_choice.setDate(segment, day);
    if (changePathTableViewCell *cell = visibleSegmentCell(segment))
        cell->showChosenDate(RebookingChoice::dayText(day));
}

// The reverse of dayPicked, used by the row's own clean action and by confirmAct when a day is
// rejected. The passengers' marks stay as they are.
void ChangeOrderViewController::cleanAct(int segment)
{
    m_choice.clearDate(segment);
    if (changePathTableViewCell *cell = visibleSegmentCell(segment))
        cell->clearChosenDate();
}

void ChangeOrderViewController::serviceAct(int segment)
{
    m_changeStal_id = m_detail.segments.value(segment).SAIL_ID;
    // No loading overlay here; each reply shows its own pop-up.
    flightorders::showSailRules(m_changeStal_id, this, false);
}

// --- applying

void ChangeOrderViewController::confirmAct()
{
    if (m_submitting)
        return; // an application is on its way
    // Emptied before the check, so a failed check does not leave the ids of an earlier attempt
    // behind.
    m_PE_IDSStr.clear();
    const RebookingChoice::Check check = m_choice.check(m_detail.segments);
    switch (check.failure) {
    case RebookingChoice::Failure::NoPassenger:
        platform::Alert::show(QStringLiteral("请选择乘机人"), QString(), {});
        return;
    case RebookingChoice::Failure::NoDate:
        platform::Alert::show(QStringLiteral("请选择改签日期"), QString(), {});
        return;
    case RebookingChoice::Failure::SameDay:
    case RebookingChoice::Failure::OutOfOrder: {
        // The day that cannot be flown is cleared for a new pick.
        const int segment = check.segment;
        platform::Alert::show(QStringLiteral("改签日期不合理,请重选!"), QString(), {QStringLiteral("确定")},
                              [self = QPointer(this), segment](int) {
                                  if (self)
                                      self->cleanAct(segment);
                              });
        return;
    }
    case RebookingChoice::Failure::None:
        break;
    }
    // Stored in the member because submitOrder runs later, from the alert, and reads the ids
    // there.
    m_PE_IDSStr = check.peIds;
    platform::Alert::show(QStringLiteral("改期确认"), QStringLiteral("确定改期吗?"),
                          {QStringLiteral("取消"), QStringLiteral("确定")}, [self = QPointer(this)](int index) {
                              // Index 1 is the second title, 确定; 取消 leaves the choice untouched
                              // for another try.
                              if (self && index == 1)
                                  self->submitOrder();
                          });
}

// Sends the ids confirmAct stored together with the phone, reason and message as they are at this
// moment. Call it only after a passed check, since it does not validate the choice again.
void ChangeOrderViewController::submitOrder()
{
    if (m_submitting)
        return; // one application at a time
    // Set before the request goes out, so that the reply handler is what decides the final value.
    m_submitting = true;
    flightorders::addSign(m_changeOrderData, m_PE_IDSStr, m_OL_phone, m_refundTypeStr, m_ServiceStr, this,
                          [this](const net::Reply &reply) {
                              const auto read = flightorders::readSignApplication(reply);
                              if (read.outcome != flightorders::Application::Accepted) {
                                  // Only an accepted application is reported as one.
                                  m_submitting = false;
                                  platform::Alert::show(read.message, QString(), {});
                                  return;
                              }
                              // Accepted: the page is on its way out and sends nothing more.
                              platform::Alert::show(QStringLiteral("温馨提示"), read.message, {QStringLiteral("确定")},
                                                    [self = QPointer(this)](int) {
                                                        if (!self)
                                                            return;
                                                        // Calling an empty std::function throws, so a page
                                                        // opened without a handler skips this and still
                                                        // closes.
                                                        if (self->m_change_block)
                                                            self->m_change_block(QStringLiteral("已改签"));
                                                        if (auto *navigation = self->navigationController())
                                                            navigation->popViewControllerAnimated(true);
                                                    });
                          });
}
