/*
 * Sets up the general text editing page with its texts and switches, and passes the address of
 * blockSixText to the base.
 */
#include "AP_SixText.h"

AP_SixText::AP_SixText(QObject *parent)
    : ui::TextEditingPage({.title = QStringLiteral("联系人手机"),
                           .saveTitle = QStringLiteral("保存"),
                           .textTop = 74,
                           .tapEndsEditing = false,
                           .returnEndsEditing = false,
                           .backEmptiesText = false},
                          &blockSixText, parent)
{
}
