/*
 * Starts read-only without a callback, as textWritten emits blockText instead.
 */
#include "AP_TextEditingTwo.h"

AP_TextEditingTwo::AP_TextEditingTwo(QObject *parent)
    : ui::TextEditingPage({.textHeightOfView = 0.4, .inScrollView = true}, nullptr, parent)
{
    setEditable(false);
}
