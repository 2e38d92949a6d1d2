#pragma once

#include "HotelOrderDetailRows.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace orders {
class ApprovalPanel;
}
class PriceDay_View;
class QPushButton;

namespace platform {
class Cover;
}

// One hotel order as the service holds it. Opened from the orders tab or
// the order-submitted page it offers "取消订单"; with the title "审批详情"
// it is an approver's page: the decision panel while the order waits
// (isExamination 0), read-only once decided.
class HotelControllerViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit HotelControllerViewController(QObject *parent = nullptr);
    ~HotelControllerViewController() override;

    void setOrder_ID(const QString &value) { m_Order_ID = value; }
    const QString &Order_ID() const { return m_Order_ID; }
    void setTitleName(const QString &value) { m_titleName = value; }
    const QString &titleName() const { return m_titleName; }
    void setIsExamination(int value) { m_isExamination = value; }
    int isExamination() const { return m_isExamination; }
    void setHotelDetail_Block(const std::function<void(const QString &)> &value) { m_HotelDetail_Block = value; }
    const std::function<void(const QString &)> &HotelDetail_Block() const { return m_HotelDetail_Block; }
    // Told isCanCel each time the page leaves the screen (the order-submitted page).
    void setBlock(const std::function<void(int)> &value) { m_block = value; }
    // Set ("YES") by the order-submitted page: leaving never asks a list to reload.
    void setHotelSuccessString(const QString &value) { m_HotelSuccessString = value; }

    enum class Mode {
        Order,
        Approval,
        Approved,
    };
    Mode mode() const;

    int isCanCel() const { return m_isCanCel; }
    bool isHotelRefresh() const { return m_IsHotel_Refresh; }
    const hotel::HotelOrderDetailRows &rows() const { return m_rows; }
    platform::TableView *mainTableView() const { return m_mainTableView; }
    QPushButton *cancel() const { return m_cancel; }
    orders::ApprovalPanel *approTabBtn() const { return m_approTabBtn; }
    // The nightly prices, while they show.
    PriceDay_View *priceView() const;

    int numberOfSections(platform::TableView *) override { return m_rows.sectionCount(); }
    int numberOfRowsInSection(platform::TableView *, int section) override { return m_rows.rowCount(section); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 5; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void layout(int W, int H);
    void loadOrder();
    void showOrder(hotel::HotelOrderInfo info);
    void cancelOrder();
    void showPrices();
    void hidePrices();
    void editRemark();
    void submitDecision();
    QWidget *guestsHeader() const;
    platform::TableViewCell *plainRow(platform::TableView *tableView, const hotel::DetailRow &row);
    platform::TableViewCell *progressRow(platform::TableView *tableView, const hotel::DetailRow &row);

    QString m_Order_ID{};
    QString m_titleName{};
    int m_isExamination = 0;
    std::function<void(const QString &)> m_HotelDetail_Block{};
    std::function<void(int)> m_block{};
    QString m_HotelSuccessString{};

    int m_isCanCel = 0;
    bool m_IsHotel_Refresh = false;
    hotel::HotelOrderDetailRows m_rows;
    // Each load counts up; a reply of an older load is dropped.
    int m_generation = 0;
    bool m_cancelling = false;
    bool m_deciding = false;

    platform::TableView *m_mainTableView = nullptr;
    QPushButton *m_cancel = nullptr;
    orders::ApprovalPanel *m_approTabBtn = nullptr;
    QPointer<platform::Cover> m_backView;
    QPointer<PriceDay_View> m_priceView;
};
