#pragma once

#include "MileageFormViewController.h"

#include <optional>

// "添加里程卡": a new mileage card, appended to the stored list.
class AddMileageViewController : public MileageFormViewController
{
    Q_OBJECT
public:
    explicit AddMileageViewController(QObject *parent = nullptr);

    // Pre-fills the card number when set before the page loads.
    std::optional<CardMileageCellModel> AddMileageModel;

    const QJsonArray &AddMileageDataArr() const { return dataArray(); }
    const QList<CardMileageCellModel> &AddMileageModelArr() const { return modelArray(); }

protected:
    QStringList initialTexts() const override;
    void saveRecord(ui::WholeListCore::Done done) override;
};
