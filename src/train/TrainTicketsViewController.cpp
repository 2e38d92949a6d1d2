#include "TrainTicketsViewController.h"

#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "pickers/PickerLaunch.h"
#include "pickers/PickerRowButton.h"
#include "platform/Clock.h"
#include "platform/Screen.h"

TrainTicketsViewController::TrainTicketsViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void TrainTicketsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("火车票"));
    auto addCityRow = [this](const QString &caption, const QString &city, const QString &mode) {
        auto *row = new PickerRowButton(caption, city, view());
        connect(row, &QPushButton::clicked, this, [this, row, mode] {
            QPointer<PickerRowButton> target(row);
            pickers::openCityPicker(this, mode, [target](const QString &name) {
                if (target)
                    target->setValue(name);
            });
        });
        m_cityRows.append(row);
    };
    addCityRow(QStringLiteral("出发站"), QStringLiteral("北京"), QStringLiteral("1"));
    addCityRow(QStringLiteral("到达站"), QStringLiteral("上海"), QStringLiteral("1"));
    const QDate today = platform::Clock::today();
    m_dateText = today.toString(QStringLiteral("yyyy-MM-dd"));
    const auto day = CalendarDayModel::calendarDayWithYear(today.year(), today.month(), today.day());
    m_date =
        new PickerRowButton(QStringLiteral("出发日期"), day->toString() + QLatin1Char(' ') + day->getWeek(), view());
    connect(m_date, &QPushButton::clicked, this, [this] {
        pickers::openCalendar(this, m_calendar, QStringLiteral("日历"), 60, m_dateText, true,
                              [self = QPointer(this)](const CalendarDayModel &chosen) {
                                  if (!self)
                                      return;
                                  self->m_dateText = chosen.date().toString(QStringLiteral("yyyy-MM-dd"));
                                  self->m_date->setValue(chosen.toString() + QLatin1Char(' ') + chosen.getWeek());
                              });
    });
    layout(platform::Screen::width(), platform::Screen::height());
}

void TrainTicketsViewController::layout(int W, int H)
{
    const int row = int(50.0 / 667 * H);
    int y = 10;
    for (PickerRowButton *city : std::as_const(m_cityRows)) {
        city->setGeometry(0, y, W, row);
        y += row;
    }
    m_date->setGeometry(0, y, W, row);
}
