/*
 * Declares a page that acts as its own table data source, table delegate and segment row delegate.
 * Its state falls into two parts: m_detail is what the service sent and is replaced whole by a
 * reply, while m_choice and the text members hold what the user picked or typed. The table
 * callbacks read both through rowAt, and the row callbacks write only the user's part. The order
 * id has to be set before the view loads, because loading sends the request.
 */
#pragma once

#include "FlightOrderDetail.h"
#include "RebookingChoice.h"
#include "changePathTableViewCell.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPushButton;
class CalendarHomeViewController;

// "改期申请": chooses passengers of an issued order and a new day for their
// segments, and applies to rebook them. Loads the order once; the choice
// lives in the page as data, so a row rebuilt on scrolling shows it again.
class ChangeOrderViewController : public NoNavViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public changeTabdelegate
{
    Q_OBJECT
public:
    explicit ChangeOrderViewController(QObject *parent = nullptr);

    // Only stores the id. Setting it after viewDidLoad does not reload the order, yet submitOrder
    // would send the new id.
    void setChangeOrderData(const QString &value) { m_changeOrderData = value; }
    const QString &changeOrderData() const { return m_changeOrderData; }
    // Called with 已改签 once the user answers the alert for an accepted application, just before the
    // page is popped.
    void setChange_block(const std::function<void(const QString &)> &value) { m_change_block = value; }
    const std::function<void(const QString &)> &change_block() const { return m_change_block; }

    const std::optional<orderStatsModel> &changeOrderStatsModel() const { return m_detail.order; }
    const QList<pathModel> &changeOrderModeArr() const { return m_detail.segments; }
    const RebookingChoice &choice() const { return m_choice; }
    QString OL_phone() const { return m_OL_phone; }
    QString refundTypeStr() const { return m_refundTypeStr; }
    QString ServiceStr() const { return m_ServiceStr; }
    QString changeStal_id() const { return m_changeStal_id; }
    QString PE_IDSStr() const { return m_PE_IDSStr; }
    static QStringList natureArr();
    platform::TableView *changeTableView() const { return m_table; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }
    // Stays true after an accepted application; only a reply that was not accepted resets it.
    bool isSubmitting() const { return m_submitting; }

    void confirmAct();
    void submitOrder();
    void cleanAct(int segment);
    void serviceAct(int segment);

    // Sections: header, one per segment, phone, nature, message.
    enum class Row { Header, Segment, Phone, Nature, Message };
    struct RowRef
    {
        Row kind;
        // Zero-based position in m_detail.segments; meaningful for Segment only and 0 for the
        // other kinds.
        int index = 0;
    };
    RowRef rowAt(int section) const;

    int numberOfSections(platform::TableView *) override;
    // One row per section lets rowAt work from the section alone and gives each row its own
    // spacing.
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void changeTabeleViewClick(changePathTableViewCell *cell, changeHeaderBtn *seledButton) override;
    void changeTabVClick(changePathTableViewCell *cell, QPushButton *seleBtn) override;

protected:
    void viewDidLoad() override;

private:
    void readChangeData();
    void layout(int W, int H);
    platform::TableViewCell *segmentCell(int segment);
    // The segment's row when it is in view; rows out of view read the choice when rebuilt.
    changePathTableViewCell *visibleSegmentCell(int segment) const;
    void reloadRow(Row kind);
    void dayPicked(int segment, const QDate &day);
    void chooseNature();

    QString m_changeOrderData{};
    std::function<void(const QString &)> m_change_block{};

    flightorders::OrderDetail m_detail;
    QString m_OL_phone;
    QString m_refundTypeStr;
    QString m_ServiceStr;
    // Tells an untouched message, shown from the order, from one the user has edited, even to an
    // empty text.
    bool m_serviceEdited = false;
    QString m_changeStal_id;
    // Filled only when confirmAct's check passes, and emptied at the start of each new check.
    QString m_PE_IDSStr;
    // Keyed by zero-based segment, with passengers also by their id, so it does not depend on
    // which rows exist.
    RebookingChoice m_choice;
    bool m_submitting = false;
    // Becomes null by itself when the calendar is destroyed, so it cannot dangle.
    QPointer<CalendarHomeViewController> m_chvc;
    // Null until viewDidLoad; reloadRow and visibleSegmentCell use it unchecked and must not run
    // earlier.
    platform::TableView *m_table = nullptr;
    QPushButton *m_confirmBtn = nullptr;
};
