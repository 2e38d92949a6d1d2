#pragma once

#include "HotelConfirmReaders.h"
#include "HotelConfirmVariant.h"

#include "ui/SectionPlan.h"

#include <QList>
#include <QString>

#include <optional>

// The confirm page's table and header worked out from the cached order,
// without widgets.
namespace hotel {

// What the fill-in page handed over that the sections show.
struct ConfirmInputs
{
    QString tel;
    int G_OR_S = 0;
    int Is_Check = 0;
    QString isVerificationDB;
};

enum class ConfirmSection { Rooms, Guests, Contact, Arrival, Guarantee, Approval, Texts };

struct ConfirmRow
{
    QString title;
    QString value;
    QString img;
};

// The sections in order, each with its rows. The approval section's rows
// all carry its first row's icon, so the approvers line up with the department.
struct ConfirmSections
{
    ui::SectionPlan<ConfirmSection> plan;
    QList<QList<ConfirmRow>> rows;
    bool ruleCounts = false;

    std::optional<ConfirmSection> kindOf(int section) const;
    const ConfirmRow *row(int section, int index) const;
    // Guests 70 points high, every other row 44.
    int rowHeight(int section) const;
};

ConfirmSections buildConfirmSections(const CachedOrder &cached, const ConfirmInputs &inputs,
                                     const ConfirmVariant &variant);

// A tap on a text row ("给审批人留言", "差旅事项") with a text opens it read-only.
struct TextScreen
{
    QString title;
    QString placeholder;
    QString text;
};
std::optional<TextScreen> textScreenOf(const ConfirmSections &sections, int section, int index);

// The stay as the header and the breakdown show it.
struct ConfirmStay
{
    QString in_Str, out_Str;        // "yyyy-MM-dd"; empty when unreadable
    int numberDay = 0;              // calendar days from check-in to check-out
    QString checkTimer, leaveTimer; // "M月dd日(周x)"
};
ConfirmStay confirmStayOf(const Hotel_OrderModel &order);

// "共%d晚".
QString nightsText(int nights);
// "总金额¥ %d" of the total's integer part.
QString totalText(const QString &totalFee);
// "X %d间" of the number at the start of the rooms row's detail.
QString roomCountText(const QString &roomsDetail);

} // namespace hotel
