#pragma once

#include "ui/NoNavViewController.h"

#include <QList>
#include <QPointer>

#include "pickers/CalendarHomeViewController.h"
#include "pickers/PickerRowButton.h"

// 火车票: its city and date rows open the shared pickers.
class TrainTicketsViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit TrainTicketsViewController(QObject *parent = nullptr);

    QList<PickerRowButton *> cityRows() const { return m_cityRows; }
    PickerRowButton *dateRow() const { return m_date; }
    CalendarHomeViewController *calendar() const { return m_calendar; }

protected:
    void viewDidLoad() override;

private:
    void layout(int W, int H);

    QList<PickerRowButton *> m_cityRows;
    QPointer<PickerRowButton> m_date;
    QPointer<CalendarHomeViewController> m_calendar;
    QString m_dateText; // "yyyy-MM-dd"
};
