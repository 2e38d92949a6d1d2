/*
 * Drives widgets with clicks, typed text and drags, and reads back their accessible names, alerts,
 * geometry and pixels. tap() goes straight to the widget it is given, while touch() goes to
 * whatever lies at its centre; tapNamed() looks a widget up by name and then clicks or touches it.
 * drag() works through Finger, whose down() must come before moveTo() and up(), because they use
 * the offset and position it stores.
 */
#include "TestHelpers.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationItem.h"
#include "platform/Settings.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/ViewController.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace testing_support {

void tap(QWidget *widget)
{
    if (!widget)
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // click() needs no position, so it works for a button scrolled out of sight; a disabled
        // one ignores it.
        button->click();
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void type(QWidget *field, const QString &text)
{
    if (!field)
        return;
    field->setFocus();
    // keyClicks() makes key presses from Latin characters only. One character from 0x80 up sends
    // the whole text as an input method's commit, so the field sees a single change instead of one
    // for each key.
    const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (latin) {
        QTest::keyClicks(field, text);
        return;
    }
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(field, &typed);
}

bool tapRow(platform::TableView *table, const platform::IndexPath &indexPath)
{
    if (!table)
        return false;
    // The row is scrolled in and the pending events are handled before its cell is asked for,
    // since a row out of view may have none.
    table->scrollToRowAtIndexPath(indexPath, platform::TableView::ScrollPosition::None, false);
    QCoreApplication::processEvents();
    platform::TableViewCell *cell = table->cellForRowAtIndexPath(indexPath);
    if (!cell || !cell->isVisible())
        return false;
    const QPoint middle = cell->rect().center();
    // mouseClick() delivers to the widget it is given without looking for children, so the child
    // under the middle is found here; a child that ignores the click passes it up to the cell.
    QWidget *target = cell->childAt(middle);
    if (!target)
        target = cell;
    const QPoint at = cell->mapTo(target->window(), middle);
    const QPoint local = target->mapFrom(target->window(), at);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    return true;
}

QString accessibleText(QWidget *widget, int kind)
{
    QAccessibleInterface *node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return node ? node->text(QAccessible::Text(kind)) : QString();
}

namespace {

void collectNames(QAccessibleInterface *node, QStringList &names, int depth)
{
    // An invisible node hides its whole subtree from the list, and the depth limit ends the walk
    // even if the tree loops.
    if (!node || depth > 40 || node->state().invisible)
        return;
    // A node's name comes before its children's, so the list follows the order of the tree.
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

} // namespace

QWidget *widgetReadAs(QWidget *root, const QString &name)
{
    return shownReadAs<QWidget>(root, name);
}

bool tapRightBarButton(platform::ViewController *page)
{
    if (!page || page->navigationItem().rightBarButtonItems().isEmpty())
        return false;
    // Triggers the first item directly, without a click on the bar.
    page->navigationItem().rightBarButtonItems().constFirst()->trigger();
    return true;
}

bool tapNamed(QWidget *root, const QString &name)
{
    QWidget *named = widgetReadAs(root, name);
    if (!named)
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(named)) {
        button->click();
        return true;
    }
    touch(named);
    return true;
}

void touch(QWidget *widget)
{
    if (!widget)
        return;
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    // A widget covering the centre gets the click, as it would from a real finger; where no child
    // lies there, the window itself gets it.
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

QStringList accessibleNames(QWidget *root)
{
    QStringList names;
    collectNames(root ? QAccessible::queryAccessibleInterface(root) : nullptr, names, 0);
    return names;
}

Finger::Finger(QWidget *over, Pointer pointer)
    : m_over(over)
    , m_pointer(pointer)
{
}

void Finger::down(const QPoint &at)
{
    if (!m_over)
        return;
    // The offset is fixed at the press: if the widget moves during the drag, as scrolled content
    // does, later points still follow the finger's path in the window.
    m_offset = m_over->mapTo(m_over->window(), QPoint(0, 0));
    m_at = at;
    put(at, QEventPoint::Pressed);
}

void Finger::moveTo(const QPoint &at)
{
    const QPoint from = m_at;
    // One move for about 8 pixels, and at least one: from (0, 0) to (0, 40) makes 5 moves, at y 8,
    // 16, 24, 32 and 40. The last lands exactly on the target.
    const int steps = std::max(1, (at - from).manhattanLength() / 8);
    for (int step = 1; step <= steps; ++step)
        put(from + (at - from) * step / steps, QEventPoint::Updated);
    m_at = at;
}

void Finger::up()
{
    put(m_at, QEventPoint::Released);
}

void Finger::put(const QPoint &local, int state)
{
    // A top-level widget has no window handle until its native window is created; until then
    // nothing is sent.
    QWindow *window = m_over ? m_over->window()->windowHandle() : nullptr;
    if (!window)
        return;
    const QPoint at = local + m_offset;
    if (m_pointer == Pointer::Touch) {
        // Created at the first touch and reused by later fingers, so the device is registered
        // once.
        static QPointingDevice *const screen = QTest::createTouchDevice();
        // The event is sent when this sequence is destroyed, at the return below.
        auto touch = QTest::touchEvent(window, screen);
        if (state == QEventPoint::Pressed)
            touch.press(0, at, window);
        else if (state == QEventPoint::Updated)
            touch.move(0, at, window);
        else
            touch.release(0, at, window);
        return;
    }
    if (state == QEventPoint::Pressed)
        QTest::mousePress(window, Qt::LeftButton, {}, at);
    else if (state == QEventPoint::Updated)
        QTest::mouseMove(window, at);
    else
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

void drag(QWidget *over, const QList<QPoint> &path, Pointer pointer)
{
    if (path.isEmpty())
        return;
    Finger finger(over, pointer);
    // A path of one point is a press and a release without a move.
    finger.down(path.first());
    for (int i = 1; i < path.size(); ++i)
        finger.moveTo(path.at(i));
    finger.up();
}

platform::Alert *lastAlert()
{
    return platform::Alert::last();
}

QString lastAlertText()
{
    platform::Alert *alert = platform::Alert::last();
    return alert ? alert->title() + '|' + alert->message() : QString();
}

QRect unclippedRect(const QWidget *widget)
{
    QRect shown = widget->rect();
    QPoint offset; // the widget's origin in the ancestor's coordinates
    // Each ancestor's rectangle is brought into the widget's coordinates and cut with what is
    // left. A widget 100 wide at x 80 in a parent 120 wide keeps x 0 to 39, so 40 pixels show.
    for (const QWidget *w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

bool textFits(const QLabel *label)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QRect box = label->contentsRect();
    int left = box.left();
    // QRect's right() is the last pixel inside, hence the 1: in a box from 0 to 99, text 30 wide
    // starts at 70 and ends at 99.
    if (label->alignment() & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    const QRect shown = unclippedRect(label);
    // The text must fit the label's own box and also lie within what the ancestors leave showing.
    return box.width() >= width && left >= shown.left() && left + width - 1 <= shown.right();
}

QByteArray pngBytes(const QColor &color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QUrl pngFile(const QString &folder, const QColor &color)
{
    // The name is fixed, so a second call for the same folder overwrites the first picture.
    QFile file(QDir(folder).filePath(QStringLiteral("x.png")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pngBytes(color)) < 0)
        return QUrl();
    return QUrl::fromLocalFile(file.fileName());
}

QStringList imageCacheFiles()
{
    QStringList files;
    // A cache folder that does not exist yet gives an empty list.
    QDirIterator it(QDir(platform::Settings::dataDir()).filePath(QStringLiteral("ImageCache")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

bool grabToPng(QWidget *widget, const QString &path)
{
    return widget && widget->grab().save(path, "PNG");
}

bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    // Blank means one colour throughout, whichever it is, so a single differing pixel is enough to
    // return false.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

bool inkAtEdges(QWidget *widget, Qt::Edges edges)
{
    // The background shows in the top-left corner, which a centred line of text leaves bare.
    const QImage image = widget->grab().toImage();
    if (image.isNull())
        return false;
    const QRgb background = image.pixel(0, 0);
    // Only the outermost column on the left or right is looked at; top and bottom add none.
    QList<int> columns;
    if (edges & Qt::LeftEdge)
        columns << 0;
    if (edges & Qt::RightEdge)
        columns << image.width() - 1;
    for (const int x : std::as_const(columns))
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace testing_support
