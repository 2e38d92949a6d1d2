#pragma once

#include <QDate>

class ZBJCalendarView;
namespace platform {
class CollectionViewCell;
}

// Which days may be chosen, the taps on them, and the grid's scrolling.
class ZBJCalendarDelegate
{
public:
    virtual ~ZBJCalendarDelegate() = default;
    virtual bool shouldSelectDate(ZBJCalendarView *, const QDate &) { return true; }
    virtual void didSelectDate(ZBJCalendarView *, const QDate &, platform::CollectionViewCell *) {}

    // The grid's scrolling, passed on as it happens. The grid stops where the
    // finger leaves it, so the two decelerating notices are not sent by it.
    virtual void scrollViewDidScroll(ZBJCalendarView *) {}
    virtual void scrollViewWillBeginDragging(ZBJCalendarView *) {}
    virtual void scrollViewDidEndDragging(ZBJCalendarView *, bool /*decelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(ZBJCalendarView *) {}
    virtual void scrollViewDidEndDecelerating(ZBJCalendarView *) {}
};
