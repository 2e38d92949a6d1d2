/*
 * Configures the shared single-field editor for the user's USER_EMAIL.
 */
#include "EmailViewController.h"

EmailViewController::EmailViewController(QObject *parent)
    : UserFieldEditorViewController({QStringLiteral("修改邮箱"), QStringLiteral("USER_EMAIL"), false, true, 0.6},
                                    parent)
{
}
