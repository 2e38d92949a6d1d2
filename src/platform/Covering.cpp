#include "Covering.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace platform::covering {

namespace {

// Points of a covered view left in view that show nothing of it.
constexpr int Sliver = 4;

// The views that may cover others, each since it was first shown or said
// so; those shown now cover.
QList<QPointer<QWidget>> &coveringViews()
{
    static QList<QPointer<QWidget>> views;
    return views;
}

// The part of the widget that its parents leave in view, in its window's coordinates.
QRect rectInWindow(const QWidget *widget)
{
    QRect rect = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        rect = rect.translated(w->pos()) & w->parentWidget()->rect();
    return rect;
}

// Whether above is drawn after below: of the two branches that hold them
// under the parent they share, the one holding above is stacked higher.
bool drawnOver(const QWidget *above, const QWidget *below)
{
    for (const QWidget *a = above; a->parentWidget(); a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        for (const QWidget *b = below; b; b = b->parentWidget())
            if (b->parentWidget() == parent) {
                const QObjectList &stack = parent->children();
                return b != a && stack.indexOf(a) > stack.indexOf(b);
            }
    }
    return false;
}

// Whether the view is the area of a scrolled view, holding what it scrolls.
bool isScrolledArea(const QWidget *view)
{
    auto *scrolled = qobject_cast<const QAbstractScrollArea *>(view->parentWidget());
    return scrolled && scrolled->viewport() == view;
}

} // namespace

void note(QWidget *view)
{
    QList<QPointer<QWidget>> &views = coveringViews();
    views.removeAll(QPointer<QWidget>());
    if (!views.contains(view))
        views.append(view);
}

bool anyShown()
{
    const QList<QPointer<QWidget>> &views = coveringViews();
    return std::any_of(views.cbegin(), views.cend(),
                       [](const QPointer<QWidget> &view) { return view && view->isVisible(); });
}

bool isCovered(const QWidget *widget)
{
    if (!widget || !anyShown())
        return false;
    const QRect inView = rectInWindow(widget);
    if (inView.isEmpty())
        return false;
    QRegion seen(inView);
    for (const QPointer<QWidget> &view : std::as_const(coveringViews()))
        if (view && view->isVisible() && view->window() == widget->window() && drawnOver(view, widget))
            seen -= rectInWindow(view);
    if (seen == QRegion(inView))
        return false;
    // A sliver left at an edge, as a panel a point short of its page's foot leaves, shows nothing.
    return std::all_of(seen.begin(), seen.end(),
                       [](const QRect &part) { return part.width() < Sliver || part.height() < Sliver; });
}

bool isOutOfSight(const QWidget *widget)
{
    if (!widget)
        return false;
    QRect rect = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        rect.translate(w->pos());
        // Held in a scrolled view's area, it can be scrolled into its view.
        rect = isScrolledArea(parent) ? parent->rect() : rect & parent->rect();
        if (rect.isEmpty())
            return true;
    }
    return false;
}

} // namespace platform::covering
