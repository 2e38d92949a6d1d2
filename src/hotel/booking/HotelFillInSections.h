#pragma once

#include "DaysListModel.h"
#include "HotelBookingRequests.h"
#include "HotelFillInModel.h"

#include "booking/OrderForm.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The rules of the two hotel fill-in pages that need no request: the order
// form's sections, the first guest, the totals, the latest-arrival options
// and times, the guarantee notice. Where the pages differ, the kind says how.
namespace hotel {

// What the sections are made from.
struct FillInFacts
{
    HotelKind kind = HotelKind::Ordinary;
    bool business = false;            // "G_OR_S" 1
    bool needsApproval = false;       // the record's "Is_Check" reads non-zero
    bool guarantee = false;           // a guarantee row from the start
    bool strictAuthorisation = false; // the customer asks for the number: its caption marked
};

// Room count, guests, contact, latest arrival, [guarantee], [approval:
// department], remarks (message, authorisation number, travel matter).
QList<booking::FormSection> fillInSections(const FillInFacts &facts, const HotelFillInModel &model);
// The guarantee section a later check adds.
booking::FormSection guaranteeSection();

// The signed-in user as the first guest; the agreement page adds "UC_COUNTRY".
QVariantMap defaultGuest(HotelKind kind, const HotelFillInModel &model);

// A stay date of the fill-in data ("yyyy年MM月dd日"); invalid when unreadable.
QDate stayDate(const QString &text);
// Whole nights from check-in to check-out; 0 when either is unreadable.
int nightsOf(const HotelFillInModel &model);

// The guarantee notice of a rule text: without its first five and its last
// six characters (empty when nothing is left).
QString noticeOf(const QString &content);

// A total as the order sends it and the footer shows it.
struct Total
{
    QString amount; // "totalAmount"
    QString label;  // the footer's price text
};
// Before any change of the room count: the ordinary page's "Total_Fee" cut
// to whole yuan; the agreement page's room price as sent.
Total firstTotal(HotelKind kind, const HotelFillInModel &model, const std::optional<Rooms_SignModel> &room);
// The ordinary page after a change: count × average price × nights in
// single precision, written with one decimal, then cut.
Total ordinaryTotal(int rooms, const QString &averageRate, int nights);
// The agreement page after a change: the nights' prices (each cut) × count.
Total agreementTotal(int rooms, const QList<DaysListModel> &nights);

// The latest-arrival options, in order.
const QStringList &arrivalOptions();
// What is offered at a moment: for a check-in today the hours begun are gone.
QStringList arrivalChoices(const QDateTime &now, const QDate &checkIn);
// "E_Time" of an option: the check-in day with its time, and the day after
// for the next-day options ("次日1点" at "01:00").
QString arrivalTime(const QString &option, const QDate &checkIn);

// The order's nights: from the ordinary plan's nightly prices, or from the
// agreement room's nights.
QJsonArray ordinaryNights(const QJsonArray &dayPrices, const QString &rooms, const QString &total,
                          const QString &roomId);
QJsonArray agreementNights(const QList<DaysListModel> &nights, const QString &rooms, const QString &total,
                           const QString &roomId);

// One guest of the order: the ordinary page leaves out an empty sex, the
// agreement page sends every key.
QJsonObject guestEntry(HotelKind kind, const QVariantMap &guest);

} // namespace hotel
