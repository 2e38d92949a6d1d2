#pragma once

#include "Sys_InternationalApply.h"
#include "Sys_International_Passengers.h"

#include "booking/FormRow.h"
#include "orders/OrderCard.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// How the submitted page, the detail and the list word an application.
namespace intl {

// The detail and the list show a return trip only for "2"; the submitted
// page shows one way only for "1".
bool isReturn(const Sys_InternationalApply &apply);
bool submittedIsReturn(const Sys_InternationalApply &apply);

// A date field's first ten characters as "dd/MM/yyyy"; "" when the field is
// shorter or does not read as "yyyy-MM-dd".
QString shownDay(const QString &field);

// "dd/MM/yyyy  北京 -- 东京", the return line with the cities swapped; "" while
// the date does not read.
QString outboundLine(const Sys_InternationalApply &apply);
QString returnLine(const Sys_InternationalApply &apply);

// The list's "乘机人:" text: each name after one more blank than the last.
QString passengerNames(const QList<Sys_International_Passengers> &passengers);

// Blue for "新申请", green for "已处理", grey for anything else.
QString stateColor(const QString &state);

// "yyyy-MM-dd HH:mm:ss" shown as "MM.dd HH:mm"; "" when it does not read.
QString submittedAt(const QString &opsTime);

// The list's card of an application: the number with the time and the state
// at the head, the outbound and (for a return) the return line with their
// icons, then the travellers, each at a fixed place on every screen; 104
// points high, 132 with the return line.
orders::OrderCard applicationCard(const Sys_InternationalApply &apply);

// "护照: E12345678" masked whole, so a short number masks part of the class.
QString documentText(const Sys_International_Passengers &traveller);

// The detail's value rows: the applicant's name with the contact phone (the
// row read as "申请人"), and the two free texts "复杂行程" and "其他要求".
booking::FormRow applicantRow(const Sys_InternationalApply &apply);
booking::FormRow itineraryRow(const Sys_InternationalApply &apply);
booking::FormRow otherRow(const Sys_InternationalApply &apply);

// The seven contact keys of the applicant page from a stored application.
QJsonObject contactOf(const Sys_InternationalApply &apply);

// The nine keys of the read-only traveller editor from a stored traveller.
QJsonObject travellerOf(const Sys_International_Passengers &traveller);

} // namespace intl
