/*
 * Puts the four-tab main interface together over the fake service and reads back what a user would
 * see of it: badges, message rows and notifications. showHome() has to run before the readers,
 * because it sets the tabs and home pointers they go through. The notification list and the image
 * cache are shared by all tests in the process, so both are cleared on the way in and again on the
 * way out.
 */
#include "HomePageFixture.h"

#include "support/TestHelpers.h"

#include "account/AP_MyCenterViewController.h"
#include "app/AP_HomePageViewController.h"
#include "app/AP_MessageTableViewCell.h"
#include "orders/AP_ApprovalViewController.h"
#include "orders/AP_OfferingHelpViewController.h"
#include "platform/Images.h"
#include "platform/LocalNotifications.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/TabBarItem.h"
#include "platform/TableView.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

using platform::LocalNotifications;

void HomePageFixture::SetUp()
{
    ScreenTest::SetUp();
    platform::Images::resetCache();
    LocalNotifications::shared().reset();
    // The empty presenter keeps banners off the desktop of the machine that runs the tests.
    LocalNotifications::shared().setDesktopPresenter([](const platform::LocalNotification &) {});
}

void HomePageFixture::TearDown()
{
    // The pages go first, while the shared objects they may still use hold their state. Deletions
    // posted with deleteLater() need processDeletes(), since no event loop may run again before
    // the next test.
    window.reset();
    processDeletes();
    LocalNotifications::shared().reset();
    platform::Images::resetCache();
    ScreenTest::TearDown();
}

QJsonObject HomePageFixture::events(const QJsonObject &ret)
{
    return FakeService::reply(ret);
}

QJsonObject HomePageFixture::counts(const QString &check, const QString &ticket, const QString &fee)
{
    return events({{"CheckCount", check},
                   {"TicketCount", ticket},
                   {"Sign_Pay_Count", fee},
                   {"CheckValue", ""},
                   {"TicketValue", ""},
                   {"Sign_Pay_Value", ""}});
}

void HomePageFixture::showHome(const QString &customer, const QJsonObject &firstEvents)
{
    // The account and both answers have to be in place before the page exists, as its first poll
    // goes out when it loads. Right_Login gets a default answer and not a queued one, so that
    // repeated checks all find the user signed in.
    signIn("U-1001", customer);
    service().queue("App", "Get_Message_Data_Ex", firstEvents);
    service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));

    home = new AP_HomePageViewController;
    tabs = new platform::TabBarController;
    // The order here fixes the indexes the tests use: 0 home, 1 approvals, 2 orders, 3 the account
    // page.
    tabs->setViewControllers({new platform::NavigationController(home),
                              new platform::NavigationController(new AP_ApprovalViewController),
                              new platform::NavigationController(new AP_OfferingHelpViewController),
                              new platform::NavigationController(new AP_MyCenterViewController)});
    window->setRootViewController(tabs);
}

void HomePageFixture::letRepliesArrive(const QString &funName, int requests)
{
    // The number counts requests since the service started, so the poll of showHome() is included.
    // The request's arrival alone is not enough: the idle network tells that its reply has come
    // back too.
    ASSERT_TRUE(testing_support::waitUntil([&] { return service().count(funName) >= requests; }));
    ASSERT_TRUE(testing_support::waitForIdleNetwork());
}

platform::NavigationController *HomePageFixture::tab(int index) const
{
    return qobject_cast<platform::NavigationController *>(tabs->viewControllers().value(index));
}

AP_OfferingHelpViewController *HomePageFixture::ordersRoot() const
{
    // Takes the bottom of the stack, not the top, so pages pushed over the orders list do not
    // matter.
    return qobject_cast<AP_OfferingHelpViewController *>(tab(2)->viewControllers().value(0));
}

QString HomePageFixture::badge(int index) const
{
    return tabs->viewControllers().value(index)->tabBarItem().badgeValue();
}

QStringList HomePageFixture::rows() const
{
    QStringList out;
    platform::TableView *table = home->massageTabView();
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto *cell = qobject_cast<AP_MessageTableViewCell *>(table->cellForRowAtIndexPath({0, row}));
        // A row of another cell class still takes its place as a null string, so positions in the
        // result match the table's rows.
        if (!cell) {
            out << QString();
            continue;
        }
        // The label holds rich text. Passing it through a document drops the markup and leaves the
        // words to compare.
        QTextDocument shown;
        shown.setHtml(cell->massageLabel()->text());
        out << shown.toPlainText();
    }
    return out;
}

QStringList HomePageFixture::notifications() const
{
    QStringList out;
    for (const auto &n : LocalNotifications::shared().scheduledLocalNotifications())
        out << n.alertBody;
    return out;
}

QList<int> HomePageFixture::notificationTags() const
{
    QList<int> out;
    // Runs in the same order as notifications(), so the two lists can be compared side by side. A
    // missing key reads as 0.
    for (const auto &n : LocalNotifications::shared().scheduledLocalNotifications())
        out << n.userInfo.value("localNotificationKey").toInt();
    return out;
}

void HomePageFixture::processDeletes()
{
    // Deferred deletions are not carried out by an ordinary processEvents() call, so they are sent
    // by type; the null receiver covers all objects of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
