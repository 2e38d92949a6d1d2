#pragma once

#include "support/ScreenTest.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

class AP_HomePageViewController;
class AP_OfferingHelpViewController;

namespace platform {
class NavigationController;
class TabBarController;
} // namespace platform

// The main interface as the app builds it after a login: four tabs, each a
// navigation controller, the home page first, in the key window. Local
// notifications are recorded instead of shown.
class HomePageFixture : public ScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An order-event reply.
    static QJsonObject events(const QJsonObject &ret);
    static QJsonObject counts(const QString &check, const QString &ticket, const QString &fee);

    // Signs in as customer, answers the poll the page runs when it loads
    // with firstEvents and shows the home tab.
    void showHome(const QString &customer = "0061", const QJsonObject &firstEvents = counts("0", "0", "0"));
    // Lets a poll's reply arrive and be handled when nothing observable changes with it.
    void letRepliesArrive(const QString &funName, int requests);

    platform::NavigationController *tab(int index) const;
    AP_OfferingHelpViewController *ordersRoot() const;
    QString badge(int index) const;
    // What each row of the message list shows.
    QStringList rows() const;
    QStringList notifications() const;
    QList<int> notificationTags() const;
    static void processDeletes();

    QPointer<platform::TabBarController> tabs;
    QPointer<AP_HomePageViewController> home;
};
