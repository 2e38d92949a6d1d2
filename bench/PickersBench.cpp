// The pickers' costs that users feel: a keystroke in the city search, the
// single-date calendar's months and the stay calendar's months.
#include "pickers/BAddressPickerController.h"
#include "pickers/CalendarLogic.h"
#include "pickers/MSSCalendarManager.h"
#include "platform/Documents.h"
#include "platform/Pinyin.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 3,500 cities with their pinyin, as the launch page stores them.
void writeCityTable(const QString &dir)
{
    platform::Documents::setRoot(dir);
    const QStringList syllables = {"bei",   "shang", "guang", "shen", "wu",  "tian", "xi", "nan",  "hang", "cheng",
                                   "chong", "chang", "he",    "lan",  "jin", "ning", "an", "qing", "da",   "fu"};
    const QString characters = QStringLiteral("北上广深武天西南杭成重长合兰金宁安青大福");
    QVariantList cities;
    for (int i = 0; i < 3500; ++i) {
        const int a = i % 20, b = (i / 20) % 20, c = (i / 400) % 20;
        cities.append(QVariantMap{{"CY_NAME", QString(characters[a]) + characters[b] + characters[c]},
                                  {"CY_PINYINALL", (syllables[a] + syllables[b] + syllables[c]).toUpper()}});
    }
    platform::Documents::writePropertyList(QStringLiteral("CityData.sql"), cities);
}

void BM_CitySearchKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    writeCityTable(dir.path());
    platform::Pinyin::prepare();
    BAddressPickerController list(QRect(0, 0, 375, 667), {});
    list.view()->resize(375, 667);
    list.searchBar()->setText(QStringLiteral("s"));
    const QStringList keys = {QStringLiteral("sh"), QStringLiteral("she"), QStringLiteral("c"),
                              QStringLiteral("ch"), QStringLiteral("北"),  QStringLiteral("bei")};
    int k = 0;
    for (auto _ : state) {
        list.searchBar()->setText(keys[k++ % keys.size()]); // search and result reload
        benchmark::DoNotOptimize(list.resultArray.size());
    }
    state.counters["names"] = double(list.cities.size() + list.hotCities.size());
}

void BM_SingleDateMonths365(benchmark::State &state)
{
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
    state.counters["per12months"] = benchmark::Counter(15.0 * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_CitySearchKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleDateMonths365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StayMonths180)->Unit(benchmark::kMillisecond);

} // namespace
