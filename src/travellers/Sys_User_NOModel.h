#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One identity document of a traveller; the type travels as its Chinese name.
struct Sys_User_NOModel
{
    NET_RECORD(Sys_User_NOModel)

    NET_FIELD(QString, NO_ID);
    NET_FIELD(QString, USER_ID);
    NET_FIELD(QString, USERNO_NAME);
    NET_FIELD(QString, USER_GJ);
    NET_FIELD(QString, USER_SEX);
    NET_FIELD(QString, USER_BRITHDAY);
    NET_FIELD(QString, USERNO_NO);
    NET_FIELD(QString, USERNO_TYPE);
    NET_FIELD(QString, USERNO_HASTIME);

    // The expiry as shown: its first ten characters, or nothing when shorter.
    QString shownExpiry() const { return USERNO_HASTIME.size() >= 10 ? USERNO_HASTIME.left(10) : QString(); }
    // "type/number".
    QString summary() const { return QStringLiteral("%1/%2").arg(USERNO_TYPE, USERNO_NO); }
    bool isComplete() const
    {
        return !USERNO_TYPE.isEmpty() && !USERNO_NAME.isEmpty() && !USERNO_NO.isEmpty() && !USERNO_HASTIME.isEmpty();
    }
};
