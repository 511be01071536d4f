// Intercoder agreement on two generated coders of 200 or 2,000 files x 5,000 lines each: the
// run (comparison, listing, both tables) against the floor of reading both sides' coding files
// (as lines, as the program reads its text files) and writing outputs of the same size. Each
// run and each floor runs in a child process of its own, so that its peak memory belongs to
// it; times are the best of a few runs (floor and run in turns) after one that warms the caches.
//
// Counters: x_floor and x_floor_cpu (the run as a multiple of the floor; target 2 or less),
// own_MB (the child's peak beyond what it held when the run began, its free heap given back
// first; target under 50), peak_MB (the child's whole peak), floor_s, run_s, lines/s,
// listing_lines.
//
//   torva8_bench --benchmark_filter='Agreement/200/'    200 files a coder
//   torva8_bench --benchmark_filter='Agreement/2000/'   2,000 files a coder (run once)
#include "bench_support.h"
#include "core/agreement/agreement_run.h"
#include "core/app/interaction.h"
#include "core/coding/coding_line.h"
#include "core/text/text_file.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace torva;
using bench::GeneratedProject;
using bench::GeneratorOptions;

struct TwoCoders {
    GeneratedProject a;
    GeneratedProject b; // the same data file names
};

// Coder B: a copy of A's coding files in which every tenth line ends three units later and
// every twentieth is missing (independent 0), or a coder who coded the same files
// independently (independent 1: nearly every segment disagrees, the largest listing).
TwoCoders& coders(int files, bool independent) {
    static std::map<std::pair<int, bool>, TwoCoders> cache;
    auto it = cache.find({files, independent});
    if (it != cache.end())
        return it->second;
    GeneratorOptions o;
    o.files = files;
    o.linesPerFile = 5000;
    o.distinctCodes = 2000;
    TwoCoders t{bench::generateProject(o), {}};
    o.seed = 9;
    t.b = bench::generateProject(o);
    if (!independent) {
        for (const auto& f : t.a.dataFiles) {
            auto lines = text::readLinesOrEmpty(t.a.codingFile(f));
            text::Lines changed;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i % 20 == 19)
                    continue;
                auto line = coding::CodingLine::parse(lines[i]);
                changed.push_back(
                    i % 10 == 9 ? coding::formatSegmentLine(
                                      line.startText(), std::to_string(line.to() + 3), line.code())
                                : lines[i]);
            }
            text::writeLines(t.b.codingFile(f), changed);
        }
    }
    return cache.emplace(std::pair{files, independent}, std::move(t)).first->second;
}

void BM_Agreement(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    TwoCoders& c = coders(files, state.range(1) != 0);
    agreement::AgreementRequest request;
    request.otherCodDir = c.b.project().CodDir;
    const auto work = std::filesystem::path(c.a.project().ResDir) / "work.}}}";
    // The sizes of the outputs, from one run made beforehand.
    std::vector<std::uintmax_t> sizes;
    {
        RecordingInteraction ui;
        AppContext app = c.a.app;
        const auto r = agreement::runAgreement(app, request, ui, {});
        for (const auto& f : r.written)
            sizes.push_back(std::filesystem::file_size(f));
    }
    const auto scratch = c.a.tree->path() / "res" / "floor.txt";
    auto floor = [&] {
        long long lines = 0;
        for (const auto& f : c.a.dataFiles) {
            lines += static_cast<long long>(text::readLinesOrEmpty(c.a.codingFile(f)).size());
            lines += static_cast<long long>(text::readLinesOrEmpty(c.b.codingFile(f)).size());
        }
        for (const auto size : sizes)
            text::writeBytes(scratch, std::string(size, 'x'));
        return lines > 0;
    };
    auto run = [&] {
        RecordingInteraction ui;
        AppContext app = c.a.app;
        return agreement::runAgreement(app, request, ui, {}).outcome ==
               agreement::AgreementOutcome::Completed;
    };
    const int runs = files >= 1000 ? 1 : 5;
    bench::Measured f, r;
    for (auto _ : state) {
        std::tie(f, r) = bench::bestInTurns(floor, run, runs);
        if (!f.ok || !r.ok)
            state.SkipWithError("agreement failed");
    }
    const double lines = static_cast<double>(c.a.codingLines + c.b.codingLines);
    state.counters["lines/s"] = lines / r.wall;
    state.counters["floor_s"] = f.wall;
    state.counters["run_s"] = r.wall;
    state.counters["x_floor"] = r.wall / f.wall;
    state.counters["x_floor_cpu"] = r.cpu / f.cpu;
    state.counters["peak_MB"] = r.peakMB;
    state.counters["own_MB"] = r.ownMB;
    state.counters["floor_own_MB"] = f.ownMB;
    state.counters["parent_MB"] = bench::peakOfSelfMB();
    state.counters["listing_lines"] = static_cast<double>(
        std::count(std::istreambuf_iterator<char>(*std::make_unique<std::ifstream>(work)),
                   std::istreambuf_iterator<char>(), '\n'));
}

} // namespace

BENCHMARK(BM_Agreement)
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
