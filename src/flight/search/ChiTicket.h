#pragma once

#include "SearchForm.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ChiTicketHeaderView;
namespace net {
class Reply;
}
namespace platform {
class NavigationController;
class TableView;
}

// Step 1 of a domestic flight booking: the search form with the recent
// routes below it. Its search registers the route with the service and
// opens the outbound flight list.
class ChiTicket : public NoNavViewController, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ChiTicket(QObject *parent = nullptr);
    ~ChiTicket() override;

    // Set by the home tile; read nowhere.
    int inter = 0;

    // Pops the stack back to the first search page on it; false without one.
    static bool popToFirst(platform::NavigationController *navigation);

    // The search handed to the outbound list, shared with it.
    std::shared_ptr<QJsonObject> parameterDict = std::make_shared<QJsonObject>();
    const flight::SearchForm &form() const { return m_form; }

    ChiTicketHeaderView *headerView();
    platform::TableView *planeTicketTableView = nullptr;

    // Every control of the form, by tag (6001 … 6012).
    void buttonClick(int tag);
    void cityExchange();
    void httpRequestData();
    void popToLeftClick();

    // What the pickers hand back: a city name for 6003 or 6005, a day
    // ("yyyy年MM月dd日" and the calendar's weekday word) for 6006 or 6007.
    void cityPicked(int tag, const QString &name);
    void datePicked(int tag, const QString &dayText, const QString &week);
    // When set, how the form asks for a city or a day (tag, and for a day
    // its start date "yyyy-MM-dd") instead of pushing the shared pickers.
    std::function<void(int tag)> openCityPicker;
    std::function<void(int tag, const QString &start)> openCalendar;

    int numberOfRowsInSection(platform::TableView *, int) override { return int(m_form.routes.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    QWidget *viewForHeaderInSection(platform::TableView *, int) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTitleAndNavgation();
    void setHeaderViewButtonClick();
    void chooseTripKind(bool returnTrip);
    void choosePublic(bool business);
    void chooseFromList(int tag);
    void pushCityPicker(int tag);
    void selectionDate(int tag);
    void showDifference();
    void showCities();
    void handleSearchReply(const net::Reply &reply, const flight::SearchForm::Search &search);
    void layout(int W, int H);

    ChiTicketHeaderView *m_headerView = nullptr;
    flight::SearchForm m_form;
};
