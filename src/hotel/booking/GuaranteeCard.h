#pragma once

#include "booking/FormRow.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The rules of the guarantee card form, apart from its page. A row is an
// order-form row of Kind::GuaranteeCard: its title names it, its value holds
// what was entered, the two choice rows read "请选择" while empty. Card data
// stays in memory: nothing here writes, logs or keeps it.
namespace hotel::card {

enum Row { Holder, DocumentType, DocumentNumber, CardNumber, Expiry, Ccv, Amount, RowCount };

// The seven rows of a fresh form, the amount shown "¥%@".
QList<booking::FormRow> freshRows(const QString &amount);
QString amountText(const QString &amount);

// The first message that stops saving the form's first seven rows, through
// the order form's checks in the form's order; empty when the rows pass.
QString firstGap(const QList<booking::FormRow> &rows);

// Whether a typed or pasted change of a text row goes through: every
// inserted character allowed and the field no longer than the row's most
// characters (33, 18 and 3 for document, card and CCV); a deletion always
// passes; the holder takes anything.
bool acceptsChange(int row, const QString &before, int start, int length, const QString &replacement);
int mostCharacters(int row);

// The expiry as the form writes it: "yyyy年MM月", the month in two digits.
QString expiryText(int year, int month);
QString yearText(int year);   // "%d年"
QString monthText(int month); // "MM月"

// What the fill-in pages send of the rows 0–5: "DB_USERNAME", "DB_USERTYPE",
// "DB_USER_NO", "DB_CARD_NO", "DB_CARD_YEAR" (the expiry's first five
// characters), "DB_CARD_MONTH" (the two after them) and "DB_CCV".
QJsonObject requestFields(const QList<booking::FormRow> &rows);

} // namespace hotel::card
