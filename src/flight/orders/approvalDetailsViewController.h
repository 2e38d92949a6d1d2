/*
 * Shows one order as a table whose layout is held in a computed plan: the plan gives the number of
 * sections, and each section has a single row. Input arrives through plain setters, while the
 * order detail, the status and the change-pay list sit in separate members that read-only
 * accessors expose. The class is its own table data source and delegate, and taps inside the cells
 * come back to it through the three cell delegate overrides. The remaining time, its text and the
 * label showing it are also held apart, so the countdown can be read without the widget.
 */
#pragma once

#include "FlightOrderDetail.h"
#include "FlightOrderRules.h"
#include "OrderDetailPlan.h"
#include "changePayMModel.h"
#include "detailPathTableViewCell.h"
#include "reschedulingTableViewCell.h"

#include "pickers/approTabVdelegate.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
namespace platform {
class Timer;
}

// The flight order detail page: state, rebooking fees, segment cards, totals,
// contact, reasons and approval steps; counts down the payment window of an
// unpaid online order. Reloads on every appearance; a reply to an older load
// is dropped and each reply replaces what the page shows.
class approvalDetailsViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate,
                                      public myTabVdelegate,
                                      public payChangeOrderTabVdelegate,
                                      public approTabVdelegate
{
    Q_OBJECT
public:
    explicit approvalDetailsViewController(QObject *parent = nullptr);
    ~approvalDetailsViewController() override;

    void setOrderData(const QString &value) { m_orderData = value; }
    const QString &orderData() const { return m_orderData; }
    // The callbacks are copied in and start out empty. Calling an empty std::function throws, so
    // each has to be tested before it is called.
    void setAirTickets_block(const std::function<void()> &value) { m_AirTickets_block = value; }
    const std::function<void()> &AirTickets_block() const { return m_AirTickets_block; }
    void setTickSuccessString(const QString &value) { m_TickSuccessString = value; }
    const QString &TickSuccessString() const { return m_TickSuccessString; }
    void setController(const QString &value) { m_controller = value; }
    const QString &controller() const { return m_controller; }
    void setPopBlock(const std::function<void()> &value) { m_popBlock = value; }
    const std::function<void()> &popBlock() const { return m_popBlock; }

    // The clock the payment window is read against; tests set their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Empty until a status has been stored, so test it before reading the value. Like the list and
    // totals accessors below, it returns a reference into the page's own state; copy whatever has
    // to outlive the next load.
    const std::optional<orderStatsModel> &StatusModel() const { return m_StatusModel; }
    const QList<pathModel> &orderDetailsModeArr() const { return m_detail.segments; }
    const QList<changePayMModel> &changePayArr() const { return m_changePayArr; }
    const flightorders::OrderTotals &totals() const { return m_detail.totals; }
    QString OL_phone() const { return m_OL_phone; }
    bool isCountdown() const { return m_isCountdown; }
    qint64 remainingTimer() const { return m_remainingTimer; }
    bool isRefresh() const { return m_isRefresh; }
    QString countdownLabText() const { return m_countdownText; }
    // Defined out of line because platform::Timer is only forward declared here, and inline code
    // could not call into it. The answer is separate from isCountdown(), which returns a stored
    // flag.
    bool countdownTimerRuns() const;

    // Header, fees, segments, price, contact, [message], reasons, [approval].
    const flightorders::DetailPlan &plan() const { return m_plan; }

    int numberOfSections(platform::TableView *) override { return m_plan.count(); }
    // With one row per section, the section number alone decides what a cell shows.
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

    void myTabVClick(detailPathTableViewCell *cell, const passengersModel &headerViewModel) override;
    void payChangeTabVClick(reschedulingTableViewCell *cell) override;
    void approTabVClick(approInformationTableViewCell *cell, const approInforModel &headerViewModel) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    platform::TableView *approvalDetailsTabelView() const { return m_table; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *payBtn() const { return m_payBtn; }
    QPushButton *changeBtn() const { return m_changeBtn; }
    QPushButton *refundBtn() const { return m_refundBtn; }
    QLabel *countdownLab() const;

    void readDetailData();
    void readChangeData();
    void countdown();
    void addTime();
    void returnTopController();
    void cancelAct();
    void chageAct();
    void refundBtnAct();

    void takeDetail(const net::Reply &reply);
    void readStatusAct();
    void requestCancel();
    // An absent id and an empty string are different values here, so pass std::nullopt when there
    // is no id.
    void openPayment(const std::optional<QString> &feeSsid);
    void stopTimer();
    void layoutTable();
    void reloadTable();
    bool showsCountdownHeader() const;

    QString m_orderData{};
    std::function<void()> m_AirTickets_block{};
    QString m_TickSuccessString{};
    QString m_controller{};
    std::function<void()> m_popBlock{};
    // Has no initialiser here, so a clock must be in place before the first read of the time.
    std::function<QDateTime()> m_clock;

    QString m_code_typeStr;
    std::optional<orderStatsModel> m_StatusModel;
    QString m_OL_phone;
    flightorders::OrderDetail m_detail;
    QList<flightorders::ReasonRow> m_reasons;
    QList<changePayMModel> m_changePayArr;
    // Starts as the plan of an empty detail with neither optional section, so the table can ask
    // for its section count before any reply has arrived.
    flightorders::DetailPlan m_plan = flightorders::detailPlan({}, {.message = false, .approval = false});
    // The two loads are counted separately, so restarting one need not make a pending reply to the
    // other look old.
    int m_detailGeneration = 0;
    int m_changeGeneration = 0;
    bool m_cancelling = false;
    bool m_isCountdown = false;
    bool m_isRefresh = false;
    qint64 m_remainingTimer = 0;
    // QPointer turns null when the timer object is destroyed, so a stale pointer is never
    // followed; test it before use.
    QPointer<platform::Timer> m_timer;
    // Kept beside the label so that countdownLabText() has an answer even while no label exists.
    QString m_countdownText;
    QPointer<QLabel> m_countdownLab;
    // These widget pointers start null and the private accessors return them unchecked, so code
    // that may run before the widgets are built has to test them.
    platform::TableView *m_table = nullptr;
    QWidget *m_bar = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_payBtn = nullptr;
    QPushButton *m_changeBtn = nullptr;
    QPushButton *m_refundBtn = nullptr;
};
