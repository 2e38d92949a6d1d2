#pragma once

#include "Waits.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QWidget;
class QImage;
class QLabel;
class QRect;

namespace platform {
class Alert;
class TableView;
class ViewController;
struct IndexPath;
}

namespace testing_support {

void tap(QWidget *widget);
// Types as a person does: Latin letters key by key, anything else as an
// input method commits it.
void type(QWidget *field, const QString &text);

// Scrolls the row into view and clicks the real widget under its middle, as
// a finger would; false when the row has no cell on screen.
bool tapRow(platform::TableView *table, const platform::IndexPath &indexPath);

// What a screen reader hears of the widget: its accessible name, or another text of it.
QString accessibleText(QWidget *widget, int kind = 0 /* QAccessible::Name */);
// The names of the widget and everything inside it that a screen reader
// would read, in the order the accessible tree gives them.
QStringList accessibleNames(QWidget *root);
// The first shown widget under root that a screen reader reads by this name; null when none.
QWidget *widgetReadAs(QWidget *root, const QString &name);
// The first widget of this kind under root that reads by this name, shown or
// not (a page under another keeps its state); null when none.
template <class Widget>
Widget *partReadAs(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (Widget *widget : root->findChildren<Widget *>())
        if (accessibleText(widget) == name)
            return widget;
    return nullptr;
}
// The first shown widget of this kind under root that reads by this name,
// where a label beside it reads the same; null when none.
template <class Widget>
Widget *shownReadAs(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (Widget *widget : root->findChildren<Widget *>())
        if (widget->isVisible() && accessibleText(widget) == name)
            return widget;
    return nullptr;
}
// Taps the first button at the right of the page's navigation bar; false
// when it has none.
bool tapRightBarButton(platform::ViewController *page);
// Taps what a screen reader reads by this name as a finger would: a button
// is clicked, anything else is touched in its middle, where the touch goes to
// whatever takes touches there. False when nothing under root reads so.
bool tapNamed(QWidget *root, const QString &name);
// Touches the middle of the widget as a finger would: the touch goes to
// whatever takes touches there, which for a label is what lies under it.
void touch(QWidget *widget);

// A finger on the window, as a mouse or as a touch: its events go through
// the window to whatever lies under it, as a user's do. Points are in the
// coordinates of `over` as it stands when the finger goes down, so they stay
// put on the screen when a view moves with the finger.
enum class Pointer { Mouse, Touch };
class Finger
{
public:
    explicit Finger(QWidget *over, Pointer pointer = Pointer::Mouse);
    void down(const QPoint &at);
    // In small steps, as a finger moves.
    void moveTo(const QPoint &at);
    void up();

private:
    void put(const QPoint &at, int state);

    QPointer<QWidget> m_over;
    Pointer m_pointer;
    QPoint m_offset; // of `over` in its window when the finger went down
    QPoint m_at;
};
// Down at the first point, through the others, up at the last.
void drag(QWidget *over, const QList<QPoint> &path, Pointer pointer = Pointer::Mouse);

platform::Alert *lastAlert();
QString lastAlertText(); // "title|message"

// A small picture of one colour (4 × 3) as a PNG file's bytes.
QByteArray pngBytes(const QColor &color);
// Writes such a picture as "x.png" in the folder: its address (file:), empty when it cannot.
QUrl pngFile(const QString &folder, const QColor &color);
// The files image downloads have kept on disk (the data folder's "ImageCache").
QStringList imageCacheFiles();

bool grabToPng(QWidget *widget, const QString &path);
// The part of the widget that its ancestors leave uncut, in the widget's own coordinates.
QRect unclippedRect(const QWidget *widget);
// True when the label's text, as aligned in it, is wholly inside its unclipped part.
bool textFits(const QLabel *label);
// True when every pixel has one colour.
bool isBlank(const QImage &image);
// True when the widget, drawn alone, draws in its first or last column (the edges asked for), as a
// text cut at that edge does; for a one-line label, whose top-left corner shows its background.
bool inkAtEdges(QWidget *widget, Qt::Edges edges);

} // namespace testing_support
