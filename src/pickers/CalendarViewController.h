#pragma once

#include "CalendarLogic.h"
#include "platform/CollectionView.h"
#include "platform/Timer.h"
#include "platform/ViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

// The month grid of the single-date calendar. A tap on a bookable day
// hands it to calendarblock and closes the screen 0.2 seconds later.
class CalendarViewController : public platform::ViewController,
                               public platform::CollectionViewDataSource,
                               public platform::CollectionViewDelegate
{
    Q_OBJECT
public:
    using CalendarBlock = std::function<void(const CalendarDayModel &day)>;

    explicit CalendarViewController(QObject *parent = nullptr);

    platform::CollectionView *collectionView();
    QList<CalendarMonthDays> calendarMonth;
    std::unique_ptr<CalendarLogic> Logic;
    CalendarBlock calendarblock;
    void setCalendarblock(CalendarBlock block) { calendarblock = std::move(block); }
    platform::Timer *timer() const { return m_timer; }

    void onTimer();
    // The object that takes the screen back once it leaves the navigation
    // stack, so that the same calendar can be pushed again.
    void setKeeper(QObject *keeper) { m_keeper = keeper; }

    int numberOfSections(platform::CollectionView *) override;
    int numberOfItemsInSection(platform::CollectionView *collectionView, int section) override;
    platform::CollectionViewCell *cellForItemAtIndexPath(platform::CollectionView *collectionView,
                                                         const platform::IndexPath &indexPath) override;
    platform::CollectionReusableView *viewForSupplementaryElement(platform::CollectionView *collectionView,
                                                                  platform::CollectionViewLayoutAttributes::Kind kind,
                                                                  int section) override;
    void didSelectItemAtIndexPath(platform::CollectionView *collectionView,
                                  const platform::IndexPath &indexPath) override;

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void initView();
    void layout(int W, int H);

    QPointer<platform::CollectionView> m_collectionView;
    QPointer<platform::Timer> m_timer;
    QPointer<QObject> m_keeper;
    bool m_closing = false;
};
