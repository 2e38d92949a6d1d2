/*
 * Turns the three count texts into coloured message rows, leaving out those with nothing to
 * report. build pairs each template with its count, shows decides whether the pair yields a row,
 * and message assembles the text with its spans. Counts stay strings throughout and are never
 * parsed.
 */
#include "HomeMessages.h"

#include <QColor>

namespace {

// The text around the count of each message; the count starts where the prefix ends.
struct Template
{
    QString prefix;
    QString suffix;
};

const Template kApprovals{QStringLiteral("您当前有"), QStringLiteral("条待审批订单 >>")};
const Template kFees{QStringLiteral("您有"), QStringLiteral("条待支付改签费的订单 >>")};
const Template kTrips{QStringLiteral("您当前有"), QStringLiteral("条待出行航班 >>")};

const QColor kHighlight(236, 106, 65);

HomeMessages::Message message(const Template &t, const QString &count, qreal fontSize)
{
    // The spans joined must equal the plain text; a count of "3" gives "您当前有" + "3" + "条待审批订单 >>"
    // in both.
    return {t.prefix + count + t.suffix, {{t.prefix}, {count, kHighlight, fontSize, true}, {t.suffix}}};
}

} // namespace

const QString HomeMessages::kNoTrips = QStringLiteral("您今天没有出行计划");

bool HomeMessages::shows(const QString &count)
{
    return !count.isEmpty() && count != QLatin1String("0");
}

QString HomeMessages::badgeFor(const QString &count)
{
    return shows(count) ? count : QString();
}

QList<HomeMessages::Message> HomeMessages::build(const QString &checkCount, const QString &signPayCount,
                                                 const QString &ticketCount, qreal highlightFontSize)
{
    QList<Message> out;
    // The pairs hold references, so no string is copied; the array's order is the order of the
    // rows.
    const std::pair<const Template &, const QString &> rows[] = {
        {kApprovals, checkCount}, {kFees, signPayCount}, {kTrips, ticketCount}};
    for (const auto &[t, count] : rows) {
        if (shows(count))
            out << message(t, count, highlightFontSize);
    }
    return out;
}
