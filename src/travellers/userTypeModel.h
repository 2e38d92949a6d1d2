#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One document of a traveller as the editors list them.
struct userTypeModel
{
    NET_RECORD(userTypeModel)

    NET_FIELD(QString, USERNO_TYPE);
    NET_FIELD(QString, USERNO_NO);
    NET_FIELD(QString, USERNO_NAME);
    NET_FIELD(QString, USER_GJ);
    NET_FIELD(QString, USER_SEX);
    NET_FIELD(QString, USERNO_HASTIME);
};
