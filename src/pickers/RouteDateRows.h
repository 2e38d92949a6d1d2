#pragma once

#include "CalendarHomeViewController.h"
#include "PickerRowButton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
class ViewController;
}

namespace pickers {

// A search page's departure and arrival rows and its date row, each opening
// the shared city picker or calendar and showing what was chosen.
class RouteDateRows : public QObject
{
    Q_OBJECT
public:
    struct City
    {
        QString caption;
        QString initial;
        QString mode; // the city picker's mode
    };
    struct Calendar
    {
        QString title;
        int days = 365;
        bool train = false;
    };

    // Builds the rows in the page's view; the page keeps this object.
    RouteDateRows(platform::ViewController *page, const QList<City> &cities, const QString &dateCaption,
                  const Calendar &calendar);

    QList<PickerRowButton *> cityRows() const { return m_cityRows; }
    PickerRowButton *dateRow() const { return m_date; }
    CalendarHomeViewController *calendar() const { return m_calendar; }

    // Rows of 50/667 of the height, one under the other from y = 10.
    void layout(int W, int H);

private:
    platform::ViewController *m_page;
    Calendar m_calendarSetting;
    QList<PickerRowButton *> m_cityRows;
    QPointer<PickerRowButton> m_date;
    QPointer<CalendarHomeViewController> m_calendar;
    QString m_dateText; // "yyyy-MM-dd"
};

} // namespace pickers
