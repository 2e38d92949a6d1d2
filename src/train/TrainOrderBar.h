#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace platform {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}

// The bottom bar of the train fill-in and confirm pages: the total on the
// left two thirds, the page's action on the right, a hairline over both.
class TrainOrderBar : public QWidget
{
    Q_OBJECT
public:
    TrainOrderBar(const QString &action, QWidget *parent);

    // The grouped table above the bar.
    static platform::TableView *orderTable(QWidget *parent, platform::TableViewDataSource *dataSource,
                                           platform::TableViewDelegate *delegate);

    QLabel *amount_Label = nullptr;
    QPushButton *next_Btn = nullptr;
};
