#include "UserInformationModel.h"

UserInformationModel UserInformationModel::fromReply(const std::optional<QJsonObject> &dic)
{
    if (!dic)
        return {};
    return net::recordFrom<UserInformationModel>(dic->value(QLatin1String("RET")).toObject());
}

const net::Fields<UserInformationModel> &UserInformationModel::fields()
{
    static const auto f = net::Fields<Self>()
        .NET_FIELD(Sys_User)
        .NET_FIELD(Sys_Org)
        .NET_FIELD(Sys_User_NO)
        .NET_FIELD(Sys_User_Mileage)
        .NET_FIELD(ENAME);
    return f;
}
