#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The 45 minutes an order waits for online payment. The service stamps the
// acceptance time in China time, whatever zone the device is in; the count
// runs to a deadline on the clock, so a late timer never stretches it.
class PaymentCountdown
{
public:
    static constexpr int kWindowSeconds = 2700;
    using Clock = std::function<QDateTime()>;

    explicit PaymentCountdown(Clock clock = {});

    // Starts from an acceptance time "yyyy-MM-dd HH:mm:ss[.fff]". An unreadable
    // time, or one 45 minutes or more ago, leaves nothing to count.
    void start(const QString &acceptDate);
    bool isStarted() const { return m_deadline.isValid(); }

    // Whole seconds left, from 0 to 2700.
    int remainingSeconds() const;
    static QString text(int remainingSeconds);
    // The six characters of minutes and seconds inside text().
    static constexpr int kHighlightStart = 3;
    static constexpr int kHighlightLength = 6;

    static QDateTime acceptanceTime(const QString &acceptDate);

private:
    QDateTime now() const;

    Clock m_clock;
    QDateTime m_deadline;
};
