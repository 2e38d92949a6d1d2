#pragma once

#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The operations of the traveller pages; all on the general endpoint.
namespace travellers {

// --- traveller picker
void companyOrganisationChoice(QObject *context, net::ReplyHandler done);            // "Get_Customer_CR_ISSELECT"
void frequentTravellers(QObject *context, net::ReplyHandler done);                   // "Get_Passenger_Data", "2.0.0"
void searchEmployees(const QString &text, QObject *context, net::ReplyHandler done); // "Get_Org_User_Data", "2.0.0"

// --- passenger management
void temporaryPassengers(QObject *context, net::ReplyHandler done); // "Get_Temp_Passenger_Data"
void frequentPassengers(QObject *context, net::ReplyHandler done);  // "Get_Org_Passenger_Data"
void deleteTemporaryPassengers(const QString &tempUsers, QObject *context, net::ReplyHandler done); // "Delete_TempUser"
// The whole frequent list, never a difference.
void setFrequentPassengers(const QString &linkManUids, QObject *context,
                           net::ReplyHandler done); // "Choose_AddOrSubtract_OrgLinkMan"
void updateTemporaryPassenger(const QJsonObject &passenger, QObject *context,
                              net::ReplyHandler done); // "Update_TempUser"
void addTemporaryTraveller(const QJsonObject &user, const QJsonObject &document, QObject *context,
                           net::ReplyHandler done); // "Add_TempUser"
void travellerDocuments(const QString &userId, QObject *context,
                        net::ReplyHandler done); // "Get_Sys_User_NO_List_By_UserID"
void saveTravellerDocuments(const QString &userId, const QJsonArray &documents, QObject *context,
                            net::ReplyHandler done); // "Save_Sys_User_NO_UserID"

// --- traveller editors
void travellerData(const QString &userId, QObject *context, net::ReplyHandler done); // "Get_User_Data"
// Asked as the traveller: the service answers with the traveller's own cost centre.
void travellerCostCentre(const QString &userId, QObject *context, net::ReplyHandler done); // "Get_Passenger_Data"

} // namespace travellers
