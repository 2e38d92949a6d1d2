#pragma once

#include <QAccessibleInterface>
#include <QList>

class QWidget;

// What lies on top, and what is out of sight: the views that keep readers
// from what they cover while they show, the views their parents leave no
// part of in view, and the reading of a view's children less those.
namespace platform::covering {

// Notes a view that covers what lies under it while it shows.
void note(QWidget *view);
// Whether one of the views noted shows now: until one does, nothing is covered.
bool anyShown();
// Whether views noted, shown and drawn above the widget lie over the whole
// of it that is in view. A widget out of view is not covered.
bool isCovered(const QWidget *widget);
// Whether the widget's parents, up to its window, leave none of it in view,
// as when it is slid out of the view that clips it. What a list or a
// scrolled view holds beyond its view is in sight: a reader scrolls to it.
bool isOutOfSight(const QWidget *widget);

// A view whose children a reader is told of unless they are covered or out
// of sight; out of sight, the view itself reads as not showing.
template <class Base>
class LeavesUnseenOut : public Base
{
public:
    using Base::Base;

    int childCount() const override { return int(seen().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = seen();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(seen().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = Base::state();
        if (isOutOfSight(Base::widget())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    QList<QAccessibleInterface *> seen() const
    {
        QList<QAccessibleInterface *> children;
        const bool covering = anyShown();
        for (int i = 0, count = Base::childCount(); i < count; ++i)
            if (QAccessibleInterface *child = Base::child(i)) {
                QObject *object = child->object();
                const auto *view = object && object->isWidgetType() ? static_cast<const QWidget *>(object) : nullptr;
                if (!view || (!isOutOfSight(view) && !(covering && isCovered(view))))
                    children << child;
            }
        return children;
    }
};

} // namespace platform::covering
