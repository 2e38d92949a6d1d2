#pragma once

#include "MSSCalendarHeaderModel.h"
#include "MSSCalendarPopView.h"
#include "MSSCalendarViewControllerDelegate.h"
#include "platform/CollectionView.h"
#include "platform/ViewController.h"

class MSSCalendarManager;

#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>

// The check-in and check-out calendar of the hotel search: months from a
// background build, the stay drawn as blue circles. The delegate closes it.
class MSSCalendarViewController : public platform::ViewController,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit MSSCalendarViewController(QObject *parent = nullptr);
    ~MSSCalendarViewController() override;

    MSSCalendarViewControllerDelegate *delegate = nullptr;
    qint64 startDate = 0;
    qint64 endDate = 0;
    int limitMonth = 0;
    int type = 0;
    bool afterTodayCanTouch = true;
    bool beforeTodayCanTouch = false;
    bool showChineseHoliday = false;
    bool showChineseCalendar = false;
    bool showHolidayDifferentColor = false;
    bool showAlertView = false;

    QList<MSSCalendarHeaderModel> dataArray;
    platform::CollectionView *collectionView() const { return m_collectionView; }
    MSSCalendarPopView *popView() const { return m_popView; }
    QDateTime currentDate;
    // Whether the months the screen opens on are shown, and whether all
    // months have arrived from the background build.
    bool showsDays() const { return m_showsDays; }
    bool isLoaded() const { return m_loaded; }

    // Whether a tap on the day chooses it.
    bool canTouch(const MSSCalendarModel &day) const;
    void chooseItemAtIndexPath(const platform::IndexPath &indexPath);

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    QWidget *loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void initDataSource();
    void showFirstMonthsOnceDrawn();
    void show(const QList<MSSCalendarHeaderModel> &months, std::optional<platform::IndexPath> startIndexPath);
    void append(const QList<MSSCalendarHeaderModel> &months);
    void addWeakView();
    void layout(int W, int H);
    void showPopViewWithIndexPath(const platform::IndexPath &indexPath);
    void removePopView();

    QPointer<QWidget> m_weekRow;
    QPointer<platform::CollectionView> m_collectionView;
    QPointer<MSSCalendarPopView> m_popView;
    // The months the screen opens on, held until the page has been drawn,
    // and what builds the rest after them.
    std::optional<QList<MSSCalendarHeaderModel>> m_firstMonths;
    std::shared_ptr<MSSCalendarManager> m_manager;
    bool m_drawn = false;
    bool m_showsDays = false;
    bool m_loaded = false;
};
