// Intercoder agreement on two generated coders of 200 files x 5,000 lines each: the run
// (comparison, listing, both tables) against the floor of reading both sides' coding files
// and writing outputs of the same size. Reported: coding lines per second and the ratio to
// the floor.
#include "core/agreement/agreement_run.h"
#include "core/app/interaction.h"
#include "core/coding/coding_line.h"
#include "core/text/text_file.h"
#include "project_generator.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>

namespace {

using torva::bench::GeneratedProject;
using torva::bench::GeneratorOptions;

struct TwoCoders {
    GeneratedProject a;
    GeneratedProject b; // the same data file names
};

// Coder B: a copy of A's coding files in which every tenth line ends three units later and
// every twentieth is missing (range 0), or a coder who coded the same files independently
// (range 1: nearly every segment disagrees, the largest listing).
TwoCoders& coders(bool independent) {
    static std::map<bool, TwoCoders> cache;
    auto it = cache.find(independent);
    if (it != cache.end())
        return it->second;
    GeneratorOptions o;
    o.files = 200;
    o.linesPerFile = 5000;
    o.distinctCodes = 2000;
    TwoCoders t{torva::bench::generateProject(o), {}};
    o.seed = 9;
    t.b = torva::bench::generateProject(o);
    if (!independent) {
        for (const auto& f : t.a.dataFiles) {
            auto lines = torva::text::readLinesOrEmpty(t.a.codingFile(f));
            torva::text::Lines changed;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i % 20 == 19)
                    continue;
                auto line = torva::coding::CodingLine::parse(lines[i]);
                changed.push_back(
                    i % 10 == 9 ? torva::coding::formatSegmentLine(
                                      line.startText(), std::to_string(line.to() + 3), line.code())
                                : lines[i]);
            }
            torva::text::writeLines(t.b.codingFile(f), changed);
        }
    }
    return cache.emplace(independent, std::move(t)).first->second;
}

// CPU time of this thread: the machine may be busy with other work while it measures.
double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long long readBoth(TwoCoders& c) {
    long long lines = 0;
    for (const auto& f : c.a.dataFiles) {
        lines += static_cast<long long>(torva::text::readLinesOrEmpty(c.a.codingFile(f)).size());
        lines += static_cast<long long>(torva::text::readLinesOrEmpty(c.b.codingFile(f)).size());
    }
    return lines;
}

void BM_Agreement(benchmark::State& state) {
    TwoCoders& c = coders(state.range(0) != 0);
    torva::RecordingInteraction ui;
    torva::agreement::AgreementRequest request;
    request.otherCodDir = c.b.project().CodDir;
    const auto report = torva::agreement::compareCoders(c.a.project().CodDir, request.otherCodDir,
                                                        c.a.dataFiles, 90, std::nullopt, {});
    const auto outputs = {
        torva::agreement::agreementListing("Gross", c.a.project().CodDir, request, *report),
        torva::agreement::positionTable(*report), torva::agreement::segmentTable(*report)};
    const auto scratch = c.a.tree->path() / "res" / "floor.txt";
    double floorBest = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double t0 = cpuNow();
        benchmark::DoNotOptimize(readBoth(c));
        for (const auto& lines : outputs)
            torva::text::writeLines(scratch, lines);
        floorBest = std::min(floorBest, cpuNow() - t0);
    }
    double runBest = 1e9;
    for (auto _ : state) {
        const double t0 = cpuNow();
        auto r = torva::agreement::runAgreement(c.a.app, request, ui, {});
        runBest = std::min(runBest, cpuNow() - t0);
        if (r.outcome != torva::agreement::AgreementOutcome::Completed)
            state.SkipWithError("agreement failed");
    }
    const double lines = static_cast<double>(c.a.codingLines + c.b.codingLines);
    state.counters["lines/s"] = lines / runBest;
    state.counters["floor_cpu_s"] = floorBest;
    state.counters["run_cpu_s"] = runBest;
    state.counters["ratio"] = runBest / floorBest;
    state.counters["listing_lines"] = static_cast<double>(outputs.begin()->size());
}

} // namespace

BENCHMARK(BM_Agreement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
