/*
 * Declares the list page, which acts as its own table's data source and delegate and as the
 * calendar's delegate. The opener fills the public inputs before the view loads, since viewDidLoad
 * reads them to create m_query, build the views and send the first request. From then on m_query
 * holds what is asked for and m_rows what is shown, and the private methods keep the two in step.
 */
#pragma once

#include "HotelListBars.h"
#include "HotelListQuery.h"
#include "HotelListRows.h"
#include "HotelRequests.h"

#include "pickers/MSSCalendarViewControllerDelegate.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>
#include <optional>

class PriceStarBackFooterView;
class failImage;
namespace platform {
class SearchBar;
class TableView;
}
namespace ui {
class Button;
class LoadingScope;
}

// The hotels of a registered search, ten a page: sort, filter, price and
// star, keyword and stay change the list; a row opens the hotel.
class HotelListController : public NoNavViewController,
                            public MSSCalendarViewControllerDelegate,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit HotelListController(QObject *parent = nullptr);
    ~HotelListController() override;

    // Sent with the opening request, with each further page and with the selection of a hotel.
    QString DATA;
    // Supplies the stay, the keyword and the city name; the city is read again for every title, so
    // it must stay filled.
    QJsonObject mainDict;
    std::shared_ptr<QJsonObject> cyDict = std::make_shared<QJsonObject>();
    QString navTitle;
    // The search page's overlay, held until the first page has come.
    std::shared_ptr<ui::LoadingScope> searchLoading;

    const hotel::HotelListRows &rows() const { return m_rows; }
    // Valid only after viewDidLoad, which creates the object; before that the pointer is null.
    hotel::HotelListQuery &query() { return *m_query; }
    // The stay as text, for the buttons and requests; the numbers below are the same stay in
    // seconds for the calendar, and are 0 unless a choice was confirmed or the opener set them.
    QString startDate, endDate;
    qint64 start_Date = 0;
    qint64 end_Date = 0;
    // Taken from the hotel tapped last and passed on to its detail page.
    int HO_XGREAD = 0;

    int numberOfRowsInSection(platform::TableView *, int) override { return m_rows.count(); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void calendarViewConfirmClickWithStartDate(qint64 startDate, qint64 endDate) override;
    void screenMethodClick(int tag);
    void loadMoreData();
    void headerLoadData();
    void setKeywordTitle(const QString &keyword, bool fromHistory);
    void openKeywordPage();
    void openDateCalendar();
    PriceStarBackFooterView *backFooterView();
    void setNavTitleHeaderView();
    void buildTable();
    void screenFootetView();
    void layout();
    void httpRequestNetWorking();
    void sendReplacing(bool keyAndStay);
    void takeReplacing(quint64 generation, const net::Reply &reply, bool whereCount);
    void setbackImage();
    void showRows(const hotel::HotelListPage &page, bool whereCount);
    void endRefresh();
    void openFilter();
    void showStayButtons();
    QString cityName() const { return mainDict.value("CITYNAME").toString(); }

    platform::TableView *tableView = nullptr;
    hotel::ListTopBar m_top;
    hotel::ListBottomBar m_bottom;
    failImage *noData = nullptr;
    hotel::HotelListRows m_rows;
    std::unique_ptr<hotel::HotelListQuery> m_query;
    // Null until the panel is first opened, and null again if the view destroys it.
    QPointer<PriceStarBackFooterView> m_backFooterView;
    // These two flags each allow one request at a time, for selecting a hotel and for loading a
    // page; the replies clear them.
    bool m_selecting = false;
    bool m_loadingMore = false;
};
