/*
 * Keeps what a screen contributes to the navigation bar and emits changed() when that content is
 * replaced or one of its items changes. The item setters meet in replaceItems, so adoption, signal
 * forwarding and deletion follow one set of rules for both sides.
 */
#include "NavigationItem.h"

#include "BarButtonItem.h"

namespace platform {

namespace {
QList<BarButtonItem *> listOf(BarButtonItem *item)
{
    return item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{};
}
} // namespace

NavigationItem::NavigationItem(QObject *parent)
    : QObject(parent)
{
}

NavigationItem::~NavigationItem()
{
    // The pointer is null by now if the view was destroyed elsewhere, and deleting null does
    // nothing.
    delete m_titleView;
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem *> &items)
{
    replaceItems(m_left, items);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item)
{
    replaceItems(m_left, listOf(item));
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem *> &items)
{
    replaceItems(m_right, items);
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item)
{
    replaceItems(m_right, listOf(item));
}

void NavigationItem::setTitleView(QWidget *view)
{
    if (m_titleView == view)
        return;
    QWidget *old = m_titleView;
    m_titleView = view;
    emit changed(); // the bar lets go of the old view before it goes
    if (old) {
        old->hide();
        old->deleteLater();
    }
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (m_hidesBackButton == hides)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::replaceItems(QList<BarButtonItem *> &slot, const QList<BarButtonItem *> &items)
{
    // A copy, because slot refers to the member list that is overwritten below.
    const QList<BarButtonItem *> old = slot;
    for (BarButtonItem *item : old) {
        if (!items.contains(item))
            disconnect(item, nullptr, this, nullptr);
    }
    slot = items;
    for (BarButtonItem *item : items) {
        if (!item->parent())
            item->setParent(this);
        // Items that stay in the slot are still connected; without UniqueConnection each of their
        // changes would be forwarded twice.
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
    }
    emit changed();
    for (BarButtonItem *item : old) {
        // Both sides are checked, since an item dropped from one may still stand on the other.
        // Items with another parent are left to it.
        if (item->parent() == this && !m_left.contains(item) && !m_right.contains(item))
            item->deleteLater();
    }
}

} // namespace platform
