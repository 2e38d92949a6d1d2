#include "ChiTicket.h"

#include "pickers/CalendarDayModel.h"
#include "pickers/CalendarHomeViewController.h"
#include "pickers/PickerLaunch.h"
#include "pickers/PickerRowButton.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/AppRoutes.h"

#include <QPushButton>

ChiTicket::ChiTicket(QObject *parent)
    : NoNavViewController(parent)
{
}

void ChiTicket::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国内机票"));
    m_dateText = platform::Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    m_fromCity = new PickerRowButton(QStringLiteral("出发城市"), QStringLiteral("北京"), view());
    m_toCity = new PickerRowButton(QStringLiteral("到达城市"), QStringLiteral("上海"), view());
    const QDate today = platform::Clock::today();
    const auto todayModel = CalendarDayModel::calendarDayWithYear(today.year(), today.month(), today.day());
    m_date = new PickerRowButton(QStringLiteral("出发日期"),
                                 todayModel->toString() + QLatin1Char(' ') + todayModel->getWeek(), view());
    m_search = new QPushButton(QStringLiteral("搜索"), view());
    m_search->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: white; border: none; "
                                           "border-radius: 5px; font-size: 17px; }"));

    auto cityInto = [this](PickerRowButton *row) {
        connect(row, &QPushButton::clicked, this, [this, row] {
            QPointer<PickerRowButton> target(row);
            pickers::openCityPicker(this, {}, [target](const QString &city) {
                if (target)
                    target->setValue(city);
            });
        });
    };
    cityInto(m_fromCity);
    cityInto(m_toCity);
    connect(m_date, &QPushButton::clicked, this, [this] {
        pickers::openCalendar(this, m_calendar, QStringLiteral("请选择出行日期"), 365, m_dateText, false,
                              [self = QPointer(this)](const CalendarDayModel &day) {
                                  if (!self)
                                      return;
                                  self->m_dateText = day.date().toString(QStringLiteral("yyyy-MM-dd"));
                                  self->m_date->setValue(day.toString() + QLatin1Char(' ') + day.getWeek());
                              });
    });
    connect(m_search, &QPushButton::clicked, this, [this] { search(); });
    layout(platform::Screen::width(), platform::Screen::height());
}

void ChiTicket::layout(int W, int H)
{
    const int row = int(50.0 / 667 * H);
    m_fromCity->setGeometry(0, 10, W, row);
    m_toCity->setGeometry(0, 10 + row, W, row);
    m_date->setGeometry(0, 10 + 2 * row, W, row);
    m_search->setGeometry(15, 30 + 3 * row, W - 30, int(44.0 / 667 * H));
}

void ChiTicket::search()
{
    const auto &make = ui::AppRoutes::shared().makeFlightFillInPage;
    if (!make || !navigationController())
        return;
    if (platform::ViewController *page = make())
        navigationController()->pushViewController(page, true);
}
