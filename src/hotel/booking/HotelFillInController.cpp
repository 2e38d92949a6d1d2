/*
 * Fills the shared order page with what an ordinary booking brings: its room and nights go into
 * the set-up, and the loaded record supplies the texts shown.
 */
#include "HotelFillInController.h"

#include "DetailsOfChargesView.h"
#include "HotelFillInSetup.h"

HotelFillInController::HotelFillInController(QObject *parent)
    : HotelFillInPage(hotel::HotelKind::Ordinary, parent)
{
}

// The page calls this just before start(), so the set-up holds the room and nights by then.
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

void HotelFillInController::fillBreakdown(DetailsOfChargesView *panel) const
{
    panel->mainDataArray = dayPriceDataArr;
    panel->breakfast = setup()->record().Hotel_ZC;
    panel->numberPrice = QStringLiteral("¥ %1").arg(setup()->record().AverageRate);
}
