#pragma once

#include "AP_SccessfulModel.h"
#include "flight/orders/PaymentCountdown.h"

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "ui/Button.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class AP_HeaderViewSuccessful;
class CountDownHeaderView;
class QPushButton;
namespace platform {
class TableView;
}

// The flight booking result page: the orders the submission created, with
// the payment countdown of an order that waits for online payment.
class AP_MakeSureTheOrder : public NoNavViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_MakeSureTheOrder(QObject *parent = nullptr);

    // The booking is made: going back would show its forms again.
    bool blocksSwipeBack() const override { return true; }

    // Set before the push: the submission's order code, "1" created / "0" failed.
    QString code;
    QString type = QStringLiteral("1");
    int number = 0;
    // The clock of the countdown; the system clock when empty.
    PaymentCountdown::Clock clock;

    QList<AP_SccessfulModel> mainDataArray;
    std::optional<QString> orderNO;
    QString payType;

    platform::TableView *mainTableView = nullptr;
    QPointer<CountDownHeaderView> countView;
    QPointer<AP_HeaderViewSuccessful> header;
    ui::Button *headerTitle = nullptr;
    QString headerImage;
    QPushButton *orderListButton = nullptr;

    // The list's footer button "订单列表": the order is done, show the orders.
    void finish();
    // "返回首页" and "继续订票".
    void leftpop();
    void rightpushViewController();
    void httpRequest(const QString &orderCode);
    // Asks, then cancels the order.
    void cancelOrd(const QString &orderId);
    void cancelRequest(const QString &orderId);
    // Opens the order's detail; its back button reloads the orders.
    void post(const QString &orderId);
    // Opens the payment page of the order.
    void payBtnClick(const QString &orderId);

    // The row kind and height of a section, from that order's own legs.
    bool isReturnTicketRow(int section) const;

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void showOrders(const QList<AP_SccessfulModel> &orders);
    // ByTitle: the warning image beside every title but the waiting one.
    enum class HeaderImage { ByTitle, None };
    platform::TableView *rebuildList(int top, const QString &title, HeaderImage image = HeaderImage::ByTitle);
    CountDownHeaderView *countDown();
    void examination(const QString &text);
    void enableCancelButtons();
};
