#pragma once

#include "ScreenChoice.h"

#include "platform/TableView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

// The filter page's right-hand list: the rows of the group shown, each
// with a radio (one choice) or a check (several).
class ScreenRightTableView : public platform::TableView,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ScreenRightTableView(QWidget *parent = nullptr);

    hotel::ScreenChoice choice;
    hotel::ScreenChoice::Group isNumber = hotel::ScreenChoice::TradingArea;
    void showGroup(hotel::ScreenChoice::Group group);

    using platform::TableView::numberOfRowsInSection;
    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
};
