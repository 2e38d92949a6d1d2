/*
 * Shows calendarMonth as a grid, one section per month, and reports the day tapped. Loading the
 * view creates the grid and makes this controller its data source and delegate, so the cells and
 * headers are filled from calendarMonth on request. A tap passes through Logic, then
 * calendarblock, and then a timer pops the screen. A keeper, when set, takes ownership after the
 * pop so that the same controller can be shown again.
 */
#include "CalendarViewController.h"

#include "CalendarDayCell.h"
#include "CalendarMonthCollectionViewLayout.h"
#include "CalendarMonthHeaderView.h"
#include "PickerView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/Timer.h"

#include <QEvent>
#include <QLabel>

CalendarViewController::CalendarViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

QWidget *CalendarViewController::loadView()
{
    auto *host = new PickerView;
    host->onResize = [this](int W, int H) { layout(W, H); };
    return host;
}

void CalendarViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    initView();
}

platform::CollectionView *CalendarViewController::collectionView()
{
    // Called for its side effect: loading the view runs viewDidLoad, and so initView, which
    // creates the grid returned below.
    view();
    return m_collectionView;
}

void CalendarViewController::initView()
{
    setTitle(QStringLiteral("选择日期"));
    const int SW = platform::Screen::width();
    const int SH = platform::Screen::height();
    m_collectionView = new platform::CollectionView(new CalendarMonthCollectionViewLayout(SW, SH), view());
    m_collectionView->setBackgroundColor(Qt::white);
    m_collectionView->registerClass(QStringLiteral("DayCell"), [] { return new CalendarDayCell; });
    m_collectionView->registerClass(QStringLiteral("MonthHeaderView"), [] { return new CalendarMonthHeaderView; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    layout(view()->width(), view()->height());
    m_collectionView->reloadData();
}

void CalendarViewController::layout(int W, int H)
{
    // The pointer is null until initView has run and again once the grid is destroyed; a resize
    // then has nothing to place.
    if (m_collectionView)
        m_collectionView->setGeometry(0, 0, W, H);
}

int CalendarViewController::numberOfSections(platform::CollectionView *)
{
    return int(calendarMonth.size());
}

int CalendarViewController::numberOfItemsInSection(platform::CollectionView *, int section)
{
    return section >= 0 && section < calendarMonth.size() ? int(calendarMonth[section].size()) : 0;
}

platform::CollectionViewCell *CalendarViewController::cellForItemAtIndexPath(platform::CollectionView *collectionView,
                                                                             const platform::IndexPath &indexPath)
{
    auto *cell = collectionView->dequeueReusable<CalendarDayCell>(QStringLiteral("DayCell"));
    // value() yields a default day for a path outside the lists, where operator[] would require a
    // valid index.
    if (cell)
        cell->setModel(calendarMonth.value(indexPath.section).value(indexPath.row));
    return cell;
}

platform::CollectionReusableView *CalendarViewController::viewForSupplementaryElement(
    platform::CollectionView *collectionView, platform::CollectionViewLayoutAttributes::Kind kind, int section)
{
    if (kind != platform::CollectionViewLayoutAttributes::Kind::Header)
        return nullptr;
    auto *header = collectionView->dequeueReusable<CalendarMonthHeaderView>(QStringLiteral("MonthHeaderView"));
    if (!header)
        return nullptr;
    const CalendarMonthDays &days = calendarMonth[section];
    // Index 15 is the sixteenth entry. Were a month to start with up to six filler cells, it would
    // still fall between the 10th and the 16th, well inside the month being titled.
    if (days.size() > 15) {
        const CalendarDay &middle = days[15];
        header->masterLabel->setText(QStringLiteral("%1年 %2月").arg(middle->year).arg(middle->month));
    }
    return header;
}

void CalendarViewController::didSelectItemAtIndexPath(platform::CollectionView *collectionView,
                                                      const platform::IndexPath &indexPath)
{
    const CalendarDay day = calendarMonth.value(indexPath.section).value(indexPath.row);
    // The null test comes first because the style tests dereference the day.
    if (!day || (day->style != DayStyleWeekday && day->style != DayStyleWeekend && day->style != DayStyleSelected))
        return;
    if (Logic)
        Logic->selectLogic(day);
    // While closing, a further tap still reaches Logic, but it neither calls calendarblock again
    // nor starts a second timer. Without a calendarblock the screen stays open.
    if (calendarblock && !m_closing) {
        calendarblock(*day);
        m_closing = true;
        m_timer = platform::Timer::scheduled(0.2, false, this, [this] { onTimer(); });
    }
    collectionView->reloadData();
}

void CalendarViewController::viewDidDisappear(bool animated)
{
    platform::ViewController::viewDidDisappear(animated);
    // Runs before the navigation stack's own check for screens nobody adopted.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A screen that has a parent is left with it. Otherwise the keeper becomes its QObject
            // parent and deletes it along with itself; a keeper already destroyed reads as null
            // here.
            if (m_keeper && !parent())
                setParent(m_keeper);
        },
        Qt::QueuedConnection);
}

void CalendarViewController::onTimer()
{
    // The timer may be the caller of this method, so it is deleted later, from the event loop, and
    // not in the middle of its own callback.
    if (m_timer) {
        m_timer->invalidate();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    // A kept calendar can be pushed again, and with the flag still set its next tap would not be
    // reported.
    m_closing = false;
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
