#pragma once

#include "AP_Get_OrderModel.h"
#include "AP_PayModel.h"

#include "flight/search/AP_Obj_H_SeatListModel.h"
#include "travellers/AP_IsShowIsWriteModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One section of the fill-in page's list: its header kind, its kind "0"–"10"
// and its row dictionaries, changed in place by the page.
struct FillInSection
{
    QString head;
    QString type;
    QList<QVariantMap> model;
};

// What the section list is built from.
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
    bool fullFareAbove80 = false;   // the full-fare reason asks for fares above 80%
    bool noAuthorisationNo = false; // no travel authorisation number row
};

namespace fill_in {

// The section list, in kind order; the flight, traveller and contact sections
// come first, so the department section (when there is one) is at index 3.
QList<FillInSection> makeupDataSource(const FillInState &state);

// Adds the cabin-limit reason section in its place among the kinds (after
// "5", before "7") unless the list has one; true when it was added.
bool insertCabinLimitReason(QList<FillInSection> &sections);

// The first traveller: the signed-in user as the set-up record describes them.
QVariantMap signedInTraveller(const AP_Get_OrderModel &order, const QString &userName);

// The fare of one traveller over one leg: fare, the two taxes and the service fee.
double legSum(const AP_Obj_H_SeatListModel &leg);

// The bottom bar's total: every traveller's fare plus 30 a copy of insurance.
QString totalText(const QList<QVariantMap> &travellers, double totalPrice);

// A document number with its last four characters hidden.
QString stringNSMakeRange(const QString &text);

} // namespace fill_in
