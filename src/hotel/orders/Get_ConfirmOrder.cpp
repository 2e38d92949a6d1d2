/*
 * Runs the shared confirm page with the agreement hotel's variant.
 */
#include "Get_ConfirmOrder.h"

Get_ConfirmOrder::Get_ConfirmOrder(QObject *parent)
    : HotelConfirmOrderController(hotel::ConfirmVariant::agreementHotel(), parent)
{
}
