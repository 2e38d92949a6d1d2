#include "SampleData.h"

#include "orders/ApprovalModel.h"
#include "orders/Hotel_OrderListModel.h"
#include "orders/Train_OrderListModel.h"
#include "orders/orderModel.h"

// The orders tab.
SAMPLE_DATA_RECORD(orderModel, "App/Get_Order_DataList.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(Hotel_OrderListModel, "HotelApp/Get_My_DataList.json", "RET.Sys_Hotel_Order");
// The list keeps no card data; the service sends it with a guaranteed order.
SAMPLE_DATA_IGNORES("HotelApp/Get_My_DataList.json", "RET.Sys_Hotel_Order",
                    {"HO_CARD_NO", "HO_CARD_NUMBER", "HO_CCV", "HO_MONTH", "HO_YEAR"});
SAMPLE_DATA_RECORD(Train_OrderListModel, "TrainApp/Get_Order_DataList.json", "RET.Sys_Train_Order");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/Pay_Order_Data.json", "RET");

// The approvals tab.
SAMPLE_DATA_RECORD(ApprovalModel, "App/Get_Check_DataList.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(ApprovalModel, "App/Get_Check_OK_DataList.json", "RET.Sys_Order");
SAMPLE_DATA_RECORD(Hotel_OrderListModel, "HotelApp/Get_Check_DataList.json", "RET.Sys_Hotel_Order");

// The rebooked orders awaiting payment.
SAMPLE_DATA_RECORD(orderModel, "App/Get_Sign_DataList_For_Sign.json", "RET.Sys_Order");
