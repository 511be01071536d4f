// The REFI-QDA exchange on a generated project: exporting it as a .qdpx archive and importing
// that archive as a new project of a fresh installation. Reported: coding lines per second.
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "project_generator.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>

namespace {

using torva::bench::GeneratedProject;
using torva::bench::GeneratorOptions;

// The generated project with a small recording for each data file, and its archive.
struct Exported {
    GeneratedProject project;
    std::filesystem::path archive;
};

Exported& exportedFor(const benchmark::State& state) {
    static std::map<std::pair<int, int>, Exported> cache;
    const auto key =
        std::make_pair(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto it = cache.find(key);
    if (it == cache.end()) {
        GeneratorOptions o;
        o.files = key.first;
        o.linesPerFile = key.second;
        Exported e{torva::bench::generateProject(o), {}};
        for (const auto& f : e.project.dataFiles)
            torva::test::writeFile(std::filesystem::path(e.project.project().BaseDir) / f,
                                   std::string(4096, '\x55'));
        e.archive = std::filesystem::path(e.project.project().ResDir) / "Gross.qdpx";
        torva::RecordingInteraction ui;
        ui.defaultAnswer = true;
        torva::exchange::exportProject(e.project.project(), e.archive, ui, {});
        it = cache.emplace(key, std::move(e)).first;
    }
    return it->second;
}

void BM_ExportQdpx(benchmark::State& state) {
    Exported& e = exportedFor(state);
    for (auto _ : state) {
        torva::RecordingInteraction ui;
        ui.defaultAnswer = true;
        auto r = torva::exchange::exportProject(e.project.project(), e.archive, ui, {});
        benchmark::DoNotOptimize(r.counts.codings);
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(e.project.codingLines * state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_ImportQdpx(benchmark::State& state) {
    Exported& e = exportedFor(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<torva::test::TempTree>();
        torva::AppContext app;
        app.StartDir = target->prg();
        torva::deriveDirectories(app.Project, target->prg());
        state.ResumeTiming();
        torva::RecordingInteraction ui;
        auto r = torva::exchange::importProject(app, e.archive, "Kopie", ui, {});
        benchmark::DoNotOptimize(r.counts.codings);
        state.PauseTiming(); // the tree is removed outside the timing
        target.reset();
        state.ResumeTiming();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(e.project.codingLines * state.iterations()),
                           benchmark::Counter::kIsRate);
}

} // namespace

// The export's peak memory on a large project, in a child of its own (peak_MB; target well
// under 1,000: project.qde is written source by source, never held whole).
void BM_ExportQdpxPeakMemory(benchmark::State& state) {
    Exported& e = exportedFor(state);
    torva::bench::Measured m;
    for (auto _ : state) {
        m = torva::bench::inChild([&] {
            torva::RecordingInteraction ui;
            ui.defaultAnswer = true;
            return torva::exchange::exportProject(e.project.project(), e.archive, ui, {}).outcome ==
                   torva::exchange::ExportOutcome::Exported;
        });
        state.SetIterationTime(m.wall);
    }
    state.counters["peak_MB"] = m.peakMB;
    state.counters["parent_MB"] = torva::bench::peakOfSelfMB();
    state.counters["ok"] = m.ok ? 1 : 0;
}

BENCHMARK(BM_ExportQdpx)->Args({100, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportQdpxPeakMemory)
    ->Args({400, 2000})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportQdpx)->Args({100, 2000})->Unit(benchmark::kMillisecond);
