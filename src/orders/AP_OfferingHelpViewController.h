#pragma once

#include "OrdersTabList.h"
#include "orderTabdelegate.h"
#include "train_OrderListCellDelegate.h"
#include "ui/LoadingScope.h"

#include "platform/TableView.h"
#include "ui/ViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace platform {
class ImageView;
class SegmentedControl;
}

// The root of the orders tab: the user's flight orders, hotel orders for the
// customers that book hotels, and train orders, one kind at a time by its
// segment; ten a page, with pull-to-refresh, load-more and a filter page per
// kind. The home page's trip message hands it a filter of today's trips.
class AP_OfferingHelpViewController : public ViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate,
                                      public orderTabdelegate,
                                      public train_OrderListCellDelegate
{
    Q_OBJECT
public:
    explicit AP_OfferingHelpViewController(QObject *parent = nullptr);

    // Set by the home page; read at the next appearance.
    void setTodayDic(const QVariantMap &filter) { m_todayDic = filter; }
    QVariantMap todayDic() const { return m_todayDic; }
    void setTodayBool(bool flag) { m_todayBool = flag; }
    bool todayBool() const { return m_todayBool; }
    // The list a result page's post asks for, handed on by the home page:
    // 1 hotels, 2 trains, 3 flights from their first page, each appearance
    // showing it again until a row or the filter button is tapped; 0 none.
    void setOrderSegmentIndex(int index) { m_orderSegmentIndex = index; }
    int orderSegmentIndex() const { return m_orderSegmentIndex; }

    OrderKind kind() const { return m_list.kind(); }
    const OrdersTabList &list() const { return m_list; }
    bool isDateBOOL() const { return m_isDateBOOL; }
    const QJsonObject &screeingDict() const { return m_screeingDict; }
    QStringList ticketArr() const { return m_ticketArr; }
    platform::SegmentedControl *TicketSegment() const { return m_TicketSegment; }
    platform::TableView *ticketTabelView() const { return m_ticketTabelView; }
    platform::ImageView *TickNoDataView() const { return m_TickNoDataView; }
    bool isShowingNoData() const;

    // The actions of the page's controls.
    void rightBtn();
    void selectorAct(int index);
    void headerLoadData();
    void loadMoreData();

    void payTabeleViewClick(const QString &orderId, const QString &onlinePayType) override;
    void payTrainOrderListCell(const Train_OrderListModel &model) override;

    // Table
    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    friend struct OrdersTabTesting; // the tab's own tests lay it out again

    void layout(int W, int H);
    bool offersHotels() const;
    // A list reset followed by the request of its first page.
    void startList(OrderKind kind, bool filtered);
    void requestPage();
    void takeReply(int generation, const net::Reply &reply);
    void In_advanceHttp();
    void endRefresh();
    void updatatView();
    static QString segmentTitle(OrderKind kind);
    void showSegmentOf(OrderKind kind);
    void push(platform::ViewController *page);

    QString m_numberStr;
    QStringList m_ticketArr;
    QList<OrderKind> m_segmentKinds; // the kind of each segment, in order
    OrdersTabList m_list;
    // The overlay from a new list until its first reply.
    std::unique_ptr<ui::LoadingScope> m_loading;
    bool m_loadingAtAppearance = false; // load put the first list off until the tab shows
    bool m_isDateBOOL = false;
    QJsonObject m_screeingDict;
    bool m_todayBool = false;
    int m_orderSegmentIndex = 0;
    QVariantMap m_todayDic;
    Train_OrderListModel m_payModel;
    bool m_paying = false;
    platform::SegmentedControl *m_TicketSegment = nullptr;
    QWidget *m_segmentLine = nullptr;
    platform::TableView *m_ticketTabelView = nullptr;
    platform::ImageView *m_TickNoDataView = nullptr;
};
