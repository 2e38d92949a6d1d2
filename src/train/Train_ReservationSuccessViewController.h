#pragma once

#include "Train_ReservationDelegate.h"

#include "orders/Train_OrderListModel.h"
#include "platform/TableView.h"
#include "ui/NoLeftSlidViewController.h"

#include <QString>

// The train booking result: the order as the service holds it, reloaded at
// every appearance, with its cancellation, payment and detail; the bar
// leads on to a new search, the home page or the order list.
class Train_ReservationSuccessViewController : public NoLeftSlidViewController,
                                               public platform::TableViewDataSource,
                                               public platform::TableViewDelegate,
                                               public Train_ReservationDelegate
{
    Q_OBJECT
public:
    explicit Train_ReservationSuccessViewController(QObject *parent = nullptr);

    // The placed order's identifier, as the confirm page received it.
    QString contentStr;

    const Train_OrderListModel &train_OrderModel() const { return m_order; }
    platform::TableView *fillInTrain_OrderTab() const { return m_table; }

    // "订单列表": the order is done, show the train orders.
    void finish();
    // "继续订票": back to the train search, when the stack holds one.
    void coutinue();
    // "返回首页".
    void back();

    // The booking is made: going back would show its forms again.
    bool blocksSwipeBack() const override { return true; }

    int numberOfSections(platform::TableView *) override { return 2; }
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void Train_CancellAction() override;
    void Train_PayBtnAction() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void httpRequestData();
    void In_advanceHttp();

    Train_OrderListModel m_order;
    platform::TableView *m_table = nullptr;
    int m_generation = 0;
    bool m_cancelling = false;
    bool m_paying = false;
};
