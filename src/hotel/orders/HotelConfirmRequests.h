#pragma once

#include "HotelConfirmVariant.h"

#include "net/Reply.h"

#include <QString>

class QObject;

// The confirm pages' operations on the hotel endpoint, under the search code
// (preference ChiHotelCOOD) the fill-in page cached the order with.
namespace hotel {

// "Get_Cache_Data" / "Get_Cache_Data_Sign", "Version" "2.0.0" {"CODE"}.
void getCacheData(const ConfirmVariant &variant, const QString &code, QObject *context, net::ReplyHandler done);
// "Create_Order_Data" / "Create_Order_Data_Sign" {"CODE"}, no "Version".
void createOrderData(const ConfirmVariant &variant, const QString &code, QObject *context, net::ReplyHandler done);

} // namespace hotel
