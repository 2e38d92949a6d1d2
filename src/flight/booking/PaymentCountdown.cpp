/*
 * Turns an order's acceptance stamp into a deadline on the device's clock and reports the seconds
 * left until it. start() must run first; remainingSeconds() then asks the clock again on each
 * call, so no counter is kept here, and text() formats the result.
 */
#include "PaymentCountdown.h"

#include <QTimeZone>

PaymentCountdown::PaymentCountdown(Clock clock)
    : m_clock(std::move(clock))
{
}

QDateTime PaymentCountdown::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

QDateTime PaymentCountdown::acceptanceTime(const QString &acceptDate)
{
    // Cuts a fraction such as ".0" off the seconds, which the format below would not match.
    const QString whole = acceptDate.section(QLatin1Char('.'), 0, 0).trimmed();
    const QDateTime local = QDateTime::fromString(whole, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        return {};
    // The stamp carries no zone, so it is read as Shanghai time whatever the device's own zone is.
    return QDateTime(local.date(), local.time(), QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
}

void PaymentCountdown::start(const QString &acceptDate)
{
    // Cleared first, so an unreadable stamp or a used-up window leaves no old deadline running.
    m_deadline = {};
    const QDateTime accepted = acceptanceTime(acceptDate);
    if (!accepted.isValid())
        return;
    const QDateTime current = now();
    // Negative when the stamp lies ahead of the clock. With a window of 2700, an order accepted
    // 600 seconds ago has 2100 left.
    const qint64 elapsed = accepted.secsTo(current);
    // A stamp ahead of the device's clock still gives 45 minutes at most.
    const qint64 remaining = qMin(qint64(kWindowSeconds), kWindowSeconds - elapsed);
    if (remaining <= 0)
        return;
    m_deadline = current.addSecs(remaining);
}

int PaymentCountdown::remainingSeconds() const
{
    if (!m_deadline.isValid())
        return 0;
    return int(qBound(qint64(0), now().secsTo(m_deadline), qint64(kWindowSeconds)));
}

QString PaymentCountdown::text(int remainingSeconds)
{
    const int r = qBound(0, remainingSeconds, kWindowSeconds);
    // Both numbers are padded to two digits: 125 seconds gives 02分05秒.
    return QStringLiteral("请您在%1分%2秒之内支付，否则订单将被取消！")
        .arg(r / 60, 2, 10, QLatin1Char('0'))
        .arg(r % 60, 2, 10, QLatin1Char('0'));
}
