// The pickers' costs that users feel: a keystroke in the city search, the
// single-date calendar's months and the stay calendar's months.
#include "pickers/BAddressPickerController.h"
#include "pickers/CalendarLogic.h"
#include "pickers/MSSCalendarManager.h"
#include "platform/Pinyin.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"
#include "support/CityTable.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the work behind three picker actions: a changed search text, the months of the single-date
// calendar and the months of the stay calendar. The search reuses one prepared list in all its
// rounds, while the calendars build a new object in each round, so their construction is part of
// the cost.
void BM_CitySearchKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    bench::writeCityTable(dir.path());
    platform::Pinyin::prepare();
    BAddressPickerController list(QRect(0, 0, 375, 667), {});
    list.view()->resize(375, 667);
    list.searchBar()->setText(QStringLiteral("s"));
    const QStringList keys = {QStringLiteral("sh"), QStringLiteral("she"), QStringLiteral("c"),
                              QStringLiteral("ch"), QStringLiteral("北"),  QStringLiteral("bei")};
    int k = 0;
    for (auto _ : state) {
        // Neighbouring keys differ, also from the last back to the first, so each round really
        // changes the text.
        list.searchBar()->setText(keys[k++ % keys.size()]); // search and result reload
        benchmark::DoNotOptimize(list.resultArray.size());
    }
    state.counters["names"] = double(list.cities.size() + list.hotCities.size());
}

void BM_SingleDateMonths365(benchmark::State &state)
{
    // A fixed day keeps the months the same from run to run.
    const QDate today(2026, 12, 17);
    for (auto _ : state) {
        CalendarLogic logic;
        benchmark::DoNotOptimize(logic.reloadCalendarView(today, std::nullopt, 365));
    }
}

void BM_StayMonths180(benchmark::State &state)
{
    for (auto _ : state) {
        MSSCalendarManager manager(true, true, 0);
        benchmark::DoNotOptimize(manager.getCalendarDataSoruceWithLimitMonth(180, 2));
    }
    // 180 months are 15 times 12. Rate and invert together give time per unit, so a round of 30 ms
    // is reported as 2 ms for twelve months.
    state.counters["per12months"] = benchmark::Counter(15.0 * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_CitySearchKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleDateMonths365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StayMonths180)->Unit(benchmark::kMillisecond);

} // namespace
