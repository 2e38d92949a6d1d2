#include "SampleData.h"

#include "orders/Train_OrderListModel.h"
#include "pickers/Train_OrderCheckModel.h"
#include "pickers/approInforModel.h"
#include "train/TrainListModel.h"
#include "train/Train_PassengersModel.h"
#include "train/UserDataModel.h"
#include "train/trainPayType_Model.h"
#include "train/wayToSiteModel.h"

// The train booking: the train table (each row with the route, line, type and
// seat kinds the sample service files it by), the lines' stations (with the
// minutes from the line's start the service times a train's stops by), and
// the fill-in reply's booker, contact and payment types.
SAMPLE_DATA_RECORD(TrainListModel, "TrainApp/Query_Tarin_Data.json", "RET.Train_App");
SAMPLE_DATA_IGNORES("TrainApp/Query_Tarin_Data.json", "RET.Train_App", {"SCITY", "ECITY", "LINE", "TYPE", "EART_DATA"});
SAMPLE_DATA_RECORD(wayToSiteModel, "TrainApp/Query_Tarin_Code.json", "RET.Train_Station");
SAMPLE_DATA_IGNORES("TrainApp/Query_Tarin_Code.json", "RET.Train_Station", {"LINE", "MINUTES"});
SAMPLE_DATA_RECORD(UserDataModel, "TrainApp/Get_Train_Order_Data.json", "RET");
SAMPLE_DATA_IGNORES("TrainApp/Get_Train_Order_Data.json", "RET", {"Sys_Customer_Link", "Is_Check", "Service_Fee"});
SAMPLE_DATA_RECORD(trainPayType_Model, "TrainApp/Get_Train_Order_Data.json", "RET.Sys_PayMent");

// The placed orders' details and the changes made to them.
SAMPLE_DATA_RECORD(Train_OrderListModel, "TrainApp/Get_Order_Detail.json", "RET.Sys_Train_Order");
SAMPLE_DATA_RECORD(Train_PassengersModel, "TrainApp/Get_Order_Detail.json", "RET.Sys_Train_Passengers");
SAMPLE_DATA_RECORD(Train_OrderCheckModel, "TrainApp/Get_Order_Detail.json", "RET.Sys_Order_Check");
SAMPLE_DATA_RECORD(approInforModel, "TrainApp/Get_Order_Detail.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/Exit_Order_Data.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/SubMit_Refound_Data.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/Set_Web_Pay_Ops.json", "RET");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/Get_Check_Ops.json", "RET");
