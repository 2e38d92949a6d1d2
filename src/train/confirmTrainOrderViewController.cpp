/*
 * Fetches the order kept on the server under the saved search code, shows it without editing and
 * places it on request. The reply replaces the whole order, after which the section plan, the
 * total and the table are renewed in that order. The table methods turn a section index into a
 * kind through the plan and read the texts from the order. The reply handlers hold a guarded
 * pointer to the page, because a reply can arrive after the page has gone.
 */
#include "confirmTrainOrderViewController.h"

#include "TrainListQuery.h"
#include "TrainOrderBar.h"
#include "TrainOrderTexts.h"
#include "TrainSearchForm.h"
#include "TrainTravellerHeaderView.h"
#include "Train_ReservationSuccessViewController.h"
#include "booking/train_OrderThreeTableViewCell.h"
#include "confirm_OrderTwoTableViewCell.h"
#include "train_OrderOneTableViewCell.h"

#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/UIViewGeometry.h"
#include "ui/readMassageViewController.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Multiplied by the screen height less 64. At a height of 667 that is 603 * 0.07296... = 44, and
// other screens scale in proportion.
constexpr qreal HeaderFactor = 0.07296849087893864; // 44 / 603

} // namespace

confirmTrainOrderViewController::confirmTrainOrderViewController(QObject *parent)
    : NoNavViewController(parent)
{
    // Gives the table a valid plan before any reply. The order is still empty, so isCheck isn't
    // "1" and the two approval sections are added with a count of 0.
    makePlan();
}

void confirmTrainOrderViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("确认订单"));
    // Read once and passed to the journey row at each redraw, so the row's idea of today doesn't
    // shift while the page is open.
    m_today = platform::Clock::today();
    // The same code is used to fetch the order here and to place it in NextAct, even if another
    // search is saved in between.
    m_trainCoodeStr = train::TrainListQuery::savedCode();
    // Sent before the table and the bar exist, which is why the reply handler tests m_table and
    // setTotal tests m_amount.
    httpCodeData();

    m_table = TrainOrderBar::orderTable(view(), this, this);
    auto *bar = new TrainOrderBar(QStringLiteral("确认预定"), view());
    m_amount = bar->amount_Label;
    m_next = bar->next_Btn;
    connect(m_next, &QPushButton::clicked, this, &confirmTrainOrderViewController::NextAct);
    // Gives the label its text straight away from whatever order is held; the reply sets it again.
    setTotal();
}

void confirmTrainOrderViewController::httpCodeData()
{
    // QPointer turns null when the page is destroyed, so a late reply is dropped before it touches
    // a member.
    QPointer<confirmTrainOrderViewController> self(this);
    train::cachedOrder(m_trainCoodeStr, this, [self](const net::Reply &reply) {
        if (!self)
            return;
        auto read = train::readCachedOrder(reply);
        // Without the kept order nothing is mapped: empty rows, a total of 0, no message.
        self->m_order = read.succeeded() ? std::move(read.data) : train::CachedOrder{};
        // Must come before the reload: the table asks the plan for its sections, and an old plan
        // would not fit the new order.
        self->makePlan();
        self->setTotal();
        if (self->m_table)
            self->m_table->reloadData();
    });
}

void confirmTrainOrderViewController::makePlan()
{
    // Only the exact text "1" brings in approval; an empty or different value leaves out both the
    // approvers and the remark to them.
    const bool checked = m_order.isCheck == QLatin1String("1");
    // add() appends, so without this reset a second call would list the sections twice.
    m_plan = {};
    m_plan.add(Section::Train).add(Section::Seat).add(Section::Passengers).add(Section::Contact);
    m_plan.add(Section::Approval, checked ? 1 : 0).add(Section::ServiceRemark);
    m_plan.add(Section::ApproverRemark, checked ? 1 : 0).add(Section::Payment);
}

void confirmTrainOrderViewController::setTotal()
{
    if (!m_amount)
        return;
    const auto &passengers = m_order.passengers;
    // The price and the fee are taken from the first traveller and passed on with the head count;
    // the prices of the others are not looked at. With no travellers, value(0) yields a default
    // record and the count is 0.
    const confirm_Order_passengersModel first = passengers.value(0);
    m_amount->setText(train::confirmTotal(first.TP_PRICE, first.TP_PE_SERVICE_FEE, int(passengers.size())));
}

std::optional<confirmTrainOrderViewController::Section> confirmTrainOrderViewController::sectionAt(int section) const
{
    // Holds no value for an index outside the plan. The callers choose their own fallback: one
    // row, a height of 44, or a plain value row.
    const auto ref = m_plan.at(section);
    return ref ? std::optional<Section>(ref->kind) : std::nullopt;
}

// ---------------------------------------------------------------- table

int confirmTrainOrderViewController::numberOfSections(platform::TableView *)
{
    return m_plan.count();
}

int confirmTrainOrderViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    switch (sectionAt(section).value_or(Section::Train)) {
    case Section::Passengers:
        return int(m_order.passengers.size());
    case Section::Approval:
        // The extra row is the department on row 0, with the approvers from row 1 on. Two steps
        // make three rows.
        return int(m_order.checkSteps.size()) + 1;
    default:
        return 1;
    }
}

qreal confirmTrainOrderViewController::heightForRowAtIndexPath(platform::TableView *,
                                                               const platform::IndexPath &indexPath)
{
    switch (sectionAt(indexPath.section).value_or(Section::Seat)) {
    case Section::Train:
        return 108;
    case Section::Passengers:
        return 70;
    default:
        return 44;
    }
}

qreal confirmTrainOrderViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    const auto kind = sectionAt(section);
    // An optional without a value equals no enumerator, so an index outside the plan gets the
    // plain 2.5 margin.
    if (kind == Section::Passengers || kind == Section::Approval)
        return (platform::Screen::height() - 64) * HeaderFactor;
    return 2.5;
}

qreal confirmTrainOrderViewController::heightForFooterInSection(platform::TableView *, int)
{
    return 2.5;
}

QWidget *confirmTrainOrderViewController::viewForHeaderInSection(platform::TableView *tableView, int section)
{
    const auto kind = sectionAt(section);
    if (kind == Section::Approval)
        return ui::header();
    // The last argument is false here, while the fill-in page passes true and listens for the
    // header's request to add travellers.
    if (kind == Section::Passengers)
        return new TrainTravellerHeaderView(int(m_order.passengers.size()), tableView->viewport()->width(), false);
    return nullptr;
}

QString confirmTrainOrderViewController::rowImage(Section section) const
{
    switch (section) {
    case Section::Contact:
        return QStringLiteral("ico_tel");
    case Section::ServiceRemark:
        return QStringLiteral("ico_service_remark");
    case Section::ApproverRemark:
        return QStringLiteral("ico_check_remark");
    case Section::Payment:
        return QStringLiteral("icon_selectpay");
    // Approval rows end up here; the empty name tells the cell code to clear the picture.
    default:
        return {};
    }
}

// Used both for drawing a row and for opening a remark, so the text opened is the one the row
// shows.
std::pair<QString, QString> confirmTrainOrderViewController::rowTexts(Section section, int row) const
{
    switch (section) {
    case Section::Contact:
        return {QStringLiteral("联系手机"), m_order.order.TR_LINK_PHONE};
    case Section::Approval:
        if (row == 0)
            return {QStringLiteral("         审批部门"), m_order.check.CHECK_ORG_NAME};
        // The row number doubles as the approval level, because row 0 is taken by the department:
        // row 2 reads "2级审批人".
        return {QStringLiteral("         %1级审批人").arg(row), train::levelApprover(m_order.checkSteps, row)};
    case Section::ServiceRemark:
        return {QStringLiteral("给服务商留言"), m_order.order.TR_CONTENT};
    case Section::ApproverRemark:
        return {QStringLiteral("给审批人留言"), m_order.check.CHECK_CONTENT};
    case Section::Payment:
        return {QStringLiteral("支付方式"), m_order.order.TR_PAY_MENTT};
    default:
        return {};
    }
}

platform::TableViewCell *confirmTrainOrderViewController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                                const platform::IndexPath &indexPath)
{
    // An index outside the plan is drawn as a payment row, so the table still gets a cell.
    const Section section = sectionAt(indexPath.section).value_or(Section::Payment);
    if (section == Section::Train) {
        return train_OrderOneTableViewCell::journeyRow(tableView, m_order.journey, m_today, this);
    }
    if (section == Section::Seat) {
        // The cast is unchecked, so in this table the identifier "seat" must stay reserved for
        // cells of this class.
        auto *cell = static_cast<confirm_OrderTwoTableViewCell *>(
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("seat")));
        if (!cell)
            cell = new confirm_OrderTwoTableViewCell(QStringLiteral("seat"));
        const auto &passengers = m_order.passengers;
        // Texts are blanked explicitly, since a reused cell would otherwise keep those of its
        // previous use.
        if (passengers.isEmpty()) {
            cell->show({}, {}, {});
        } else {
            // One row stands for all tickets: seat and price come from the first traveller, and
            // the number is the size of the list, so three travellers show "x 3张".
            const confirm_Order_passengersModel &first = passengers.first();
            cell->show(first.TP_SEATNAME, train::confirmSeatPrice(first.TP_PRICE, first.TP_PE_SERVICE_FEE),
                       QStringLiteral("x %1张").arg(passengers.size()));
        }
        return cell;
    }
    if (section == Section::Passengers) {
        auto *cell = static_cast<train_OrderThreeTableViewCell *>(
            tableView->dequeueReusableCellWithIdentifier(train_OrderThreeTableViewCell::Identifier));
        if (!cell) {
            cell = new train_OrderThreeTableViewCell;
            // Needed only at creation, as nothing here shows the button again when the cell is
            // reused. This page doesn't remove travellers.
            cell->train_orderTree_deleteBtn->hide();
        }
        // value() gives an empty record if the row no longer exists in the list.
        const confirm_Order_passengersModel passenger = m_order.passengers.value(indexPath.row);
        cell->show(passenger.TP_PE_NAME, passenger.TP_ORG_NAME,
                   train::documentLine(passenger.TP_PE_CLASS, passenger.TP_PE_NO));
        return cell;
    }
    // The remaining sections share one identifier, so a cell may come back from a row of another
    // kind. Picture, texts, fonts and colours are therefore set again below on each use.
    auto *cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("value"));
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, QStringLiteral("value"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    }
    const auto [title, value] = rowTexts(section, indexPath.row);
    const QString image = rowImage(section);
    // A reused cell may still carry the icon of a contact or remark row, which an approval row
    // must not show.
    if (image.isEmpty())
        cell->imageView()->clear();
    else
        cell->imageView()->setPixmap(platform::Images::named(image));
    // The size is 14 at a width of 375 and grows with the screen: a width of 414 gives about 15.5.
    const qreal size = platform::Screen::width() * 14.0 / 375;
    cell->textLabel()->setText(title);
    cell->textLabel()->setFont(platform::Fonts::system(size));
    cell->textLabel()->setStyleSheet(QStringLiteral("color: #6d6d6d;"));
    cell->detailTextLabel()->setText(value);
    cell->detailTextLabel()->setFont(platform::Fonts::system(size));
    // A payment value that is still the prompt is drawn in the grey of the titles, a real value in
    // the darker tone.
    cell->detailTextLabel()->setStyleSheet(value == QStringLiteral("请选择支付方式")
                                               ? QStringLiteral("color: #6d6d6d;")
                                               : QStringLiteral("color: #333333;"));
    // Approval titles begin with spaces as an indent; these are trimmed from the accessible name.
    cell->setAccessibleName(title.trimmed());
    return cell;
}

void confirmTrainOrderViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                              const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    const auto section = sectionAt(indexPath.section);
    // This also turns away an index outside the plan, so section holds a value where it is
    // dereferenced below.
    if (section != Section::ServiceRemark && section != Section::ApproverRemark)
        return;
    const auto [title, value] = rowTexts(*section, indexPath.row);
    // An empty remark opens no page.
    if (!value.isEmpty())
        readMassageViewController::showText(this, title, value);
}

// ---------------------------------------------------------------- "确认预定"

void confirmTrainOrderViewController::NextAct()
{
    // NextAct is public and can be called without a click, so the disabled state is checked here
    // as well.
    if (!m_next || !m_next->isEnabled())
        return;
    // One order per tap: the button waits for the outcome, then lets the user try again.
    m_next->setEnabled(false);
    QPointer<confirmTrainOrderViewController> self(this);
    // The business setting is read at the moment of the tap, unlike the code, which was read when
    // the page loaded.
    train::placeOrder(train::TrainSearchForm::savedBusiness(), m_trainCoodeStr, this,
                      ui::whileLoading([self](const net::Reply &reply) {
                          if (!self)
                              return;
                          // The button comes back before the outcome is read, so success and
                          // failure both leave it usable.
                          if (self->m_next)
                              self->m_next->setEnabled(true);
                          const auto placed = train::readPlaceOrder(reply);
                          // The page stays open with the order unchanged, and the message from the
                          // reply is shown.
                          if (!placed.succeeded()) {
                              platform::Alert::show(placed.message, QString(), {QStringLiteral("确定")});
                              return;
                          }
                          auto *result = new Train_ReservationSuccessViewController;
                          result->contentStr = placed.data;
                          if (self->navigationController())
                              self->navigationController()->pushViewController(result, true);
                      }));
}
