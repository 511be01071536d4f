// The code maintenance operations on a large project: each reads and writes every coding file
// once (delete and replace also write a backup beside each file, the metacode replacement one
// into its backup set). Reported: coding lines per second and the ratio of the operation's
// time to reading and writing all coding files once.
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/maintenance/code_in_all_files.h"
#include "core/maintenance/metacode_apply.h"
#include "core/maintenance/multiple_codes.h"
#include "core/maintenance/register_repair.h"
#include "core/text/text_file.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using torva::bench::GeneratedProject;
namespace mt = torva::maintenance;

GeneratedProject& project() {
    static GeneratedProject g = torva::bench::generateProject({});
    return g;
}

using torva::bench::seconds;

// Reads every coding file and writes it back unchanged: the yardstick.
double readWriteOnce(GeneratedProject& g) {
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& f : g.dataFiles) {
        const auto path = g.codingFile(f);
        torva::text::writeLines(path, torva::text::readLinesOrEmpty(path));
    }
    return seconds(std::chrono::steady_clock::now() - t0);
}

// Runs `op` once per iteration and reports its best time against the best of two
// read-and-write passes.
void measure(benchmark::State& state, const std::function<void(int iteration)>& op) {
    GeneratedProject& g = project();
    const double yardstick = std::min(readWriteOnce(g), readWriteOnce(g));
    double best = 1e9;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        op(i++);
        best = std::min(best, seconds(std::chrono::steady_clock::now() - t0));
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["read_write_s"] = yardstick;
    state.counters["vs_read_write"] = best / yardstick;
}

void BM_ReadWriteAll(benchmark::State& state) {
    GeneratedProject& g = project();
    for (auto _ : state)
        benchmark::DoNotOptimize(readWriteOnce(g));
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DeleteCode(benchmark::State& state) {
    torva::RecordingInteraction ui;
    measure(state, [&](int i) {
        const auto opened = mt::openForDelete(project().project(), ui);
        mt::deleteCodeInAllFiles(project().project(), opened.codes,
                                 torva::bench::generatedCode(100 + i), ui, {});
    });
}

void BM_ReplaceCode(benchmark::State& state) {
    torva::RecordingInteraction ui;
    ui.defaultAnswer = true;
    measure(state, [&](int i) {
        const auto opened = mt::openForReplace(project().project(), ui);
        // There and back again, so that every run has codings to replace.
        const std::string code = torva::bench::generatedCode(200);
        const std::string other = "Ersetzt 0200";
        mt::replaceCodeInAllFiles(project().project(), opened.codes, i % 2 ? other : code,
                                  i % 2 ? code : other, ui, {});
    });
}

void applyMetacode(benchmark::State& state, int mode) {
    torva::RecordingInteraction ui;
    measure(state, [&](int i) {
        mt::ChosenDefinition d;
        d.fileName = "bench.mcd";
        d.definition.metacode = "Meta " + std::to_string(mode);
        for (int c = 0; c < 10; ++c)
            d.definition.codes.push_back(torva::bench::generatedCode(300 + 20 * i + c));
        mt::applyMetacode(project().project(), d, mode, ui, {});
    });
}

void BM_MetacodeReplace(benchmark::State& state) {
    applyMetacode(state, mt::ModeReplaceByMetacode);
}

void BM_MetacodeAdd(benchmark::State& state) {
    applyMetacode(state, mt::ModeAddMetacode);
}

void BM_MultipleCodes(benchmark::State& state) {
    torva::RecordingInteraction ui;
    measure(state, [&](int) {
        mt::insertMultipleCodes(project().project(), "/$Interviewer", {"$nicht zählen", "", ""}, ui,
                                {});
    });
}

void BM_ReconstructRegister(benchmark::State& state) {
    torva::RecordingInteraction ui;
    measure(state, [&](int) {
        mt::reconstructRegister(project().project(), project().project().NamFileName, ui, {});
    });
}

// 200 files × 5,000 lines × 2,000 distinct codes; few iterations, each one rewrites all files.
BENCHMARK(BM_ReadWriteAll)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteCode)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceCode)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetacodeReplace)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetacodeAdd)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultipleCodes)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReconstructRegister)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
