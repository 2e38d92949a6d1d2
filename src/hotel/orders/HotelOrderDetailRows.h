#pragma once

#include "HotelOrderReaders.h"

#include "ui/SectionPlan.h"

#include <QList>
#include <QString>

#include <optional>

// The hotel order detail's table as data: its sections, their rows and
// heights, which rows react to a tap, built once per loaded order.
namespace hotel {

enum class DetailSection {
    Head,     // the hotel and the stay
    State,    // state, total and "明细"
    Guests,   // one row per named guest
    Phone,    // "联系电话"
    Arrival,  // "最晚到店"
    Remarks,  // travel matters (and the message to the approver)
    Approval, // department and two rows per step
};
using DetailPlan = ui::SectionPlan<DetailSection>;

// A plain, remark or approval row. A step row also has the date text and
// the state word of its badge.
struct DetailRow
{
    QString title;
    QString img;
    QString value;
    QString dateName;
    QString isNO;
};

class HotelOrderDetailRows
{
public:
    HotelOrderDetailRows() = default;
    explicit HotelOrderDetailRows(HotelOrderInfo info);

    const std::optional<Hotel_OrderModel> &order() const { return m_info.order; }
    const QList<PriceDay_Model> &nights() const { return m_info.nights; }
    // The guests with a name, in reply order.
    const QList<People_Model> &guests() const { return m_guests; }
    const DetailPlan &plan() const { return m_plan; }

    int sectionCount() const { return m_plan.count(); }
    int rowCount(int section) const;
    // The plain, remark or approval row; empty for the other sections.
    DetailRow row(int section, int row) const;
    // A row of the last section drawn as an approval step.
    bool isProgressRow(int section, int row) const;
    qreal rowHeight(int section) const;
    // The guests header, the approval header or an empty 1-point one.
    enum class Header {
        Empty,
        Guests,
        Approval,
    };
    Header header(int section) const;
    qreal headerHeight(int section) const { return header(section) == Header::Empty ? 1 : 44; }

    // A remark or approval row whose text opens the message page.
    bool opensMessage(int section, int row) const;
    // The order is loaded and its state still allows a cancel.
    bool cancellable() const;

    bool isBusiness() const;
    bool needsApproval() const;

private:
    QList<DetailRow> rowsOf(DetailSection kind) const;

    HotelOrderInfo m_info;
    QList<People_Model> m_guests;
    QList<DetailRow> m_remarks;
    QList<DetailRow> m_approval;
    DetailPlan m_plan;
};

// --- texts of the detail's rows

// "MM月dd日" of a text beginning "yyyy-MM-dd"; empty when it does not.
QString orderDayText(const QString &date);
// "(周x)" of that calendar day; empty when it is none.
QString orderWeekText(const QString &date);
// "(%d晚)" from the check-in to the check-out day (negative when reversed);
// empty when either is no date.
QString orderNightsText(const QString &inDate, const QString &outDate);
// A new or unconfirmed order is still being processed.
bool isProcessingState(const QString &state);
// "%@级审批人", and the step's state word.
QString stepTitle(const Sys_OrderCheckExModel &step);
QString stepState(const Sys_OrderCheckExModel &step);
// The approver's name and the month, day, hour and minute of the step's
// time ("李经理 12-20 09:05"); the name alone when the time is too short.
QString stepDate(const Sys_OrderCheckExModel &step);
// What a step row's date label shows: an undecided step names its approver only.
QString stepDateLabel(const DetailRow &row);

} // namespace hotel
