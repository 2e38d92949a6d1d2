#include "SampleData.h"

#include "app/IntTicketCityModel.h"
#include "app/MessageDataModel.h"

// The launch page keeps these three city tables as the service sends them.
SAMPLE_DATA_KEPT_WHOLE("App/Get_City.json", "RET.Sys_CityList");
SAMPLE_DATA_KEPT_WHOLE("HotelApp/Hotel_City.json", "RET.SYS_HOTEL_GEOLIST");
SAMPLE_DATA_KEPT_WHOLE("TrainApp/Tarin_City.json", "RET.Sys_Tarin_City");

// The international city tables keep ten keys of each city.
SAMPLE_DATA_RECORD(IntTicketCityModel, "InternationalApp/International_City.json", "RET.Sys_City");
SAMPLE_DATA_RECORD(IntTicketCityModel, "InternationalApp/InternationalTicket_GJ_Base_City.json", "RET.Sys_City");
SAMPLE_DATA_RECORD(IntTicketCityModel, "InternationalApp/InternationalTicket_GN_Base_City.json", "RET.Sys_City");
SAMPLE_DATA_IGNORES("InternationalApp/International_City.json", "RET.Sys_City", {"CY_CONTINENT", "CY_HOT", "CY_TYPE"});
SAMPLE_DATA_IGNORES("InternationalApp/InternationalTicket_GJ_Base_City.json", "RET.Sys_City",
                    {"CY_CONTINENT", "CY_HOT", "CY_TYPE"});
SAMPLE_DATA_IGNORES("InternationalApp/InternationalTicket_GN_Base_City.json", "RET.Sys_City",
                    {"CY_CONTINENT", "CY_HOT", "CY_TYPE"});

// The home page.
SAMPLE_DATA_RECORD(MessageDataModel, "App/Get_Message_Data_Ex.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Right_Login.json", "RET");
