#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

class QWidget;
class QImage;
class QLabel;
class QRect;

namespace platform {
class Alert;
class TableView;
struct IndexPath;
}

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

// Processes events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
// Lets queued events run for a while.
void settle(int ms = 20);

void tap(QWidget *widget);
void type(QWidget *field, const QString &text);

// Scrolls the row into view and clicks the real widget under its middle, as
// a finger would; false when the row has no cell on screen.
bool tapRow(platform::TableView *table, const platform::IndexPath &indexPath);

// Waits until `count` more replies of the operation have been delivered
// (counted from the call), e.g. waitForReplies("Get_User", [&]{ tap(button); }).
bool waitForReplies(const QString &funName, const std::function<void()> &action, int count = 1, int timeoutMs = 5000);
// Waits until at least `total` replies of the operation were delivered since the last reset.
bool waitForReplyCount(const QString &funName, int total, int timeoutMs = 5000);
// Waits until every exchange of the shared request client (and of the image
// downloads) has ended and its
// completion has run; at once when none is under way. What an action did not
// send by then, it did not send.
bool waitForIdleNetwork(int timeoutMs = 5000);
// Runs what is queued on the event loop now, without waiting for anything else.
void runQueued();

// What a screen reader hears of the widget: its accessible name, or another text of it.
QString accessibleText(QWidget *widget, int kind = 0 /* QAccessible::Name */);
// The names of the widget and everything inside it that a screen reader
// would read, in the order the accessible tree gives them.
QStringList accessibleNames(QWidget *root);

platform::Alert *lastAlert();
QString lastAlertText(); // "title|message"

bool grabToPng(QWidget *widget, const QString &path);
// The part of the widget that its ancestors leave uncut, in the widget's own coordinates.
QRect unclippedRect(const QWidget *widget);
// True when the label's text, as aligned in it, is wholly inside its unclipped part.
bool textFits(const QLabel *label);
// True when every pixel has one colour.
bool isBlank(const QImage &image);

} // namespace testing_support
