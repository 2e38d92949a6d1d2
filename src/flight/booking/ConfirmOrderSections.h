#pragma once

#include "AP_SccessfulModel.h"
#include "Get_Order_DataModel.h"

#include "flight/search/AP_Obj_H_SeatListModel.h"
#include "pickers/approInforModel.h"
#include "travellers/AP_IsShowIsWriteModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One plain row of the confirm page: caption, value and icon.
struct ConfirmRow
{
    QString title;
    QString subTitle;
    QString headImg;
};

// One section of the confirm page's list, in the order they are built.
struct ConfirmSection
{
    enum class Kind { Legs, Travellers, Price, Contact, Remarks, Approval, Message, Reason, Authorisation, Payment };
    Kind kind;
    QList<ConfirmRow> rows; // the plain rows; legs and travellers are the order's own records
};

// The saved order of the search code as the confirm page reviews it: its
// legs, travellers, summary and approval steps, the four amounts and the
// section list. Widget-free; the page shows it.
class ConfirmOrderSections
{
public:
    // From the reply's "RET"; nothing when its travellers, order or legs are missing or empty.
    static std::optional<ConfirmOrderSections> fromRet(const QJsonObject &ret);

    // The insurance of one traveller: the last field of each leg's part, the first two legs at most.
    static double insuranceAmount(const QString &bxContent);

    struct Options
    {
        bool privateTrip = false;
        std::optional<AP_IsShowIsWriteModel> flags;
        bool noAuthorisationNo = false; // the customer's orders have no travel authorisation number
    };
    QList<ConfirmSection> dateArray(const Options &options) const;

    QList<Get_Order_DataModel> userArr;
    QList<AP_Obj_H_SeatListModel> seatArr;
    AP_SccessfulModel order;
    QList<approInforModel> contentUserArray;
    QJsonObject ret;

    double priceTicket = 0;   // fares × travellers
    double priceFuel = 0;     // airport construction fee and fuel surcharge × travellers
    double priceCharge = 0;   // service fees × travellers
    double priceAccident = 0; // every traveller's flight accident insurance
    double total() const { return priceCharge + priceTicket + priceFuel + priceAccident; }
};
