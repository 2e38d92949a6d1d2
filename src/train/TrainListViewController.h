/*
 * Declares the page that shows a route's trains for one day and acts as its table's data source
 * and delegate. The search page's values are set first, viewDidLoad copies them into the query,
 * and from then on the query decides what is sent while trainModelArr decides what is shown.
 */
#pragma once

#include "TrainListModel.h"
#include "TrainListQuery.h"

#include "pickers/AP_MZSiftTableView.h"
#include "pickers/CalendarHomeViewController.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

namespace platform {
class ImageView;
class TableView;
}

// 2/6: the day's trains of a route. The header moves the day or opens the
// calendar, the bottom bar sorts by time or price; a train's button shows
// its stops.
class TrainListViewController : public NoNavViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TrainListViewController(QObject *parent = nullptr);

    // Set before the push: the plain query's Params and the search page's date title.
    void setParameterDict(const QJsonObject &value) { m_parameterDict = value; }
    // Read once, in viewDidLoad; a value set later does not move the day.
    void setF_date(const QString &value) { m_fDate = value; }

    // Holds day, order and filter. Changing it from outside updates neither the date button nor
    // the list, which need showDay and httpRequestTrainData.
    train::TrainListQuery query;
    // The trains on show, one per table section. Each change must be followed by a table reload,
    // or the sections no longer match the records.
    QList<TrainListModel> trainModelArr;

    ui::Button *dateButton() const { return m_dateButton; }
    platform::TableView *table() const { return m_table; }
    platform::ImageView *noDataView() const { return m_noData; }
    CalendarHomeViewController *calendar() const { return m_calendar; }

    // Empties the list and asks again with the query's current state.
    void httpRequestTrainData();
    // The filter panel, made on first use.
    AP_MZSiftTableView *footerView();
    void openFilter();

    // One section per train with a single row each, so that section headers and footers form the
    // gaps between trains.
    int numberOfSections(platform::TableView *) override { return int(trainModelArr.size()); }
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 90; }
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout(int W, int V);
    void showDay();
    void previousDay();
    void nextDay();
    void openCalendar();
    void showTrains(const QList<TrainListModel> &trains);
    void openStops(const QString &number);
    void slideFilterAway();

    // The parameters as first handed in. The query works on its own copy, so later day and sort
    // changes do not show here.
    QJsonObject m_parameterDict;
    QString m_fDate;
    QWidget *m_header = nullptr;
    QWidget *m_footer = nullptr;
    // The view's widgets own these buttons, and the weak pointers turn null when they are
    // destroyed.
    QPointer<ui::Button> m_previous;
    QPointer<ui::Button> m_next;
    QPointer<ui::Button> m_dateButton;
    QPointer<ui::Button> m_filter;
    QPointer<ui::Button> m_timeSort;
    QPointer<ui::Button> m_priceSort;
    platform::TableView *m_table = nullptr;
    platform::ImageView *m_noData = nullptr;
    QPointer<CalendarHomeViewController> m_calendar;
    // Null until the filter is first opened, which slideFilterAway takes as nothing to hide.
    QPointer<AP_MZSiftTableView> m_footerView;
};
