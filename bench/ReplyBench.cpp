// Cost of turning a large reply into records, against the bare parse.
#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Times several ways from one large reply to records. reply() builds the bytes once and all four
// benchmarks use them: BM_ParseReply is Qt's parse alone, BM_MapParsedReply the mapping alone, and
// the last two do both, one through net::Reply and the other through Qt's document. The gap
// between those two is what reading through net::Reply gains or costs.
constexpr int kRecords = 2000;
// Has to match the fields of OrderModel, ORDER_F00 to ORDER_F49; change both together, or the
// reply and the record no longer cover the same fields.
constexpr int kFields = 50;

// Fields stand one to a line, as the record tables number them by line.
struct OrderModel
{
    NET_RECORD(OrderModel)
    NET_FIELD(QString, ORDER_F00);
    NET_FIELD(QString, ORDER_F01);
    NET_FIELD(QString, ORDER_F02);
    NET_FIELD(QString, ORDER_F03);
    NET_FIELD(QString, ORDER_F04);
    NET_FIELD(QString, ORDER_F05);
    NET_FIELD(QString, ORDER_F06);
    NET_FIELD(QString, ORDER_F07);
    NET_FIELD(QString, ORDER_F08);
    NET_FIELD(QString, ORDER_F09);
    NET_FIELD(QString, ORDER_F10);
    NET_FIELD(QString, ORDER_F11);
    NET_FIELD(QString, ORDER_F12);
    NET_FIELD(QString, ORDER_F13);
    NET_FIELD(QString, ORDER_F14);
    NET_FIELD(QString, ORDER_F15);
    NET_FIELD(QString, ORDER_F16);
    NET_FIELD(QString, ORDER_F17);
    NET_FIELD(QString, ORDER_F18);
    NET_FIELD(QString, ORDER_F19);
    NET_FIELD(QString, ORDER_F20);
    NET_FIELD(QString, ORDER_F21);
    NET_FIELD(QString, ORDER_F22);
    NET_FIELD(QString, ORDER_F23);
    NET_FIELD(QString, ORDER_F24);
    NET_FIELD(QString, ORDER_F25);
    NET_FIELD(QString, ORDER_F26);
    NET_FIELD(QString, ORDER_F27);
    NET_FIELD(QString, ORDER_F28);
    NET_FIELD(QString, ORDER_F29);
    NET_FIELD(QString, ORDER_F30);
    NET_FIELD(QString, ORDER_F31);
    NET_FIELD(QString, ORDER_F32);
    NET_FIELD(QString, ORDER_F33);
    NET_FIELD(QString, ORDER_F34);
    NET_FIELD(QString, ORDER_F35);
    NET_FIELD(QString, ORDER_F36);
    NET_FIELD(QString, ORDER_F37);
    NET_FIELD(QString, ORDER_F38);
    NET_FIELD(QString, ORDER_F39);
    NET_FIELD(QString, ORDER_F40);
    NET_FIELD(QString, ORDER_F41);
    NET_FIELD(QString, ORDER_F42);
    NET_FIELD(QString, ORDER_F43);
    NET_FIELD(QString, ORDER_F44);
    NET_FIELD(QString, ORDER_F45);
    NET_FIELD(QString, ORDER_F46);
    NET_FIELD(QString, ORDER_F47);
    NET_FIELD(QString, ORDER_F48);
    NET_FIELD(QString, ORDER_F49);
};

// About 1 MB: 2,000 order records of 50 short texts each.
const QByteArray &reply()
{
    // Made on the first call, which each benchmark does before its loop, so the building is never
    // timed.
    static const QByteArray bytes = [] {
        QJsonArray orders;
        for (int r = 0; r < kRecords; ++r) {
            QJsonObject order;
            // The number is padded to two digits to spell the field names of OrderModel: for
            // record 3, f = 7 gives ORDER_F07 with the text 值3-7.
            for (int f = 0; f < kFields; ++f)
                order.insert(QStringLiteral("ORDER_F%1").arg(f, 2, 10, QLatin1Char('0')),
                             QStringLiteral("值%1-%2").arg(r).arg(f));
            orders.append(order);
        }
        const QJsonObject ret{{"Sys_Order", orders}, {"Record_Count", QString::number(kRecords)}};
        return QJsonDocument(QJsonObject{{"FAG", "1"}, {"Error", ""}, {"RET", ret}}).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void BM_ParseReply(benchmark::State &state)
{
    const QByteArray &bytes = reply();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    // The total over all rounds, from which the library works out bytes per second.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The bytes as they arrive, checked and read into records.
void BM_ParseAndMapReply(benchmark::State &state)
{
    const QByteArray &bytes = reply();
    for (auto _ : state) {
        // The reply is a temporary, so making and destroying it both fall inside the round, unlike
        // in BM_MapParsedReply, which keeps one for all rounds.
        const QList<OrderModel> orders = net::Reply::read(bytes).list<OrderModel>(QStringLiteral("Sys_Order"));
        benchmark::DoNotOptimize(orders.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The mapping alone, from a reply checked once.
void BM_MapParsedReply(benchmark::State &state)
{
    const net::Reply checked = net::Reply::read(reply());
    for (auto _ : state) {
        const QList<OrderModel> orders = checked.list<OrderModel>(QStringLiteral("Sys_Order"));
        benchmark::DoNotOptimize(orders.data());
    }
}

// The old way: Qt's document, then the mapping over it.
void BM_ParseDocumentAndMapReply(benchmark::State &state)
{
    const QByteArray &bytes = reply();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        // Walks down to the array by hand. A missing key would give an empty value rather than an
        // error, and the round would then time next to nothing.
        const QList<OrderModel> orders =
            net::recordsFrom<OrderModel>(doc.object().value("RET").toObject().value("Sys_Order"));
        benchmark::DoNotOptimize(orders.data());
    }
}

BENCHMARK(BM_ParseReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapParsedReply)->Unit(benchmark::kMillisecond);
// Compared by name with BM_ParseReply under a budget of 0.7: if the bare parse takes 10 ms,
// reading and mapping may take 7 ms.
BENCHMARK(BM_ParseAndMapReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDocumentAndMapReply)->Unit(benchmark::kMillisecond);

} // namespace
