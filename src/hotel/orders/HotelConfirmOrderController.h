#pragma once

#include "hotel/booking/DaysListModel.h"
#include "ui/NoNavViewController.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// The last step of a hotel booking, "确认订单": the order the fill-in page
// cached on the service, read back for a last look, and created on a tap.
// This is the ordinary hotel's page; Get_ConfirmOrder is the agreement one.
class HotelConfirmOrderController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit HotelConfirmOrderController(QObject *parent = nullptr);

    // What the fill-in page hands over.
    QString tel;
    int Is_Check = 0;
    int G_OR_S = 0;
    QString X, Y, NAME, GUID;
    QString isVerificationDB;
    QJsonArray dayPriceDataArr;         // ordinary hotels
    QList<DaysListModel> daysListArray; // agreement hotels

protected:
    void viewDidLoad() override;
};
