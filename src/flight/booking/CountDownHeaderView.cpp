/*
 * Shows the time left for payment and announces when it has run out. setDate starts a
 * PaymentCountdown and a repeating one-second timer; each tick asks the countdown for the
 * remaining seconds and redraws the sentence. At zero the timer is stopped and the notification
 * posted. A clock has to be set before setDate, which hands it to the new countdown.
 */
#include "CountDownHeaderView.h"

#include "platform/NotificationCenter.h"
#include "platform/Timer.h"

#include <QLabel>

const QString CountDownHeaderView::kTimeUpNotification = QStringLiteral("CountDownHeaderView");

CountDownHeaderView::CountDownHeaderView(QWidget *parent)
    : QWidget(parent)
{
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::RichText);
    title->setStyleSheet(QStringLiteral("color: #6d6d6d; font-size: 14px;"));
    display(PaymentCountdown::kWindowSeconds - 1);
}

void CountDownHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    title->setGeometry(15, 0, width() - 30, 40);
}

bool CountDownHeaderView::isRunning() const
{
    return m_timer && m_timer->isValid();
}

void CountDownHeaderView::setDate(const QString &acceptDate)
{
    if (isRunning())
        return;
    m_countdown = PaymentCountdown(m_clock);
    m_countdown.start(acceptDate);
    // When the countdown does not start, zero is shown with no timer, so no time-up notification
    // follows.
    if (!m_countdown.isStarted()) {
        display(0);
        return;
    }
    m_timer = platform::Timer::scheduled(1.0, true, this, [this] { tick(); });
    // The first tick shows the time at once instead of a second later. It needs the timer already
    // in place, because tick() returns when nothing is running.
    tick();
}

void CountDownHeaderView::tick()
{
    if (!isRunning())
        return;
    const int remaining = m_countdown.remainingSeconds();
    display(remaining);
    if (remaining > 0)
        return;
    // The timer is stopped before posting, so an observer that calls setDate in response is not
    // turned away as already running.
    if (m_timer)
        m_timer->invalidate();
    platform::NotificationCenter::defaultCenter().postNotification(kTimeUpNotification);
}

void CountDownHeaderView::display(int remainingSeconds)
{
    m_plain = PaymentCountdown::text(remainingSeconds);
    // The highlight is cut by its position in the plain sentence; escaping comes afterwards, since
    // it could lengthen the text and shift those positions.
    const QString head = m_plain.left(PaymentCountdown::kHighlightStart);
    const QString mark = m_plain.mid(PaymentCountdown::kHighlightStart, PaymentCountdown::kHighlightLength);
    const QString tail = m_plain.mid(PaymentCountdown::kHighlightStart + PaymentCountdown::kHighlightLength);
    title->setText(QStringLiteral("%1<span style=\"font-family: Courier; font-size: 16px; color: rgb(236,106,65);\">"
                                  "%2</span>%3")
                       .arg(head.toHtmlEscaped(), mark.toHtmlEscaped(), tail.toHtmlEscaped()));
}
