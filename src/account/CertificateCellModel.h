#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One of the user's own identity documents; the type travels as its Chinese name.
struct CertificateCellModel
{
    using Self = CertificateCellModel;

    QString USERNO_TYPE;
    QString USERNO_NAME;
    QString USERNO_NO;
    QString USERNO_HASTIME;

    static const net::Fields<CertificateCellModel> &fields();
};
