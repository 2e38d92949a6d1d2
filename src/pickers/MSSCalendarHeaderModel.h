#pragma once

#include "MSSCalendarModel.h"

#include <QList>
#include <QString>

// One month of the range calendar: its title and its grid cells.
struct MSSCalendarHeaderModel
{
    QString headerText; // "yyyy年MM月"
    QList<MSSCalendarModel> calendarItemArray;
};
