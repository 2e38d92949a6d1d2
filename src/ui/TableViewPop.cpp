/*
 * Fixes the look of a PopChoiceList and offers a factory.
 */
#include "TableViewPop.h"

TableViewPop::TableViewPop()
    : PopChoiceList({QColor(26, 154, 220), 55, platform::TableViewCell::Style::Value1, 78, true, true})
{
}

TableViewPop *TableViewPop::popView()
{
    return new TableViewPop;
}
