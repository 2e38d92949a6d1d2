#pragma once

#include "booking/OrderForm.h"

#include <QHash>
#include <QString>

// The flight order form's sections by the numbers its page once named them:
// "0" legs, "1" travellers, "2" contact, "3" department and approvers, "4"
// message, remark and travel matter, "5"–"8" the four reasons, "9" the
// authorisation number, "10" payment.
namespace form_rows {

inline QString typeOf(booking::Kind kind)
{
    using booking::Kind;
    static const QHash<Kind, QString> numbers{{Kind::Leg, "0"},
                                              {Kind::Traveller, "1"},
                                              {Kind::Contact, "2"},
                                              {Kind::Department, "3"},
                                              {Kind::Approver, "3"},
                                              {Kind::Message, "4"},
                                              {Kind::OrderRemark, "4"},
                                              {Kind::TravelMatter, "4"},
                                              {Kind::AdvanceReason, "5"},
                                              {Kind::CabinLimitReason, "6"},
                                              {Kind::LowestFareReason, "7"},
                                              {Kind::FullFareReason, "8"},
                                              {Kind::AuthorisationNumber, "9"},
                                              {Kind::Payment, "10"}};
    return numbers.value(kind, "?");
}

inline int sectionOf(const booking::OrderForm &form, const QString &type)
{
    for (int i = 0; i < form.sectionCount(); ++i)
        if (typeOf(form.section(i)->kind) == type)
            return i;
    return -1;
}

inline const booking::FormRow *rowOf(const booking::OrderForm &form, const QString &type, int index = 0)
{
    return form.rowAt(sectionOf(form, type), index);
}

// What the row shows: its value, or its placeholder while it has none.
inline QString shown(const booking::OrderForm &form, const QString &type, int index = 0)
{
    const booking::FormRow *row = rowOf(form, type, index);
    return row ? row->shown() : QString();
}

// Writes a row as a choice would; the row's placeholder stands for no choice.
inline void put(booking::OrderForm &form, const QString &type, int index, const QString &value)
{
    const booking::FormRow *row = rowOf(form, type, index);
    if (row)
        form.setAt(sectionOf(form, type), index, value == row->placeholder ? QString() : value);
}

inline void appendTraveller(booking::OrderForm &form, const QVariantMap &traveller)
{
    QList<QVariantMap> travellers = form.travellers();
    travellers << traveller;
    form.setTravellers(travellers);
}

} // namespace form_rows
