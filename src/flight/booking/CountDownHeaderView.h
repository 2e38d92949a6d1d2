#pragma once

#include "flight/orders/PaymentCountdown.h"

#include <QPointer>
#include <QWidget>

class QLabel;
namespace platform {
class Timer;
}

// The payment countdown above the booking result list. Its timer goes with
// the view, so a countdown never outlives its page.
class CountDownHeaderView : public QWidget
{
    Q_OBJECT
public:
    // Posted when the time is up: the result page reloads its orders.
    static const QString kTimeUpNotification;

    explicit CountDownHeaderView(QWidget *parent = nullptr);

    // Starts the countdown unless one is running.
    void setDate(const QString &acceptDate);
    bool isRunning() const;
    void setClock(PaymentCountdown::Clock clock) { m_clock = std::move(clock); }

    QLabel *title = nullptr;
    // The shown sentence without its highlight.
    QString plainText() const { return m_plain; }
    // One step of the timer; tests call it instead of waiting a second.
    void tick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void display(int remainingSeconds);

    PaymentCountdown::Clock m_clock;
    PaymentCountdown m_countdown;
    QPointer<platform::Timer> m_timer;
    QString m_plain;
};
