#include "HotelConfirmOrderController.h"

HotelConfirmOrderController::HotelConfirmOrderController(QObject *parent)
    : NoNavViewController(parent)
{
}

void HotelConfirmOrderController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("确认订单"));
}
