/*
 * Runs the shared editor in Add mode and emits a freshly built traveller on confirm.
 */
#include "AddUserViewController.h"

AddUserViewController::AddUserViewController(QObject *parent)
    : EditUserInformation(Mode::Add, parent)
{
}

void AddUserViewController::deliver()
{
    QJsonObject traveller;
    m_rows.writeInto(traveller);
    emit addUserBlock(traveller);
}
