#pragma once

#include <QDate>

class ZBJSimpleRangeSelectionController;

// Receives a stay of at least one night; it takes the user back.
class ZBJCalendarRangeSelectorDelegate
{
public:
    virtual ~ZBJCalendarRangeSelectorDelegate() = default;
    virtual void popViewController(ZBJSimpleRangeSelectionController *controller, const QDate &startDate,
                                   const QDate &endDate) = 0;
};
