/*
 * Hands the base page its texts and the address of blockSevenText, which is constructed only after
 * the base.
 */
#include "AP_SevenText.h"

AP_SevenText::AP_SevenText(QObject *parent)
    : ui::TextEditingPage(
        {.title = QStringLiteral("未接受舱位限制原因"), .saveTitle = QStringLiteral("保存"), .backEmptiesText = false},
        &blockSevenText, parent)
{
}
