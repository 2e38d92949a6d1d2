/*
 * Turns off both ways of ending editing by tap or return, and passes blockText by address before
 * it is constructed.
 */
#include "AP_TextEditingViewController.h"

AP_TextEditingViewController::AP_TextEditingViewController(QObject *parent)
    : ui::TextEditingPage({.title = QStringLiteral("联系人手机"),
                           .placeholder = QStringLiteral("请输入手机号"),
                           .tapEndsEditing = false,
                           .returnEndsEditing = false},
                          &blockText, parent)
{
}
