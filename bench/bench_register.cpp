// Rebuilding the code register, which the coding workspace does after every save, delete
// and replace: it reads every coding file of the project and counts every code exactly.
// Reported: coding lines per second and the ratio of the rebuild's time to only reading the
// same files.
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/text/text_file.h"

#include <benchmark/benchmark.h>

namespace {

using torva::bench::GeneratedProject;

GeneratedProject& projectFor(const benchmark::State& state) {
    return torva::bench::cachedProject(static_cast<int>(state.range(0)),
                                       static_cast<int>(state.range(1)),
                                       static_cast<int>(state.range(2)));
}

void BM_ReadCodingFiles(benchmark::State& state) {
    GeneratedProject& g = projectFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(torva::bench::readCodingFiles(g));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(g.bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RebuildRegister(benchmark::State& state) {
    GeneratedProject& g = projectFor(state);
    torva::RecordingInteraction ui;
    // The best of a few read-only passes is the yardstick.
    double readBest = 1e9;
    for (int i = 0; i < 3; ++i) {
        const torva::bench::Clocks c;
        benchmark::DoNotOptimize(torva::bench::readCodingFiles(g));
        readBest = std::min(readBest, c.elapsed().first);
    }
    double rebuildBest = 1e9;
    std::size_t registerLines = 0;
    for (auto _ : state) {
        // Every coding file read, as after a start of the program.
        torva::coding::forgetCodeCounts();
        const torva::bench::Clocks c;
        auto r = torva::coding::rebuildRegister(g.project(), ui);
        rebuildBest = std::min(rebuildBest, c.elapsed().first);
        registerLines = r.lines.size();
        if (r.outcome != torva::coding::RebuildOutcome::Rebuilt)
            state.SkipWithError("rebuild failed");
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["register_lines"] = static_cast<double>(registerLines);
    state.counters["vs_read_only"] = rebuildBest / readBest;
    // Again with the counts kept from the rebuild before (nothing changed meanwhile).
    const torva::bench::Clocks c;
    torva::coding::rebuildRegister(g.project(), ui);
    state.counters["kept_counts_ms"] = c.elapsed().first * 1000;
}

// files × lines per file × distinct codes
BENCHMARK(BM_ReadCodingFiles)->Args({200, 5000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRegister)
    ->Args({20, 5000, 2000})
    ->Args({200, 5000, 2000})
    ->Unit(benchmark::kMillisecond);

} // namespace
