#pragma once

#include <QRect>

class QWidget;

namespace platform {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}

namespace ui {

// A grouped table on the pages' grey, with grey separators inset W·10/375
// left and W·15/375 right, fed and answered by page.
platform::TableView *groupedTable(const QRect &frame, platform::TableViewDataSource *dataSource,
                                  platform::TableViewDelegate *delegate, QWidget *parent);

template <class Page>
platform::TableView *groupedTable(const QRect &frame, Page *page, QWidget *parent)
{
    return groupedTable(frame, page, page, parent);
}

} // namespace ui
