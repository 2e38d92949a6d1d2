/*
 * Creates a grouped table, styles it, and then attaches the data source and the delegate; the
 * template overload passes one page as both.
 */
#include "GroupedTable.h"

#include "platform/Screen.h"
#include "platform/TableView.h"

namespace ui {

platform::TableView *groupedTable(const QRect &frame, platform::TableViewDataSource *dataSource,
                                  platform::TableViewDelegate *delegate, QWidget *parent)
{
    const int W = platform::Screen::width();
    auto *table = new platform::TableView(platform::TableView::Style::Grouped, parent);
    table->setGeometry(frame);
    table->setBackgroundColor(QColor(235, 235, 235));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorColor(QColor(199, 199, 199));
    // The insets scale with the screen, not with the frame: 10 and 15 at a width of 375, 20 and 30
    // at 750.
    table->setSeparatorInset(QMargins(qRound(W * 10.0 / 375), 0, qRound(W * 15.0 / 375), 0));
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

} // namespace ui
