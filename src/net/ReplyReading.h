#pragma once

#include "Reply.h"

#include <QString>

#include <variant>

namespace net {

// How most operations end.
enum class Outcome {
    Failed,
    Succeeded,
};

// What a reader makes of one reply: the outcome the page switches on, the
// message it shows (empty: it stays silent) and the data it draws. An
// outcome of its own starts with the failure, the reading of a blank reply.
template <class Data = std::monostate, class Kind = Outcome>
struct Result
{
    Kind outcome{};
    QString message;
    Data data{};

    bool succeeded() const { return outcome == Kind::Succeeded; }
};

// The rule most readers hold, in parts: which of them an operation asks for
// is that operation's own rule.
struct Rule
{
    bool fagOne = true;     // "FAG" reads 1
    bool errorEmpty = true; // no "Error"
    bool payload = false;   // "RET" holds something
    bool retObject = false; // "RET" is a dictionary, an empty one too
};

// Whether an answered reply meets the rule; an unanswered one never does.
bool meets(const Reply &reply, Rule rule);

// The common reading as a result, its message Reply::failureMessage(fallback, whenDown).
Result<> commonResult(const Reply &reply, const QString &fallback, const QString &whenDown);

} // namespace net
