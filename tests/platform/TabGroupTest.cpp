/*
 * Checks how a tab group presents itself to a screen reader and who owns its tabs. The first test
 * reads roles, names and selected states back through Qt's accessibility interfaces, so it
 * compares what a reader would be told and not just the group's own index. The second watches a
 * tab through a QPointer while the group is emptied.
 */
#include "PlatformFixture.h"

#include "platform/TabGroup.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>

namespace platform::testing {
namespace {

class TabGroupTest : public PlatformTest
{
protected:
    // The names of the group's tabs a reader hears as selected; each tab is
    // a page tab of the group's list.
    static QStringList selectedTabs(TabGroup *group)
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(group);
        EXPECT_EQ(list->role(), QAccessible::PageTabList);
        QStringList selected;
        for (int i = 0; i < group->count(); ++i) {
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(group->tab(i));
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->parent(), list);
            EXPECT_TRUE(tab->state().selectable);
            if (tab->state().selected)
                selected << tab->text(QAccessible::Name);
        }
        return selected;
    }
};

TEST_F(TabGroupTest, itsTabsReadAsPageTabsOfItsListTheChosenOneAloneSelected)
{
    auto *group = new TabGroup(window.get());
    group->addTab(new QPushButton("机票", group));
    group->addTab(new QPushButton("酒店", window.get())); // the group takes it in
    group->show();
    EXPECT_EQ(group->tab(1)->parentWidget(), group);
    EXPECT_TRUE(group->tab(1)->isVisible());
    EXPECT_EQ(group->selectedIndex(), TabGroup::NoTab);
    EXPECT_EQ(selectedTabs(group), QStringList());

    group->setSelectedIndex(1);
    EXPECT_EQ(group->selectedIndex(), 1);
    EXPECT_EQ(selectedTabs(group), QStringList{"酒店"});

    // A tap asks; the owner of the group chooses.
    testing_support::tap(group->tab(0));
    EXPECT_EQ(selectedTabs(group), QStringList{"酒店"});

    // Index 2 is chosen while the group holds only tabs 0 and 1. The choice must be kept until the
    // third tab arrives and takes it.
    group->setSelectedIndex(2);
    group->addTab(new QPushButton("火车", group));
    EXPECT_EQ(selectedTabs(group), QStringList{"火车"});
    group->setSelectedIndex(TabGroup::NoTab);
    EXPECT_EQ(selectedTabs(group), QStringList());
}

TEST_F(TabGroupTest, removingTheTabsDeletesThem)
{
    auto *group = new TabGroup(window.get());
    QPointer<QPushButton> tab = new QPushButton("机票", group);
    group->addTab(tab);
    group->removeTabs();
    EXPECT_EQ(group->count(), 0);
    // The QPointer turns null once its button is destroyed. No events run in between, so
    // removeTabs has to delete the tabs at once.
    EXPECT_TRUE(tab.isNull());
}

} // namespace
} // namespace platform::testing
