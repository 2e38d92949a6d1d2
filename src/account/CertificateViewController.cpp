/*
 * Configures the shared record list for identity documents. It works on
 * account::certificateList(), as the document form does, so list and form deal with the same
 * stored records.
 */
#include "CertificateViewController.h"

#include "UserLists.h"

// The four captions keep the order in which CertificateFormViewController::textsOf gives its
// texts.
CertificateViewController::CertificateViewController(QObject *parent)
    : RecordListViewController(Look{QStringLiteral("证件"),
                                    QStringLiteral("  增加证件"),
                                    QStringLiteral("您还没有证件,请添加证件"),
                                    {{QStringLiteral("证件类型"), QStringLiteral("ico_certificate_type")},
                                     {QStringLiteral("证件名"), QStringLiteral("ico_certificate_name")},
                                     {QStringLiteral("证件号"), QStringLiteral("ico_certificate")},
                                     {QStringLiteral("有效期"), QStringLiteral("effective_date")}},
                                    false},
                               account::certificateList(), parent)
{
}
