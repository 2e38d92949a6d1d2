/*
 * Keeps an ordered list of tab buttons and the chosen index, and passes each tab's state on to
 * Accessibility.
 */
#include "TabGroup.h"

#include "Accessibility.h"

#include <QAbstractButton>

namespace platform {

TabGroup::TabGroup(QWidget *parent)
    : QWidget(parent)
{
    Accessibility::install();
    Accessibility::setReading(this, Accessibility::Reading::TabList);
}

void TabGroup::addTab(QAbstractButton *tab)
{
    if (!tab)
        return;
    if (tab->parentWidget() != this) {
        tab->setParent(this);
        tab->show();
    }
    m_tabs.append(tab);
    // A selection set before its tab exists takes effect here, when the tab with that index is
    // added.
    Accessibility::setTab(tab, count() - 1 == m_selected);
}

void TabGroup::removeTabs()
{
    // The list is emptied before the deletions, so code they trigger already sees no tabs.
    const QList<QPointer<QAbstractButton>> tabs = std::exchange(m_tabs, {});
    for (const QPointer<QAbstractButton> &tab : tabs)
        delete tab.data();
}

QAbstractButton *TabGroup::tab(int index) const
{
    return m_tabs.value(index);
}

void TabGroup::setSelectedIndex(int index)
{
    m_selected = index;
    for (int i = 0; i < count(); ++i)
        Accessibility::setTab(m_tabs[i], i == index);
}

} // namespace platform
