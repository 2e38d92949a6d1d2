#pragma once

#include "TrainRequests.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"
#include "ui/SectionPlan.h"

#include <QDate>
#include <QPointer>

#include <QLabel>
#include <QPushButton>

// "确认订单" of a train: the order kept under the search code, read back and
// shown as it stands, with the total and "确认预定", which places it.
class confirmTrainOrderViewController : public NoNavViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate
{
    Q_OBJECT
public:
    enum class Section { Train, Seat, Passengers, Contact, Approval, ServiceRemark, ApproverRemark, Payment };

    explicit confirmTrainOrderViewController(QObject *parent = nullptr);

    const train::CachedOrder &order() const { return m_order; }
    platform::TableView *tableView() const { return m_table; }
    QPushButton *nextButton() const { return m_next; }
    QLabel *amountLabel() const { return m_amount; }
    const ui::SectionPlan<Section> &plan() const { return m_plan; }

    // "确认预定": places the kept order; the result page opens with its identifier.
    void NextAct();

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
    void httpCodeData();
    void makePlan();
    void setTotal();
    std::optional<Section> sectionAt(int section) const;
    // The title and value of a plain row.
    std::pair<QString, QString> rowTexts(Section section, int row) const;
    QString rowImage(Section section) const;

    QString m_trainCoodeStr;
    QDate m_today;
    train::CachedOrder m_order;
    ui::SectionPlan<Section> m_plan;
    QPointer<platform::TableView> m_table;
    QPointer<QLabel> m_amount;
    QPointer<QPushButton> m_next;
};
