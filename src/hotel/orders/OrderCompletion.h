#pragma once

#include "OrdModel.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QString>

class OrderCompletionFooterView;
class OrderCompletionHeaderView;
namespace platform {
class TableView;
}

// "提交成功": the hotel order just created, read back each time the page
// shows, with its detail a tap away, a cancel, and the ways on: another
// hotel ("继续下单"), the home page or the hotel order list.
class OrderCompletion : public NoNavViewController,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit OrderCompletion(QObject *parent = nullptr);

    QString ordNumber; // the new order's HO_GUID, sent as "ORDER_ID"
    int isSuccess = 0; // the creating reply's "FAG"; kept

    platform::TableView *mainTableView = nullptr;
    QList<OrdModel> mainDataArray;
    OrderCompletionHeaderView *tableHeaderView = nullptr;
    OrderCompletionFooterView *footer = nullptr;

    void httpAddOrderRequest();
    void cancelOreder();
    void examination(const QString &message);
    // "返回首页": back to the page the booking started from.
    void leftpop();
    // "继续下单": back to the hotel search; nothing without one on the stack.
    void rightpushViewController();
    // The footer's "订单列表": the hotel order list, on the orders tab.
    void finish();

    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 140; }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 25; }
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCancelled();

    bool m_cancelling = false;
};
