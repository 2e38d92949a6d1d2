/*
 * Takes the user's record from the reply's "RET" object; no reply gives an empty model.
 */
#include "UserInformationModel.h"

UserInformationModel UserInformationModel::fromReply(const std::optional<QJsonObject> &dic)
{
    if (!dic)
        return {};
    return net::recordFrom<UserInformationModel>(dic->value(QLatin1String("RET")).toObject());
}
