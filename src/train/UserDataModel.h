#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The booker as the fill-in reply names it, at the top of its "RET".
struct UserDataModel
{
    NET_RECORD(UserDataModel)
    NET_FIELD(QString, Org_Name);
    NET_FIELD(QString, User_Type);
    NET_FIELD(QString, User_No);
    NET_FIELD(QString, User_Name);
    NET_FIELD(QString, SL_EMAIL);
    NET_FIELD(QString, SL_PHONE);
    NET_FIELD(QString, User_ID);
    NET_FIELD(QString, Org_Id);
};
