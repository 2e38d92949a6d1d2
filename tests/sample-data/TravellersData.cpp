#include "SampleData.h"

#include "travellers/AP_User_NameModel.h"
#include "travellers/Sys_User_NOModel.h"
#include "travellers/passengerModel.h"
#include "travellers/userTypeModel.h"

// The traveller picker, the employee look-up and the editors' cost centre.
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Get_Customer_CR_ISSELECT.json", "RET");
SAMPLE_DATA_RECORD(AP_User_NameModel, "App/Get_Org_User_Data.json", "RET.Sys_Link_User_Data");
SAMPLE_DATA_RECORD(AP_User_NameModel, "App/Get_Passenger_Data.json", "RET.Sys_Link_User_Data");
// The picker's list also holds temporary passengers as their own list sends them.
SAMPLE_DATA_IGNORES("App/Get_Passenger_Data.json", "RET.Sys_Link_User_Data", {"USER_RELATION", "USER_ORIGIN"});

// The passenger management page and its lists.
SAMPLE_DATA_RECORD(passengerModel, "App/Get_Temp_Passenger_Data.json", "RET.Sys_Link_User_Data");
SAMPLE_DATA_RECORD(passengerModel, "App/Get_Org_Passenger_Data.json", "RET.Sys_Link_User_Data");
SAMPLE_DATA_IGNORES("App/Get_Temp_Passenger_Data.json", "RET.Sys_Link_User_Data", {"USER_SUBTYPE"});
SAMPLE_DATA_IGNORES("App/Get_Org_Passenger_Data.json", "RET.Sys_Link_User_Data", {"USER_CONSTCENTERID"});

// A traveller's documents, and one traveller's data for the editors.
SAMPLE_DATA_RECORD(Sys_User_NOModel, "App/Get_Sys_User_NO_List_By_UserID.json", "RET.Sys_User_NO");
SAMPLE_DATA_RECORD(userTypeModel, "App/Get_User_Data.json", "RET.Sys_User_NO");
SAMPLE_DATA_KEPT_WHOLE("App/Get_User_Data.json", "RET.Sys_User");
SAMPLE_DATA_KEPT_WHOLE("App/Get_User_Data.json", "RET.Sys_User_Mileage");

// Saves that answer with a status only.
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Delete_TempUser.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Choose_AddOrSubtract_OrgLinkMan.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Update_TempUser.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Add_TempUser.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Save_Sys_User_NO_UserID.json", "RET");
