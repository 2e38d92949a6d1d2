#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One of the user's own identity documents; the type travels as its Chinese name.
struct CertificateCellModel
{
    NET_RECORD(CertificateCellModel)

    NET_FIELD(QString, USERNO_TYPE);
    NET_FIELD(QString, USERNO_NAME);
    NET_FIELD(QString, USERNO_NO);
    NET_FIELD(QString, USERNO_HASTIME);
};
