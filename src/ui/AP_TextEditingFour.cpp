/*
 * Hands the base the address of blockText, a member constructed only after it.
 */
#include "AP_TextEditingFour.h"

AP_TextEditingFour::AP_TextEditingFour(QObject *parent)
    : ui::TextEditingPage({.title = QStringLiteral("差旅事项"), .placeholder = QStringLiteral("请输入事项")},
                          &blockText, parent)
{
}
