/*
 * Runs two independent repeating polls and passes their results on through the callbacks
 * eventsArrived and signInLost. A poll sends a request for the signed-in user, and its reply later
 * updates the stored counts and order lists or reports a lost sign-in. stopPolls sets a flag that
 * is never cleared, so the timers cannot be started again on the same object.
 */
#include "HomePolls.h"

#include "AppOperations.h"
#include "AppReaders.h"
#include "MessageDataModel.h"
#include "OrderReminders.h"

#include "net/Reply.h"

namespace {

constexpr double kPollSeconds = 60.0;

} // namespace

HomePolls::HomePolls(QObject *parent)
    : QObject(parent)
{
}

HomePolls::~HomePolls()
{
    stopPolls();
}

void HomePolls::runLoopTimer()
{
    restartPoll(m_RunTimer, [this] { runAct(); });
}

void HomePolls::readOnlineStatus()
{
    restartPoll(m_readOnlineStatusTimer, [this] { runOnlineRequest(); });
}

// One timer per poll: a new period replaces the running one.
void HomePolls::restartPoll(QPointer<platform::Timer> &timer, std::function<void()> poll)
{
    // Without this check a late call to runLoopTimer or readOnlineStatus would bring a stopped
    // poll back.
    if (m_pollsStopped)
        return;
    // The old timer must be invalidated before its pointer is overwritten, or both would go on
    // firing.
    if (timer)
        timer->invalidate();
    timer = platform::Timer::scheduled(kPollSeconds, true, this, std::move(poll));
}

void HomePolls::stopPolls()
{
    // Set before the timers go, so that restartPoll and signInChecked already see the polls as
    // stopped.
    m_pollsStopped = true;
    for (QPointer<platform::Timer> *timer : {&m_RunTimer, &m_readOnlineStatusTimer}) {
        if (*timer)
            (*timer)->invalidate();
        *timer = nullptr;
    }
}

void HomePolls::runAct()
{
    // The lists are emptied before the request, so a failed reply leaves them empty, while the
    // three counts keep their last successful values.
    m_pushOrderArr.clear();
    m_orderArr.clear();
    m_pushTickOrderArr.clear();
    m_pushSignPayOrderArr.clear();
    app::orderEvents(signedInUser(), this, [this](const net::Reply &reply) {
        takeOrderEvents(reply);
        if (eventsArrived)
            eventsArrived();
    });
}

// Both polls ask about the signed-in user.
QString HomePolls::signedInUser() const
{
    return m_base.senderWithOpenRight_ID().value_or(QString());
}

void HomePolls::takeOrderEvents(const net::Reply &reply)
{
    const auto read = app::readOrderEvents(reply);
    if (!read.succeeded())
        return;
    const MessageDataModel &events = read.data;
    m_sign_Pay_CountStr = events.Sign_Pay_Count;
    m_CheckCountStr = events.CheckCount;
    m_ticketCountStr = events.TicketCount;
    const OrderReminders::Announced announced = OrderReminders::announce(events, m_base);
    m_orderArr = announced.orderArr;
    m_pushOrderArr = announced.pushOrderArr;
    m_pushSignPayOrderArr = announced.pushSignPayOrderArr;
    m_pushTickOrderArr = announced.pushTickOrderArr;
    // Notifying comes last, when the counts and lists already hold the new state.
    OrderReminders::notify(announced);
}

void HomePolls::runOnlineRequest()
{
    app::checkSignIn(signedInUser(), this, [this](const net::Reply &reply) { signInChecked(reply); });
}

bool HomePolls::signInIsGone(const net::Reply &reply)
{
    return app::readSignInCheck(reply).outcome == app::SignIn::Gone;
}

void HomePolls::signInChecked(const net::Reply &reply)
{
    // A reply can still arrive after stopPolls, for a request sent earlier; the flag keeps it from
    // reporting a lost sign-in.
    if (!m_pollsStopped && signInIsGone(reply) && signInLost)
        signInLost();
}
