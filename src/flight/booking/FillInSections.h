#pragma once

#include "AP_Get_OrderModel.h"
#include "AP_PayModel.h"

#include "booking/OrderForm.h"
#include "flight/search/AP_Obj_H_SeatListModel.h"
#include "travellers/AP_IsShowIsWriteModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the fill-in page's order form is made from.
struct FillInState
{
    bool privateTrip = false;
    AP_Get_OrderModel order;
    std::optional<AP_IsShowIsWriteModel> flags;
    QList<AP_PayModel> payArray;
    QList<AP_Obj_H_SeatListModel> header;
    QString userName;
    int rightUserSeat = 0;
    // Customer roles that change the rows.
    bool fullFareAbove80 = false;    // the full-fare reason asks for fares above 80%
    bool noAuthorisationNo = false;  // no travel authorisation number row
    bool authorisationAsked = false; // the number is required: five characters or "后补"
};

namespace flightbooking {

// The sections of the flight order, in kind order: the flights, the
// travellers and the contact come first, so the department section (when
// there is one) is at index 3. Which rows are required, their placeholders
// and the messages that stop the order are settled here.
QList<booking::FormSection> makeupDataSource(const FillInState &state);
// The sections and the signed-in user as the one traveller.
void makeupForm(const FillInState &state, booking::OrderForm &form);

// The cabin-limit reason section, asked while the verdict is non-zero.
booking::FormSection cabinLimitReason();

// The first traveller: the signed-in user as the set-up record describes them.
QVariantMap signedInTraveller(const AP_Get_OrderModel &order, const QString &userName);

// The fare of one traveller over one leg: fare, the two taxes and the service fee.
double legSum(const AP_Obj_H_SeatListModel &leg);

// The bottom bar's total: every traveller's fare plus 30 a copy of insurance.
QString totalText(const QList<QVariantMap> &travellers, double totalPrice);

// A document number with its last four characters hidden.
QString stringNSMakeRange(const QString &text);

} // namespace flightbooking
