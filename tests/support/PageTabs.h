#pragma once

#include "TestHelpers.h"

#include <QAccessible>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

// Which of the tabs read by these names are read as selected; each is
// expected to read as a page tab inside a tab list.
inline QStringList selectedPageTabs(QWidget *root, const QStringList &names)
{
    QStringList selected;
    for (const QString &name : names) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(widgetReadAs(root, name));
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << name.toStdString();
        EXPECT_EQ(tab->parent()->role(), QAccessible::PageTabList) << name.toStdString();
        if (tab->state().selected)
            selected << name;
    }
    return selected;
}

} // namespace testing_support
