/*
 * Holds the reply that opens the order page, from which the set-up's header, breakdown and total
 * texts are drawn. Amounts, flags and dates are kept as text, so code that calculates with them
 * must convert them first.
 */
#pragma once

#include "Rooms_SignModel.h"

#include "hotel/search/UserMainModel.h"
#include "net/RecordMapping.h"
#include "pickers/Sys_CostCenterModel.h"
#include "pickers/Sys_OrgModel.h"
#include "travellers/Sys_User_NOModel.h"

#include <QJsonArray>
#include <QString>

// The fill-in data of a hotel booking: the whole "RET" of "Init_Hotel_Page"
// (or "Init_Hotel_Page_Sign", which adds the booked room).
struct HotelFillInModel
{
    // An empty hotel name is allowed: the header then shows the name handed over by the detail
    // page.
    NET_RECORD(HotelFillInModel)
    NET_FIELD(QString, Hotel_Name);
    NET_FIELD(QString, SDate); // "yyyy年MM月dd日"
    NET_FIELD(QString, EDate);
    NET_FIELD(QString, Room_Name);
    // The ordinary page gives this to fillHeader(), which writes it into the header's breakfast
    // label.
    NET_FIELD(QString, BedType);
    // Shown as the breakfast text of the ordinary hotel's price breakdown.
    NET_FIELD(QString, Hotel_ZC);
    NET_FIELD(QString, AverageRate);
    NET_FIELD(QString, Total_Fee);
    NET_FIELD(QString, IS_DB);
    NET_FIELD(QString, DB_Price);
    NET_FIELD(QString, DB_Content);
    NET_FIELD(QString, Is_Check);
    NET_FIELD(UserMainModel, Sys_User);
    NET_FIELD(Sys_User_NOModel, Sys_User_NO);
    NET_FIELD(Sys_OrgModel, Sys_Org);
    NET_FIELD(Sys_CostCenterModel, Sys_CostCenter);
    NET_FIELD(QString, Link_User);
    NET_FIELD(QString, User_ID);
    NET_FIELD(QString, Hotel_Address);
    NET_FIELD(QString, Pay_Type);
    NET_FIELD(QString, Area);
    NET_FIELD(QString, Day_Count);
    NET_FIELD(QString, Hotel_Gread);
    NET_FIELD(QJsonArray, Sys_Org_Check);
    NET_FIELD(Rooms_SignModel, Sys_Hotel_Rooms_Sign);
};
