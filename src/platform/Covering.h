#pragma once

#include <QAccessibleInterface>
#include <QList>

class QWidget;

// What lies on top: the views that keep readers from what they cover while
// they show, and the reading of a view's children less what they cover.
namespace platform::covering {

// Notes a view that covers what lies under it while it shows.
void note(QWidget *view);
// Whether one of the views noted shows now: until one does, nothing is covered.
bool anyShown();
// Whether views noted, shown and drawn above the widget lie over the whole
// of it that is in view. A widget out of view is not covered.
bool isCovered(const QWidget *widget);

// A view whose children a reader is told of unless they are covered.
template <class Base>
class LeavesCoveredOut : public Base
{
public:
    using Base::Base;

    int childCount() const override { return anyShown() ? int(uncovered().size()) : Base::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (!anyShown())
            return Base::child(index);
        const QList<QAccessibleInterface *> children = uncovered();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!anyShown())
            return Base::indexOfChild(child);
        return int(uncovered().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> uncovered() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0, count = Base::childCount(); i < count; ++i)
            if (QAccessibleInterface *child = Base::child(i)) {
                QObject *object = child->object();
                if (!object || !object->isWidgetType() || !isCovered(static_cast<QWidget *>(object)))
                    children << child;
            }
        return children;
    }
};

} // namespace platform::covering
