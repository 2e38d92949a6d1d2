/*
 * Binds the shared record list to the identity document model and its two form pages, and gives
 * the inherited data, models and add action names that speak of certificates.
 */
#pragma once

#include "CertificateCellModel.h"
#include "addCardViewController.h"
#include "seleDidCardViewController.h"

#include "ui/RecordListViewController.h"

// "证件": the signed-in user's own identity documents.
class CertificateViewController
    : public RecordListViewController<CertificateCellModel, addCardViewController, seleDidCardViewController>
{
    Q_OBJECT
public:
    explicit CertificateViewController(QObject *parent = nullptr);

    const QJsonArray &certificateDataArray() const { return dataArray(); }
    const QList<CertificateCellModel> &certificateModelArray() const { return modelArray(); }

    void addCardAct() { openAddPage(); }
};
