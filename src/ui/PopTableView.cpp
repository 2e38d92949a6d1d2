/*
 * Supplies the look of a choice pop-up; constructing one already shows it.
 */
#include "PopTableView.h"

#include "UIColorHex.h"

PopTableView::PopTableView()
    : PopChoiceList({ui::colorWithHexString(QStringLiteral("#079ceb")), 50, platform::TableViewCell::Style::Default, 88,
                     false, true})
{
}

PopTableView *PopTableView::popView()
{
    return new PopTableView;
}
