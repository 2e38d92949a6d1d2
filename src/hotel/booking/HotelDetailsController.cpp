#include "HotelDetailsController.h"

#include "platform/Screen.h"
#include "ui/TextNumbers.h"
#include "ui/UILabelAP.h"

#include <QDate>
#include <QLabel>

HotelDetailsController::HotelDetailsController(QObject *parent)
    : NoNavViewController(parent)
{
}

void HotelDetailsController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(NAME);
    view()->setObjectName(QStringLiteral("hotelDetail"));
    view()->setStyleSheet(QStringLiteral("#hotelDetail{background:#ebebeb;}"));
    const QDate in = QDate::fromString(startDate, QStringLiteral("yyyy-MM-dd"));
    const QDate out = QDate::fromString(endDate, QStringLiteral("yyyy-MM-dd"));
    const QString stay = QStringLiteral("入住 %1 %2\n离店 %3 %4\n共%5晚")
                             .arg(startDate, ui::weekdayOf(in), endDate, ui::weekdayOf(out))
                             .arg(in.isValid() && out.isValid() ? in.daysTo(out) : 0);
    summary =
        ui::UILabelAP::initWithFrame(QRect(15, 15, platform::Screen::width() - 30, 160),
                                     QStringLiteral("%1\n%2\n%3\n%4星").arg(kindText(), NAME, stay).arg(HO_XGREAD),
                                     QStringLiteral("#333333"), 15, view());
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary->setStyleSheet(QStringLiteral("background:white;border-radius:8px;padding:10px;"));
}
