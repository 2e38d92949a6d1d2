// Cost of turning a large reply into records, against the bare parse.
#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 2000;
constexpr int kFields = 50;

// clang-format off
#define ORDER_FIELDS(X) \
    X(ORDER_F00) X(ORDER_F01) X(ORDER_F02) X(ORDER_F03) X(ORDER_F04) X(ORDER_F05) X(ORDER_F06) X(ORDER_F07) X(ORDER_F08) X(ORDER_F09) \
    X(ORDER_F10) X(ORDER_F11) X(ORDER_F12) X(ORDER_F13) X(ORDER_F14) X(ORDER_F15) X(ORDER_F16) X(ORDER_F17) X(ORDER_F18) X(ORDER_F19) \
    X(ORDER_F20) X(ORDER_F21) X(ORDER_F22) X(ORDER_F23) X(ORDER_F24) X(ORDER_F25) X(ORDER_F26) X(ORDER_F27) X(ORDER_F28) X(ORDER_F29) \
    X(ORDER_F30) X(ORDER_F31) X(ORDER_F32) X(ORDER_F33) X(ORDER_F34) X(ORDER_F35) X(ORDER_F36) X(ORDER_F37) X(ORDER_F38) X(ORDER_F39) \
    X(ORDER_F40) X(ORDER_F41) X(ORDER_F42) X(ORDER_F43) X(ORDER_F44) X(ORDER_F45) X(ORDER_F46) X(ORDER_F47) X(ORDER_F48) X(ORDER_F49)
// clang-format on

struct OrderModel
{
    NET_RECORD(OrderModel)
#define DECLARE(name) NET_FIELD(QString, name);
    ORDER_FIELDS(DECLARE)
#undef DECLARE
};

// About 1 MB: 2,000 order records of 50 short texts each.
const QByteArray &reply()
{
    static const QByteArray bytes = [] {
        QJsonArray orders;
        for (int r = 0; r < kRecords; ++r) {
            QJsonObject order;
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
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The bytes as they arrive, checked and read into records.
void BM_ParseAndMapReply(benchmark::State &state)
{
    const QByteArray &bytes = reply();
    for (auto _ : state) {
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
        const QList<OrderModel> orders =
            net::recordsFrom<OrderModel>(doc.object().value("RET").toObject().value("Sys_Order"));
        benchmark::DoNotOptimize(orders.data());
    }
}

BENCHMARK(BM_ParseReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapParsedReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndMapReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDocumentAndMapReply)->Unit(benchmark::kMillisecond);

} // namespace
