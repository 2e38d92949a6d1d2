#pragma once

#include "pickers/Sys_Order_Check_ExModel.h"

#include <QDate>
#include <QList>
#include <QString>

// The texts and sums of a train order being made, shared by the fill-in and
// confirm pages and the journey row of the order pages. Amounts are worked
// out in 32-bit floats, as the service's other clients do, and written "%0.1f".
namespace train {

// The order's sums for n travellers of a seat priced a with fee f per ticket.
struct TrainSums
{
    QString fee;          // "TR_FEE": a × n
    QString serviceFee;   // "TR_SERVICE_FEE": f × n
    QString shouldFee;    // "TR_SHOULD_FEE": (a + f) × n
    QString passengerFee; // each "TP_PE_SHOULD_FEE": (f + a) × n
};
TrainSums sums(const QString &price, const QString &serviceFee, int travellers);

// The seat row of the fill-in page keeps the price as sent: "¥ 553+5.0(手续费)".
QString fillInSeatPrice(const QString &price, const QString &serviceFee);
// The confirm page writes both as numbers: "¥ 553.0+5.0(手续费)".
QString confirmSeatPrice(const QString &price, const QString &serviceFee);
// A seat price as rich text, its closing "(手续费)" drawn small.
QString seatPriceMarkup(const QString &price);
// "总金额 ¥1117.0"; with no traveller the fill-in page shows "总金额 ¥0.0".
QString fillInTotal(const QString &price, const QString &serviceFee, int travellers);
// The confirm page's total from its first traveller; "总金额 ¥0" with none.
QString confirmTotal(const QString &price, const QString &serviceFee, int travellers);

// A traveller's document, "身份证 1101****" with the number masked.
QString documentLine(const QString &type, const QString &number);

// The journey row's date label: "2027年05月08日 今日 开" or "2027年05月09日 周日 开".
QString journeyDay(const QString &isoDate, const QDate &today);

// The approver of a level of a kept order: the last step of that "CHECKEX_INDEX", "" without one.
QString levelApprover(const QList<Sys_Order_Check_ExModel> &steps, int level);

} // namespace train
