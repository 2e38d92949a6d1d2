/*
 * Supplies fixed flight search data for benchmarks: a list of airline codes and a compact JSON
 * reply built from it. The reply is assembled on first use, one element per index, and kept for
 * later calls, so repeated measurements read the same bytes.
 */
#include "Flights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace bench {

namespace {
constexpr int kFlights = 500;
}

const QStringList &airlineCodes()
{
    static const QStringList codes{"CA", "MU", "CZ", "HU", "3U", "ZH", "FM", "HO", "KN", "9C", "MF", "EU"};
    return codes;
}

namespace {

// Flight fields follow from i alone, which keeps the reply reproducible. For i = 7 the code is HO,
// KEY is HO1007, f3 is 13:07, the price is 607 and f9 is "0"; f9 is "1" where i % 5 is 3, such as
// i = 8.
QJsonObject flightElement(int i)
{
    const QString code = airlineCodes().at(i % airlineCodes().size());
    return {
        {"KEY", QStringLiteral("%1%2").arg(code).arg(1000 + i)},
        {"CA", code},
        {"a2", QStringLiteral("东方航空")},
        {"f3", QStringLiteral("%1:%2").arg(6 + i % 17, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))},
        {"f5", "10:15"},
        {"p1", QStringLiteral("首都")},
        {"f10", "T3"},
        {"p11", QStringLiteral("虹桥")},
        {"f11", "T2"},
        {"p3", QStringLiteral("北京")},
        {"p33", QStringLiteral("上海")},
        {"f6", "135"},
        {"f9", QString::number(i % 5 == 3)},
        {"h1", "85"},
        {"价格", QString::number(600 + i)},
        {"h6", "A"},
        {"h7", "B"},
        {"f7", "330"},
        {"f12", "1"},
        {"h9", "TGX-D"},
        {"折扣信息", QStringLiteral("8.5折")},
        {"节省", "120"},
        {"d_ENCOURAGE_FEE", "0"},
        {"起飞日期", "2027-03-01"},
        {"到达日期", "2027-03-01"},
        {"舱位", QStringLiteral("经济舱")},
        {"a1", ""},
        {"a3", ""},
        {"f8", ""},
        {"p2", ""},
        {"p22", ""}};
}

} // namespace

const QByteArray &flightReply()
{
    // The lambda runs once, when the static is initialised, so the cost of building falls on the
    // first caller.
    static const QByteArray bytes = [] {
        QJsonArray flights;
        for (int i = 0; i < kFlights; ++i)
            flights.append(flightElement(i));
        const QJsonObject reply{{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"Air_Data", flights}}}};
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

} // namespace bench
