#include "UserLists.h"

#include "net/DataBase.h"

namespace account {

namespace {

const QString kCertificates = QStringLiteral("Sys_User_NO");
const QString kMileageCards = QStringLiteral("Sys_User_Mileage");

void load(const QString &funName, QObject *context, net::ReplyHandler done)
{
    net::send({Endpoint::General, funName, {}}, context, std::move(done));
}

// Each element is stamped with the signed-in user under userKey.
void save(const QString &funName, const QString &listKey, const QString &userKey, const QJsonArray &list,
          QObject *context, net::ReplyHandler done)
{
    const QString userId = DataBase().senderWithOpenRight_ID().value_or(QString());
    QJsonArray stamped;
    for (const QJsonValue &element : list) {
        QJsonObject withUser = element.toObject();
        withUser.insert(userKey, userId);
        stamped.append(withUser);
    }
    net::send({Endpoint::General, funName, {{listKey, stamped}}}, context, std::move(done));
}

} // namespace

void loadCertificates(QObject *context, net::ReplyHandler done)
{
    load(QStringLiteral("Get_Sys_User_NO_List"), context, std::move(done));
}

void saveCertificates(const QJsonArray &list, QObject *context, net::ReplyHandler done)
{
    save(QStringLiteral("Save_Sys_User_NO"), kCertificates, QStringLiteral("USER_ID"), list, context,
         std::move(done));
}

void loadMileageCards(QObject *context, net::ReplyHandler done)
{
    load(QStringLiteral("Get_Sys_User_Mileage_List"), context, std::move(done));
}

void saveMileageCards(const QJsonArray &list, QObject *context, net::ReplyHandler done)
{
    save(QStringLiteral("Save_Sys_User_Mileage"), kMileageCards, QStringLiteral("UM_USERID"), list, context,
         std::move(done));
}

ui::WholeListOperations certificateList()
{
    return {loadCertificates, saveCertificates, kCertificates};
}

ui::WholeListOperations mileageCardList()
{
    return {loadMileageCards, saveMileageCards, kMileageCards};
}

} // namespace account
