// The benchmarks of widgets need an application; without a display they run offscreen.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A budget is a ratio of two benchmarks measured side by side in this run,
// so that a loaded or slower machine moves both sides alike.
struct Ratio
{
    const char *what;
    const char *measured;
    const char *against;
    double budget;
};

const std::vector<Ratio> &ratios()
{
    static const std::vector<Ratio> list{
        {"2.3 MB reply, parse + map / Qt parse", "BM_ParseAndMapReply", "BM_ParseReply", 0.7},
        {"look-up, parse + map + mark + show / Qt parse", "BM_LookUpParseMapMarkShow", "BM_LookUpParseOnly", 1.0},
        {"500 flights, parse + map / Qt parse", "BM_FlightReplyParseAndMap", "BM_FlightReplyParse", 0.7},
        {"hotel page, 1,000 held / none held", "BM_HotelPageAppend/1000", "BM_HotelPageAppend/0", 2.0},
    };
    return list;
}

// The console table as usual, then the ratios of processor times from the
// same runs (the medians when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None)
    {
    }

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration && m_medians.count(name))
                continue;
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            // Processor time: on a machine other builds share, waiting for a core is not the code's cost.
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[name] = seconds;
            if (median)
                m_medians[name] = true;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool printed = false;
        for (const Ratio &r : ratios()) {
            const auto a = m_seconds.find(r.measured);
            const auto b = m_seconds.find(r.against);
            if (a == m_seconds.end() || b == m_seconds.end() || b->second <= 0)
                continue;
            if (!printed)
                std::printf("\nRatios of processor time (budget in brackets):\n");
            printed = true;
            const double ratio = a->second / b->second;
            std::printf("  %-48s %5.2f  (<= %.2f) %s\n", r.what, ratio, r.budget, ratio <= r.budget ? "ok" : "OVER");
        }
        const auto lookUp = m_seconds.find("BM_LookUpParseMapMarkShow");
        if (lookUp != m_seconds.end())
            std::printf("  %-48s %5.2f ms (<= 8 ms) %s\n", "look-up, parse + map + mark + show", lookUp->second * 1e3,
                        lookUp->second <= 0.008 ? "ok" : "OVER");
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, bool> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
