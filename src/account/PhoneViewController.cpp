/*
 * Points the shared field editor at USER_PHONE; loading, checking and saving are inherited.
 */
#include "PhoneViewController.h"

PhoneViewController::PhoneViewController(QObject *parent)
    : UserFieldEditorViewController({QStringLiteral("修改手机号"), QStringLiteral("USER_PHONE"), false, false, 0.6},
                                    parent)
{
}
