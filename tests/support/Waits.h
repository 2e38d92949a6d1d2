#pragma once

#include <QString>
#include <functional>
#include <ostream>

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

} // namespace testing_support
