/*
 * Builds a search page's city rows and date row and ties each to its picker. A click opens the
 * picker, and its callback writes the choice into the row. The chosen day is also kept as text,
 * which the next opening of the calendar shows as chosen. The page is this object's parent, so the
 * plain page pointer stays valid for its lifetime.
 */
#include "RouteDateRows.h"

#include "CalendarDayModel.h"
#include "PickerLaunch.h"

#include "platform/Clock.h"
#include "platform/ViewController.h"

namespace pickers {

RouteDateRows::RouteDateRows(platform::ViewController *page, const QList<City> &cities, const QString &dateCaption,
                             const Calendar &calendar)
    : QObject(page)
    , m_page(page)
    , m_calendarSetting(calendar)
{
    for (const City &city : cities) {
        auto *row = new PickerRowButton(city.caption, city.initial, page->view());
        // The mode is copied because `city` ends with the loop while clicks come later.
        connect(row, &QPushButton::clicked, this, [this, row, mode = city.mode] {
            // The picker may answer after the row is gone; the guarded pointer then drops the
            // choice.
            QPointer<PickerRowButton> target(row);
            openCityPicker(m_page, mode, [target](const QString &name) {
                if (target)
                    target->setValue(name);
            });
        });
        m_cityRows.append(row);
    }
    const QDate today = platform::Clock::today();
    m_dateText = today.toString(QStringLiteral("yyyy-MM-dd"));
    const auto day = CalendarDayModel::calendarDayWithYear(today.year(), today.month(), today.day());
    m_date = new PickerRowButton(dateCaption, day->toString() + QLatin1Char(' ') + day->getWeek(), page->view());
    connect(m_date, &QPushButton::clicked, this, [this] {
        openCalendar(m_page, m_calendar, m_calendarSetting.title, m_calendarSetting.days, m_dateText,
                     m_calendarSetting.train, [self = QPointer(this)](const CalendarDayModel &chosen) {
                         // The kept calendar holds this callback and can outlast these rows, so it
                         // checks before touching them.
                         if (!self)
                             return;
                         self->m_dateText = chosen.date().toString(QStringLiteral("yyyy-MM-dd"));
                         if (self->m_date)
                             self->m_date->setValue(chosen.toString() + QLatin1Char(' ') + chosen.getWeek());
                     });
    });
}

void RouteDateRows::layout(int W, int H)
{
    // The cast cuts the fraction off: a height of 800 gives 59.97, so rows of 59.
    const int row = int(50.0 / 667 * H);
    int y = 10;
    for (PickerRowButton *city : std::as_const(m_cityRows)) {
        city->setGeometry(0, y, W, row);
        y += row;
    }
    // The date row is a guarded pointer and may have been deleted with the view.
    if (m_date)
        m_date->setGeometry(0, y, W, row);
}

} // namespace pickers
