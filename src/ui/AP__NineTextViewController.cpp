/*
 * Gives the base its texts and the address of blockNineText, which is constructed after it.
 */
#include "AP__NineTextViewController.h"

AP__NineTextViewController::AP__NineTextViewController(QObject *parent)
    : ui::TextEditingPage({.title = QStringLiteral("未选最低票价原因"), .placeholder = QStringLiteral("请输入原因")},
                          &blockNineText, parent)
{
}
