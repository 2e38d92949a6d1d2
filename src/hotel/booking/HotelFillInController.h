#pragma once

#include "HotelFillInPage.h"

#include <QJsonArray>
#include <QString>

// The ordinary hotel's order page "填写订单": the booked rate plan's nights,
// the total from the average price, the guests' nationality asked, and the
// order cached with "Add_Cache_Data".
class HotelFillInController : public HotelFillInPage
{
    Q_OBJECT
public:
    explicit HotelFillInController(QObject *parent = nullptr);

    QJsonArray dayPriceDataArr; // the plan's nights as sent
    QString roomID;
    QString interfaceType;

protected:
    void takeInputs() override;
    QString roomName() const override;
    QString bedType() const override;
    void fillConfirmInput(ui::HotelConfirmInput &input) const override;
    void fillBreakdown(DetailsOfChargesView *panel) const override;
    QString guestPickerTitle() const override { return QStringLiteral("请选择入住人"); }
};
