#pragma once

#include "MessageDataModel.h"

#include "net/ReplyReading.h"

// What the launch page and the home page make of their replies.
namespace app {

// A city table: the list under its key in "RET", whatever "FAG" says, left
// in the reply to be written a city at a time. A failure (kept silent, the
// table stays as it was) when it is not a list or holds no dictionary: a
// table is replaced only by one with rows.
net::Result<net::ReplyList> readDomesticCities(const net::Reply &reply);      // "Sys_CityList"
net::Result<net::ReplyList> readHotelCities(const net::Reply &reply);         // "SYS_HOTEL_GEOLIST"
net::Result<net::ReplyList> readTrainStations(const net::Reply &reply);       // "Sys_Tarin_City"
net::Result<net::ReplyList> readInternationalCities(const net::Reply &reply); // "Sys_City"

// The order events: "FAG" the text "1" and "RET" a dictionary.
net::Result<MessageDataModel> readOrderEvents(const net::Reply &reply);

// Whether the sign-in still holds. Only a reply of "FAG" "1" whose "DATA"
// is set and not "1" says it is gone; anything else leaves it be.
enum class SignIn {
    Holds,
    Gone,
};
net::Result<std::monostate, SignIn> readSignInCheck(const net::Reply &reply);

} // namespace app
