// The main of tivar_bench: the benchmarks as Google Benchmark prints them,
// then the ratios the program promises, each pair from the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps each benchmark's CPU time per iteration (the median where repetitions
// give one) besides printing as usual.
class Merker : public benchmark::ConsoleReporter {
public:
    // Keyed by run name, e.g. "BM_Jahr/kompakt_2025_region"; filled while the benchmarks run and
    // read by Verhaeltnis only after all have finished.
    std::map<std::string, double> zeiten;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Failed runs and every aggregate except the median are skipped, so a key holds a
            // single run's time or, with repetitions, the median.
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")) continue;
            // The time is in the benchmark's own unit, so a ratio is meaningful only because both
            // members of each pair share one unit.
            zeiten[r.run_name.str()] = r.GetAdjustedCPUTime();
        }
    }
};

void Verhaeltnis(const Merker& m, const char* text, const std::string& zaehler, const std::string& nenner)
{
    const auto z = m.zeiten.find(zaehler), n = m.zeiten.find(nenner);
    // A benchmark left out by a filter, or one that failed, prints no line; a zero denominator is
    // skipped rather than divided by.
    if (z == m.zeiten.end() || n == m.zeiten.end() || n->second <= 0) return;
    std::printf("%-58s %5.2f\n", text, z->second / n->second);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Flags that Initialize did not consume end the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Merker merker;
    benchmark::RunSpecifiedBenchmarks(&merker);
    benchmark::Shutdown();

    std::printf("\nVerhältnisse (CPU-Zeit):\n");
    for (const char* modell : {"kompakt", "genau"}) {
        for (const char* jahr : {"2025", "2050"}) {
            // The names match BENCHMARK_CAPTURE's: "BM_Jahr/" plus "genau_2050" plus "_region" or
            // "_zone".
            const std::string basis = std::string("BM_Jahr/") + modell + "_" + jahr;
            const std::string text = std::string("Jahr mit Region / mit fester Zone, ") + modell + ", " + jahr;
            Verhaeltnis(merker, text.c_str(), basis + "_region", basis + "_zone");
        }
        const std::string text = std::string("Tag nach / vor der ersten Regionsabfrage, ") + modell;
        Verhaeltnis(merker, text.c_str(), std::string("BM_TagNachRegion/") + modell,
                    std::string("BM_TagVorRegion/") + modell);
        const std::string ungeraeumt = std::string("... ohne aufzuräumen, ") + modell;
        Verhaeltnis(merker, ungeraeumt.c_str(), std::string("BM_TagNachRegionUngeraeumt/") + modell,
                    std::string("BM_TagVorRegion/") + modell);
    }
    return 0;
}
