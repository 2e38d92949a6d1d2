#pragma once

#include "AP_MZSiftTableView.h"
#include "FlightListRows.h"
#include "FlightRequests.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class AP_SearchTableViewCell;
namespace platform {
class ImageView;
class TableView;
}
namespace ui {
class Button;
}

// A list's current request: the operation it names and its parameters. The
// parameters are shared: after a sort or a confirmed filter they are the very
// object `Where` points to, so a change through either shows in both.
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

    // The sort and filter parameters, made on first use; they carry the
    // shown date from the start.
    std::shared_ptr<QJsonObject> Where();
    const FlightListRows &rows() const { return m_rows; }
    QStringList number1;
    QStringList number2;
    int b = 3;
    int c = 1;
    int isShow = 0;
    QStringList companyDataSource;
    AP_MZSiftTableView *footerView() const { return m_footerView; }

    // The date the list shows, in the form it holds it.
    QString shownDate() const;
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
    static QString imageNameOf(const ui::Button *button);

    // Table
    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // --- what the two lists do differently
    virtual QString leg() const = 0; // "1" or "2"
    // The top of the table below the date bar (and the return list's summary).
    virtual int tableTop() const;
    virtual void rowTapped(int section, const AP_SearchTableViewCell *cell) = 0;
    // A day move; the date bar shows the new date already.
    virtual void addremHTTPDay() = 0;
    // The first load and the calendar load.
    virtual void loadFlights() = 0;
    // Whether an empty stop-over message shows "经停信息"/"暂无".
    virtual bool emptyStopsAlert() const { return false; }
    // The "CODE" of the sort and filter parameters and the airline list.
    virtual QString searchCode() const = 0;
    // The "NO" that `Where` starts with.
    virtual QString initialWhereLeg() const { return leg(); }
    // Whether rows stop answering taps while a sort or filter request runs.
    virtual bool selectionOffWhileLoading() const { return true; }
    // The date a day move starts from.
    virtual QString dayMoveStart() const;
    virtual void previousDayMoved(const QString &) {}
    virtual void calendarDayTaken(const QString &) {}
    // Views between the date bar and the table.
    virtual void layoutBelowDateBar(int, int, int) {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Accepted: the flag 1, a payload with content and no error text.
    static bool isGood(const net::Reply &reply);
    static bool hasPayload(const net::Reply &reply);
    // "DAY" of the current request, and of `Where` when it is another object.
    void setDay(const QString &text);

    void buildDateBar();
    void buildTable();
    void buildFooter();
    void setShownDate(const QString &text);
    // Sends dict; the reply goes to onListReply after the generation check.
    void sendList(bool within15s, std::function<void(const net::Reply &)> done);
    // Rows from "Air_Data", else "Obj_H_Data"; false when neither has any.
    bool takeFlights(const net::Reply &reply);
    void showTable(bool show);
    void setSortEnabled(bool enabled);
    void setRowSelection(bool on);
    void examination(const QString &text);
    static void examination(const QString &title, const QString &message);
    void setButtonImage(ui::Button *button, const QString &name);
    void applyRows(QList<AP_SearchControllerModel> rows);
    void clearRows();

    FlightListRows m_rows;

private:
    void makeFooterView();
    void openFilter();
    void httpNetWorking();
    void httpcompanyData();
    void layout(int W, int H);

    std::shared_ptr<QJsonObject> m_where;
    QPointer<AP_MZSiftTableView> m_footerView;
    quint64 m_generation = 0;
};
