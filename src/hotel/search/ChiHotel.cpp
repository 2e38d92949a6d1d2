#include "ChiHotel.h"

#include "pickers/MSSCalendarViewController.h"
#include "pickers/PickerLaunch.h"
#include "pickers/PickerRowButton.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"

ChiHotel::ChiHotel(QObject *parent)
    : NoNavViewController(parent)
{
}

void ChiHotel::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国内酒店"));
    const QDate today = platform::Clock::today();
    checkIn = today.startOfDay().toSecsSinceEpoch();
    checkOut = today.addDays(1).startOfDay().toSecsSinceEpoch();
    m_city = new PickerRowButton(QStringLiteral("入住城市"), QStringLiteral("北京"), view());
    m_stay = new PickerRowButton(QStringLiteral("入住离店"), QString(), view());
    connect(m_city, &QPushButton::clicked, this, [this] {
        pickers::openCityPicker(this, QStringLiteral("2"), [self = QPointer(this)](const QString &city) {
            if (self)
                self->m_city->setValue(city);
        });
    });
    connect(m_stay, &QPushButton::clicked, this, [this] { openStayCalendar(); });
    showStay();
    layout(platform::Screen::width(), platform::Screen::height());
}

void ChiHotel::layout(int W, int H)
{
    const int row = int(50.0 / 667 * H);
    m_city->setGeometry(0, 10, W, row);
    m_stay->setGeometry(0, 10 + row, W, row);
}

void ChiHotel::openStayCalendar()
{
    auto *calendar = new MSSCalendarViewController;
    calendar->limitMonth = 180;
    calendar->type = 2;
    calendar->beforeTodayCanTouch = true;
    calendar->afterTodayCanTouch = false;
    calendar->startDate = checkIn;
    calendar->endDate = checkOut;
    calendar->showChineseHoliday = true;
    calendar->showChineseCalendar = true;
    calendar->showHolidayDifferentColor = true;
    calendar->showAlertView = true;
    calendar->delegate = this;
    navigationController()->pushViewController(calendar, true);
}

void ChiHotel::calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate)
{
    checkIn = startDate;
    checkOut = endDate;
    showStay();
    navigationController()->popViewControllerAnimated(true);
}

void ChiHotel::showStay()
{
    const QDate in = QDateTime::fromSecsSinceEpoch(checkIn).date();
    const QDate out = QDateTime::fromSecsSinceEpoch(checkOut).date();
    m_stay->setValue(QStringLiteral("%1 - %2 共%3晚")
                         .arg(in.toString(QStringLiteral("MM月dd日")), out.toString(QStringLiteral("MM月dd日")))
                         .arg(in.daysTo(out)));
}
