/*
 * Points the shared field editor at USER_NAME; loading, checking and saving are inherited.
 */
#include "InformationNameViewController.h"

InformationNameViewController::InformationNameViewController(QObject *parent)
    : UserFieldEditorViewController({QStringLiteral("修改姓名"), QStringLiteral("USER_NAME"), true, false, 1}, parent)
{
}
