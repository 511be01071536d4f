// Every retrieval mode against its floor, with its peak memory, and the adversarial files.
//
// The floor of a run is what any run has to do at least: read the same coding files and write
// an output of the same size as its listing (through a temporary file renamed into place, as
// the listing is). Each run and each floor runs in a child process of its own, so that its
// peak memory (getrusage ru_maxrss of the child: the pages it touched, plus what the parent
// held when it forked, reported as parent_MB) belongs to it alone. Times are the best of a few
// runs after one that warms the caches: the machine is shared. The allocator is set up as the
// program sets it up at start-up (for every benchmark of this binary).
//
// Counters: x_floor and x_floor_cpu (the run's wall-clock and CPU time as a multiple of the
// floor's; target 2 or less), peak_MB (target under 100 on 2,000 files), listing_MB, run_s.
// The floor reads the files as lines (text::readLinesOrEmpty, a string per line), as the
// program reads its text files; the retrieval reads each coding file as one text instead.
// x_textfloor and x_textfloor_cpu compare the run with a floor that reads that way too.
//
//   torva8_bench --benchmark_filter='Floor/200/'      200 files of 5,000 lines (a few minutes)
//   torva8_bench --benchmark_filter='Floor/2000/'     2,000 files of 5,000 lines (run once)
//   torva8_bench --benchmark_filter='Adversarial'     16,000 identical segments in one file;
//                                                      2,000,000 identical lines in one file
#include "bench_support.h"
#include "core/app/allocator.h"
#include "core/app/interaction.h"
#include "core/coding/coding_line.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/text_file.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// As at the program's start-up.
const bool allocatorSetUp = [] {
    torva::keepFreedMemoryForReuse();
    return true;
}();

using namespace torva;
using torva::bench::Clock;
using torva::bench::cpuSeconds;
using torva::bench::GeneratedProject;

using torva::bench::best;
using torva::bench::Measured;
using torva::bench::peakOfSelfMB;

std::vector<std::string> catalogue() {
    return {bench::generatedCode(0), bench::generatedCode(1), bench::generatedCode(2),
            bench::generatedCode(3)};
}

GeneratedProject& projectOf(int files) {
    GeneratedProject& g = bench::cachedProject(files, 5000, 50);
    text::writeLines(std::filesystem::path(g.project().CodDir) / "bench.cco", catalogue());
    return g;
}

retrieval::RetrievalRequest request(int mode, bool bySpeaker, std::vector<std::string> codes) {
    retrieval::RetrievalRequest r;
    r.settings.mode = static_cast<retrieval::SearchMode>(mode);
    r.settings.bySpeaker = bySpeaker;
    r.settings.distance = 3;
    r.catalogueFile = "bench.cco";
    r.searchCodes = std::move(codes);
    return r;
}

bool runOnce(const AppContext& base, const retrieval::RetrievalRequest& r) {
    AppContext app = base;
    RecordingInteraction ui;
    return retrieval::runRetrieval(app, r, ui, {}).outcome ==
           retrieval::RetrievalOutcome::Completed;
}

// Reads every coding file and writes `bytes` bytes in place of a file of ResDir.
// With `asOneText` each file is read as one text (text::readText) instead of as lines.
bool floorOnce(GeneratedProject& g, std::uintmax_t bytes, bool asOneText = false) {
    if (asOneText) {
        std::size_t read = 0;
        for (const auto& f : g.dataFiles)
            read += text::readText(g.codingFile(f)).value_or(std::string()).size();
        benchmark::DoNotOptimize(read);
    } else {
        benchmark::DoNotOptimize(bench::readCodingFiles(g));
    }
    text::AtomicFile out(std::filesystem::path(g.project().ResDir) / "floor.txt");
    const std::string chunk = [] {
        std::string s;
        while (s.size() < (1u << 20))
            s += "  12345 - 12399: Kategorie 0001\r\n";
        return s;
    }();
    for (std::uintmax_t left = bytes; left > 0;) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uintmax_t>(left, chunk.size()));
        out.write(std::string_view(chunk).substr(0, n));
        left -= n;
    }
    out.commit();
    return true;
}

void report(benchmark::State& state, const Measured& run, const Measured& floor, double listingMB,
            double parentMB) {
    state.counters["run_s"] = run.wall;
    state.counters["floor_s"] = floor.wall;
    state.counters["x_floor"] = run.wall / floor.wall;
    state.counters["x_floor_cpu"] = run.cpu / floor.cpu;
    state.counters["peak_MB"] = run.peakMB;
    state.counters["floor_peak_MB"] = floor.peakMB;
    state.counters["listing_MB"] = listingMB;
    state.counters["parent_MB"] = parentMB;
    if (!run.ok || !floor.ok)
        state.SkipWithError("a run did not complete");
}

// Args: files, mode, by speaker.
void BM_Floor(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    GeneratedProject& g = projectOf(files);
    const auto r = request(static_cast<int>(state.range(1)), state.range(2) != 0, catalogue());
    const int runs = files > 500 ? 1 : 2;
    for (auto _ : state) {
        const Measured run = best([&] { return runOnce(g.app, r); }, runs);
        const auto work = std::filesystem::path(g.project().ResDir) / "work.}}}";
        const std::uintmax_t bytes = std::filesystem::file_size(work);
        const Measured floor = best([&] { return floorOnce(g, bytes); }, runs);
        report(state, run, floor, static_cast<double>(bytes) / 1e6, peakOfSelfMB());
        const Measured textFloor = best([&] { return floorOnce(g, bytes, true); }, runs);
        state.counters["x_textfloor"] = run.wall / textFloor.wall;
        state.counters["x_textfloor_cpu"] = run.cpu / textFloor.cpu;
    }
}

void floorArgs(benchmark::internal::Benchmark* b, int files, bool speakers) {
    for (int mode : {10, 20, 21, 22, 23, 24, 30, 40}) {
        b->Args({files, mode, 0});
        if (speakers)
            b->Args({files, mode, 1});
    }
}

BENCHMARK(BM_Floor)
    ->Name("Floor/200")
    ->Apply([](benchmark::internal::Benchmark* b) { floorArgs(b, 200, true); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Floor)
    ->Name("Floor/2000")
    ->Apply([](benchmark::internal::Benchmark* b) { floorArgs(b, 2000, false); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// ---- Adversarial files ----------------------------------------------------------------------

// One data file whose coding file holds `lines` copies of one segment of code "A" (and, with
// `speaker`, one speaker turn over it).
GeneratedProject adversarialProject(int lines, bool speaker) {
    bench::GeneratorOptions o;
    o.files = 1;
    o.linesPerFile = 10;
    o.distinctCodes = 5;
    GeneratedProject g = bench::generateProject(o);
    text::Lines coding(static_cast<std::size_t>(lines),
                       coding::formatSegmentLine("100", "200", "A"));
    if (speaker)
        coding.insert(coding.begin(), coding::formatSegmentLine("50", "300", "/$Anna"));
    text::writeLines(g.codingFile(g.dataFiles.front()), coding);
    return g;
}

// Args: identical lines, mode, by speaker.
void BM_Adversarial(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const bool bySpeaker = state.range(2) != 0;
    GeneratedProject g = adversarialProject(lines, bySpeaker);
    const auto r = request(static_cast<int>(state.range(1)), bySpeaker, {"A"});
    for (auto _ : state) {
        const Measured run = best([&] { return runOnce(g.app, r); }, 1);
        const auto work = std::filesystem::path(g.project().ResDir) / "work.}}}";
        const std::uintmax_t bytes = std::filesystem::file_size(work);
        const Measured floor = best([&] { return floorOnce(g, bytes); }, 1);
        report(state, run, floor, static_cast<double>(bytes) / 1e6, peakOfSelfMB());
    }
    state.counters["identical_lines"] = lines;
}

// Modes that list nothing on these files (23, 24, 22 by speaker: only lines of the searched
// code itself would be partners) and modes whose listing grows with the file (10, 30, 40).
BENCHMARK(BM_Adversarial)
    ->Args({16000, 22, 1})
    ->Args({16000, 23, 0})
    ->Args({16000, 24, 0})
    ->Args({16000, 24, 1})
    ->Args({16000, 10, 0})
    ->Args({2000000, 23, 0})
    ->Args({2000000, 24, 0})
    ->Args({2000000, 10, 0})
    ->Args({2000000, 40, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
