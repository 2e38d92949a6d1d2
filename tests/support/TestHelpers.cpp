#include "TestHelpers.h"

#include "net/HttpRequest.h"
#include "net/Reply.h"
#include "platform/Alert.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace testing_support {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void settle(int ms)
{
    QTest::qWait(ms);
}

void tap(QWidget *widget)
{
    if (!widget)
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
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
    QTest::keyClicks(field, text);
}

bool tapRow(platform::TableView *table, const platform::IndexPath &indexPath)
{
    if (!table)
        return false;
    table->scrollToRowAtIndexPath(indexPath, platform::TableView::ScrollPosition::None, false);
    QCoreApplication::processEvents();
    platform::TableViewCell *cell = table->cellForRowAtIndexPath(indexPath);
    if (!cell || !cell->isVisible())
        return false;
    const QPoint middle = cell->rect().center();
    QWidget *target = cell->childAt(middle);
    if (!target)
        target = cell;
    const QPoint at = cell->mapTo(target->window(), middle);
    const QPoint local = target->mapFrom(target->window(), at);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    return true;
}

bool waitForReplies(const QString &funName, const std::function<void()> &action, int count, int timeoutMs)
{
    const int start = net::ReplyEvents::shared().count(funName);
    if (action)
        action();
    return waitUntil([&] { return net::ReplyEvents::shared().count(funName) >= start + count; }, timeoutMs);
}

bool waitForReplyCount(const QString &funName, int total, int timeoutMs)
{
    return waitUntil([&] { return net::ReplyEvents::shared().count(funName) >= total; }, timeoutMs);
}

bool waitForIdleNetwork(int timeoutMs)
{
    // The shared client's exchanges and those of managers the app keeps (image downloads).
    const bool idle = waitUntil(
        [] {
            const QList<QNetworkReply *> exchanges = HttpRequest::share()->findChildren<QNetworkReply *>()
                + QCoreApplication::instance()->findChildren<QNetworkReply *>();
            return std::all_of(exchanges.begin(), exchanges.end(), [](QNetworkReply *r) { return r->isFinished(); });
        },
        timeoutMs);
    runQueued(); // handlers are delivered a turn after their exchange
    return idle;
}

void runQueued()
{
    // What runs queues more (a reply's handler shows an alert a turn later):
    // a few turns take the chains the app builds.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString accessibleText(QWidget *widget, int kind)
{
    QAccessibleInterface *node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return node ? node->text(QAccessible::Text(kind)) : QString();
}

namespace {

void collectNames(QAccessibleInterface *node, QStringList &names, int depth)
{
    if (!node || depth > 40 || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

} // namespace

QStringList accessibleNames(QWidget *root)
{
    QStringList names;
    collectNames(root ? QAccessible::queryAccessibleInterface(root) : nullptr, names, 0);
    return names;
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
    if (label->alignment() & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    const QRect shown = unclippedRect(label);
    return box.width() >= width && left >= shown.left() && left + width - 1 <= shown.right();
}

bool grabToPng(QWidget *widget, const QString &path)
{
    return widget && widget->grab().save(path, "PNG");
}

bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace testing_support
