#include "SampleData.h"

#include "flight/search/AP_CompanyDataModel.h"
#include "flight/search/AP_SearchControllerModel.h"
#include "flight/search/FlightStopModel.h"
#include "flight/search/ReturnLegModel.h"
#include "flight/search/TGX_DataModel.h"

// The flight search: the search code, the flight lists, the airlines of the
// filter panel, stop-overs, cabins, rule texts and the registered legs.
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Add_DB.json", "RET");
SAMPLE_DATA_RECORD(AP_SearchControllerModel, "App/Get_Air_DB.json", "RET.Air_Data");
SAMPLE_DATA_RECORD(AP_SearchControllerModel, "App/Get_Where_Data.json", "RET.Obj_H_Data");
SAMPLE_DATA_RECORD(AP_CompanyDataModel, "App/Get_Air_Data.json", "RET.Air_Data");
SAMPLE_DATA_RECORD(FlightStopModel, "App/Get_Flight_Stop.json", "RET");
SAMPLE_DATA_RECORD(AP_SearchControllerModel, "App/Get_Seat_Data.json", "RET.Seat_Data");
SAMPLE_DATA_RECORD(TGX_DataModel, "App/Get_TGX_Data.json", "RET.TGX_Data");
SAMPLE_DATA_RECORD(ReturnLegModel, "App/Add_Ticket_Sail.json", "RET");
