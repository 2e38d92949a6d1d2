#pragma once

#include "Train_PassengersModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

// "乘车人信息": one ticket's traveller, document, cost centre, project,
// mobile (with a call button) and, once a refund was asked for, its state
// and amounts. Read-only; it sends nothing.
class Train_passengerViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit Train_passengerViewController(QObject *parent = nullptr);

    void setSelePassengerModel(const Train_PassengersModel &value) { m_SelePassengerModel = value; }
    const Train_PassengersModel &SelePassengerModel() const { return m_SelePassengerModel; }

    platform::TableView *passengerTabel() const { return m_table; }
    // Hands "tel:" and the mobile number to the platform.
    void telBtn();

    int numberOfSections(platform::TableView *) override;
    int numberOfRowsInSection(platform::TableView *, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int section) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 1; }
    QWidget *viewForHeaderInSection(platform::TableView *, int section) override;

protected:
    void viewDidLoad() override;

private:
    platform::TableViewCell *personalCell(int row);
    platform::TableViewCell *refundCell(int row);

    Train_PassengersModel m_SelePassengerModel{};
    platform::TableView *m_table = nullptr;
};
