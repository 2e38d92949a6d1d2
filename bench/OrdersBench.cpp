// Taking in a page of flight orders: mapping and placing it, and the
// orders table drawing again with it.
#include "orders/FlightOrderList.h"
#include "orders/OrderReaders.h"
#include "orders/OrderRules.h"
#include "orders/OrdersTabList.h"
#include "orders/orderViewCell.h"

#include "platform/TableView.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

QJsonObject flightOrder(int n, bool cancelled)
{
    return {{"ORDER_ID", QStringLiteral("F2016%1").arg(n, 8, 10, QLatin1Char('0'))},
            {"ORDER_STATES", cancelled ? "已取消" : "已出票"},
            {"ORDER_SUBPMTYPE", n % 3 ? "月结" : "网上支付"},
            {"ORDER_PAYSTATIS", "已付款"},
            {"ORDER_SHOULD_FEE", QString::number(560 + n)},
            {"ORDER_ACCEPTDATE", "2016-05-01 09:30:00"},
            {"ORDER_OPSDATE", "2016-05-02 10:45:00"},
            {"ORDER_ISWEB", "因公"},
            {"ORDER_PE", "王伟"},
            {"ORDER_SUBPMTYPE_ID", "ba096167-e5a4-4c34-8135-1f601855c9e2"},
            {"ORDER_TRAVELCONTENT", "拜访客户"},
            {"ORDER_SAIL",
             "1,北京,上海,PEK,SHA,2016-05-12 08:00,2016-05-12 10:15,2,经济舱,CA1831,Y|"
             "2,上海,广州,SHA,CAN,2016-05-14 18:00,2016-05-14 20:30,2,经济舱,MU5137,B"}};
}

// Ten orders, the last cancelled.
QJsonArray pageOf(int first)
{
    QJsonArray page;
    for (int i = 0; i < 10; ++i)
        page.append(flightOrder(first + i, i == 9));
    return page;
}

// Pages are taken one after another into one list; every kRefill pages the
// list is built again from the held pages, so that it holds from `held` to
// `held` + 10 × kRefill orders and the rebuild stays out of nearly every round.
constexpr int kRefill = 20;

// The pages a list holding `held` orders took, built once.
std::vector<QJsonArray> heldPages(int held)
{
    std::vector<QJsonArray> pages;
    for (int first = 0; first < held; first += 10)
        pages.push_back(pageOf(first));
    return pages;
}

// Mapping and placing one page while `held` orders are already held.
void BM_OrderPageAppend(benchmark::State &state)
{
    const int held = int(state.range(0));
    const std::vector<QJsonArray> pages = heldPages(held);
    std::vector<QJsonArray> next;
    for (int i = 0; i < kRefill; ++i)
        next.push_back(pageOf(held + 10 * i));
    constexpr int total = 1 << 30;
    std::optional<FlightOrderList> list;
    int round = kRefill;
    for (auto _ : state) {
        if (round == kRefill) {
            state.PauseTiming();
            list.reset(); // the last rounds' orders go away outside the measure
            list.emplace(true);
            for (const QJsonArray &page : pages)
                list->takePage(page, total);
            round = 0;
            state.ResumeTiming();
        }
        list->takePage(next[size_t(round++)], total);
        benchmark::DoNotOptimize(list->count());
    }
}
BENCHMARK(BM_OrderPageAppend)->Arg(0)->Arg(990)->Unit(benchmark::kMicrosecond);

// The orders tab's table as the tab feeds it: one section per order, a new
// row for each order in view, heights from the records.
class OrdersTable : public platform::TableViewDataSource, public platform::TableViewDelegate
{
public:
    OrdersTabList list;
    int numberOfSections(platform::TableView *) override { return list.count(); }
    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override
    {
        return list.rowHeight(indexPath.section);
    }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 2.5; }
    qreal heightForFooterInSection(platform::TableView *, int) override { return 2.5; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override
    {
        const orderModel *order = list.flightAt(indexPath.section);
        if (!order)
            return new platform::TableViewCell;
        auto *cell = new orderViewCell(platform::TableViewCell::Style::Default, QStringLiteral("HelpCellID"), *order);
        cell->orderAmount->setText(order->ORDER_ID);
        cell->Amount->setText(orders::flightAmount(order->ORDER_SHOULD_FEE));
        return cell;
    }
};

net::Reply replyOf(int page)
{
    const QJsonObject ret{{"Record_Count", QString::number(1 << 30)}, {"Sys_Order", pageOf((page - 1) * 10)}};
    return net::Reply::answered({{"FAG", "1"}, {"Error", ""}, {"RET", ret}});
}

// The tab taking in page 100 and on (the list built again every kRefill
// pages), the table drawn again.
void BM_OrdersTabTakePage(benchmark::State &state)
{
    OrdersTable source;
    platform::TableView table(platform::TableView::Style::Grouped);
    table.resize(362, 554);
    table.setDataSource(&source);
    table.setDelegate(&source);
    table.show();
    std::vector<net::Reply> held;
    for (int page = 1; page < 100; ++page)
        held.push_back(replyOf(page));
    std::vector<net::Reply> next;
    for (int page = 100; page < 100 + kRefill; ++page)
        next.push_back(replyOf(page));
    int round = kRefill;
    for (auto _ : state) {
        if (round == kRefill) {
            state.PauseTiming();
            source.list.reset(OrderKind::Flights, false);
            for (const net::Reply &reply : held) {
                source.list.nextPageParams();
                source.list.take(orders::readOrderPage(reply));
            }
            table.reloadData();
            table.setContentOffset(QPointF(0, 100 * 1000));
            QCoreApplication::processEvents();
            round = 0;
            state.ResumeTiming();
        }
        source.list.nextPageParams();
        source.list.take(orders::readOrderPage(next[size_t(round++)]));
        table.reloadData();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OrdersTabTakePage)->Unit(benchmark::kMillisecond);

} // namespace
