/*
 * Holds what a bar button shows (a title, an image name or a custom view) and the action it runs.
 * Setters for the title, image name and enabled state emit changed() when the value differs, so
 * whatever displays the item can refresh.
 */
#include "BarButtonItem.h"

#include "Images.h"

namespace platform {

namespace {
BarButtonItem::ImageLoader s_imageLoader;
}

BarButtonItem::BarButtonItem(QObject *parent)
    : QObject(parent)
{
}

BarButtonItem::~BarButtonItem()
{
    // The item owns the custom view handed to withCustomView() and deletes it with itself.
    delete m_customView;
}

BarButtonItem *BarButtonItem::withTitle(const QString &title, Action action, QObject *parent)
{
    auto *item = new BarButtonItem(parent);
    item->m_title = title;
    item->m_action = std::move(action);
    return item;
}

BarButtonItem *BarButtonItem::withImage(const QString &imageName, Action action, QObject *parent)
{
    auto *item = new BarButtonItem(parent);
    item->m_imageName = imageName;
    item->m_action = std::move(action);
    return item;
}

BarButtonItem *BarButtonItem::withCustomView(QWidget *view, QObject *parent)
{
    auto *item = new BarButtonItem(parent);
    item->m_customView = view;
    return item;
}

void BarButtonItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void BarButtonItem::setImageName(const QString &imageName)
{
    if (m_imageName == imageName)
        return;
    m_imageName = imageName;
    emit changed();
}

QIcon BarButtonItem::icon() const
{
    if (m_imageName.isEmpty())
        return {};
    // A loader, once set, replaces Images for all items; icons are looked up on each call, not
    // stored.
    return s_imageLoader ? s_imageLoader(m_imageName) : Images::icon(m_imageName);
}

void BarButtonItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void BarButtonItem::setAction(Action action)
{
    // No changed() here: the action is not drawn, and trigger() reads the current one.
    m_action = std::move(action);
}

void BarButtonItem::trigger()
{
    if (m_enabled && m_action)
        m_action();
}

void BarButtonItem::setImageLoader(ImageLoader loader)
{
    s_imageLoader = std::move(loader);
}

} // namespace platform
