/*
 * Builds the table cells that several order pages share and opens the pages or pop-up behind a
 * tap. detailRow turns a plan row into a cell by calling the builder for its kind, and
 * openDetailRow answers taps on the message and reason rows of the same plan. Fee and segment rows
 * are left to the page, which can use segmentCard for the latter. The helpers that push a page
 * first need the calling page's navigation controller and do nothing without one.
 */
#include "OrderDetailRows.h"

#include "FlightOrderRequests.h"
#include "PriceTableViewCell.h"
#include "SailRulesPopUp.h"
#include "UpPassengersViewController.h"
#include "detailPathTableViewCell.h"

#include "orders/detailsOneTableViewCell.h"
#include "pickers/approInformationTableViewCell.h"
#include "platform/NavigationController.h"
#include "ui/TableViewPop.h"
#include "ui/ValueCell.h"
#include "ui/readMassageViewController.h"
#include "ui/writeViewController.h"

#include <QLabel>
#include <QPointer>

namespace flightorders {

namespace {

platform::TableViewCell *valueRow(const QString &icon, const QString &title, const QString &value)
{
    // Contact, message and reason rows all pass through here, so they share one cell style,
    // identifier and font.
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("valueCell"));
    ui::fillValueCell(cell, icon, title, value, ui::rowFont(QStringLiteral("Arial")));
    return cell;
}

} // namespace

platform::TableViewCell *orderHeader(const orderStatsModel *order)
{
    auto *header =
        new detailsOneTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("detailsOneCell"));
    if (order)
        header->apply(orders::flightOrderHeader(order->ORDER_STATES, order->ORDER_PAYSTATIS, order->ORDER_SUBPMTYPE,
                                                order->ORDER_ISWEB, order->ORDER_ID));
    return header;
}

platform::TableViewCell *applicationHeader(orders::Application application, const orderStatsModel *order)
{
    auto *header =
        new detailsOneTableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("detailsOneCell"));
    if (order)
        header->apply(orders::flightApplicationHeader(application, order->ORDER_STATES, order->ORDER_PAYSTATIS,
                                                      order->ORDER_SUBPMTYPE_ID, order->ORDER_ISWEB, order->ORDER_ID));
    header->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return header;
}

detailPathTableViewCell *segmentCard(const pathModel &segment, int k, platform::ViewController *page,
                                     myTabVdelegate *delegate, RulesLoading loading)
{
    auto *card = new detailPathTableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("pathCellID"),
                                             segment.passengerModelArr);
    card->fillSegment(segment, k);
    // The handler outlives this call, so it holds its own copy of the ID and not the segment
    // reference. The QPointer turns null when the page is destroyed, and a later tap then does
    // nothing.
    const QString sailId = segment.SAIL_ID;
    QPointer<platform::ViewController> context(page);
    card->onRules = [context, sailId, loading] {
        if (context)
            showSailRules(sailId, context, loading == RulesLoading::Overlay);
    };
    card->delegate = delegate;
    return card;
}

platform::TableViewCell *priceRow(const QString &shouldFee, const OrderTotals &totals)
{
    auto *price = new PriceTableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("moneyId"));
    // The amount due is the service's own text, while the four parts come from totals as numbers.
    // Nothing here adds the parts up or compares them with the amount due.
    price->whatTotalAmount->setText(totalText(shouldFee));
    price->whatTicket->setText(amountText(totals.ticket));
    price->whatInfrastructureOrFuel->setText(amountText(totals.planeAndFuel));
    price->whatBoatIdea->setText(amountText(totals.safety));
    price->whatServiceFee->setText(amountText(totals.service));
    return price;
}

platform::TableViewCell *contactRow(const QString &phone)
{
    return valueRow(QStringLiteral("ico_tel"), QStringLiteral("联系手机"), phone);
}

QString messageTitle()
{
    // The row and the page opened from it take their title from here, so the two stay the same.
    return QStringLiteral("给审批人留言");
}

platform::TableViewCell *messageRow(const QString &content)
{
    return valueRow(QStringLiteral("ico_check_remark"), messageTitle(), content);
}

platform::TableViewCell *reasonRow(const ReasonRow &reason)
{
    return valueRow(QStringLiteral("ico_reason"), reason.title, reason.value);
}

platform::TableViewCell *approvalRow(const OrderDetail &detail, approTabVdelegate *delegate)
{
    auto *approval = new approInformationTableViewCell(platform::TableViewCell::Style::Default,
                                                       QStringLiteral("approCell"), detail.checkSteps);
    approval->approDepartment->setText(detail.checkOrgName);
    approval->delegate = delegate;
    return approval;
}

platform::TableViewCell *detailRow(const DetailPlan::Ref &row, const DetailRowData &data, approTabVdelegate *delegate)
{
    switch (row.kind) {
    case DetailSection::Header:
        return orderHeader(data.order);
    case DetailSection::Price:
        // Until the order is loaded the fee is an empty text, which totalText shows as "¥ 0.0".
        return priceRow(data.order ? data.order->ORDER_SHOULD_FEE : QString(), data.detail.totals);
    case DetailSection::Contact:
        return contactRow(data.phone);
    case DetailSection::Message:
        return messageRow(data.detail.checkContent);
    case DetailSection::Reason:
        // value() returns an empty reason when the index is past the list, so a plan counted from
        // a longer list gives a blank row and not an out-of-range access.
        return reasonRow(data.reasons.value(row.index));
    case DetailSection::Approval:
        return approvalRow(data.detail, delegate);
    case DetailSection::Fee:
    case DetailSection::Segment:
        break;
    }
    return new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("emptyCell"));
}

void openDetailRow(platform::ViewController *page, const DetailPlan::Ref &row, const OrderDetail &detail,
                   const QList<ReasonRow> &reasons)
{
    // Uses the same reasons list and index as detailRow, so both must get the list the plan was
    // counted from; otherwise a tap opens another row's text.
    if (row.kind == DetailSection::Message)
        showWholeText(page, messageTitle(), detail.checkContent);
    else if (row.kind == DetailSection::Reason)
        showWholeText(page, reasons.value(row.index).title, reasons.value(row.index).value);
}

void showWholeText(platform::ViewController *page, const QString &title, const QString &text)
{
    if (text.isEmpty() || !page->navigationController())
        return;
    readMassageViewController::showText(page, title, text);
}

void openPassenger(platform::ViewController *page, const passengersModel &passenger)
{
    if (platform::NavigationController *navigation = page->navigationController()) {
        // The records page is created only once a navigation controller is known, so none is left
        // without an owner, and it gets its passenger before it is pushed.
        auto *records = new UpPassengersViewController;
        records->setPe_passenger(passenger);
        navigation->pushViewController(records, true);
    }
}

void showApprovalRemark(platform::ViewController *page, const approInforModel &step)
{
    // Unlike showWholeText, this doesn't test the text, so a step with an empty remark still opens
    // the page.
    if (!page->navigationController())
        return;
    readMassageViewController::showText(page, QStringLiteral("审批备注"), step.CHECKEX_HF_CHECK_CONTENT);
}

void editText(platform::ViewController *page, const QString &title, const QString &current,
              std::function<void(const QString &)> done)
{
    platform::NavigationController *navigation = page->navigationController();
    // Checked before the writing page is created, since without a controller nothing would take it
    // over.
    if (!navigation)
        return;
    auto *write = new writeViewController;
    write->titleStr = title;
    write->seleString = current;
    // With page as the connection's context, the connection ends when page is destroyed, so done
    // may capture the page that asked for the text.
    QObject::connect(write, &writeViewController::writeBlock, page, std::move(done));
    navigation->pushViewController(write, true);
}

void choose(const QString &title, const QStringList &options, const QString &current,
            std::function<void(const QString &)> done)
{
    // Without a pop-up the call ends here and done is not run.
    TableViewPop *pop = TableViewPop::popView();
    if (!pop)
        return;
    pop->setDataSource(options);
    if (pop->titleLabel())
        pop->titleLabel()->setText(title);
    pop->setSeleString(current);
    // The context is the pop-up, not the calling page as in editText. Whatever done captures must
    // therefore stay valid for as long as the pop-up can emit.
    QObject::connect(pop, &TableViewPop::popSelectedBlock, pop, std::move(done));
}

} // namespace flightorders
