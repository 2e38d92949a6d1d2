#pragma once

#include "FlightListPage.h"

#include <QVariantMap>

class GoFlightView;

// The return flights of a return trip, under the outbound flight already
// chosen. Its date is held as "yyyy-MM-dd" (from the service) or
// "yyyy年MM月dd日" (from the calendar); day moves keep the form.
class ReturnJourneyListController : public FlightListPage
{
    Q_OBJECT

public:
    explicit ReturnJourneyListController(QObject *parent = nullptr);

    QVariantMap pushDict;
    QString goDataString;
    GoFlightView *goFlightView = nullptr;

    void returnController();

protected:
    void viewDidLoad() override;

    QString leg() const override { return QStringLiteral("2"); }
    QString searchCode() const override;
    int tableTop() const override;
    void layoutBelowDateBar(int W, int H, int V) override;
    bool emptyStopsAlert() const override { return true; }
    bool selectionOffWhileLoading() const override { return false; }
    QString dayMoveStart() const override;
    QString refusedDay(const QString &text) const override;
    void previousDayMoved(const QString &text) override;
    void calendarDayTaken(const QString &text) override;
    void rowTapped(int section, const AP_SearchTableViewCell *cell) override;
    void addremHTTPDay() override;
    void loadFlights() override;

private:
    void postNotificationName_dic(const QVariantMap &handOver);
};
