#pragma once

#include "ui/NoNavViewController.h"

#include <QPointer>

#include "pickers/CalendarHomeViewController.h"
#include "pickers/PickerRowButton.h"

#include <QPushButton>

// The domestic flight search page.
class ChiTicket : public NoNavViewController
{
    Q_OBJECT
public:
    explicit ChiTicket(QObject *parent = nullptr);
    int inter = 0;

    PickerRowButton *fromCityRow() const { return m_fromCity; }
    PickerRowButton *toCityRow() const { return m_toCity; }
    PickerRowButton *dateRow() const { return m_date; }
    QPushButton *searchButton() const { return m_search; }
    CalendarHomeViewController *calendar() const { return m_calendar; }

protected:
    void viewDidLoad() override;

private:
    void layout(int W, int H);
    void search();

    QPointer<PickerRowButton> m_fromCity;
    QPointer<PickerRowButton> m_toCity;
    QPointer<PickerRowButton> m_date;
    QPointer<QPushButton> m_search;
    QPointer<CalendarHomeViewController> m_calendar;
    QString m_dateText; // "yyyy-MM-dd"
};
