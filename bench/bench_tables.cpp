// The table analysis over a large project: 200 data files of 5,000 coding lines, a definition
// of 16 level-1 columns (both speakers and the profile codes, each twice) by 6 by 6 profile
// codes (576 columns) and 50 row codes. Codings (112) write the listing; frequencies (113) of
// three levels give the grid alone. Reported beside the time of a run: the result's size and
// the run's time as a multiple of only reading the coding files and writing a result of the
// same size ("x_baseline" by the clock on the wall, "x_baseline_cpu" by CPU time; the target
// is about 2 or less).
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/tables/table_analysis.h"
#include "core/text/text_file.h"

#include <benchmark/benchmark.h>

namespace {

using torva::bench::GeneratedProject;
using namespace torva;
using torva::bench::Clocks;

GeneratedProject& largeProject() {
    static GeneratedProject& g = []() -> GeneratedProject& {
        GeneratedProject& p =
            bench::cachedProject(200, 5000, bench::GeneratorOptions{}.distinctCodes);
        const std::vector<std::string> profiles = {"/weiblich",    "/männlich", "/Alter 20-40",
                                                   "/Alter 41-65", "/Schicht",  "/Büro"};
        tables::TableDefinition d;
        for (int twice = 0; twice < 2; ++twice) {
            d.level(1).push_back("/$Interviewer");
            d.level(1).push_back("/$Befragte");
            d.level(1).insert(d.level(1).end(), profiles.begin(), profiles.end());
        }
        d.level(2) = profiles;
        d.level(3) = profiles;
        for (int i = 0; i < 50; ++i)
            d.rows.push_back(bench::generatedCode(i));
        text::writeLines(std::filesystem::path(p.project().CodDir) / "bench.ata",
                         tables::definitionLines(d));
        return p;
    }();
    return g;
}

void BM_TableAnalysis(benchmark::State& state) {
    GeneratedProject& g = largeProject();
    const auto kind = static_cast<tables::AnalysisKind>(state.range(0));
    RecordingInteraction ui;

    // One run first: it warms the caches and gives the result for the baseline.
    AppContext app = g.app;
    tables::runTableAnalysis(app, kind, "bench.ata", ui, {});
    const text::Lines result =
        kind == tables::AnalysisKind::Codes
            ? text::readLinesOrEmpty(std::filesystem::path(g.project().ResDir) / "work.}}}")
            : app.OutputLines;

    // Reading every coding file and writing the result once: what any run has to do at least.
    double baseWall = 1e9, baseCpu = 1e9;
    for (int rep = 0; rep < 3; ++rep) {
        const Clocks c;
        benchmark::DoNotOptimize(bench::readCodingFiles(g));
        text::writeLines(std::filesystem::path(g.project().ResDir) / "baseline.txt", result);
        const auto [wall, cpu] = c.elapsed();
        baseWall = std::min(baseWall, wall);
        baseCpu = std::min(baseCpu, cpu);
    }

    double bestWall = 1e9, bestCpu = 1e9;
    for (auto _ : state) {
        AppContext run = g.app;
        const Clocks c;
        const auto r = tables::runTableAnalysis(run, kind, "bench.ata", ui, {});
        const auto [wall, cpu] = c.elapsed();
        bestWall = std::min(bestWall, wall);
        bestCpu = std::min(bestCpu, cpu);
        if (r.outcome != tables::AnalysisOutcome::Completed)
            state.SkipWithError("the run did not complete");
    }
    // Best against best: the machine is shared, and outliers come from elsewhere.
    state.counters["result_lines"] = static_cast<double>(result.size());
    state.counters["baseline_ms"] = baseWall * 1000;
    state.counters["x_baseline"] = bestWall / baseWall;
    state.counters["x_baseline_cpu"] = bestCpu / baseCpu;
}

BENCHMARK(BM_TableAnalysis)
    ->Arg(112)
    ->Arg(113)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
