#pragma once

#include "FlightListPage.h"

#include <QPointer>

class AP_ShippingSpaceTableViewController;

// Step 2: the outbound flights of one search, by day.
class AP_SearchController : public FlightListPage
{
    Q_OBJECT

public:
    explicit AP_SearchController(QObject *parent = nullptr);

    QString startCity;
    QString end;
    QJsonObject dictTwo;
    int push = 1;

    // The back button: tells the search page the cities, then pops.
    void returnController();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    QString leg() const override { return QStringLiteral("1"); }
    QString searchCode() const override;
    QString initialWhereLeg() const override;
    void rowTapped(int section, const AP_SearchTableViewCell *cell) override;
    void addremHTTPDay() override;
    void loadFlights() override;

private:
    QPointer<AP_ShippingSpaceTableViewController> m_cabins;
};
