/*
 * Maps an identity document's four fields, in a table built on the first call.
 */
#include "CertificateCellModel.h"

const net::Fields<CertificateCellModel> &CertificateCellModel::fields()
{
    static const auto f = net::Fields<Self>()
        .NET_FIELD(USERNO_TYPE)
        .NET_FIELD(USERNO_NAME)
        .NET_FIELD(USERNO_NO)
        .NET_FIELD(USERNO_HASTIME);
    return f;
}
