/*
 * Declares a controller that is both the calendar's data source and its delegate, so recording
 * taps and styling cells work on the same dates and selection state. setSelectedState makes a
 * change visible by storing the state and reloading the calendar, which writing the fields
 * directly does not do.
 */
#pragma once

#include "ZBJCalendarRangeSelectorDelegate.h"
#include "ZBJCalendarView.h"
#include "platform/Timer.h"
#include "ui/NoNavViewController.h"

#include <QDate>
#include <QPointer>

enum ZBJRangeSelectionState { RangeSelectionNone = 0, RangeSelectionStart = 1, RangeSelectionComplete = 2 };

// A hotel stay from today to six months ahead: the first tap is the
// check-in day, the second the check-out day; 0.4 s later the delegate
// gets both (00:00 GMT days).
class ZBJSimpleRangeSelectionController : public NoNavViewController,
                                          public ZBJCalendarDataSource,
                                          public ZBJCalendarDelegate
{
    Q_OBJECT
public:
    explicit ZBJSimpleRangeSelectionController(QObject *parent = nullptr);

    // Not owned. While it is null, pop returns without checking or reporting the dates.
    ZBJCalendarRangeSelectorDelegate *delegate = nullptr;
    QDate startDate;
    // Invalid until a second, different day is tapped, and again once a new start is chosen.
    QDate endDate;
    int selectedState = RangeSelectionNone;
    int cellStyle = 0;
    // The current day, read once in viewDidLoad; taps on earlier days are refused.
    QDate curenter;
    ZBJCalendarView *calendarView();

    void setSelectedState(int state, ZBJCalendarView *calendarView);
    void pop();
    // Positive when end is later, negative when it is earlier, 0 for equal or invalid dates.
    static int calcDaysFromBegin(const QDate &begin, const QDate &end);
    void examination(const QString &text);
    static QDate getDateString(const QString &text);
    static QString stringFromDate(const QDate &date);

    void configureCell(ZBJCalendarView *calendarView, platform::CollectionViewCell *cell, const QDate &date) override;
    void configureSectionHeaderView(ZBJCalendarView *calendarView, platform::CollectionReusableView *header,
                                    const QDate &firstDateOfMonth) override;
    void didSelectDate(ZBJCalendarView *calendarView, const QDate &date, platform::CollectionViewCell *cell) override;

protected:
    void viewDidLoad() override;

private:
    QPointer<ZBJCalendarView> m_calendarView;
    QPointer<platform::Timer> m_timer;
};
