/*
 * edit() copies one certificate and its list position into the page before it is shown;
 * initialTexts() fills the form from that copy, and saveRecord() has the base class replace the
 * entry at the remembered index.
 */
#include "seleDidCardViewController.h"

seleDidCardViewController::seleDidCardViewController(QObject *parent)
    : CertificateFormViewController(QStringLiteral("修改证件"), QColor(199, 199, 199),
                                    {QStringLiteral("输入不能为空"), QStringLiteral("请输入正确的身份证件号")}, parent)
{
}

QStringList seleDidCardViewController::initialTexts() const
{
    return textsOf(SeleCellModel);
}

void seleDidCardViewController::edit(const CertificateCellModel &record, qint64 index)
{
    SeleCellModel = record;
    seleCellSeation = index;
}

void seleDidCardViewController::saveRecord(ui::WholeListCore::Done done)
{
    saveReplacing(seleCellSeation, std::move(done));
}
