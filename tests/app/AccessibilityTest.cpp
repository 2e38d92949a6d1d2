/*
 * Brings up the app's main interface after a faked login and checks what the accessibility tree
 * says of it: names, descriptions and which parts can be heard at all. Every test starts with
 * open(), which signs in, prepares the replies, launches and builds the tabs; the checks then read
 * either single widgets or the names gathered from the whole window. The expected badges and home
 * page sentences come from the counts that open() puts into the reply, so the two have to change
 * together.
 */
#include "ShellFixture.h"

#include "app/LeftSlideViewController.h"
#include "support/AccessibilityAudit.h"
#include "ui/LoadAnimation.h"

#include "platform/TabBar.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>
#include <QAccessible>

using namespace testing_support;

namespace {

// The main interface as a screen reader finds it after a login.
class MainInterfaceAccessibility : public ShellFixture
{
protected:
    platform::TabBarController *open()
    {
        // The sign-in and both default replies are in place before launch(), so a request made on
        // the way up finds its answer. CheckCount 2 comes back as the second tab's badge and
        // TicketCount 1 as the third's.
        signIn("U-1001", "0061");
        service().setDefault("App", "Get_Message_Data_Ex",
                             FakeService::reply({{"CheckCount", "2"},
                                                 {"TicketCount", "1"},
                                                 {"Sign_Pay_Count", "0"},
                                                 {"CheckValue", ""},
                                                 {"TicketValue", ""},
                                                 {"Sign_Pay_Value", ""}}));
        service().setDefault("App", "Right_Login", FakeService::reply({{"DATA", "1"}}));
        launch();
        delegate->appTabar();
        // The counts arrive asynchronously, so a test may read the interface only after this wait
        // and the queued work behind it. EXPECT is used since ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(waitForReplyCount("Get_Message_Data_Ex", 1));
        runQueued();
        return delegate->rootViewController();
    }

    QList<QAbstractButton *> tabButtons(platform::TabBarController *tabs) const
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : tabs->tabBar()->findChildren<QAbstractButton *>())
            buttons << button;
        return buttons;
    }

    QStringList namesOnScreen() const { return accessibleNames(delegate->window()); }
};

TEST_F(MainInterfaceAccessibility, tabsAreReadByTitleWithTheirBadge)
{
    platform::TabBarController *tabs = open();

    QStringList titles, badges;
    for (QAbstractButton *tab : tabButtons(tabs)) {
        titles << accessibleText(tab);
        // The badge is exposed as the description, apart from the title in the name; a tab without
        // a count gives an empty string.
        badges << accessibleText(tab, QAccessible::Description);
    }
    EXPECT_EQ(titles, QStringList({"首页", "审批", "订单", "我的"}));
    EXPECT_EQ(badges, QStringList({"", "2", "1", ""}));
}

TEST_F(MainInterfaceAccessibility, homePageIsReadByItsVisibleTexts)
{
    open();

    const QStringList names = namesOnScreen();
    // contains() on a string list compares whole entries, so each text must be an accessible name
    // of its own and not part of a longer one.
    for (const char *text : {"您当前有2条待审批订单 >>", "您当前有1条待出行航班 >>", "国内机票", "国内酒店", "国际机票",
                             "国际酒店", "火车票", "帮助", "首页", "我的"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(text))) << text << "\n" << names.join(" | ").toStdString();
}

TEST_F(MainInterfaceAccessibility, aMessageRowIsReadAsTheTextItShows)
{
    open();

    const QList<platform::TableViewCell *> rows = delegate->window()->findChildren<platform::TableViewCell *>();
    QStringList read;
    // findChildren() also returns hidden rows, which a reader would not come across.
    for (platform::TableViewCell *row : rows)
        if (row->isVisible())
            read << accessibleText(row);
    EXPECT_TRUE(read.contains("您当前有2条待审批订单 >>")) << read.join(" | ").toStdString();
}

TEST_F(MainInterfaceAccessibility, myTabIsReadByItsVisibleTexts)
{
    platform::TabBarController *tabs = open();
    tabs->setSelectedIndex(3);
    runQueued();

    const QStringList names = namesOnScreen();
    for (const char *text : {"个人信息", "旅客信息", "修改密码", "注销用户", "我的"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(text))) << text << "\n" << names.join(" | ").toStdString();
}

// The side menu lies under the main interface: a reader hears it only
// while it is open, where the main interface has slid off it, and never
// under the orders tab.
TEST_F(MainInterfaceAccessibility, theSideMenuIsHeardOnlyWhileItIsOpen)
{
    platform::TabBarController *tabs = open();
    // The orders tab is chosen with care: the text that menuHeard() looks for also stands on the
    // page of tab 3, where it would be found with the menu closed.
    tabs->setSelectedIndex(2);
    ASSERT_TRUE(waitForIdleNetwork());
    runQueued();
    ASSERT_FALSE(LoadAnimation::isLoadAnimationShown());
    const auto menuHeard = [this] { return namesOnScreen().contains("个人信息"); };
    EXPECT_FALSE(menuHeard()) << namesOnScreen().join(" | ").toStdString();
    EXPECT_EQ(accessibilityProblems(delegate->window()), QStringList());

    delegate->LeftSlideVC()->openLeftView();
    runQueued();
    EXPECT_TRUE(menuHeard());
    delegate->LeftSlideVC()->closeLeftView();
    runQueued();
    EXPECT_FALSE(menuHeard());
}

} // namespace
