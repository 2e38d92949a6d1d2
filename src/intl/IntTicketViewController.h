/*
 * Declares the page as its own table's data source and delegate, with the loaded records and the
 * paging state held together in m_list. Loading methods change that list, and the table overrides
 * only read it.
 */
#pragma once

#include "ApplicationList.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>

namespace platform {
class ImageView;
}

// 申请单列表: the signed-in user's applications of the last 180 days, six a
// page, with pull-to-refresh and load-more; a card opens its detail.
class IntTicketViewController : public NoNavViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit IntTicketViewController(QObject *parent = nullptr);

    const intl::ApplicationList &list() const { return m_list; }
    // Null until viewDidLoad has made the widgets, and null again once they are destroyed.
    QPointer<platform::TableView> mainTableView;
    QPointer<platform::ImageView> NoDataView;
    bool isShowingNoData() const;

    void headerLoadData();
    void loadMoreData();
    void httpRequestData();

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    // With one row to a section, the header and footer heights form the gap between cards: six
    // cards add 6 × 5.1 = 30.6 to their own heights.
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 0.1; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout();
    void takeReply(int generation, const net::Reply &reply);
    void endRefresh();

    intl::ApplicationList m_list;
    // Cleared when the first request is sent, not when it succeeds, so a retry after a failure
    // runs without the overlay.
    bool m_firstLoad = true;
};
