#pragma once

#include "ui/NoNavViewController.h"

#include "pickers/RouteDateRows.h"

#include <QList>

// 火车票: its city and date rows open the shared pickers.
class TrainTicketsViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit TrainTicketsViewController(QObject *parent = nullptr);

    QList<PickerRowButton *> cityRows() const { return m_rows ? m_rows->cityRows() : QList<PickerRowButton *>(); }
    PickerRowButton *dateRow() const { return m_rows ? m_rows->dateRow() : nullptr; }
    CalendarHomeViewController *calendar() const { return m_rows ? m_rows->calendar() : nullptr; }

protected:
    void viewDidLoad() override;

private:
    pickers::RouteDateRows *m_rows = nullptr;
};
