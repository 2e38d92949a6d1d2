// Taking in a page of flight orders: mapping and placing it, and the
// orders table drawing again with it.
#include "orders/FlightOrderList.h"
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

// Mapping and placing one page while `held` orders are already held.
void BM_OrderPageAppend(benchmark::State &state)
{
    const int held = int(state.range(0));
    const QJsonArray next = pageOf(held);
    std::optional<FlightOrderList> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.reset(); // the last round's orders go away outside the measure
        list.emplace(true);
        for (int first = 0; first < held; first += 10)
            list->takePage(pageOf(first), 1000);
        state.ResumeTiming();
        list->takePage(next, 1000);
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
    const QJsonObject ret{{"Record_Count", "1000"}, {"Sys_Order", pageOf((page - 1) * 10)}};
    return net::Reply::answered({{"FAG", "1"}, {"Error", ""}, {"RET", ret}});
}

// The tab taking in page 100 of 1,000 orders, the table drawn again.
void BM_OrdersTabTakePage(benchmark::State &state)
{
    OrdersTable source;
    platform::TableView table(platform::TableView::Style::Grouped);
    table.resize(362, 554);
    table.setDataSource(&source);
    table.setDelegate(&source);
    table.show();
    const net::Reply last = replyOf(100);
    for (auto _ : state) {
        state.PauseTiming();
        source.list.reset(OrderKind::Flights, false);
        for (int page = 1; page < 100; ++page) {
            source.list.nextPageParams();
            source.list.take(replyOf(page));
        }
        table.reloadData();
        table.setContentOffset(QPointF(0, 100 * 1000));
        QCoreApplication::processEvents();
        source.list.nextPageParams();
        state.ResumeTiming();
        source.list.take(last);
        table.reloadData();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OrdersTabTakePage)->Unit(benchmark::kMillisecond);

} // namespace
