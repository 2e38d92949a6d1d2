/*
 * Turns a flight record's raw fields into the strings, logo URL and stop-over flag of a row, and
 * looks records up by table section.
 */
#include "FlightListRows.h"

#include "net/ServiceAddress.h"
#include "ui/TextNumbers.h"

const AP_SearchControllerModel *FlightListRows::record(int section) const
{
    // Points into the held list, so the result must not be kept across replace() or clear().
    return section >= 0 && section < m_records.size() ? &m_records.at(section) : nullptr;
}

FlightRowTexts FlightListRows::textsOf(const AP_SearchControllerModel &m)
{
    using ui::integerValue;
    FlightRowTexts t;
    t.startTime = m.f3;
    t.endTime = m.f5;
    t.startAirport = m.p1 + m.f10;
    t.endAirport = m.p11 + m.f11;
    if (m.h6 != QLatin1String("A"))
        t.seats = QStringLiteral("(%1张)").arg(m.h6);
    t.discount = integerValue(m.h1) == 100 ? QStringLiteral("全价") : m.h1 + QStringLiteral("折");
    // For 135 minutes, 135 / 60 = 2 and 135 % 60 = 15 give "2小时15分".
    const int minutes = integerValue(m.f6);
    t.duration = QStringLiteral("%1小时%2分").arg(minutes / 60).arg(minutes % 60);
    t.price = QStringLiteral("¥%1").arg(ui::decimalValue(m.price), 0, 'f', 1);
    // One arg() call fills all five places in a single pass, so a "%1" inside a value is not
    // replaced in turn.
    t.line = QStringLiteral("%1%2  %3舱 | 机型%4 | %5")
                 .arg(m.a2, m.KEY, m.h7, m.f7,
                      integerValue(m.f12) != 0 ? QStringLiteral("有餐食") : QStringLiteral("无餐食"));
    t.logo = logoUrl(m.CA);
    t.stops = integerValue(m.f9) != 0;
    return t;
}

QUrl FlightListRows::logoUrl(const QString &airlineCode)
{
    const QString code = QString::fromLatin1(QUrl::toPercentEncoding(airlineCode));
    return QUrl(net::serviceAddress(QStringLiteral("/Images/Img/Air/%1.png").arg(code)), QUrl::StrictMode);
}
