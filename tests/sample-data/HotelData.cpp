#include "SampleData.h"

#include "hotel/booking/DaysListModel.h"
#include "hotel/booking/HotelFillInModel.h"
#include "hotel/booking/HotelRoomModel.h"
#include "hotel/booking/Hotel_UserModel.h"
#include "hotel/booking/MainRoomModel.h"
#include "hotel/booking/RoomModel.h"
#include "hotel/booking/RoomTypeModel.h"
#include "hotel/booking/SysRoomsModel.h"
#include "hotel/orders/Hotel_OrderModel.h"
#include "hotel/orders/OrdModel.h"
#include "hotel/search/AdminiModel.h"
#include "hotel/search/HotelListModel.h"
#include "hotel/search/People_Model.h"
#include "hotel/search/PriceDay_Model.h"
#include "hotel/search/RegionModel.h"
#include "hotel/search/TradingAreaModel.h"
#include "pickers/Check_ExModel.h"
#include "pickers/Sys_OrderCheckExModel.h"
#include "pickers/Sys_Order_Check_Model.h"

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

namespace {

// What the order detail reads beside the lists: "Is_Check", as text.
struct OrderInfoFlags
{
    NET_RECORD(OrderInfoFlags)
    NET_FIELD(QString, Is_Check);
};

} // namespace

// A created order: its detail (the pattern the sample service fills from
// each listed order), its cancel and an approver's decision. The card data
// the service echoes has no field in either record.
SAMPLE_DATA_RECORD(Hotel_OrderModel, "HotelApp/Get_Order_Info.json", "RET.Hotel_Order");
SAMPLE_DATA_RECORD(OrdModel, "HotelApp/Get_Order_Info.json", "RET.Hotel_Order");
SAMPLE_DATA_IGNORES("HotelApp/Get_Order_Info.json", "RET.Hotel_Order",
                    {"HO_CARD_NO", "HO_CARD_NUMBER", "HO_CCV", "HO_MONTH", "HO_YEAR"});
SAMPLE_DATA_RECORD(OrderInfoFlags, "HotelApp/Get_Order_Info.json", "RET");
SAMPLE_DATA_RECORD(PriceDay_Model, "HotelApp/Get_Order_Info.json", "RET.Sys_Hotel_Order_Price_Details");
SAMPLE_DATA_RECORD(Sys_Order_Check_Model, "HotelApp/Get_Order_Info.json", "RET.Sys_Order_Check");
SAMPLE_DATA_RECORD(Sys_OrderCheckExModel, "HotelApp/Get_Order_Info.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_RECORD(People_Model, "HotelApp/Get_Order_Info.json", "RET.Sys_Hotel_Passengers");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Delete_Order_Info.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Hotel_Check_Ops.json", "RET");

// The two fill-in pages' data (the agreement one with its booked room).
SAMPLE_DATA_RECORD(HotelFillInModel, "HotelApp/Init_Hotel_Page.json", "RET");
SAMPLE_DATA_RECORD(HotelFillInModel, "HotelApp/Init_Hotel_Page_Sign.json", "RET");

// The confirm pages: the cached order each reads back (the sample service
// fills the pattern with what the fill-in page cached; the guests come back
// as they were sent, of which the page reads name and organisation), and
// the new order's id.
SAMPLE_DATA_RECORD(Hotel_OrderModel, "HotelApp/Get_Cache_Data.json", "RET.Hotel_Order");
SAMPLE_DATA_RECORD(Hotel_UserModel, "HotelApp/Get_Cache_Data.json", "RET.Hotel_PassengerList");
SAMPLE_DATA_IGNORES("HotelApp/Get_Cache_Data.json", "RET.Hotel_PassengerList",
                    {"HP_USER_COUNTRY", "HP_USER_EMAIL", "HP_USER_GRADE", "HP_USER_ID", "HP_USER_NO", "HP_USER_PHONE",
                     "HP_USER_SEX"});
SAMPLE_DATA_RECORD(Check_ExModel, "HotelApp/Get_Cache_Data.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_RECORD(Sys_Order_Check_Model, "HotelApp/Get_Cache_Data.json", "RET.Sys_Order_Check");
SAMPLE_DATA_RECORD(Hotel_OrderModel, "HotelApp/Get_Cache_Data_Sign.json", "RET.Hotel_Order");
SAMPLE_DATA_RECORD(Hotel_UserModel, "HotelApp/Get_Cache_Data_Sign.json", "RET.Hotel_PassengerList");
SAMPLE_DATA_IGNORES("HotelApp/Get_Cache_Data_Sign.json", "RET.Hotel_PassengerList",
                    {"HP_USER_COUNTRY", "HP_USER_EMAIL", "HP_USER_GRADE", "HP_USER_ID", "HP_USER_NO", "HP_USER_PHONE",
                     "HP_USER_SEX"});
SAMPLE_DATA_RECORD(Check_ExModel, "HotelApp/Get_Cache_Data_Sign.json", "RET.Sys_Order_Check_Ex");
SAMPLE_DATA_RECORD(Sys_Order_Check_Model, "HotelApp/Get_Cache_Data_Sign.json", "RET.Sys_Order_Check");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Create_Order_Data.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "HotelApp/Create_Order_Data_Sign.json", "RET");
