#pragma once

#include <QtGlobal>

// Receives a complete stay: check-in and check-out days as local midnight
// in whole seconds since 1970. It closes the calendar.
class MSSCalendarViewControllerDelegate
{
public:
    virtual ~MSSCalendarViewControllerDelegate() = default;
    virtual void calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate) = 0;
};
