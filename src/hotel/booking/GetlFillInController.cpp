#include "GetlFillInController.h"

#include "FillHeaderView.h"
#include "LocationController.h"

#include "ui/Button.h"

#include <QLabel>
#include <QPushButton>

GetlFillInController::GetlFillInController(QObject *parent)
    : NoNavViewController(parent)
{
}

void GetlFillInController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("填写订单"));
    view()->setObjectName(QStringLiteral("signFillIn"));
    view()->setStyleSheet(QStringLiteral("#signFillIn{background:#ebebeb;}"));
    header = FillHeaderView::inBand(view(), 110, 105);
    header->hotelName->setText(NAME);
    header->numberDay->setText(QStringLiteral("共%1晚").arg(daysListArray.size()));
    header->layoutHeader();
    connect(header->details, &QPushButton::clicked, this, &GetlFillInController::hotelDetails);
}

void GetlFillInController::hotelDetails()
{
    LocationController::open(navigationController(), {X, Y, NAME, GUID}, QStringLiteral("详情"));
}
