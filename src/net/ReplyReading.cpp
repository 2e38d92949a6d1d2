/*
 * Checks a reply against the chosen parts of a Rule, and turns its failure message into a Result.
 */
#include "ReplyReading.h"

namespace net {

bool meets(const Reply &reply, Rule rule)
{
    return reply.isAnswered() && (!rule.fagOne || reply.fagIsOne()) && (!rule.errorEmpty || reply.errorIsEmpty())
        && (!rule.payload || reply.hasPayload()) && (!rule.retObject || reply.ret().isObject());
}

Result<> commonResult(const Reply &reply, const QString &fallback, const QString &whenDown)
{
    const QString failure = reply.failureMessage(fallback, whenDown);
    // Success is judged by the message alone: any text means Failed.
    return {failure.isEmpty() ? Outcome::Succeeded : Outcome::Failed, failure, {}};
}

} // namespace net
