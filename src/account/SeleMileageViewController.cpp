/*
 * Edits one card in place: edit hands over the record and its index, initialTexts fills the rows
 * from the record, and saveRecord replaces the entry at that index. edit must therefore come
 * before the form is filled.
 */
#include "SeleMileageViewController.h"

SeleMileageViewController::SeleMileageViewController(QObject *parent)
    : MileageFormViewController(
        {QStringLiteral("修改里程卡"), 10, QStringLiteral("输入不能为空"), 8, Qt::lightGray, false}, parent)
{
}

QStringList SeleMileageViewController::initialTexts() const
{
    return textsOf(SeleMileageModel);
}

void SeleMileageViewController::edit(const CardMileageCellModel &record, qint64 index)
{
    SeleMileageModel = record;
    seleMileageSeation = index;
}

void SeleMileageViewController::saveRecord(ui::WholeListCore::Done done)
{
    saveReplacing(seleMileageSeation, std::move(done));
}
