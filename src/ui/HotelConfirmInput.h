#pragma once

#include <QJsonArray>
#include <QString>

namespace ui {

// What a hotel fill-in page hands its confirm page once the service has
// cached the order; the confirm page reads the order back itself.
struct HotelConfirmInput
{
    bool agreement = false; // the agreement hotel's page ("自签酒店")
    QString X, Y, NAME, GUID;
    QString isVerificationDB;   // the guarantee rule text shown; empty without a guarantee
    QString tel;                // the contact phone as typed
    int G_OR_S = 0;             // 1 business, anything else private
    int Is_Check = 0;           // non-zero when the booking needs approval
    QJsonArray dayPriceDataArr; // ordinary: the nights, each with "RatePlan_Price"
    QJsonArray daysListArray;   // agreement: the nights' records as dictionaries
};

} // namespace ui
