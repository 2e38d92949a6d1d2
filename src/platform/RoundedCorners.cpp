/*
 * Clips a widget to rounded corners with a mask. The radius is kept as a property on the widget,
 * and an event filter owned by the widget rebuilds the mask from it at each resize.
 */
#include "RoundedCorners.h"

#include <QEvent>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

namespace platform {

namespace {

const char *const RadiusProperty = "platformCornerRadius";

void applyMask(QWidget *view)
{
    const qreal radius = roundedCornerRadius(view);
    if (radius <= 0 || view->width() <= 0 || view->height() <= 0) {
        view->clearMask();
        return;
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(view->rect()), radius, radius);
    view->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

// Keeps the mask in step with the view's size.
class CornerClip : public QObject
{
public:
    explicit CornerClip(QWidget *view)
        : QObject(view)
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The widget already has its new size when this event arrives. Returning false lets the
        // widget handle it too.
        if (event->type() == QEvent::Resize)
            if (auto *view = qobject_cast<QWidget *>(watched))
                applyMask(view);
        return false;
    }
};

} // namespace

void setRoundedCorners(QWidget *view, qreal radius)
{
    if (!view)
        return;
    // The property doubles as the mark that a filter is installed. A radius of 0 is still a valid
    // value, so setting one again adds no second filter.
    const bool clipped = view->property(RadiusProperty).isValid();
    view->setProperty(RadiusProperty, radius);
    if (!clipped)
        new CornerClip(view);
    applyMask(view);
}

qreal roundedCornerRadius(const QWidget *view)
{
    return view ? view->property(RadiusProperty).toReal() : 0;
}

} // namespace platform
