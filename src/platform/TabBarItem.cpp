/*
 * Holds the title, images and badge of one tab and emits changed from its setters so that whatever
 * draws the tab can refresh.
 */
#include "TabBarItem.h"

#include "Images.h"

namespace platform {

TabBarItem::TabBarItem(QObject *parent)
    : QObject(parent)
{
}

void TabBarItem::setTitle(const QString &title)
{
    m_title = title;
    emit changed();
}

void TabBarItem::setImageName(const QString &name)
{
    m_imageName = name;
    emit changed();
}

void TabBarItem::setSelectedImageName(const QString &name)
{
    m_selectedImageName = name;
    emit changed();
}

void TabBarItem::setBadgeValue(const QString &value)
{
    // QString compares null and empty as equal, but one means no badge and the other a dot, so
    // nullness is compared too.
    if (value == m_badgeValue && value.isNull() == m_badgeValue.isNull())
        return;
    m_badgeValue = value;
    emit changed();
}

QIcon TabBarItem::icon(bool selected) const
{
    const QString name = selected && !m_selectedImageName.isEmpty() ? m_selectedImageName : m_imageName;
    return Images::icon(name);
}

} // namespace platform
