#pragma once

#include "hotel/search/PriceDay_Model.h"
#include "platform/TableView.h"

#include <QList>
#include <QWidget>

class QLabel;

// "费用明细": the nights of an order as the service lists them, each with
// its date, price and rooms, and the order's total under them.
class PriceDay_View : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit PriceDay_View(const QRect &frame, QWidget *parent = nullptr);

    // Shown when set; the total comes from the nights' own records.
    void setMainDataArray(const QList<PriceDay_Model> &nights);
    const QList<PriceDay_Model> &mainDataArray() const { return m_mainDataArray; }

    platform::TableView *mainTableView = nullptr;
    QLabel *detailedPrice = nullptr;

    int numberOfSections(platform::TableView *) override { return 1; }
    int numberOfRowsInSection(platform::TableView *, int) override { return int(m_mainDataArray.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;

signals:
    // Any tap on the view, rows included.
    void tapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<PriceDay_Model> m_mainDataArray;
};
