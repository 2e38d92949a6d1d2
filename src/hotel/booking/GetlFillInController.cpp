#include "GetlFillInController.h"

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
