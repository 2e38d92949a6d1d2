/*
 * Loads one passenger's rebookings and refunds with two independent requests and shows them in a
 * grouped table below the passenger and the booked flight. The replies may come in either order;
 * each stores its records and reloads the table. sectionAt() turns a section number into a kind
 * and a position in that kind's list, and row counts, row heights, header words and cells all go
 * through it. Cells are built from the stored records on each call, so a reload is enough to show
 * new data. The passenger must be set before the page loads, because both requests take their
 * identifiers from it.
 */
#include "UpPassengersViewController.h"

#include "FlightOrderReaders.h"
#include "FlightOrderRequests.h"
#include "endorseTableViewCell.h"
#include "refunded_TableViewCell.h"
#include "reundingTableViewCell.h"

#include "orders/OrderCellKit.h"
#include "platform/Dialler.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/DatePoor.h"
#include "ui/ValueCell.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int NavigationBarHeight = 64;

QFont arial()
{
    return platform::Fonts::named(QStringLiteral("Arial"), 0.0373 * platform::Screen::width());
}

} // namespace

UpPassengersViewController::UpPassengersViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void UpPassengersViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("乘机人信息"));
    // Both requests start before the table exists, which is why the reply handlers test m_table. A
    // reply handled that early is only stored, and the table finds it when it first asks for its
    // data.
    readChangeData();
    readExitData();
    const int W = platform::Screen::width();
    m_table = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_table->setGeometry(0, 0, W, platform::Screen::height() - NavigationBarHeight);
    m_table->setBackgroundColor(QColor(235, 235, 235));
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(QColor(199, 199, 199));
    // At W = 375 the separators are inset by 10 on the left and 15 on the right.
    m_table->setSeparatorInset(QMargins(qRound(0.02667 * W), 0, qRound(0.04 * W), 0));
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

// --- requests

void UpPassengersViewController::readChangeData()
{
    flightorders::getPassengerSigns(m_pe_passenger.ORDER_ID, m_pe_passenger.PE_ID, this,
                                    [this](const net::Reply &reply) { takeSigns(reply); });
}

void UpPassengersViewController::readExitData()
{
    flightorders::getPassengerRefunds(m_pe_passenger.ORDER_ID, m_pe_passenger.PE_ID, this,
                                      [this](const net::Reply &reply) { takeRefunds(reply); });
}

void UpPassengersViewController::takeSigns(const net::Reply &reply)
{
    if (const auto read = flightorders::readPassengerSigns(reply); read.succeeded()) {
        // A reply without a booked flight leaves the one already held, if any.
        if (read.data.before)
            m_singleModel = read.data.before;
        // Appended, not replaced: a second call of readChangeData() would add its records behind
        // the first ones.
        m_changeMutableArr += read.data.applications;
    }
    if (m_table)
        m_table->reloadData();
}

void UpPassengersViewController::takeRefunds(const net::Reply &reply)
{
    const auto read = flightorders::readPassengerRefunds(reply);
    // This array only sets how many refund sections there are; the contents of a refunded row come
    // from m_refoundMutableArr below.
    m_sail_refundArr = read.data.passengers;
    // Chooses the look of all refund rows at once, for heightForRowAtIndexPath() and refundCell()
    // alike.
    m_sail_refunStr = read.data.isNew;
    if (read.data.application)
        m_refund_model = read.data.application;
    m_refoundMutableArr += read.data.refunded;
    if (m_table)
        m_table->reloadData();
}

void UpPassengersViewController::telBtn()
{
    platform::Dialler::call(m_pe_passenger.PE_PHONE);
}

// --- rows

QList<UpPassengersViewController::Line> UpPassengersViewController::passengerLines(const passengersModel &passenger)
{
    // The number of lines must match the 7 rows given by numberOfRowsInSection(). Row 0 is the
    // name line, which passengerCell() lays out differently from the rest.
    return {
        {QStringLiteral("ico_user_logo"), passenger.PE_NAME, passenger.PE_Org_Name},
        {QStringLiteral("ico_certificate_type"), QStringLiteral("证件类型"), passenger.PE_CLASS},
        {QStringLiteral("ico_certificate"), QStringLiteral("证件号"), DatePoor::stringNSMakeRange(passenger.PE_NO)},
        {QStringLiteral("ico_dep"), QStringLiteral("成本中心"), passenger.PE_Cost_Name},
        {QStringLiteral("ico_number"), QStringLiteral("项目编号"), passenger.PE_PROJECTNO},
        {QStringLiteral("ico_phone"), QStringLiteral("手机号"), passenger.PE_PHONE},
        {QStringLiteral("ico_card"), QStringLiteral("里程卡"), passenger.PE_UATP_CARDNO},
    };
}

QList<UpPassengersViewController::Line> UpPassengersViewController::beforeLines(const std::optional<oldModel> &before)
{
    // Before the reply, or without a booked flight in it, the captions still show, with empty
    // values beside them.
    const oldModel flight = before.value_or(oldModel{});
    // Without a cabin there is nothing to call a cabin.
    const QString cabin = flight.PE_Sign_Seat.isEmpty() ? QString() : QStringLiteral("%1舱").arg(flight.PE_Sign_Seat);
    // Must stay at 5 lines, the row count of this section in numberOfRowsInSection().
    return {
        {{}, QStringLiteral("航班日期"), flight.PE_Sign_Date},
        {{}, QStringLiteral("出发时间"), flight.PE_Sign_S_Time},
        {{}, QStringLiteral("到达时间"), flight.PE_Sign_E_Time},
        {{}, QStringLiteral("航班号"), flight.PE_Sign_FlightNo},
        {{}, QStringLiteral("舱    位"), cabin},
    };
}

// With two rebookings, sections 0 and 1 are fixed, 2 and 3 are rebookings 0 and 1, and section 4
// is refund 4 - 2 - 2 = 0. There is no upper check: numberOfSections() has to keep larger numbers
// from being asked for.
UpPassengersViewController::SectionRef UpPassengersViewController::sectionAt(int section) const
{
    const int c = int(m_changeMutableArr.size());
    if (section == 0)
        return {Section::Passenger};
    if (section == 1)
        return {Section::Before};
    if (section < c + 2)
        return {Section::Change, section - 2};
    return {Section::Refund, section - c - 2};
}

QString UpPassengersViewController::headerWord(Section kind)
{
    switch (kind) {
    case Section::Before:
        return QStringLiteral("原单");
    case Section::Change:
        return QStringLiteral("改期");
    case Section::Refund:
        return QStringLiteral("退票");
    case Section::Passenger:
        // The passenger section has no word, and viewForHeaderInSection() takes the empty string
        // as no header view.
        break;
    }
    return {};
}

int UpPassengersViewController::numberOfSections(platform::TableView *)
{
    // Until the refund reply has been stored the optional is empty and counts as no refunds. Two
    // rebookings and one refund make 2 + 1 + 2 = 5 sections.
    const int r = m_sail_refundArr ? int(m_sail_refundArr->size()) : 0;
    return int(m_changeMutableArr.size()) + r + 2;
}

int UpPassengersViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    switch (sectionAt(section).kind) {
    case Section::Passenger:
        return 7;
    case Section::Before:
        return 5;
    default:
        return 1;
    }
}

qreal UpPassengersViewController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    const SectionRef ref = sectionAt(indexPath.section);
    switch (ref.kind) {
    case Section::Passenger:
        return indexPath.row == 0 ? 65 : 40;
    case Section::Before:
        return 40;
    case Section::Change:
        // Asks the cell class about the same record the cell is built from, so the row is 40
        // higher exactly when showsFee() says so.
        return endorseTableViewCell::showsFee(m_changeMutableArr.value(ref.index)) ? 260 : 220;
    case Section::Refund:
        // These heights belong to the cells chosen in refundCell(); both must test the same values
        // in step, with 44 for the empty cell.
        if (m_sail_refunStr == QStringLiteral("1"))
            return 35;
        if (m_sail_refunStr == QStringLiteral("0"))
            return 235;
        return 44;
    }
    return 44;
}

qreal UpPassengersViewController::heightForHeaderInSection(platform::TableView *, int section)
{
    const qreal usable = platform::Screen::height() - NavigationBarHeight;
    // Scales with the space below the navigation bar. On a screen 667 high that space is 603 and
    // the headers are 5 and 30; on one 736 high it is 672 and the larger header is about 33.
    return (section == 0 ? 5.0 : 30.0) * usable / 603.0;
}

QWidget *UpPassengersViewController::viewForHeaderInSection(platform::TableView *tableView, int section)
{
    const QString word = headerWord(sectionAt(section).kind);
    if (word.isEmpty())
        return nullptr;
    const int W = platform::Screen::width();
    auto *header = new QWidget;
    // Takes its height from heightForHeaderInSection(), so the word is centred in the space the
    // table reserves.
    header->resize(W, qRound(heightForHeaderInSection(tableView, section)));
    auto *label = orders::label(header, QRect(0, 0, W / 6, header->height()), word, QStringLiteral("#6D6D6D"),
                                0.0373 * 375, Qt::AlignCenter);
    label->setObjectName(QStringLiteral("headerWord"));
    return header;
}

platform::TableViewCell *UpPassengersViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                           const platform::IndexPath &indexPath)
{
    using Style = platform::TableViewCell::Style;
    const SectionRef ref = sectionAt(indexPath.section);
    platform::TableViewCell *cell = nullptr;
    switch (ref.kind) {
    case Section::Passenger:
        cell = passengerCell(indexPath.row);
        break;
    case Section::Before: {
        cell = new platform::TableViewCell(Style::Value1, QStringLiteral("beforeCell"));
        const Line line = beforeLines(m_singleModel).value(indexPath.row);
        ui::fillValueCell(cell, {}, line.caption, line.value, arial());
        break;
    }
    case Section::Change: {
        // value() gives an empty record if the index is outside the list, so the cell can still be
        // built.
        const changeModel record = m_changeMutableArr.value(ref.index);
        auto *endorse = new endorseTableViewCell(Style::Default, QStringLiteral("changID"), record);
        endorse->endorseStatus->setText(record.PE_Sign_States);
        endorse->endorseDate->setText(record.PE_Sign_Time);
        endorse->endorse_Sign_Date->setText(record.PE_Sign_Date);
        endorse->endorse_S_Time->setText(record.PE_Sign_S_Time);
        endorse->endorse_E_Time->setText(record.PE_Sign_E_Time);
        endorse->endorse_FlightNo->setText(record.PE_Sign_FlightNo);
        endorse->enderse_Seat->setText(record.PE_Sign_Seat);
        endorse->enderse_Fee->setText(QStringLiteral("¥ %1").arg(record.PE_Sign_Fee));
        cell = endorse;
        break;
    }
    case Section::Refund:
        cell = refundCell(ref.index);
        break;
    }
    // Safe to dereference only because each kind above assigns a cell; a new Section value needs
    // its own case here.
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

platform::TableViewCell *UpPassengersViewController::passengerCell(int row)
{
    using Style = platform::TableViewCell::Style;
    const Line line = passengerLines(m_pe_passenger).value(row);
    // Row 0 puts the second text under the name and gets the call button; the other rows are plain
    // caption and value rows.
    auto *cell = new platform::TableViewCell(row == 0 ? Style::Subtitle : Style::Value1,
                                             row == 0 ? QStringLiteral("nameCell") : QStringLiteral("valueCell"));
    ui::fillValueCell(cell, line.icon, line.caption, line.value, arial());
    if (row != 0)
        return cell;
    auto *call = new QPushButton(cell->contentView());
    call->setObjectName(QStringLiteral("telBtn"));
    // A square of 65, as high as row 0 in heightForRowAtIndexPath(); at W = 375 it covers x from
    // 300 to 365. The content view is its parent and destroys it along with the cell.
    call->setGeometry(platform::Screen::width() - 65 - 10, 0, 65, 65);
    call->setFlat(true);
    call->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    call->setIcon(QIcon(platform::Images::named(QStringLiteral("ico_call-contact-0"))));
    call->setIconSize(QSize(36, 36));
    call->setAccessibleName(QStringLiteral("拨打电话"));
    connect(call, &QPushButton::clicked, this, [this] { telBtn(); });
    return cell;
}

platform::TableViewCell *UpPassengersViewController::refundCell(int index)
{
    using Style = platform::TableViewCell::Style;
    if (m_sail_refunStr == QStringLiteral("1")) {
        auto *cell = new reundingTableViewCell(Style::Default, QStringLiteral("refundingID"));
        // Without a stored application the row still appears, with an empty date.
        cell->ereunding_Date->setText(m_refund_model ? m_refund_model->RA_DATE : QString());
        return cell;
    }
    if (m_sail_refunStr == QStringLiteral("0")) {
        auto *cell = new refunded_TableViewCell(Style::Default, QStringLiteral("refundedID"));
        // value() yields an empty record when the list holds fewer entries than there are refund
        // sections.
        cell->fill(m_refoundMutableArr.value(index));
        return cell;
    }
    // For any other state an empty cell is returned, since cellForRowAtIndexPath() uses the result
    // without a null test.
    return new platform::TableViewCell(Style::Default, QStringLiteral("emptyRefundCell"));
}
