// The outbound flight list at 500 flights: mapping the reply against the bare
// parse, replacing the rows with the first screen built, and scrolling.
#include "flight/search/AP_SearchController.h"
#include "flight/search/AP_SearchControllerModel.h"

#include "net/HttpRequest.h"
#include "net/Reply.h"
#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/Images.h"
#include "platform/Settings.h"
#include "platform/TableView.h"
#include "support/Flights.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// Times a flight reply on its way from bytes to a scrolling list, one stage at a time. The first
// three benchmarks all start from bench::flightReply() and differ in how far they go: Qt's parse
// alone, the mapping alone, or both from the raw bytes. The two list benchmarks each build their
// own ShownList, which shows the page offline and maps the records before the timed loop. Their
// rounds therefore hold just the new rows or the scroll step, plus the event processing that
// follows.
void BM_FlightReplyParse(benchmark::State &state)
{
    const QByteArray &bytes = bench::flightReply();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
}

// Reads the bytes afresh in each round, so the check and the mapping both count. The closing ratio
// finds this benchmark and BM_FlightReplyParse by name; if either is renamed or filtered out, that
// ratio is skipped without a message.
void BM_FlightReplyParseAndMap(benchmark::State &state)
{
    const QByteArray &bytes = bench::flightReply();
    for (auto _ : state) {
        const net::Reply reply = net::Reply::read(bytes);
        const QList<AP_SearchControllerModel> flights =
            reply.list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
        benchmark::DoNotOptimize(flights.data());
    }
}

// The mapping alone, from a reply checked once.
void BM_FlightReplyMapParsed(benchmark::State &state)
{
    const net::Reply reply = net::Reply::read(bench::flightReply());
    for (auto _ : state) {
        const QList<AP_SearchControllerModel> flights =
            reply.list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
        benchmark::DoNotOptimize(flights.data());
    }
}

// The list page with its rows exposed; it runs offline.
class BenchList : public AP_SearchController
{
public:
    using FlightListPage::applyRows;
};

QApplication &application()
{
    // The bench's main makes the one application.
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

struct ShownList
{
    ShownList()
    {
        application();
        platform::Animations::setEnabled(false);
        platform::Settings::set("service", "http://127.0.0.1:9");
        // Has to be set before the page is made below, or its first load could try the network.
        HttpRequest::setReachableCheck([] { return false; }); // the first load answers at once, offline
        // Every airline's logo is in memory, as after the first screens.
        QPixmap logo(40, 40);
        logo.fill(Qt::red);
        for (const QString &code : bench::airlineCodes())
            platform::Images::keepInMemory(FlightListRows::logoUrl(code), logo);
        page = new BenchList;
        *page->parameterDict = {{"FG", "1"}, {"SD", "2027年03月01日"}};
        page->dict.params = std::make_shared<QJsonObject>(QJsonObject{{"CODE", "B"}, {"DAY", "2027年03月01日"}});
        page->view()->resize(375, 603);
        page->view()->show();
        QCoreApplication::processEvents();
        // Events have run by now, so an alert raised by the first load is already up and can be
        // dismissed before the timing.
        platform::Alert::dismissAll();
        const QJsonObject reply = QJsonDocument::fromJson(bench::flightReply()).object();
        // Mapped once here, so the timed loops start from finished records.
        records = net::Reply::answered(reply).list<AP_SearchControllerModel>(QStringLiteral("Air_Data"));
    }
    ~ShownList() { delete page; }

    BenchList *page = nullptr;
    QList<AP_SearchControllerModel> records;
};

void BM_FlightListReplaceRows(benchmark::State &state)
{
    ShownList list;
    for (auto _ : state) {
        list.page->applyRows(list.records);
        QCoreApplication::processEvents(); // lays out and builds the first screen
        benchmark::DoNotOptimize(list.page->SearchTableView->visibleCells().size());
    }
}

void BM_FlightListScrollOneScreen(benchmark::State &state)
{
    ShownList list;
    list.page->applyRows(list.records);
    // The rows are laid out before the sizes below are read from the table.
    QCoreApplication::processEvents();
    platform::TableView *table = list.page->SearchTableView;
    const qreal screen = table->viewport()->height();
    const qreal end = table->contentSize().height() - screen;
    qreal offset = 0;
    for (auto _ : state) {
        // Goes back to the top when a whole screen no longer fits. With a screen of 600 and an end
        // of 1,500 the offsets run 600, 1,200, 0, 600.
        offset = offset + screen > end ? 0 : offset + screen;
        table->setContentOffset(QPointF(0, offset));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table->visibleCells().size());
    }
}

BENCHMARK(BM_FlightReplyParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlightReplyMapParsed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlightReplyParseAndMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlightListReplaceRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlightListScrollOneScreen)->Unit(benchmark::kMillisecond);

} // namespace
