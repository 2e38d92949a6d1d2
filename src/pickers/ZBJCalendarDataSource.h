#pragma once

#include <QDate>

class QLabel;
class ZBJCalendarView;
namespace platform {
class CollectionReusableView;
class CollectionViewCell;
}

// Fills the cells, month headers, footers and weekday labels of a ZBJCalendarView.
class ZBJCalendarDataSource
{
public:
    virtual ~ZBJCalendarDataSource() = default;
    // `date` is invalid for a blank cell.
    virtual void configureCell(ZBJCalendarView *calendarView, platform::CollectionViewCell *cell,
                               const QDate &date) = 0;
    virtual void configureSectionHeaderView(ZBJCalendarView *, platform::CollectionReusableView *, const QDate &) {}
    virtual void configureSectionFooterView(ZBJCalendarView *, platform::CollectionReusableView *, const QDate &) {}
    virtual void configureWeekDayLabel(ZBJCalendarView *, QLabel *, int) {}
};
