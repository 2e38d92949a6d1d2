#pragma once

#include "HotelConfirmOrderController.h"

// The confirm page of an agreement hotel ("自签酒店").
class Get_ConfirmOrder : public HotelConfirmOrderController
{
    Q_OBJECT
public:
    explicit Get_ConfirmOrder(QObject *parent = nullptr);
};
