#pragma once

#include "platform/TableView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QStringList>

#include <functional>

// The live results of the keyword page: the first occurrence of the keyword
// in each row is drawn bold and blue; a tap reports the row's text.
class SearchBarTableView : public platform::TableView,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit SearchBarTableView(QWidget *parent = nullptr);

    QStringList mainDataArr;
    QString keyword;
    std::function<void(const QString &text)> searchBarBlock;

    // The row's text with its first occurrence of the keyword marked.
    static QString markedText(const QString &text, const QString &keyword);

    using platform::TableView::numberOfRowsInSection;
    int numberOfRowsInSection(platform::TableView *, int) override { return int(mainDataArr.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
};
