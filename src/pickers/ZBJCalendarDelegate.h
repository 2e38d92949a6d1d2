#pragma once

#include <QDate>

class ZBJCalendarView;
namespace platform {
class CollectionViewCell;
}

// Which days may be chosen, and the taps on them.
class ZBJCalendarDelegate
{
public:
    virtual ~ZBJCalendarDelegate() = default;
    virtual bool shouldSelectDate(ZBJCalendarView *, const QDate &) { return true; }
    virtual void didSelectDate(ZBJCalendarView *, const QDate &, platform::CollectionViewCell *) {}
};
