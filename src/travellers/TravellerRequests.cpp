/*
 * Sends the requests of the traveller pages. Each function packs its arguments into an operation
 * and passes it to net::send together with the context and the reply handler. Nothing is checked
 * or kept here and no function returns a value, so what became of a request is learned through
 * done.
 */
#include "TravellerRequests.h"

namespace travellers {

namespace {

const QString kVersion = QStringLiteral("2.0.0");

// The common path of the functions below, except travellerCostCentre. Callers that name no version
// leave operation.version as nullopt.
void send(const QString &funName, const QJsonObject &params, QObject *context, net::ReplyHandler done,
          std::optional<QString> version = std::nullopt)
{
    net::Operation operation;
    operation.funName = funName;
    operation.params = params;
    operation.version = std::move(version);
    net::send(operation, context, std::move(done));
}

} // namespace

void companyOrganisationChoice(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Customer_CR_ISSELECT"), {}, context, std::move(done));
}

void frequentTravellers(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Passenger_Data"), {}, context, std::move(done), kVersion);
}

void searchEmployees(const QString &text, QObject *context, net::ReplyHandler done)
{
    // A null text is swapped for an empty one, so "DATA" is sent as a text in either case.
    send(QStringLiteral("Get_Org_User_Data"), {{"DATA", text.isNull() ? QStringLiteral("") : text}}, context,
         std::move(done), kVersion);
}

void temporaryPassengers(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Temp_Passenger_Data"), {}, context, std::move(done));
}

void frequentPassengers(QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_Org_Passenger_Data"), {}, context, std::move(done));
}

void deleteTemporaryPassengers(const QString &tempUsers, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Delete_TempUser"), {{"TempUsers", tempUsers.isNull() ? QStringLiteral("") : tempUsers}},
         context, std::move(done));
}

void setFrequentPassengers(const QString &linkManUids, QObject *context, net::ReplyHandler done)
{
    // As the text stands for the whole frequent list, an empty one means a list with nobody in it,
    // not "no change".
    send(QStringLiteral("Choose_AddOrSubtract_OrgLinkMan"),
         {{"linkMan_uids", linkManUids.isNull() ? QStringLiteral("") : linkManUids}}, context, std::move(done));
}

void updateTemporaryPassenger(const QJsonObject &passenger, QObject *context, net::ReplyHandler done)
{
    // "Sys_User_List" is sent as a list, so the single passenger is wrapped in an array of one.
    send(QStringLiteral("Update_TempUser"), {{"Sys_User_List", QJsonArray{passenger}}}, context, std::move(done));
}

void addTemporaryTraveller(const QJsonObject &user, const QJsonObject &document, QObject *context,
                           net::ReplyHandler done)
{
    // Here "Sys_User_NO" holds one document object, while saveTravellerDocuments sends an array
    // under the same key.
    send(QStringLiteral("Add_TempUser"), {{"Sys_User", user}, {"Sys_User_NO", document}}, context, std::move(done));
}

void travellerDocuments(const QString &userId, QObject *context, net::ReplyHandler done)
{
    // userId goes out as given, without the null replacement that travellerData makes.
    send(QStringLiteral("Get_Sys_User_NO_List_By_UserID"), {{"UserID", userId}}, context, std::move(done));
}

void saveTravellerDocuments(const QString &userId, const QJsonArray &documents, QObject *context,
                            net::ReplyHandler done)
{
    send(QStringLiteral("Save_Sys_User_NO_UserID"), {{"UserID", userId}, {"Sys_User_NO", documents}}, context,
         std::move(done));
}

void travellerData(const QString &userId, QObject *context, net::ReplyHandler done)
{
    send(QStringLiteral("Get_User_Data"), {{"DATA", userId.isNull() ? QStringLiteral("") : userId}}, context,
         std::move(done));
}

// Uses the same operation name as frequentTravellers, but sets rightId and gives no version. It
// fills the Operation itself because send() has no argument for rightId.
void travellerCostCentre(const QString &userId, QObject *context, net::ReplyHandler done)
{
    net::Operation operation;
    operation.funName = QStringLiteral("Get_Passenger_Data");
    operation.rightId = userId.isNull() ? QStringLiteral("") : userId;
    net::send(operation, context, std::move(done));
}

} // namespace travellers
