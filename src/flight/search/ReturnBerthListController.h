#pragma once

#include "CabinListPage.h"

// Step 3 of the return leg: the cabins of the chosen return flight; booking
// one registers leg 2 and opens the fill-in page.
class ReturnBerthListController : public CabinListPage
{
    Q_OBJECT

public:
    explicit ReturnBerthListController(QObject *parent = nullptr);

    void pushViewTableController(const CabinChoice &choice) override;

protected:
    QString leg() const override { return QStringLiteral("2"); }
    QString backImageName() const override { return QStringLiteral("ico_fancheng_fanhui"); }
    flight::Leg bookedLeg() const override { return flight::Leg::Return; }
    void prepareCell(AP_ShippingSpaceNewCell *cell) override;
};
