#include "HotelFillInController.h"

#include "FillHeaderView.h"
#include "LocationController.h"

#include "ui/Button.h"

#include <QLabel>
#include <QPushButton>

HotelFillInController::HotelFillInController(QObject *parent)
    : NoNavViewController(parent)
{
}

void HotelFillInController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    view()->setObjectName(QStringLiteral("hotelFillIn"));
    view()->setStyleSheet(QStringLiteral("#hotelFillIn{background:#ebebeb;}"));
    header = FillHeaderView::inBand(view(), 110, 105);
    header->hotelName->setText(NAME);
    header->numberDay->setText(QStringLiteral("共%1晚").arg(dayPriceDataArr.size()));
    header->layoutHeader();
    connect(header->details, &QPushButton::clicked, this, &HotelFillInController::hotelDetails);
}

void HotelFillInController::hotelDetails()
{
    LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("详情"));
}
