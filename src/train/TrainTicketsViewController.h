/*
 * Declares the page that joins a TrainSearchForm to its widgets. The page is data source and
 * delegate of its own table, so rows, cells and taps all go through form.routes(). The buttons
 * merely mirror form: code that changes form directly sees no change on screen until showForm
 * runs. The widgets are made in viewDidLoad, and before that their accessors yield null.
 */
#pragma once

#include "TrainSearchForm.h"

#include "pickers/CalendarHomeViewController.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QPointer>

namespace platform {
class TableView;
}

// 查询火车票: the two stations (or a recent route), the date and the trip
// nature; the search opens the day's train list and records the search.
class TrainTicketsViewController : public NoNavViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TrainTicketsViewController(QObject *parent = nullptr);

    train::TrainSearchForm form;

    ui::Button *departureButton() const { return m_departure; }
    ui::Button *arrivalButton() const { return m_arrival; }
    ui::Button *dateButton() const { return m_date; }
    ui::Button *natureButton() const { return m_nature; }
    ui::Button *swapButton() const { return m_swap; }
    platform::TableView *routesTable() const { return m_table; }
    QList<ui::Button *> cityRows() const { return {m_departure, m_arrival}; }
    ui::Button *dateRow() const { return m_date; }
    CalendarHomeViewController *calendar() const { return m_calendar; }

    void search();
    void takeRoute(int row);

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    // Rows and header keep fixed heights, while the panel above them scales with the page.
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 35; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 50; }
    QWidget *viewForHeaderInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // W and V are the page's width and height in pixels, the scales for horizontal and vertical
    // design units.
    void layout(int W, int V);
    void showForm();
    void pickStation(bool arrival);
    void pickDate();
    void pickNature();
    ui::Button *valueButton(const QString &name, QWidget *parent);

    QWidget *m_panel = nullptr;
    // Captions and rules run in step, one pair per form row from the top; layout uses one index
    // for both.
    QList<QWidget *> m_captions;
    QList<QWidget *> m_rules;
    QPointer<ui::Button> m_departure;
    QPointer<ui::Button> m_arrival;
    QPointer<ui::Button> m_date;
    QPointer<ui::Button> m_nature;
    QPointer<ui::Button> m_swap;
    QPointer<ui::Button> m_search;
    platform::TableView *m_table = nullptr;
    // Becomes null by itself when the calendar is deleted, so calendar() never returns a dangling
    // pointer.
    QPointer<CalendarHomeViewController> m_calendar;
};
