#pragma once

#include "HotelDetailsController.h"

// The agreement hotel's detail page, as far as the list needs it.
class Get_Hotel_And_Room_Data_Sign : public HotelDetailsController
{
    Q_OBJECT
public:
    using HotelDetailsController::HotelDetailsController;

protected:
    QString kindText() const override { return QStringLiteral("协议酒店详情"); }
};
