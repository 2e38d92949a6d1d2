/*
 * Turns taps on a calendar into a start and an end day and hands the pair to the delegate.
 * viewDidLoad sets the date limits and connects this object to the calendar; didSelectDate stores
 * the tapped day and calls setSelectedState, which reloads the calendar so that configureCell can
 * derive each cell's look from the shared dates and state. A complete pair starts a timer that
 * ends in pop, where the order of the two days is checked. Dates must be stored before
 * setSelectedState, since the reload reads them.
 */
#include "ZBJSimpleRangeSelectionController.h"

#include "NSDateZBJAddition.h"
#include "PickerView.h"
#include "ZBJCalendarSectionFooter.h"
#include "ZBJCalendarSectionHeader.h"
#include "ZBJSimpleRangeSelectionCell.h"
#include "platform/Alert.h"
#include "platform/Clock.h"

ZBJSimpleRangeSelectionController::ZBJSimpleRangeSelectionController(QObject *parent)
    : NoNavViewController(parent)
{
}

ZBJCalendarView *ZBJSimpleRangeSelectionController::calendarView()
{
    // Created on first use and held in a QPointer, so a call after the view was destroyed builds a
    // new one instead of returning a dangling pointer.
    if (!m_calendarView) {
        m_calendarView = new ZBJCalendarView(view());
        m_calendarView->registerCellClass(QStringLiteral("cell"), [] { return new ZBJSimpleRangeSelectionCell; });
        m_calendarView->registerSectionHeader(QStringLiteral("sectionHeader"),
                                              [] { return new ZBJCalendarSectionHeader; });
        m_calendarView->registerSectionFooter(QStringLiteral("sectionFooter"),
                                              [] { return new ZBJCalendarSectionFooter; });
        m_calendarView->contentInsets = QMarginsF(14, 0, 14, 0);
        m_calendarView->sectionHeaderHeight = 52;
        m_calendarView->sectionFooterHeight = 13;
        m_calendarView->cellScale = 0.8823529411764706;
    }
    return m_calendarView;
}

void ZBJSimpleRangeSelectionController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    const QDateTime now = platform::Clock::now();
    curenter = now.date();
    setTitle(QStringLiteral("日期选择"));
    ZBJCalendarView *calendar = calendarView();
    calendar->delegate = this;
    calendar->setDataSource(this);
    // Both limits must be in place before reloadData, because configureCell compares the days with
    // them.
    calendar->firstDate = now.toUTC().date();
    calendar->lastDate = NSDateZBJAddition::addMonthsRollingOver(now.toUTC().date(), 6);
    calendar->setGeometry(0, 0, view()->width(), view()->height() - 64);
    calendar->show();
    calendar->reloadData();
}

void ZBJSimpleRangeSelectionController::configureCell(ZBJCalendarView *calendarView, platform::CollectionViewCell *base,
                                                      const QDate &date)
{
    auto *cell = qobject_cast<ZBJSimpleRangeSelectionCell *>(base);
    if (!cell)
        return;
    cell->setCellStyle(cellStyle);
    cell->setDate(date);
    int state = RangeCellNormal;
    if (!date.isValid()) {
        state = RangeCellEmpty;
    } else if (date < calendarView->firstDate || date >= calendarView->lastDate) {
        state = RangeCellDisabled;
    } else if (selectedState == RangeSelectionStart && startDate.isValid()) {
        state = date < startDate ? RangeCellBeforeStart : date == startDate ? RangeCellStart : RangeCellNormal;
    } else if (selectedState == RangeSelectionComplete && startDate.isValid() && endDate.isValid()) {
        // With the 3rd and the 6th selected, the 4th and 5th are in range. If the end lies before
        // the start, both marks show but no day counts as in range.
        if (date == startDate)
            state = RangeCellStart;
        else if (date == endDate)
            state = RangeCellEnd;
        else if (date < endDate && date > startDate)
            state = RangeCellInRange;
    }
    cell->setCellState(state);
}

void ZBJSimpleRangeSelectionController::configureSectionHeaderView(ZBJCalendarView *,
                                                                   platform::CollectionReusableView *base,
                                                                   const QDate &firstDateOfMonth)
{
    if (auto *header = qobject_cast<ZBJCalendarSectionHeader *>(base)) {
        header->setYear(firstDateOfMonth.year());
        header->setMonth(firstDateOfMonth.month());
    }
}

void ZBJSimpleRangeSelectionController::didSelectDate(ZBJCalendarView *calendarView, const QDate &date,
                                                      platform::CollectionViewCell *)
{
    // Today gives 0 and passes; yesterday gives -1 and brings up the alert. An invalid date skips
    // the alert and is dropped by the next check.
    if (date.isValid() && calcDaysFromBegin(curenter, date) < 0) {
        examination(QStringLiteral("不能选择今天以前的日期"));
        return;
    }
    if (!date.isValid() || calendarView->selectionMode != ZBJCalendarView::CalendarSelectionMultiple)
        return;
    if (!startDate.isValid()) {
        startDate = date;
        setSelectedState(RangeSelectionStart, calendarView);
    } else if (!endDate.isValid()) {
        // A second tap on the start day cancels the selection, and setSelectedState clears the
        // date. A day before the start is accepted here and turned down later in pop.
        if (date == startDate) {
            setSelectedState(RangeSelectionNone, calendarView);
        } else {
            endDate = date;
            setSelectedState(RangeSelectionComplete, calendarView);
        }
    } else {
        endDate = QDate();
        startDate = date;
        setSelectedState(RangeSelectionStart, calendarView);
    }
}

void ZBJSimpleRangeSelectionController::setSelectedState(int state, ZBJCalendarView *calendarView)
{
    selectedState = state;
    if (state == RangeSelectionComplete) {
        // Reloading first puts the finished range on screen during the 0.4 s before pop. An
        // earlier timer is invalidated so that two completed ranges do not each lead to a pop.
        calendarView->reloadData();
        if (m_timer)
            m_timer->invalidate();
        m_timer = platform::Timer::scheduled(0.4, false, this, [this] { pop(); });
    } else if (state == RangeSelectionStart) {
        calendarView->reloadData();
    } else {
        startDate = QDate();
        endDate = QDate();
        calendarView->reloadData();
        calendarView->allowsSelection = true;
    }
}

void ZBJSimpleRangeSelectionController::pop()
{
    if (!delegate)
        return;
    // From the 3rd to the 5th is 2, which goes to the delegate. An end before the start gives a
    // negative count and leads to the alert below.
    if (calcDaysFromBegin(startDate, endDate) > 0) {
        delegate->popViewController(this, startDate, endDate);
        return;
    }
    // The alert's callback may run after this controller is gone; the QPointer then reads as null
    // and the callback returns early.
    QPointer<ZBJSimpleRangeSelectionController> self(this);
    platform::Alert::show(QStringLiteral("离店日期不能小于入住日期！"), QString(), {QStringLiteral("确定")},
                          [self](int) {
                              if (!self)
                                  return;
                              self->startDate = QDate();
                              self->endDate = QDate();
                              self->calendarView()->reloadData();
                          });
}

int ZBJSimpleRangeSelectionController::calcDaysFromBegin(const QDate &begin, const QDate &end)
{
    // An invalid date gives 0, the same as two equal days, and pop accepts neither.
    if (!begin.isValid() || !end.isValid())
        return 0;
    return int(begin.daysTo(end));
}

void ZBJSimpleRangeSelectionController::examination(const QString &text)
{
    platform::Alert::show(text, QString(), {QStringLiteral("确定")});
}

QDate ZBJSimpleRangeSelectionController::getDateString(const QString &text)
{
    // Text that does not match this pattern gives an invalid date. stringFromDate writes a
    // different pattern, so its result cannot be read back here.
    return QDate::fromString(text, QStringLiteral("yyyy年MM月dd日"));
}

QString ZBJSimpleRangeSelectionController::stringFromDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
