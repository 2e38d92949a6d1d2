#include "SampleData.h"

#include "hotel/search/AdminiModel.h"
#include "hotel/search/HotelListModel.h"
#include "hotel/search/RegionModel.h"
#include "hotel/search/TradingAreaModel.h"

// The hotel search and list: the search code, the hotel pages (the table of
// every city's hotels with the keys the sample service files them by), the
// keyword page's names and districts, and the filter page's lists.
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Add_Hotel_Query_Cache.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Select_Hotel.json", "RET");
SAMPLE_DATA_RECORD(HotelListModel, "HotelApp/Select_Hotel_Data.json", "RET.Sys_Hotel_Order");
SAMPLE_DATA_IGNORES("HotelApp/Select_Hotel_Data.json", "RET.Sys_Hotel_Order", {"CITYCODE", "HL_NO", "HT_NO"});
SAMPLE_DATA_RECORD(HotelListModel, "HotelApp/Select_Hotel_Where_Data.json", "RET.Sys_Hotel_Order");
SAMPLE_DATA_RECORD(HotelListModel, "HotelApp/Select_Hotel_InAndOutAndKey_Data.json", "RET.Sys_Hotel_Order");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Query_City_Data.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Get_SYS_HOTEL_LANDMARK_Data.json", "RET");
SAMPLE_DATA_RECORD(AdminiModel, "HotelApp/Get_Districts_Data.json", "RET.Sys_Hotel_Districts");
SAMPLE_DATA_RECORD(TradingAreaModel, "HotelApp/Get_Sys_Hotel_Landmark.json", "RET.Sys_Hotel_Landmark");
SAMPLE_DATA_RECORD(RegionModel, "HotelApp/Get_Sys_Hotel_Districts.json", "RET.Sys_Hotel_Districts");
