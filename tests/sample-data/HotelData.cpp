#include "SampleData.h"

#include "hotel/booking/DaysListModel.h"
#include "hotel/booking/HotelRoomModel.h"
#include "hotel/booking/MainRoomModel.h"
#include "hotel/booking/RoomModel.h"
#include "hotel/booking/RoomTypeModel.h"
#include "hotel/booking/SysRoomsModel.h"
#include "hotel/search/AdminiModel.h"
#include "hotel/search/HotelListModel.h"
#include "hotel/search/RegionModel.h"
#include "hotel/search/TradingAreaModel.h"

// The hotel search and list: the search code, the hotel pages (the table of
// every city's hotels with the keys the sample service files them by), the
// keyword page's names and districts, the filter page's lists, and the two
// detail pages with their bookings.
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
SAMPLE_DATA_RECORD(MainRoomModel, "HotelApp/Get_Hotel_And_Room_Data.json", "RET");
SAMPLE_DATA_RECORD(HotelRoomModel, "HotelApp/Get_Hotel_And_Room_Data.json", "RET.Hotel_Room_Plans");
SAMPLE_DATA_RECORD(RoomTypeModel, "HotelApp/Get_Hotel_And_Room_Data.json", "RET.Hotel_Rooms");
SAMPLE_DATA_RECORD(RoomModel, "HotelApp/Get_Hotel_And_Room_Data_Sign.json", "RET");
SAMPLE_DATA_RECORD(SysRoomsModel, "HotelApp/Get_Hotel_And_Room_Data_Sign.json", "RET.Sys_Hotel_Rooms_Sign");
SAMPLE_DATA_RECORD(DaysListModel, "HotelApp/Get_Hotel_And_Room_Data_Sign.json", "RET.Sys_Hotel_Rooms_Sign_DaysList");
