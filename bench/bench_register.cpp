// Rebuilding the code register, which the coding workspace does after every save, delete
// and replace: it reads every coding file of the project and counts every code exactly.
// Reported: coding lines per second and the ratio of the rebuild's time to only reading the
// same files.
#include "core/app/interaction.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/text/text_file.h"
#include "project_generator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <tuple>

namespace {

using torva::bench::GeneratedProject;
using torva::bench::GeneratorOptions;

GeneratedProject& projectFor(const benchmark::State& state) {
    static std::map<std::tuple<int, int, int>, GeneratedProject> cache;
    const auto key =
        std::make_tuple(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2)));
    auto it = cache.find(key);
    if (it == cache.end()) {
        GeneratorOptions o;
        o.files = std::get<0>(key);
        o.linesPerFile = std::get<1>(key);
        o.distinctCodes = std::get<2>(key);
        it = cache.emplace(key, torva::bench::generateProject(o)).first;
    }
    return it->second;
}

// Reads (and decodes) every coding file of the project once; returns the lines read.
long long readAll(GeneratedProject& g) {
    long long lines = 0;
    for (const auto& f : g.dataFiles)
        lines += static_cast<long long>(torva::text::readLinesOrEmpty(g.codingFile(f)).size());
    return lines;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ReadCodingFiles(benchmark::State& state) {
    GeneratedProject& g = projectFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(g));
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
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readAll(g));
        readBest = std::min(readBest, seconds(std::chrono::steady_clock::now() - t0));
    }
    double rebuildBest = 1e9;
    std::size_t registerLines = 0;
    for (auto _ : state) {
        // Every coding file read, as after a start of the program.
        torva::coding::forgetCodeCounts();
        auto t0 = std::chrono::steady_clock::now();
        auto r = torva::coding::rebuildRegister(g.project(), ui);
        rebuildBest = std::min(rebuildBest, seconds(std::chrono::steady_clock::now() - t0));
        registerLines = r.lines.size();
        if (r.outcome != torva::coding::RebuildOutcome::Rebuilt)
            state.SkipWithError("rebuild failed");
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["register_lines"] = static_cast<double>(registerLines);
    state.counters["vs_read_only"] = rebuildBest / readBest;
    // Again with the counts kept from the rebuild before (nothing changed meanwhile).
    auto t0 = std::chrono::steady_clock::now();
    torva::coding::rebuildRegister(g.project(), ui);
    state.counters["kept_counts_ms"] = seconds(std::chrono::steady_clock::now() - t0) * 1000;
}

// files × lines per file × distinct codes
BENCHMARK(BM_ReadCodingFiles)->Args({200, 5000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRegister)
    ->Args({20, 5000, 2000})
    ->Args({200, 5000, 2000})
    ->Unit(benchmark::kMillisecond);

} // namespace
