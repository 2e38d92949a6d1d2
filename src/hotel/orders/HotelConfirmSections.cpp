/*
 * Works out the confirm table from the cached order and the fill-in page's inputs, plus the texts
 * for the header and the breakdown. buildConfirmSections decides which sections exist and fills
 * their rows; the lookups and textScreenOf then read that result by section and row index. Nothing
 * is fetched or drawn here, so a changed order means building the sections again.
 */
#include "HotelConfirmSections.h"

#include "hotel/booking/HotelDetailTexts.h"
#include "ui/TextNumbers.h"

namespace hotel {

std::optional<ConfirmSection> ConfirmSections::kindOf(int section) const
{
    const auto ref = plan.at(section);
    return ref ? std::optional(ref->kind) : std::nullopt;
}

// Gives null for an index outside the table. The pointer leads into rows, so it must not be kept
// once the sections are changed or destroyed.
const ConfirmRow *ConfirmSections::row(int section, int index) const
{
    if (section < 0 || section >= rows.size() || index < 0 || index >= rows[section].size())
        return nullptr;
    return &rows[section][index];
}

int ConfirmSections::rowHeight(int section) const
{
    // A section outside the plan has no kind, compares unequal to Guests and so gets 44.
    return kindOf(section) == ConfirmSection::Guests ? 70 : 44;
}

ConfirmSections buildConfirmSections(const CachedOrder &cached, const ConfirmInputs &inputs,
                                     const ConfirmVariant &variant)
{
    const Hotel_OrderModel &order = cached.order;
    ConfirmSections out;
    out.ruleCounts = variant.ruleCounts(inputs.isVerificationDB);
    // The single way to add a section: plan and rows grow together, so one index means the same
    // section in both.
    const auto add = [&out](ConfirmSection kind, QList<ConfirmRow> rows) {
        out.plan.add(kind);
        out.rows.append(std::move(rows));
    };
    add(ConfirmSection::Rooms,
        {{QStringLiteral("房间数"), QStringLiteral("%1间").arg(order.HO_ROOM_COUNT),
          QStringLiteral("icon_hotel_fangjianshu")}});
    QList<ConfirmRow> guests;
    // The department goes in as the title and the name as the value, which is how confirmGuestCell
    // reads them. Without guests the section stays, with no rows.
    for (const Hotel_UserModel &guest : cached.guests)
        guests.append({guest.HP_USER_ORG, guest.HP_USER_NAME, {}});
    add(ConfirmSection::Guests, guests);
    add(ConfirmSection::Contact, {{QStringLiteral("联系电话"), inputs.tel, QStringLiteral("ico_tel")}});
    add(ConfirmSection::Arrival,
        {{QStringLiteral("最晚到店"), order.HO_OUT_DATETIME, QStringLiteral("ico_change_date")}});
    if (out.ruleCounts)
        add(ConfirmSection::Guarantee,
            {{QStringLiteral("担保信息"), order.HO_CARD_NAME, QStringLiteral("ioc_hotel_danbao")}});
    // Approval needs both G_OR_S 1 and a nonzero Is_Check. With approval but no guarantee,
    // Approval is section 4 and Texts 5; a counting rule moves them to 5 and 6.
    const bool business = inputs.G_OR_S == 1;
    const bool approval = business && inputs.Is_Check != 0;
    if (approval) {
        const QString icon = QStringLiteral("kongbai_18x18dp");
        QList<ConfirmRow> rows{{QStringLiteral("审批部门"), cached.orgName, icon}};
        for (const Check_ExModel &step : cached.steps)
            rows.append({QStringLiteral("%1级审批人").arg(step.CHECKEX_INDEX), step.CHECKEX_USER_NAME, icon});
        add(ConfirmSection::Approval, rows);
    }
    QList<ConfirmRow> texts;
    const QString remark = QStringLiteral("ico_service_remark");
    if (business) {
        if (approval)
            texts.append({QStringLiteral("给审批人留言"), cached.checkContent, QStringLiteral("ico_check_remark")});
        texts.append({QStringLiteral("差旅授权号"), order.HO_TRAVELNO, remark});
    }
    texts.append({QStringLiteral("差旅事项"), order.HO_CONTENT, remark});
    add(ConfirmSection::Texts, texts);
    return out;
}

std::optional<TextScreen> textScreenOf(const ConfirmSections &sections, int section, int index)
{
    const ConfirmRow *row = sections.row(section, index);
    // Rooms, Guests and Contact are sections 0 to 2. Leaving them out matters for guests, whose
    // title is a department name from the service and could equal one of the titles matched below.
    if (!row || section < 3 || row->value.isEmpty())
        return std::nullopt;
    if (row->title == QStringLiteral("给审批人留言"))
        return TextScreen{row->title, QStringLiteral("请输入留言"), row->value};
    if (row->title == QStringLiteral("差旅事项"))
        return TextScreen{row->title, QStringLiteral("请输入事项"), row->value};
    return std::nullopt;
}

namespace {

QString headerDay(const QDate &day)
{
    if (!day.isValid())
        return {};
    // The month has no leading zero but the day does: 5 March starts with "3月05日".
    return QStringLiteral("%1(%2)").arg(day.toString(QStringLiteral("M月dd日")), ui::weekdayOf(day));
}

} // namespace

ConfirmStay confirmStayOf(const Hotel_OrderModel &order)
{
    // The first ten characters are the date part, so a time after it doesn't matter.
    const QDate in = stayDay(order.HO_IN_DATE.left(10));
    const QDate out = stayDay(order.HO_OUT_DATE.left(10));
    ConfirmStay stay;
    const QString format = QStringLiteral("yyyy-MM-dd");
    stay.in_Str = in.isValid() ? in.toString(format) : QString();
    stay.out_Str = out.isValid() ? out.toString(format) : QString();
    // In on the 3rd and out on the 5th gives 2; 0 if either day is unreadable.
    stay.numberDay = in.isValid() && out.isValid() ? int(in.daysTo(out)) : 0;
    stay.checkTimer = headerDay(in);
    stay.leaveTimer = headerDay(out);
    return stay;
}

QString nightsText(int nights)
{
    return QStringLiteral("共%1晚").arg(nights);
}

QString totalText(const QString &totalFee)
{
    return QStringLiteral("总金额¥ %1").arg(ui::integerValue(totalFee));
}

QString roomCountText(const QString &roomsDetail)
{
    // A detail of "3间" gives "X 3间".
    return QStringLiteral("X %1间").arg(ui::integerValue(roomsDetail));
}

} // namespace hotel
