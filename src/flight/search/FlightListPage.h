#pragma once

#include "FlightListFooter.h"
#include "FlightListRows.h"
#include "FlightReaders.h"
#include "FlightRequests.h"
#include "FlightStopModel.h"
#include "ListQuery.h"
#include "pickers/AP_MZSiftTableView.h"
#include "ui/LoadingScope.h"

#include "platform/Alert.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class AP_SearchTableViewCell;
class FlightListFilter;
namespace platform {
class ImageView;
class TableView;
}

// A list's first request: the operation it names and its parameters. After a
// sort or a confirmed filter the list sends its query instead.
struct FlightListRequest
{
    flight::FlightList list = flight::FlightList::ByCode;
    std::shared_ptr<QJsonObject> params = std::make_shared<QJsonObject>();
};

// What the outbound and the return flight lists share: the date bar, the
// flight table, the footer with its sort and filter buttons, the filter
// panel, the sort and filter requests and the stop-over look-up. The two
// lists differ in the leg they send, their first load, their day moves and
// where a row leads.
class FlightListPage : public NoNavViewController,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit FlightListPage(QObject *parent = nullptr);
    ~FlightListPage() override;

    FlightListRequest dict;
    std::shared_ptr<QJsonObject> parameterDict = std::make_shared<QJsonObject>();
    std::optional<QString> airlinesText;
    std::optional<QString> seatText;

    // The sort and filter, made on first use with the shown date.
    flight::ListQuery &query();
    const FlightListRows &rows() const { return m_rows; }
    int isShow = 0;
    AP_MZSiftTableView *footerView() const;

    // The date the list shows, in the form it holds it.
    QString shownDate() const { return selectionDate ? selectionDate->text() : QString(); }
    // The date bar's buttons: 6101 previous day, 6102 calendar, 6103 next day.
    void dataDayAndbackDay(int tag);
    // A day picked in the calendar, "yyyy年MM月dd日".
    void calendarPicked(const QString &dayText);
    // When set, how the list asks for a day (start date "yyyy-MM-dd", then
    // calendarPicked() with the choice) instead of pushing the calendar.
    std::function<void(const QString &start)> openCalendar;

    // The footer buttons: 6201 filter, 6202 time sort, 6203 price sort.
    void buttonClick(int tag);
    // The panel's confirm.
    void selectFinish(QStringList &dates, QStringList &places, QStringList &companies, int btnNum);
    // A row's stop-over mark.
    void httpRuest_NO(const QString &flightNo, const QString &date);

    platform::TableView *SearchTableView = nullptr;
    QWidget *dateBar = nullptr;
    ui::Button *headerTitle = nullptr;
    QLabel *selectionDate = nullptr;
    ui::Button *previousDay = nullptr;
    ui::Button *nextDay = nullptr;
    QWidget *footerBar = nullptr;
    ui::Button *oneBtn = nullptr;
    ui::Button *twoBtn = nullptr;
    ui::Button *threeBtn = nullptr;
    platform::ImageView *backImage = nullptr;
    static QString imageNameOf(const ui::Button *button) { return FlightListFooter::imageNameOf(button); }

    // Table
    int numberOfSections(platform::TableView *) override { return m_rows.count(); }
    int numberOfRowsInSection(platform::TableView *, int section) override { return m_rows.record(section) ? 1 : 0; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override
    {
        return FlightListRows::rowHeight(platform::Screen::height());
    }
    qreal heightForHeaderInSection(platform::TableView *, int section) override
    {
        return FlightListRows::headerHeight(section, platform::Screen::height());
    }
    qreal heightForFooterInSection(platform::TableView *, int) override
    {
        return FlightListRows::footerHeight(platform::Screen::height());
    }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // --- what the two lists do differently
    virtual QString leg() const = 0; // "1" or "2"
    // The top of the table below the date bar (and the return list's summary).
    virtual int tableTop() const { return dateBar ? dateBar->geometry().bottom() + 1 : 0; }
    virtual void rowTapped(int section, const AP_SearchTableViewCell *cell) = 0;
    // A day move; the date bar shows the new date already.
    virtual void addremHTTPDay() = 0;
    // The first load and the calendar load.
    virtual void loadFlights() = 0;
    // Whether an empty stop-over message shows "经停信息"/"暂无".
    virtual bool emptyStopsAlert() const { return false; }
    // The "CODE" of the sort and filter parameters and the airline list.
    virtual QString searchCode() const = 0;
    // The "NO" that the query starts with.
    virtual QString initialWhereLeg() const { return leg(); }
    // Whether rows stop answering taps while a sort or filter request runs.
    virtual bool selectionOffWhileLoading() const { return true; }
    // The date a day move starts from.
    virtual QString dayMoveStart() const { return shownDate(); }
    // The alert title that refuses a day the list may not move to; empty when allowed.
    virtual QString refusedDay(const QString &) const { return {}; }
    virtual void previousDayMoved(const QString &) {}
    virtual void calendarDayTaken(const QString &) {}
    // Views between the date bar and the table.
    virtual void layoutBelowDateBar(int, int, int) {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    // "DAY" of the first request and of the query.
    void setDay(const QString &text);
    // "NO" of the request being sent.
    void setLeg(const QString &leg);
    // A new first request; sorts and filters start again.
    void resetRequest(flight::FlightList list, const QJsonObject &params);

    void buildDateBar();
    void buildTable();
    void buildFooter();
    void buildFilter();
    void setShownDate(const QString &text);
    // Sends dict; the reply goes to done after the generation check, the
    // loading overlay gone.
    void sendList(bool within15s, std::function<void(const net::Reply &)> done);
    // Shows the loading overlay until the current list's reply.
    void holdLoading();
    // Rows from "Air_Data", else "Obj_H_Data"; false when neither has any.
    bool takeFlights(const flight::FlightLists &lists);
    void showTable(bool show);
    void setSortEnabled(bool enabled)
    {
        twoBtn->setEnabled(enabled);
        threeBtn->setEnabled(enabled);
    }
    void setRowSelection(bool on) { SearchTableView->setAllowsSelection(on); }
    void examination(const QString &text);
    static void examination(const QString &title, const QString &message)
    {
        platform::Alert::show(title, message, {QStringLiteral("确定")});
    }
    void applyRows(QList<AP_SearchControllerModel> rows)
    {
        m_rows.replace(std::move(rows));
        SearchTableView->reloadData();
    }
    void clearRows() { applyRows({}); }

    FlightListRows m_rows;

private:
    void openFilter();
    void httpNetWorking();
    void sendQuery();
    void layout(int W, int H);

    std::optional<flight::ListQuery> m_query;
    bool m_byQuery = false; // the query, not dict.params, is sent
    // Held, not parented, so that it goes before the rest of the page.
    std::unique_ptr<FlightListFilter> m_filter;
    quint64 m_generation = 0;
    std::unique_ptr<ui::LoadingScope> m_loading;
};
