/*
 * Turns one loaded hotel order into the content of a sectioned table. The constructor does all the
 * grouping: it keeps the named guests, builds the remark and approval rows and fixes the order of
 * the sections. The index queries then look the section number up in that plan and answer by its
 * kind, with a neutral value when the plan has no such section. The free functions at the end make
 * the display texts, and those for approval steps also feed the constructor.
 */
#include "HotelOrderDetailRows.h"

#include "ui/TextNumbers.h"

#include <QDate>

namespace hotel {

namespace {

const QString Blank = QStringLiteral("kongbai_18x18dp");
const QString Matter = QStringLiteral("差旅事项");
// stepState writes this word and stepDateLabel compares against it, so both have to use the same
// constant.
const QString Undecided = QStringLiteral("未审批");

// Reads only the first ten characters, so "2024-12-20 14:00" gives 2024-12-20. Shorter or
// unparsable text gives an invalid QDate, which the callers test with isValid().
QDate calendarDay(const QString &text)
{
    if (text.size() < 10)
        return {};
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// The argument is moved into m_info, so the body must read m_info and not info. Without an order
// the plan and the row lists stay empty.
HotelOrderDetailRows::HotelOrderDetailRows(HotelOrderInfo info)
    : m_info(std::move(info))
{
    if (!m_info.order)
        return; // nothing to show without the order
    for (const People_Model &guest : m_info.guests)
        if (!guest.HP_USER_NAME.isEmpty())
            m_guests.append(guest);
    const Hotel_OrderModel &order = *m_info.order;
    const QString checkContent = m_info.check ? m_info.check->CHECK_CONTENT : QString();
    // A business order under approval gets three remark rows: message, authorisation number,
    // matter. A business order without approval gets the last two, and any other order only the
    // matter.
    if (isBusiness()) {
        if (needsApproval())
            m_remarks.append(
                {QStringLiteral("给审批人留言"), QStringLiteral("ico_check_remark"), checkContent, {}, {}});
        m_remarks.append(
            {QStringLiteral("差旅授权号"), QStringLiteral("ico_service_remark"), order.HO_TRAVELNO, {}, {}});
    }
    m_remarks.append({Matter, QStringLiteral("ico_service_remark"), order.HO_CONTENT, {}, {}});
    m_plan.add(DetailSection::Head)
        .add(DetailSection::State)
        .add(DetailSection::Guests)
        .add(DetailSection::Phone)
        .add(DetailSection::Arrival)
        .add(DetailSection::Remarks);
    if (isBusiness() && needsApproval()) {
        m_approval.append(
            {QStringLiteral("审批部门"), Blank, m_info.check ? m_info.check->CHECK_ORG_NAME : QString(), {}, {}});
        // Each step adds two rows after the department row: step n, counted from 0, sits at row 2n
        // + 1 and its remark at 2n + 2. Two steps therefore give five rows. isProgressRow depends
        // on this parity, so a row added before or between them would break it.
        for (const Sys_OrderCheckExModel &step : m_info.steps) {
            m_approval.append({stepTitle(step), Blank, step.CHECKEX_USER_NAME, stepDate(step), stepState(step)});
            m_approval.append({QStringLiteral("审批备注"), Blank, step.CHECKEX_HF_CHECK_CONTENT, {}, {}});
        }
        m_plan.add(DetailSection::Approval);
    }
}

bool HotelOrderDetailRows::isBusiness() const
{
    return m_info.order && m_info.order->HO_G_OR_S == QLatin1String("1");
}

bool HotelOrderDetailRows::needsApproval() const
{
    return ui::integerValue(m_info.isCheck) != 0;
}

QList<DetailRow> HotelOrderDetailRows::rowsOf(DetailSection kind) const
{
    if (!m_info.order)
        return {};
    const Hotel_OrderModel &order = *m_info.order;
    switch (kind) {
    case DetailSection::Phone:
        return {{QStringLiteral("联系电话"), QStringLiteral("ico_tel"), order.HO_LINK_PHONE, {}, {}}};
    case DetailSection::Arrival:
        return {{QStringLiteral("最晚到店"), QStringLiteral("ico_change_date"), order.HO_OUT_DATETIME, {}, {}}};
    case DetailSection::Remarks:
        return m_remarks;
    case DetailSection::Approval:
        return m_approval;
    // Head, State and Guests are not described by a DetailRow; rowCount counts those itself.
    default:
        return {};
    }
}

int HotelOrderDetailRows::rowCount(int section) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    if (!ref)
        return 0;
    switch (ref->kind) {
    case DetailSection::Head:
    case DetailSection::State:
        return 1;
    case DetailSection::Guests:
        return int(m_guests.size());
    default:
        return int(rowsOf(ref->kind).size());
    }
}

DetailRow HotelOrderDetailRows::row(int section, int row) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    // value() returns an empty DetailRow for an index past the end, and isProgressRow relies on
    // that to reject such rows.
    return ref ? rowsOf(ref->kind).value(row) : DetailRow{};
}

bool HotelOrderDetailRows::isProgressRow(int section, int row) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    if (!ref || section != m_plan.count() - 1 || row % 2 == 0)
        return false;
    if (ref->kind != DetailSection::Approval && ref->kind != DetailSection::Remarks)
        return false;
    // The parameter hides the method of the same name, hence this->.
    return !this->row(section, row).title.isEmpty();
}

qreal HotelOrderDetailRows::rowHeight(int section) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    if (!ref)
        return 44;
    switch (ref->kind) {
    case DetailSection::Head:
        return 150;
    case DetailSection::State:
        return m_info.order && isProcessingState(m_info.order->HO_STATES) ? 90 : 70;
    case DetailSection::Guests:
        return 60;
    default:
        return 44;
    }
}

HotelOrderDetailRows::Header HotelOrderDetailRows::header(int section) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    if (!ref)
        return Header::Empty;
    if (ref->kind == DetailSection::Guests)
        return Header::Guests;
    // Without steps the approval section still has its department row but gets the empty header.
    if (ref->kind == DetailSection::Approval && !m_info.steps.isEmpty() && isBusiness())
        return Header::Approval;
    return Header::Empty;
}

bool HotelOrderDetailRows::opensMessage(int section, int row) const
{
    const std::optional<DetailPlan::Ref> ref = m_plan.at(section);
    if (!ref || (ref->kind != DetailSection::Remarks && ref->kind != DetailSection::Approval))
        return false;
    const DetailRow shown = this->row(section, row);
    // These must match the titles set in the constructor exactly. Department and step rows are
    // left out, so tapping them opens nothing.
    static const QStringList titles{QStringLiteral("给审批人留言"), Matter, QStringLiteral("审批备注"),
                                    QStringLiteral("差旅授权号")};
    return !shown.value.isEmpty() && titles.contains(shown.title);
}

bool HotelOrderDetailRows::cancellable() const
{
    if (!m_info.order)
        return false;
    // Only these three states block a cancel; any other text, even an empty one, allows it.
    static const QStringList closed{QStringLiteral("入住中"), QStringLiteral("正常离店"), QStringLiteral("已取消")};
    return !closed.contains(m_info.order->HO_STATES);
}

QString orderDayText(const QString &date)
{
    const QDate day = calendarDay(date);
    return day.isValid() ? day.toString(QStringLiteral("MM月dd日")) : QString();
}

QString orderWeekText(const QString &date)
{
    const QDate day = calendarDay(date);
    return day.isValid() ? QStringLiteral("(%1)").arg(ui::weekdayOf(day)) : QString();
}

QString orderNightsText(const QString &inDate, const QString &outDate)
{
    const QDate in = calendarDay(inDate);
    const QDate out = calendarDay(outDate);
    if (!in.isValid() || !out.isValid())
        return {};
    // Counts calendar days and ignores times: 2024-12-30 to 2025-01-02 gives "(3晚)", and the same
    // day twice gives 0.
    return QStringLiteral("(%1晚)").arg(in.daysTo(out));
}

bool isProcessingState(const QString &state)
{
    return state == QStringLiteral("新单") || state == QStringLiteral("未确认");
}

QString stepTitle(const Sys_OrderCheckExModel &step)
{
    return QStringLiteral("%1级审批人").arg(step.CHECKEX_INDEX);
}

QString stepState(const Sys_OrderCheckExModel &step)
{
    // CHECKEX_STATES decides first; CHECKEX_HF_CONTENT is read as the verdict only once the step
    // is decided.
    if (ui::integerValue(step.CHECKEX_STATES) == 0)
        return Undecided;
    return ui::integerValue(step.CHECKEX_HF_CONTENT) != 0 ? QStringLiteral("已通过") : QStringLiteral("未通过");
}

QString stepDate(const Sys_OrderCheckExModel &step)
{
    // "yyyy-MM-dd HH:mm:ss": characters 6 to 16 are "MM-dd HH:mm".
    if (step.CHECKEX_HF_TIME.size() < 16)
        return step.CHECKEX_USER_NAME;
    // Characters 5 to 15, counted from 0, are taken, hence the minimum length of 16. Passing both
    // texts to one arg() call keeps a "%2" inside a name from being replaced.
    return QStringLiteral("%1 %2").arg(step.CHECKEX_USER_NAME, step.CHECKEX_HF_TIME.mid(5, 11));
}

QString stepDateLabel(const DetailRow &row)
{
    return row.isNO == Undecided ? row.value : row.dateName;
}

} // namespace hotel
