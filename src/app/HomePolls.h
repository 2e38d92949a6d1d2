#pragma once

#include "net/DataBase.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace net {
class Reply;
}

// The home page's two 60-second polls, without any widget: the user's order
// events (counts, numbers and the reminders for new ones) and the validity
// of the sign-in. They run from start until stopped or the sign-in is lost.
class HomePolls : public QObject
{
    Q_OBJECT
public:
    explicit HomePolls(QObject *parent = nullptr);
    ~HomePolls() override;

    // After every order-events reply, taken or not.
    std::function<void()> eventsArrived;
    // When the service says the sign-in is gone (the polls still run until stopped).
    std::function<void()> signInLost;

    // Start (or restart) the timers, run one poll, stop both for good.
    void runLoopTimer();
    void readOnlineStatus();
    void runAct();
    void runOnlineRequest();
    void stopPolls();

    platform::Timer *RunTimer() const { return m_RunTimer; }
    platform::Timer *readOnlineStatusTimer() const { return m_readOnlineStatusTimer; }
    QString CheckCountStr() const { return m_CheckCountStr; }
    QString ticketCountStr() const { return m_ticketCountStr; }
    QString sign_Pay_CountStr() const { return m_sign_Pay_CountStr; }
    QStringList orderArr() const { return m_orderArr; }
    QStringList pushOrderArr() const { return m_pushOrderArr; }
    QStringList pushSignPayOrderArr() const { return m_pushSignPayOrderArr; }
    QStringList pushTickOrderArr() const { return m_pushTickOrderArr; }

    // Only a status other than "1" says the sign-in is gone; no reply, a
    // failure or a reply without a status says nothing.
    static bool signInIsGone(const net::Reply &reply);

private:
    void restartPoll(QPointer<platform::Timer> &timer, std::function<void()> poll);
    QString signedInUser() const;
    void takeOrderEvents(const net::Reply &reply);
    void signInChecked(const net::Reply &reply);

    DataBase m_base;
    QPointer<platform::Timer> m_RunTimer;
    QPointer<platform::Timer> m_readOnlineStatusTimer;
    bool m_pollsStopped = false;

    QString m_CheckCountStr;
    QString m_ticketCountStr;
    QString m_sign_Pay_CountStr;
    QStringList m_orderArr;
    QStringList m_pushOrderArr;
    QStringList m_pushSignPayOrderArr;
    QStringList m_pushTickOrderArr;
};
