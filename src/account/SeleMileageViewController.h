#pragma once

#include "MileageFormViewController.h"

// "修改里程卡": one mileage card of the list, replaced in place.
class SeleMileageViewController : public MileageFormViewController
{
    Q_OBJECT
public:
    explicit SeleMileageViewController(QObject *parent = nullptr);

    // Set by the list before the push.
    CardMileageCellModel SeleMileageModel;
    qint64 seleMileageSeation = -1;

    const QJsonArray &SeleMileageDataArr() const { return dataArray(); }
    const QList<CardMileageCellModel> &SeleMileageModelArr() const { return modelArray(); }

    // What the list tells the page before the push.
    void edit(const CardMileageCellModel &record, qint64 index);

protected:
    QStringList initialTexts() const override;
    void saveRecord(ui::WholeListCore::Done done) override;
};
