#include "SampleData.h"

#include "flight/orders/changeModel.h"
#include "flight/orders/changePayMModel.h"
#include "flight/orders/oldModel.h"
#include "flight/orders/orderStatsModel.h"
#include "flight/orders/passengersModel.h"
#include "flight/orders/pathModel.h"
#include "flight/orders/refundModel.h"
#include "flight/orders/refundedModel.h"
#include "pickers/approInforModel.h"

// One flight order's detail and its pending rebooking fees.
SAMPLE_DATA_RECORD(orderStatsModel, "App/Get_Order_Detail.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(passengersModel, "App/Get_Order_Detail.json", "RET.Sys_Passengers");
SAMPLE_DATA_RECORD(pathModel, "App/Get_Order_Detail.json", "RET.Sys_Sail");
SAMPLE_DATA_RECORD(approInforModel, "App/Get_Order_Detail.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_KEPT_WHOLE("App/Get_Order_Detail.json", "RET.Sys_Order_Link");
SAMPLE_DATA_KEPT_WHOLE("App/Get_Order_Detail.json", "RET.Sys_Order_Check");
SAMPLE_DATA_RECORD(changePayMModel, "App/Get_Sign_Pay_DataList.json", "RET.Sys_Sign");
SAMPLE_DATA_KEPT_WHOLE("App/Set_Cannel_Order.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/SubMit_Check.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/Add_Sign.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/Add_Refound.json", "RET");
// A segment's refund, change and endorsement rules, shown as text.
SAMPLE_DATA_KEPT_WHOLE("App/Get_Sail_TGQ.json", "RET.Sys_Sail_Gq");
// A passenger's flight as booked, rebooking applications and refunds.
SAMPLE_DATA_RECORD(oldModel, "App/Get_Sign_DataList_Ex.json", "RET.Sys_App_Sign");
SAMPLE_DATA_RECORD(changeModel, "App/Get_Sign_DataList_Ex.json", "RET.Sys_App_Sign_List");
SAMPLE_DATA_RECORD(refundedModel, "App/Get_Refound_DataList.json", "RET.Sys_Refound_Passengers");
SAMPLE_DATA_RECORD(refundModel, "App/Get_Refound_DataList.json", "RET.Sys_Refound_Apply");
// The payment operations' refusal of an order or fee the service does not know.
SAMPLE_DATA_KEPT_WHOLE("App/OnLine_Pay_Ticket.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/Yee_Pay_Ticket.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/OnLine_Pay_Sign.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("App/Yee_Pay_Sign.json", "RET");
