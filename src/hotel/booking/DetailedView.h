#pragma once

#include "platform/ColorView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QList>
#include <QString>

class QLabel;
namespace platform {
class TableView;
}

// An order's price night by night under "费用明细", its total beside
// "前台现付"; white on a dark panel. No page shows it yet.
class DetailedView : public platform::ColorView,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate
{
    Q_OBJECT
public:
    struct Night
    {
        QString date;
        QString price; // shown "¥ %@"
        QString rooms; // shown "X %@间"
    };

    explicit DetailedView(QWidget *parent = nullptr);

    QList<Night> nights;
    QLabel *detailed = nullptr;
    platform::TableView *mainTableView = nullptr;
    QLabel *pay = nullptr;
    QLabel *price = nullptr;

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
