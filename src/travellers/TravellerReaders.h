#pragma once

#include "AP_User_NameModel.h"
#include "passengerModel.h"
#include "userTypeModel.h"

#include "net/ReplyReading.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// What the traveller pages make of their replies.
namespace travellers {

// "Get_Customer_CR_ISSELECT" on the common reading: whether the company
// lets travellers be chosen from the whole organisation ("DATA" not 0).
net::Result<bool> readOrganisationChoice(const net::Reply &reply);

// "Get_Passenger_Data" for the picker: an answer without "Error", whatever
// "FAG" says; the travellers under "Sys_Link_User_Data".
net::Result<QList<AP_User_NameModel>> readFrequentTravellers(const net::Reply &reply);

// "Get_Org_User_Data": the employees found, on the common reading; a reply
// that never came is told apart from a refusal, whose message is the
// service's "Error" (empty without one).
enum class SearchOutcome {
    Refused,
    Found,
    Unanswered,
};
net::Result<QList<AP_User_NameModel>, SearchOutcome> readEmployees(const net::Reply &reply);

// "Get_Temp_Passenger_Data" and "Get_Org_Passenger_Data": the passengers
// under "Sys_Link_User_Data" are read from any reply (none without one); the
// outcome is the common reading.
net::Result<QList<passengerModel>> readPassengers(const net::Reply &reply);

// "Delete_TempUser", "Choose_AddOrSubtract_OrgLinkMan", "Update_TempUser":
// the common reading; the service's "Error", else the page's fallback.
net::Result<> readPassengersChanged(const net::Reply &reply, const QString &fallback);

// "Add_TempUser": the common reading; the form stays silent when refused.
net::Result<> readTravellerAdded(const net::Reply &reply);

// "Get_User_Data": no "Error", "FAG" the text "1" and a filled "RET".
struct TravellerData
{
    QList<userTypeModel> documents;
    // "UM_TYPE/UM_NO" of the first card (empty when it has neither); none without a card.
    std::optional<QString> mileageCard;
    QString userNumber;
};
net::Result<TravellerData> readTravellerData(const net::Reply &reply);

// "Get_Passenger_Data" asked as the traveller: the flight editor takes any
// answer without "Error", the hotel editor only what meets the data rule above.
enum class CostCentreRule {
    AnyAnswer,
    AsTravellerData,
};
net::Result<QList<AP_User_NameModel>> readTravellerCostCentre(const net::Reply &reply, CostCentreRule rule);

// "Get_Sys_User_NO_List_By_UserID" and "Save_Sys_User_NO_UserID": the
// documents kept whole, on the common readings.
net::Result<QJsonArray> readTravellerDocuments(const net::Reply &reply);
net::Result<> readTravellerDocumentsSaved(const net::Reply &reply, const QString &fallback);

} // namespace travellers
