#pragma once

#include "CertificateFormViewController.h"

// "修改证件": one own identity document of the list, replaced in place.
class seleDidCardViewController : public CertificateFormViewController
{
    Q_OBJECT
public:
    explicit seleDidCardViewController(QObject *parent = nullptr);

    // Set by the list before the push.
    CertificateCellModel SeleCellModel;
    qint64 seleCellSeation = -1;

    const QJsonArray &SeleDataArr() const { return dataArray(); }
    const QList<CertificateCellModel> &SeleModelArr() const { return modelArray(); }

    // What the list tells the page before the push.
    void edit(const CertificateCellModel &record, qint64 index);

protected:
    QStringList initialTexts() const override;
    void saveRecord(ui::WholeListCore::Done done) override;
};
