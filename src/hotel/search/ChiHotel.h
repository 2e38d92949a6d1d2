#pragma once

#include "pickers/MSSCalendarViewControllerDelegate.h"
#include "ui/NoNavViewController.h"

#include <QPointer>

#include "pickers/PickerRowButton.h"

// The hotel search page.
class ChiHotel : public NoNavViewController, public MSSCalendarViewControllerDelegate
{
    Q_OBJECT
public:
    explicit ChiHotel(QObject *parent = nullptr);

    PickerRowButton *cityRow() const { return m_city; }
    PickerRowButton *stayRow() const { return m_stay; }
    // Check-in and check-out days: local midnight in seconds since 1970.
    qint64 checkIn = 0;
    qint64 checkOut = 0;

    void calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate) override;

protected:
    void viewDidLoad() override;

private:
    void layout(int W, int H);
    void openStayCalendar();
    void showStay();

    QPointer<PickerRowButton> m_city;
    QPointer<PickerRowButton> m_stay;
};
