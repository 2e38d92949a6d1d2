/*
 * Reads and writes widget frames by edge, corner, size or origin. The accessors come down to two
 * null-tolerant helpers over the widget's geometry: a setter reads the current frame, replaces one
 * part and writes the whole back. Right and bottom edges are position plus length, not QRect's
 * inclusive edges. A section header is also assembled here from named children, which its layout
 * step looks up again.
 */
#include "UIViewGeometry.h"

#include "LineView.h"
#include "UIColorHex.h"

#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>
#include <QWidget>

namespace ui {

namespace {

QRect frame(const QWidget *view)
{
    // A default QRect lies at 0, 0 with size 0 by 0, so the readers built on this give zeros for a
    // null view.
    return view ? view->geometry() : QRect();
}

void setFrame(QWidget *view, const QRect &frame)
{
    if (view)
        view->setGeometry(frame);
}

// The children are found by object name and used unchecked, so line, icon and title must be
// created and named before this is called.
void layoutHeader(QWidget *header, int screenWidth)
{
    header->setGeometry(0, 0, screenWidth, 44);
    header->findChild<QWidget *>(QStringLiteral("line"))->setGeometry(0, 0, screenWidth, 1);
    auto *icon = header->findChild<QWidget *>(QStringLiteral("icon"));
    icon->setGeometry(screenWidth == 414 ? 20 : 15, 13, 18, 18);
    // QRect::right() is one less than x plus width, hence the + 1: an icon at 15 and 18 wide has
    // right() 32, so the title starts at 32 + 1 + 15 = 48.
    header->findChild<QWidget *>(QStringLiteral("title"))->setGeometry(icon->geometry().right() + 1 + 15, 15, 200, 14);
}

} // namespace

QPoint origin(const QWidget *view)
{
    return frame(view).topLeft();
}
QSize size(const QWidget *view)
{
    return frame(view).size();
}
QPoint bottomRight(const QWidget *view)
{
    return origin(view) + QPoint(width(view), height(view));
}
QPoint bottomLeft(const QWidget *view)
{
    return origin(view) + QPoint(0, height(view));
}
QPoint topRight(const QWidget *view)
{
    return origin(view) + QPoint(width(view), 0);
}
int height(const QWidget *view)
{
    return frame(view).height();
}
int width(const QWidget *view)
{
    return frame(view).width();
}
int top(const QWidget *view)
{
    return frame(view).y();
}
int left(const QWidget *view)
{
    return frame(view).x();
}
int bottom(const QWidget *view)
{
    // With top 10 and height 20 this gives 30, where QRect::bottom() would give 29.
    return top(view) + height(view);
}
int right(const QWidget *view)
{
    return left(view) + width(view);
}

void setOrigin(QWidget *view, const QPoint &origin)
{
    setFrame(view, QRect(origin, size(view)));
}
void setSize(QWidget *view, const QSize &size)
{
    setFrame(view, QRect(origin(view), size));
}
void setHeight(QWidget *view, int height)
{
    setSize(view, QSize(width(view), height));
}
void setWidth(QWidget *view, int width)
{
    setSize(view, QSize(width, height(view)));
}
void setTop(QWidget *view, int top)
{
    setOrigin(view, QPoint(left(view), top));
}
void setLeft(QWidget *view, int left)
{
    setOrigin(view, QPoint(left, top(view)));
}
void setBottom(QWidget *view, int bottom)
{
    // The view moves and keeps its height: bottom 100 with height 30 puts the top at 70.
    setTop(view, bottom - height(view));
}
void setRight(QWidget *view, int right)
{
    setLeft(view, right - width(view));
}
void moveBy(QWidget *view, const QPoint &delta)
{
    setOrigin(view, origin(view) + delta);
}

void scaleBy(QWidget *view, qreal factor)
{
    // toSize() rounds to whole points: 25 by 11 at factor 0.5 becomes 13 by 6.
    setSize(view, (QSizeF(size(view)) * factor).toSize());
}

QRectF fitInSize(const QRectF &frame, const QSizeF &size)
{
    qreal w = frame.width();
    qreal h = frame.height();
    // Height is fitted first, then the resulting width. For 200 by 100 in 50 by 50 the first step
    // gives 100 by 50 and the second 50 by 25. The tests for 0 keep the divisions defined.
    if (h != 0 && h > size.height()) {
        w *= size.height() / h;
        h = size.height();
    }
    if (w != 0 && w >= size.width()) {
        h *= size.width() / w;
        w = size.width();
    }
    return QRectF(frame.topLeft(), QSizeF(w, h));
}

void fitInSize(QWidget *view, const QSize &size)
{
    setFrame(view, fitInSize(QRectF(frame(view)), QSizeF(size)).toRect());
}

QWidget *header(QWidget *parent)
{
    auto *view = new platform::ColorView(Qt::white, parent);
    lineView({}, view)->setObjectName(QStringLiteral("line"));

    auto *icon = new platform::ImageView(view);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setImageNamed(QStringLiteral("ico_check"));

    auto *title = new QLabel(QStringLiteral("审批信息"), view);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(platform::Fonts::system(14));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, colorWithHexString(QStringLiteral("#6d6d6d")));
    title->setPalette(palette);

    layoutHeader(view, platform::Screen::width());
    return view;
}

} // namespace ui
