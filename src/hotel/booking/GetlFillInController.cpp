/*
 * Supplies the agreement hotel's side of the shared order page. The nights placed in daysListArray
 * by the opener are handed to the setup, the confirm input and the charges panel, while the room's
 * texts come from the setup and are empty as long as it has no room.
 */
#include "GetlFillInController.h"

#include "DetailsOfChargesView.h"
#include "HotelFillInSetup.h"

#include <QJsonArray>

GetlFillInController::GetlFillInController(QObject *parent)
    : HotelFillInPage(hotel::HotelKind::Agreement, parent)
{
}

void GetlFillInController::takeInputs()
{
    setup()->daysListArray = daysListArray;
}

QString GetlFillInController::roomName() const
{
    return setup()->room() ? setup()->room()->HR_NAME : QString();
}

QString GetlFillInController::bedType() const
{
    return setup()->room() ? setup()->room()->HR_BEDTYPE : QString();
}

void GetlFillInController::fillConfirmInput(ui::HotelConfirmInput &input) const
{
    for (const DaysListModel &night : daysListArray)
        input.daysListArray.append(net::dictionaryFrom(night));
}

void GetlFillInController::fillBreakdown(DetailsOfChargesView *panel) const
{
    // A list with entries makes the panel take its dates and prices from these nights instead of
    // counting from check-in.
    panel->daysListArray = daysListArray;
    // Leaves the breakfast column blank in each row.
    panel->breakfast = QString();
    panel->type = QStringLiteral("自签酒店");
    panel->numberPrice = QStringLiteral("¥ %1").arg(setup()->room() ? setup()->room()->HR_AMOUNT : QString());
}
