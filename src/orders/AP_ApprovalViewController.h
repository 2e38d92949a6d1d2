#pragma once

#include "ApprovalModel.h"
#include "Hotel_OrderListModel.h"
#include "ui/LoadingScope.h"

#include "net/Reply.h"
#include "platform/TableView.h"
#include "ui/ViewController.h"

#include <QList>
#include <QStringList>

namespace platform {
class ImageView;
class SegmentedControl;
}

// The root of the approval tab: the flight orders (and, for the customers
// that book hotels, the hotel orders) awaiting the user's approval or
// already approved, ten a page.
class AP_ApprovalViewController : public ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_ApprovalViewController(QObject *parent = nullptr);

    int Page_Index() const { return m_Page_Index; }
    int page_Idx() const { return m_page_Idx; }
    bool noDate() const { return m_noDate; }
    // The shown list: product 0 flights, 1 hotels; status 0 pending, 1 approved.
    int shownProduct() const { return m_product; }
    int shownStatus() const { return m_status; }
    int recordCount() const;
    const QList<ApprovalModel> &flightRecords() const { return m_flights; }
    const QList<Hotel_OrderListModel> &hotelRecords() const { return m_hotels; }
    platform::SegmentedControl *ApprovalSegment() const { return m_ApprovalSegment; }
    platform::SegmentedControl *statusSgement() const { return m_statusSgement; }
    platform::TableView *RefreshView() const { return m_RefreshView; }
    bool isShowingNoData() const;

    void headerLoadData();
    void loadMoreData();
    void selectorAct();

    int numberOfSections(platform::TableView *) override { return recordCount(); }
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    friend struct ApprovalsTabTesting; // the tab's own tests lay it out again

    void layout(int W, int H);
    // Empties the records and asks the first page of the selected lists.
    void reloadFromFirstPage();
    void request();
    void takeReply(int generation, const net::Reply &reply);
    void endRefresh();

    QString m_numberStr;
    int m_Page_Index = 1;
    int m_page_Idx = 0;
    bool m_noDate = false;
    int m_product = 0;
    int m_status = 0;
    int m_generation = 0;
    // The overlay from a new list until its first reply.
    std::unique_ptr<ui::LoadingScope> m_loading;
    QList<ApprovalModel> m_flights;
    QList<Hotel_OrderListModel> m_hotels;
    platform::SegmentedControl *m_ApprovalSegment = nullptr;
    platform::SegmentedControl *m_statusSgement = nullptr;
    QWidget *m_approvalLine = nullptr;
    QWidget *m_statusLine = nullptr;
    platform::TableView *m_RefreshView = nullptr;
    platform::ImageView *m_NoDataView = nullptr;
};
