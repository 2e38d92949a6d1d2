/*
 * Supplies the starting texts of a new document and saves it by appending to the stored list.
 */
#include "addCardViewController.h"

addCardViewController::addCardViewController(QObject *parent)
    : CertificateFormViewController(QStringLiteral("添加证件"), Qt::lightGray,
                                    {QStringLiteral("输入不能为空"), QStringLiteral("请输入正确的身份证件号!")}, parent)
{
}

QStringList addCardViewController::initialTexts() const
{
    // Works on a copy, so cellModel stays as it was set. Without a preset the record is empty, and
    // an empty type becomes the first known one.
    CertificateCellModel record = cellModel.value_or(CertificateCellModel{});
    if (record.USERNO_TYPE.isEmpty())
        record.USERNO_TYPE = types().first();
    return textsOf(record);
}

void addCardViewController::saveRecord(ui::WholeListCore::Done done)
{
    saveAppending(std::move(done));
}
