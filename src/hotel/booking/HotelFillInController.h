#pragma once

#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QString>

class FillHeaderView;

// The ordinary hotel's order page as far as the detail page needs it: what
// was booked, under "填写订单".
class HotelFillInController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit HotelFillInController(QObject *parent = nullptr);

    QString X, Y, GUID, NAME;
    QJsonArray dayPriceDataArr; // the plan's nights as sent
    QString roomID;
    QString interfaceType;

    FillHeaderView *header = nullptr;
    void hotelDetails();

protected:
    void viewDidLoad() override;
};
