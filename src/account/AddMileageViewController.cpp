/*
 * Sets up the shared mileage form for a new card: the airline starts at its prompt, the number at
 * the model's UM_NO or empty.
 */
#include "AddMileageViewController.h"

AddMileageViewController::AddMileageViewController(QObject *parent)
    : MileageFormViewController(
        {QStringLiteral("添加里程卡"), 11, QStringLiteral("输入不能为空!"), 0, QColor(199, 199, 199), true}, parent)
{
}

QStringList AddMileageViewController::initialTexts() const
{
    return {AirlinePrompt, AddMileageModel ? AddMileageModel->UM_NO : QString()};
}

void AddMileageViewController::saveRecord(ui::WholeListCore::Done done)
{
    saveAppending(std::move(done));
}
