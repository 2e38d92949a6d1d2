#include "HotelFillInController.h"

#include "HotelFillInSetup.h"

HotelFillInController::HotelFillInController(QObject *parent)
    : HotelFillInPage(hotel::HotelKind::Ordinary, parent)
{
}

void HotelFillInController::takeInputs()
{
    setup()->dayPriceDataArr = dayPriceDataArr;
    setup()->roomID = roomID;
}

QString HotelFillInController::roomName() const
{
    return setup()->record().Room_Name;
}

QString HotelFillInController::bedType() const
{
    return setup()->record().BedType;
}

void HotelFillInController::fillConfirmInput(ui::HotelConfirmInput &input) const
{
    input.dayPriceDataArr = dayPriceDataArr;
}
