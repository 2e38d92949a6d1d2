#pragma once

#include "CalendarViewController.h"

#include <functional>

namespace platform {
class NavigationController;
}

// The single-date calendar as the flows open it: a title, a span of
// bookable days from today and the date shown as chosen.
class CalendarHomeViewController : public CalendarViewController
{
    Q_OBJECT
public:
    explicit CalendarHomeViewController(QObject *parent = nullptr);

    int daynumber = 0;

    void setCalendartitle(const QString &title);
    // The three behave alike; `toDate` is "yyyy-MM-dd" or empty.
    void setAirPlaneToDay(int day, const QString &toDate);
    void setHotelToDay(int day, const QString &toDate);
    void setTrainToDay(int day, const QString &toDate);
    QList<CalendarMonthDays> getMonthArrayOfDayNumber(int day, const QString &toDate);
    // A flight day over the navigation ("请选择出行日期", a year from today,
    // start "yyyy-MM-dd" shown as chosen); nothing without a navigation.
    static void pushForFlightDay(platform::NavigationController *navigation, const QString &start,
                                 std::function<void(const CalendarDayModel &)> picked);
    // The back button: closes without an answer.
    void returnController();

protected:
    void viewDidLoad() override;

private:
    void setUp(int day, const QString &toDate);

    QString m_title;
};
