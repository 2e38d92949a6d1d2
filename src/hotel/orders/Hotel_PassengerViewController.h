/*
 * Declares a page that is its own table's data source and delegate. The opener fills the public
 * guest record before the page loads, and the table then draws a single section from it.
 */
#pragma once

#include "hotel/search/People_Model.h"
#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QStringList>

class QPushButton;

// "入住人信息": one guest of a hotel order, with a button that calls them.
class Hotel_PassengerViewController : public NoNavViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit Hotel_PassengerViewController(QObject *parent = nullptr);

    // Read when a cell is built and again when the call button is pressed. A later change does not
    // refresh cells already shown.
    People_Model seleModel;

    platform::TableView *passengerTabel() const { return m_passengerTabel; }
    // Hands the guest's number to the dialler.
    void telBtn();

    int numberOfSections(platform::TableView *) override { return 1; }
    // Has to equal the length of m_icons and m_titles; a further row would get an empty title.
    int numberOfRowsInSection(platform::TableView *, int) override { return 5; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    qreal heightForFooterInSection(platform::TableView *, int) override { return 1; }

protected:
    void viewDidLoad() override;

private:
    platform::TableView *m_passengerTabel = nullptr;
    QStringList m_icons;
    QStringList m_titles;
};
