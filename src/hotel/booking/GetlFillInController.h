#pragma once

#include "DaysListModel.h"
#include "HotelFillInPage.h"

#include <QList>
#include <QString>

// The agreement hotel's order page "填写订单": the booked room's nights,
// the total from their prices, and the order cached with
// "Add_Cache_Data_Sign".
class GetlFillInController : public HotelFillInPage
{
    Q_OBJECT
public:
    explicit GetlFillInController(QObject *parent = nullptr);

    QString interfaceType; // "自签酒店"
    QList<DaysListModel> daysListArray;

protected:
    void takeInputs() override;
    QString roomName() const override;
    QString bedType() const override;
    void fillConfirmInput(ui::HotelConfirmInput &input) const override;
    void fillBreakdown(DetailsOfChargesView *panel) const override;
    QString guestPickerTitle() const override { return QStringLiteral("添加入住人"); }
};
