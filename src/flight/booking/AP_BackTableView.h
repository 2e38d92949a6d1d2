#pragma once

#include "platform/TableView.h"

#include <functional>

// The insurance-copies list of the fill-in page: six rows, 0 to 5 copies at
// 30 yuan. A tapped row hands its number to blockBack; the list stays up.
class AP_BackTableView : public platform::TableView,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int Rows = 6;

    explicit AP_BackTableView(Style style = Style::Plain, QWidget *parent = nullptr);
    ~AP_BackTableView() override;

    // Set by the opener before it shows the list: the pressed insurance
    // button's tag and its leg (1 outbound, anything else return).
    int go = 0;
    int to = 0;

    static QString rowText(int copies);

    using platform::TableView::cellForRowAtIndexPath;
    using platform::TableView::numberOfRowsInSection;

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // The copies of insurance chosen.
    void blockBack(int copies);
};
