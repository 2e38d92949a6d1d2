// The hotel result list: mapping and adding a page of ten hotels, the list
// taking a page while 1,000 are held (the table drawn again), and scrolling
// one screen with the pictures in memory.
#include "hotel/search/HotelListControllerCell.h"
#include "hotel/search/HotelListRows.h"
#include "hotel/search/HotelRequests.h"

#include "net/ServiceAddress.h"
#include "platform/Images.h"
#include "platform/Settings.h"
#include "platform/TableView.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// Makes hotel replies and times a list that takes them in. hotelOf() makes one hotel, pageReply()
// wraps ten in an answered reply and replies() gives a run of pages, which the benchmarks prepare
// before their timed loops. BM_HotelPageAppend works on the rows alone, while the other two go
// through ShownTable, where a HotelTable feeds the same kind of rows to a shown table view. The
// benchmarks that take pages start again from the held ones every kRefill rounds with the clock
// paused, so the list stays close to its stated size.
QJsonObject hotelOf(int n)
{
    // The values vary with n so that rows differ. For n = 10 the type is "2", as 10 % 5 is 0, the
    // id is HG000010 and the picture is h11.png, as 10 % 12 + 1 is 11. Pictures stay within h01 to
    // h12, the ones ShownTable keeps in memory.
    return {{"HO_TYPE", n % 5 ? "1" : "2"},
            {"HO_HG_GUID", QStringLiteral("HG%1").arg(n, 6, 10, QLatin1Char('0'))},
            {"HO_HG_ID", QString::number(1000 + n)},
            {"HO_HOTEL_NAME", QStringLiteral("北京建国饭店%1号楼").arg(n)},
            {"HO_HOTEL_ADDRESS", "朝阳区建国门外大街5号"},
            {"HO_GREAD", "5"},
            {"HO_XGREAD", QString::number(n % 6)},
            {"HO_POSITION", ""},
            {"HO_HP", "96%"},
            {"HO_SS1", "2,10,1,5,11"},
            {"HO_MAX_FEE", "1736"},
            {"HO_MIN_FEE", "868.5"},
            {"HO_GOOD", ""},
            {"HO_IMG_URL", QStringLiteral("/Images/Img/Hotel/h%1.png").arg(n % 12 + 1, 2, 10, QLatin1Char('0'))},
            {"HO_BX", "116.43"},
            {"HO_BY", "39.91"}};
}

net::Reply pageReply(int page)
{
    QJsonArray hotels;
    // Pages count from 1: page 3 holds hotels 20 to 29, so different pages share no hotel.
    for (int i = 0; i < 10; ++i)
        hotels.append(hotelOf((page - 1) * 10 + i));
    // The total is 1,073,741,824, far above what is ever held here, so no page looks like the last
    // one.
    const QJsonObject ret{{"Record_Count", QString::number(1 << 30)}, {"Sys_Hotel_Order", hotels}};
    return net::Reply::answered({{"FAG", "1"}, {"Error", ""}, {"RET", ret}});
}

// Every kRefill rounds the list is built again from the held pages outside the measure.
constexpr int kRefill = 20;

std::vector<net::Reply> replies(int firstPage, int count)
{
    std::vector<net::Reply> out;
    for (int page = firstPage; page < firstPage + count; ++page)
        out.push_back(pageReply(page));
    return out;
}

// Mapping a page of ten hotels and adding it while `held` are held.
void BM_HotelPageAppend(benchmark::State &state)
{
    // Has to be a multiple of ten, as whole pages are held. With 1,000 the held pages are 1 to 100
    // and the next ones 101 to 120; with 0 nothing is held and the next ones are 1 to 20.
    const int held = int(state.range(0));
    const std::vector<net::Reply> heldPages = replies(1, held / 10);
    const std::vector<net::Reply> next = replies(held / 10 + 1, kRefill);
    std::optional<hotel::HotelListRows> rows;
    // Starting at kRefill makes the first round build the list.
    int round = kRefill;
    for (auto _ : state) {
        if (round == kRefill) {
            state.PauseTiming();
            // The old rows are destroyed here, while the clock is paused, so freeing them is not
            // charged to a round.
            rows.reset();
            rows.emplace();
            for (const net::Reply &reply : heldPages)
                rows->append(hotel::readHotelPage(reply).data.hotels);
            round = 0;
            state.ResumeTiming();
        }
        // The index runs from 0 to kRefill - 1; the refill above sets it back before it could pass
        // the end of `next`.
        rows->append(hotel::readHotelPage(next[size_t(round++)]).data.hotels);
        benchmark::DoNotOptimize(rows->count());
    }
}
// The arguments become part of the names, BM_HotelPageAppend/0 and /1000, and the closing ratio
// looks up exactly these.
BENCHMARK(BM_HotelPageAppend)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The list's table as the page feeds it.
class HotelTable : public platform::TableViewDataSource, public platform::TableViewDelegate
{
public:
    hotel::HotelListRows rows;
    int numberOfRowsInSection(platform::TableView *, int) override { return rows.count(); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override
    {
        // The cast holds because the cells made for this table are all HotelListControllerCell;
        // another kind under the same identifier would break it.
        auto *cell = static_cast<HotelListControllerCell *>(
            table->dequeueReusableCellWithIdentifier(HotelListControllerCell::Identifier));
        if (!cell)
            cell = new HotelListControllerCell;
        // Without a record for the row, a reused cell keeps what it showed before.
        if (const HotelListModel *record = rows.record(indexPath.row))
            cell->setModel(*record);
        return cell;
    }
};

struct ShownTable
{
    ShownTable()
    {
        platform::Settings::set("service", "http://127.0.0.1:9");
        // Every picture in memory, as once the first screens have shown them.
        QPixmap picture(154, 154);
        picture.fill(Qt::darkCyan);
        // The file names have to be formatted as in hotelOf(), two digits with a leading zero, or
        // the cells would ask for pictures that are not in memory.
        for (int i = 1; i <= 12; ++i)
            platform::Images::keepInMemory(
                QUrl(net::serviceAddress())
                    .resolved(QUrl(QStringLiteral("/Images/Img/Hotel/h%1.png").arg(i, 2, 10, QLatin1Char('0')))),
                picture);
        table.resize(375, 535);
        table.setRowHeight(hotel::HotelListRows::rowHeight(667));
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.show();
    }
    // Replaces the rows rather than adding to them, so repeated calls leave the same number held.
    // Events run before it returns, so the table's pending work is not left to the next timed
    // round.
    void hold(const std::vector<net::Reply> &pages)
    {
        source.rows.clear();
        for (const net::Reply &reply : pages)
            source.rows.append(hotel::readHotelPage(reply).data.hotels);
        table.reloadData();
        QCoreApplication::processEvents();
    }
    // Declared before the table and so destroyed after it: the table never outlives the data
    // source it was given.
    HotelTable source;
    platform::TableView table{platform::TableView::Style::Plain};
};

// A page taken while 1,000 hotels are held, the table drawn again.
void BM_HotelListTakePage(benchmark::State &state)
{
    ShownTable shown;
    const std::vector<net::Reply> held = replies(1, 100);
    const std::vector<net::Reply> next = replies(101, kRefill);
    int round = kRefill;
    for (auto _ : state) {
        if (round == kRefill) {
            state.PauseTiming();
            shown.hold(held);
            // Far past the content, to bring the table to its end, where the new page will be
            // added. The events that follow still fall in the pause.
            shown.table.setContentOffset(QPointF(0, 1e9));
            QCoreApplication::processEvents();
            round = 0;
            state.ResumeTiming();
        }
        const hotel::HotelListPage page = hotel::readHotelPage(next[size_t(round++)]).data;
        shown.source.rows.append(page.hotels);
        shown.table.reloadData();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_HotelListTakePage)->Unit(benchmark::kMillisecond);

// One screen of scrolling through 1,000 hotels, rows reused.
void BM_HotelListScrollOneScreen(benchmark::State &state)
{
    ShownTable shown;
    shown.hold(replies(1, 100));
    platform::TableView &table = shown.table;
    const qreal screen = table.viewport()->height();
    const qreal end = table.contentSize().height() - screen;
    qreal offset = 0;
    for (auto _ : state) {
        // Wraps to the top once another full screen would pass the end, so each round moves the
        // table as long as the content is more than two screens high.
        offset = offset + screen > end ? 0 : offset + screen;
        table.setContentOffset(QPointF(0, offset));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table.visibleCells().size());
    }
}
BENCHMARK(BM_HotelListScrollOneScreen)->Unit(benchmark::kMillisecond);

} // namespace
