#pragma once

#include "platform/TableView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QStringList>

#include <functional>

// A list of keywords, 44 points a row; while folded it shows at most
// `mainInteger` rows. A tap reports the row's text.
class RecordTableView : public platform::TableView,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit RecordTableView(QWidget *parent = nullptr);

    QStringList mainData;
    // The fold: 0 shows every row.
    int mainInteger = 0;
    std::function<void(const QString &text)> recordBlock;

    using platform::TableView::numberOfRowsInSection;
    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
};
