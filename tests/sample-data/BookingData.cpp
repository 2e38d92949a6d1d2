#include "SampleData.h"

#include "flight/booking/AP_Get_OrderModel.h"
#include "flight/booking/AP_PayModel.h"
#include "flight/booking/AP_SccessfulModel.h"
#include "flight/booking/Get_Order_DataModel.h"
#include "flight/search/AP_Obj_H_SeatListModel.h"
#include "pickers/AP_Sys_OrgModel.h"
#include "pickers/Sys_Org_CheckModel.h"
#include "pickers/approInforModel.h"
#include "travellers/AP_IsShowIsWriteModel.h"

// The flight booking: the order set-up and the cabin-limit verdict.
SAMPLE_DATA_RECORD(AP_Get_OrderModel, "App/Get_Order.json", "RET");
// Read from the reply itself, each through its own record below.
SAMPLE_DATA_IGNORES("App/Get_Order.json", "RET", {"Sys_Order_Rule", "Sys_PayMent", "Sys_Org_Check", "Obj_H_SeatList"});
SAMPLE_DATA_RECORD(AP_IsShowIsWriteModel, "App/Get_Order.json", "RET.Sys_Order_Rule");
SAMPLE_DATA_RECORD(AP_PayModel, "App/Get_Order.json", "RET.Sys_PayMent");
SAMPLE_DATA_RECORD(Sys_Org_CheckModel, "App/Get_Order.json", "RET.Sys_Org_Check");
SAMPLE_DATA_RECORD(AP_Obj_H_SeatListModel, "App/Get_Order.json", "RET.Obj_H_SeatList");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Right_User_Seat.json", "RET");
// The first traveller's department after a change of travellers.
SAMPLE_DATA_RECORD(AP_Sys_OrgModel, "App/Get_Org_Of_UserID.json", "RET.Sys_Org");
// The booking result: the orders created and their cancellation.
SAMPLE_DATA_RECORD(AP_SccessfulModel, "App/Get_Order_List.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Set_Cannel_Order.json", "RET");
// The saved order, read back by the confirm page; the contact and the
// approval heading are read from the reply as they come.
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Add_IBE_Data.json", "RET");
SAMPLE_DATA_RECORD(Get_Order_DataModel, "App/Get_Order_Data.json", "RET.Sys_Passengers");
SAMPLE_DATA_RECORD(AP_SccessfulModel, "App/Get_Order_Data.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(AP_Obj_H_SeatListModel, "App/Get_Order_Data.json", "RET.Obj_H_Seat");
SAMPLE_DATA_RECORD(approInforModel, "App/Get_Order_Data.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_KEPT_WHOLE("App/Get_Order_Data.json", "RET.Sys_Order_Link");
SAMPLE_DATA_KEPT_WHOLE("App/Get_Order_Data.json", "RET.Sys_Order_Check");
// Similar trips: one "|"-separated message; the submission's code.
SAMPLE_DATA_KEPT_WHOLE("App/ConKey_Right_Data.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/Add_Order_Data.json", "RET.Sys_Ret");
