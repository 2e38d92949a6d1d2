/*
 * Turns an order's acceptance time into a deadline and reports the seconds left until it. start()
 * sets the deadline, and remainingSeconds() measures it against the clock afresh on each call, so
 * no tick count is kept.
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
    const QString whole = acceptDate.section(QLatin1Char('.'), 0, 0).trimmed();
    // Read as a bare wall time: the device's own zone (and its daylight-saving
    // gaps) must not touch a stamp made in China.
    const QString datePart = whole.section(QLatin1Char(' '), 0, 0);
    // "2024-03-05 10:00:00.123" has lost its fraction above and splits into "2024-03-05" and
    // "10:00:00". Without a time part the result is invalid.
    const QString timePart = whole.section(QLatin1Char(' '), 1);
    const QDate date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(timePart, QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
}

void PaymentCountdown::start(const QString &acceptDate)
{
    // Cleared first, so a restart that fails doesn't keep the earlier deadline.
    m_deadline = {};
    const QDateTime accepted = acceptanceTime(acceptDate);
    if (!accepted.isValid())
        return;
    const QDateTime current = now();
    // 600 seconds elapsed leave 2100; a stamp 60 seconds ahead gives -60, and 2760 is capped to
    // 2700.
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
    // A passed deadline reads 0 while isStarted() stays true, and a clock set back can't show more
    // than 2700.
    return int(qBound(qint64(0), now().secsTo(m_deadline), qint64(kWindowSeconds)));
}

QString PaymentCountdown::text(int remainingSeconds)
{
    const int r = qBound(0, remainingSeconds, kWindowSeconds);
    return QStringLiteral("请您在%1分%2秒之内支付，否则订单将被取消！")
        .arg(r / 60, 2, 10, QLatin1Char('0'))
        .arg(r % 60, 2, 10, QLatin1Char('0'));
}
