#pragma once

#include "TrainFillIn.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QDate>
#include <QPointer>

#include <QLabel>
#include <QPushButton>

class ApproverLevels;
namespace booking {
class FormCells;
}

// "填写订单" of a train: the train, its ticket kinds, travellers, contact,
// department and approvers (business trips the company checks), remarks and
// payment type, with the total and "下一步" below. The train and its ticket
// kinds are the page's own rows; the form's drawer draws the rest. "下一步"
// keeps the order on the service and opens the confirm page.
class fillInTrain_OrderViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit fillInTrain_OrderViewController(QObject *parent = nullptr);

    // The number of the train tapped in the list.
    void setTrain_fillStr(const QString &number) { m_train_fillStr = number; }
    const QString &train_fillStr() const { return m_train_fillStr; }

    train::TrainFillIn *fillIn() const { return m_fill; }
    ApproverLevels *approverLevels() const { return m_levels; }
    platform::TableView *tableView() const { return m_table; }
    QPushButton *nextButton() const { return m_next; }
    QLabel *amountLabel() const { return m_amount; }

    int numberOfSections(platform::TableView *tableView) override;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *tableView, int section) override;
    qreal heightForFooterInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // "下一步": ends the typing, checks, keeps the order, opens the confirm page.
    void NextAct();
    void addUserName();
    void httpRequestTrainFill_Date();
    void afterTrainReply();
    void bottmContrlUI();
    void reloadTable();
    void editTraveller(int row);
    void openRemark(booking::Kind kind);
    void openPayment();
    booking::Kind kindAt(int section) const;

    QString m_train_fillStr;
    QDate m_today;
    train::TrainFillIn *m_fill;
    ApproverLevels *m_levels;
    booking::FormCells *m_cells;
    QPointer<platform::TableView> m_table;
    QPointer<QLabel> m_amount;
    QPointer<QPushButton> m_next;
};
