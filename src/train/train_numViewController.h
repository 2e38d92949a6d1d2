/*
 * Declares a page that serves as data source and delegate of its own table. The row count comes
 * straight from wayToSiteModelArr, one row per stop, and cellForRowAtIndexPath supplies the cell
 * for a row. The view pointers start as null, so table() and noDataView() can return null.
 */
#pragma once

#include "wayToSiteModel.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QString>

namespace platform {
class ImageView;
class ViewController;
class TableView;
}

// The stops of one train: number, station, arrival, departure and stay.
class train_numViewController : public NoNavViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit train_numViewController(QObject *parent = nullptr);

    // Pushes the stops of a train over the page.
    static void open(platform::ViewController *from, const QString &number);

    void setTrain_shiftStr(const QString &value) { m_train_shiftStr = value; }
    const QString &train_shiftStr() const { return m_train_shiftStr; }

    // Rows map one to one onto this list, so an empty list gives a table with no rows. After
    // changing it, reload the table so that its rows and the list agree.
    QList<wayToSiteModel> wayToSiteModelArr;
    platform::TableView *table() const { return m_table; }
    platform::ImageView *noDataView() const { return m_noData; }

    int numberOfRowsInSection(platform::TableView *, int) override { return int(wayToSiteModelArr.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    // Equals the label height set in train_shiftTableViewCell::loadUI; change both together or the
    // text no longer sits centred in the row.
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 44; }

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout(int W, int V);

    QString m_train_shiftStr;
    QWidget *m_columns = nullptr;
    platform::TableView *m_table = nullptr;
    platform::ImageView *m_noData = nullptr;
};
