#pragma once

#include "FlightOrderDetail.h"
#include "FlightOrderRules.h"
#include "OrderDetailPlan.h"

#include "orders/OrderRules.h"

#include <QString>
#include <QStringList>

#include <functional>

class approTabVdelegate;
class detailPathTableViewCell;
class myTabVdelegate;
struct approInforModel;
namespace platform {
class TableViewCell;
class ViewController;
}

// The rows the order detail, the approver's page and the two applications
// build alike, and what a tap on them opens. Which rows a page shows, their
// order and heights stay with the page.
namespace flightorders {

// The order's header row; empty until the order is loaded.
platform::TableViewCell *orderHeader(const orderStatsModel *order);
// The header row of a refund or rebooking application.
platform::TableViewCell *applicationHeader(orders::Application application, const orderStatsModel *order);

// A segment card, k its 1-based position; its rules button shows the
// segment's rules over page, with the loading overlay or without.
enum class RulesLoading { Overlay, Quiet };
detailPathTableViewCell *segmentCard(const pathModel &segment, int k, platform::ViewController *page,
                                     myTabVdelegate *delegate, RulesLoading loading = RulesLoading::Overlay);
// Amount due and the exact totals.
platform::TableViewCell *priceRow(const QString &shouldFee, const OrderTotals &totals);
platform::TableViewCell *contactRow(const QString &phone);   // "联系手机"
platform::TableViewCell *messageRow(const QString &content); // "给审批人留言"
platform::TableViewCell *reasonRow(const ReasonRow &reason);
platform::TableViewCell *approvalRow(const OrderDetail &detail, approTabVdelegate *delegate);

// What the two order pages draw their shared rows from.
struct DetailRowData
{
    const orderStatsModel *order = nullptr; // none until the order is loaded
    const OrderDetail &detail;
    const QList<ReasonRow> &reasons;
    const QString &phone;
};
// The header, price, contact, message, reason and approval rows of a plan;
// a plain empty row for the kinds a page draws itself (fees, segments).
platform::TableViewCell *detailRow(const DetailPlan::Ref &row, const DetailRowData &data, approTabVdelegate *delegate);
// A tap on the message or a reason row shows its whole text.
void openDetailRow(platform::ViewController *page, const DetailPlan::Ref &row, const OrderDetail &detail,
                   const QList<ReasonRow> &reasons);

// The whole text of the message or a reason row; nothing when it is empty.
void showWholeText(platform::ViewController *page, const QString &title, const QString &text);
QString messageTitle(); // "给审批人留言"
// A passenger head of a card: the passenger's records.
void openPassenger(platform::ViewController *page, const passengersModel &passenger);
// A step of the approval: its remark.
void showApprovalRemark(platform::ViewController *page, const approInforModel &step);

// The applications' text rows: the writing page over page, done with the
// text written.
void editText(platform::ViewController *page, const QString &title, const QString &current,
              std::function<void(const QString &)> done);
// The applications' nature row: a pop-up list, done with the option picked.
void choose(const QString &title, const QStringList &options, const QString &current,
            std::function<void(const QString &)> done);

} // namespace flightorders
