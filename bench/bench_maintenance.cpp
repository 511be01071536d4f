// The code maintenance operations on a large project: each reads and writes every coding file
// once (delete and replace also write a backup beside each file, the metacode replacement one
// into its backup set). Reported: coding lines per second and the ratio of the operation's
// time to reading and writing all coding files once.
//
// MaintenanceFloor/FILES/COMMAND runs each command as a whole in a process of its own beside
// its floor, reading every coding file and writing it durably once (temporary file, fsync,
// rename), with both peak memories (target: x_floor 1.3 or less, backups included):
//   torva8_bench --benchmark_filter='MaintenanceFloor/200/'    200 files of 5,000 lines
//   torva8_bench --benchmark_filter='MaintenanceFloor/2000/'   2,000 files of 5,000 lines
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

// ---- Each command against its floor, in processes of their own -------------------------------

constexpr int Distinct = 2000; // codes of the generated project

const char* const Commands[] = {"delete-code",    "replace-code",  "metacode-170", "metacode-171",
                                "multiple-codes", "metacode-undo", "reconstruct"};

// The command's k-th run: each run has work of the same size to do (another code to delete, a
// replacement there and back, other codes under a metacode, another companion code).
bool runCommand(GeneratedProject& g, int command, int k) {
    torva::RecordingInteraction ui;
    ui.defaultAnswer = true;
    const torva::ProjectState& p = g.project();
    switch (command) {
    case 0: {
        const auto opened = mt::openForDelete(p, ui);
        return mt::deleteCodeInAllFiles(p, opened.codes,
                                        torva::bench::generatedCode((100 + k) % Distinct), ui, {})
            .done;
    }
    case 1: {
        const auto opened = mt::openForReplace(p, ui);
        const std::string code = torva::bench::generatedCode(200);
        const std::string other = "Ersetzt 0200";
        return mt::replaceCodeInAllFiles(p, opened.codes, k % 2 ? other : code,
                                         k % 2 ? code : other, ui, {})
            .done;
    }
    case 2:
    case 3: {
        mt::ChosenDefinition d;
        d.fileName = "bench.mcd";
        d.definition.metacode = "Meta " + std::to_string(k);
        for (int c = 0; c < 10; ++c)
            d.definition.codes.push_back(
                torva::bench::generatedCode((300 + 20 * k + c) % Distinct));
        return mt::applyMetacode(
                   p, d, command == 2 ? mt::ModeReplaceByMetacode : mt::ModeAddMetacode, ui, {})
                   .outcome == mt::ApplyOutcome::Applied;
    }
    case 4:
        return mt::insertMultipleCodes(p, "/$Interviewer", {"$nz " + std::to_string(k), "", ""}, ui,
                                       {})
                   .outcome == mt::MultipleOutcome::Inserted;
    case 5: {
        // two sets of different states, restored in turn, so that every run changes the files
        const auto sets = mt::listMetacodeSets(p);
        return sets.size() >= 2 &&
               !mt::restoreMetacodeSet(p, sets[static_cast<std::size_t>(k % 2)].setName(), ui, {})
                    .noDataFileList;
    }
    default:
        return mt::reconstructRegister(p, p.NamFileName, ui, {}).outcome ==
               mt::ReconstructOutcome::Reconstructed;
    }
}

// Args: files, command.
void BM_MaintenanceFloor(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const int command = static_cast<int>(state.range(1));
    GeneratedProject& g = torva::bench::cachedProject(files, 5000, Distinct);
    static int k = 1000; // every run of the whole benchmark works on codes of its own
    while (command == 5 && mt::listMetacodeSets(g.project()).size() < 2)
        runCommand(g, 2, k++); // sets to restore
    const int runs = files > 500 ? 1 : 2;
    for (auto _ : state) {
        torva::bench::Measured run, floor;
        run.wall = run.cpu = floor.wall = floor.cpu = 1e9;
        run.ok = floor.ok = true;
        // a warming run of each, then the best of `runs`, the two taking turns
        for (int r = 0; r <= runs; ++r) {
            const int now = k++;
            const auto m = torva::bench::inChild([&] { return runCommand(g, command, now); });
            const auto f = torva::bench::inChild([&] {
                readWriteOnce(g);
                return true;
            });
            run.ok = run.ok && m.ok;
            floor.ok = floor.ok && f.ok;
            if (r == 0)
                continue;
            run.wall = std::min(run.wall, m.wall);
            run.cpu = std::min(run.cpu, m.cpu);
            run.peakMB = std::max(run.peakMB, m.peakMB);
            floor.wall = std::min(floor.wall, f.wall);
            floor.cpu = std::min(floor.cpu, f.cpu);
            floor.peakMB = std::max(floor.peakMB, f.peakMB);
        }
        state.counters["run_s"] = run.wall;
        state.counters["floor_s"] = floor.wall;
        state.counters["x_floor"] = run.wall / floor.wall;
        state.counters["x_floor_cpu"] = run.cpu / floor.cpu;
        state.counters["peak_MB"] = run.peakMB;
        state.counters["floor_peak_MB"] = floor.peakMB;
        state.counters["parent_MB"] = torva::bench::peakOfSelfMB();
        if (!run.ok || !floor.ok)
            state.SkipWithError("a run did not complete");
    }
    state.SetLabel(Commands[command]);
}

void floorCommands(benchmark::internal::Benchmark* b, int files) {
    for (int c = 0; c < static_cast<int>(std::size(Commands)); ++c)
        b->Args({files, c});
}

BENCHMARK(BM_MaintenanceFloor)
    ->Name("MaintenanceFloor/200")
    ->Apply([](benchmark::internal::Benchmark* b) { floorCommands(b, 200); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_MaintenanceFloor)
    ->Name("MaintenanceFloor/2000")
    ->Apply([](benchmark::internal::Benchmark* b) { floorCommands(b, 2000); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
