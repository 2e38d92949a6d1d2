/*
 * Gives the base blockText by address, while that member is still unconstructed.
 */
#include "AP_TextEditingThree.h"

AP_TextEditingThree::AP_TextEditingThree(QObject *parent)
    : ui::TextEditingPage({.title = QStringLiteral("给服务商留言"), .placeholder = QStringLiteral("请输入留言")},
                          &blockText, parent)
{
}
