/*
 * Gives screen readers the views of a list's viewport in reading order. install() registers a
 * factory with Qt and marks the area; for the viewport of a scroll area that is also a
 * ListReading, the factory makes an AccessibleListArea. That interface asks the list for its order
 * again at each query, so it follows scrolling without being told.
 */
#include "ListReading.h"

#include "Accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QSet>

namespace platform {

namespace {

class AccessibleListArea : public QAccessibleWidget
{
public:
    AccessibleListArea(QWidget *area, QAbstractScrollArea *list)
        : QAccessibleWidget(area)
        , m_list(list)
    {
    }

    int childCount() const override { return int(views().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = views();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    // Uses the same filtered order as child(), so the two agree; -1 for a null child, an object
    // that is no widget, or a view left out.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QObject *object = child ? child->object() : nullptr;
        return object && object->isWidgetType() ? int(views().indexOf(static_cast<QWidget *>(object))) : -1;
    }

private:
    QList<QWidget *> views() const
    {
        // Casts across from the scroll area to its ListReading side. Once the list is gone the
        // pointer is null and the area has no children.
        const auto *reading = dynamic_cast<const ListReading *>(m_list.data());
        if (!reading)
            return {};
        QList<QWidget *> order;
        QSet<const QWidget *> placed;
        // A row that a sheet or a panel covers whole is not told of; it is read
        // again as the list scrolls it out from under it. Nor is one out of sight.
        const auto add = [&](QWidget *view) {
            // Only direct children of the area count, and each once: the set keeps the second pass
            // from repeating views the list has already named.
            if (view && view->parentWidget() == widget() && !view->isWindow() && !placed.contains(view)
                && !Accessibility::isCovered(view) && !Accessibility::isOutOfSight(view)) {
                placed.insert(view);
                order.append(view);
            }
        };
        for (QWidget *view : reading->viewsInReadingOrder())
            add(view);
        // The second pass adds the views the list did not name, in the area's own child order.
        for (QObject *child : widget()->children())
            if (child->isWidgetType())
                add(static_cast<QWidget *>(child));
        return order;
    }

    QPointer<QAbstractScrollArea> m_list;
};

QAccessibleInterface *listAreaReading(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *area = static_cast<QWidget *>(object);
    auto *list = qobject_cast<QAbstractScrollArea *>(area->parentWidget());
    // Null leaves the object to the other factories and Qt's own interfaces.
    if (!list || list->viewport() != area || !dynamic_cast<ListReading *>(list))
        return nullptr;
    return new AccessibleListArea(area, list);
}

} // namespace

void ListReading::install(QWidget *area)
{
    // The static's initializer runs once, so the factory is registered a single time however many
    // lists are made.
    static const bool installed = [] {
        QAccessible::installFactory(listAreaReading);
        return true;
    }();
    Q_UNUSED(installed);
    Accessibility::setReading(area, Accessibility::Reading::ListArea);
}

} // namespace platform
