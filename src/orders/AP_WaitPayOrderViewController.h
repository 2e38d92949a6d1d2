/*
 * Declares a page that is data source and delegate of its own table and also takes the pay calls
 * of its cells. The table methods answer straight from m_list, one section per order, so the table
 * has to be reloaded whenever the list changes. Paging state is kept apart from the rows, in the
 * page index and the generation.
 */
#pragma once

#include "FlightOrderList.h"
#include "orderTabdelegate.h"

#include "net/Reply.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

namespace platform {
class ImageView;
}

// Rebooked flight orders whose change fee awaits payment, ten a page. Each
// appearance, pull-to-refresh and finished payment starts again from the
// first page and replaces the rows when it answers; an order held is never
// added twice.
class AP_WaitPayOrderViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate,
                                      public orderTabdelegate
{
    Q_OBJECT
public:
    explicit AP_WaitPayOrderViewController(QObject *parent = nullptr);

    const FlightOrderList &WaitModeArr() const { return m_list; }
    int page_count() const { return m_page_count; }
    // Null until viewDidLoad has run.
    platform::TableView *WaitPayTabView() const { return m_WaitPayTabView; }
    bool isShowingNoData() const;

    void headerLoadData();
    void loadMoreData();
    void payTabeleViewClick(const QString &orderId, const QString &onlinePayType) override;

    int numberOfSections(platform::TableView *) override { return m_list.count(); }
    // One row per section lets the section header and footer serve as the gap between orders.
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override
    {
        return m_list.rowHeight(indexPath.section);
    }
    // With the footer of the section above, neighbouring orders stand 2.5 + 2.5 = 5 apart.
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void startFromFirstPage();
    void read_Singn_Pay_Data();
    void takeReply(int generation, int page, const net::Reply &reply);
    void endRefresh();

    FlightOrderList m_list;
    int m_page_index = 0; // the last page asked for
    // Holds the "Record_Count" of the last accepted reply: a number of orders, not of pages.
    int m_page_count = 0;
    // Goes up with every start from the first page; takeReply drops a reply that carries another
    // value.
    int m_generation = 0;
    platform::TableView *m_WaitPayTabView = nullptr;
    // Shown only when a reply has been handled and the list is empty.
    platform::ImageView *m_waitNoDataView = nullptr;
};
