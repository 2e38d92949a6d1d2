#pragma once

#include "orderStatsModel.h"
#include "passengersModel.h"
#include "pathModel.h"
#include "refundPathTableViewCell.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPushButton;
namespace net {
class Reply;
}

// The refund application of a ticketed flight order: the order once loaded,
// a row per segment whose passenger heads choose who is refunded, the
// contact mobile, the nature of the refund and a message to the service
// provider. The choice is kept as passenger records in the order chosen, so
// a row rebuilt on scrolling shows its marks again.
class refundOrderViewController : public NoNavViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public refundTabdelegate
{
    Q_OBJECT
public:
    explicit refundOrderViewController(QObject *parent = nullptr);

    void setRefundOrderData(const QString &value) { m_refundOrderData = value; }
    const QString &refundOrderData() const { return m_refundOrderData; }
    void setRefund_block(const std::function<void(const QString &)> &value) { m_refund_block = value; }
    const std::function<void(const QString &)> &refund_block() const { return m_refund_block; }

    const std::optional<orderStatsModel> &refundOrderStatsModel() const { return m_refundOrderStatsModel; }
    const QList<passengersModel> &refundPEModelArr() const { return m_refundPEModelArr; }
    const QList<pathModel> &refundOrderModeArr() const { return m_refundOrderModeArr; }
    const QString &OL_phone() const { return m_OL_phone; }
    const QString &refundTypeStr() const { return m_refundTypeStr; }
    const QString &ServiceStr() const { return m_ServiceStr; }
    const QStringList &natureArr() const { return m_natureArr; }
    const QString &refundStal_id() const { return m_refundStal_id; }
    // The chosen passengers, in the order chosen.
    const QList<passengersModel> &refundHeadViewMutArr() const { return m_refundHeadViewMutArr; }
    const QString &refundPE_IDSStr() const { return m_refundPE_IDSStr; }
    platform::TableView *refundOrderTabelView() const { return m_table; }
    QPushButton *refundBtn() const { return m_refundBtn; }

    void readRefundData();
    // The rules of the segment with this SAIL_ID.
    void serviceAct(const QString &sailId);
    void readRefundServerData();
    void refundAct();
    void submitOrder();

    // Sections: header, one per segment, contact, nature, message.
    enum class Row { Header, Segment, Contact, Nature, Message };
    Row rowAt(int section) const;
    static int segmentRowHeight(int passengers);

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void refundTabeleViewClick(refundPathTableViewCell *cell, changeHeaderBtn *seledButton) override;

protected:
    void viewDidLoad() override;

private:
    void takeDetail(const net::Reply &reply);
    void takeApplicationReply(const net::Reply &reply);
    void layout(int W, int H);
    platform::TableViewCell *segmentCell(int index, int section);
    bool isChosen(const passengersModel &passenger) const;
    void editText(Row row);
    void chooseNature();

    QString m_refundOrderData{};
    std::function<void(const QString &)> m_refund_block{};

    std::optional<orderStatsModel> m_refundOrderStatsModel;
    QList<passengersModel> m_refundPEModelArr;
    QList<pathModel> m_refundOrderModeArr;
    QString m_OL_phone;
    QString m_refundTypeStr;
    QString m_ServiceStr;
    QStringList m_natureArr;
    QString m_refundStal_id;
    QList<passengersModel> m_refundHeadViewMutArr;
    QString m_refundPE_IDSStr;
    bool m_submitting = false;
    platform::TableView *m_table = nullptr;
    QPushButton *m_refundBtn = nullptr;
};
