#pragma once

#include "CertificateFormViewController.h"

#include <optional>

// "添加证件": a new own identity document, appended to the stored list.
class addCardViewController : public CertificateFormViewController
{
    Q_OBJECT
public:
    explicit addCardViewController(QObject *parent = nullptr);

    // Pre-fills the form when set before the page loads.
    std::optional<CertificateCellModel> cellModel;

    const QJsonArray &certificateDataArr() const { return dataArray(); }
    const QList<CertificateCellModel> &certificateModelArr() const { return modelArray(); }

protected:
    QStringList initialTexts() const override;
    void saveRecord(ui::WholeListCore::Done done) override;
};
