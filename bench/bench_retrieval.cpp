// The retrieval over a large project: 200 data files of 5,000 coding lines with frequent codes
// and speaker turns, every mode with and without speaker separation. Reported beside the time
// of a run: the listing's size and the run's time as a multiple of only reading the coding
// files and writing a listing of the same size ("x_baseline" by the clock on the wall,
// "x_baseline_cpu" by the process's CPU time, which other work on the machine disturbs less;
// the target is about 2 or less).
//
// The second group measures one 20,000-line file: the indexed search against the
// straightforward scan of the whole file per occurrence and per speaker segment ("speedup").
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/coding/coding_file.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/text_file.h"
#include "retrieval_reference.h"

#include <benchmark/benchmark.h>

namespace {

using torva::bench::Clocks;
using torva::bench::GeneratedProject;
using torva::bench::Times;
using namespace torva;

// Four frequent codes, one with an umlaut: about 100 occurrences each per file.
std::vector<std::string> catalogue() {
    return {bench::generatedCode(0), bench::generatedCode(1), bench::generatedCode(2),
            bench::generatedCode(3)};
}

GeneratedProject& largeProject() {
    GeneratedProject& g = bench::cachedProject(200, 5000, 50);
    text::writeLines(std::filesystem::path(g.project().CodDir) / "bench.cco", catalogue());
    return g;
}

retrieval::RetrievalRequest request(int mode, bool bySpeaker) {
    retrieval::RetrievalRequest r;
    r.settings.mode = static_cast<retrieval::SearchMode>(mode);
    r.settings.bySpeaker = bySpeaker;
    r.settings.distance = 3;
    r.catalogueFile = "bench.cco";
    r.searchCodes = catalogue();
    return r;
}

// Reading every coding file and writing `listing` once: what any run has to do at least.
Times baseline(GeneratedProject& g, const text::Lines& listing) {
    Times best;
    const auto out = std::filesystem::path(g.project().ResDir) / "baseline.txt";
    for (int rep = 0; rep < 3; ++rep) {
        const Clocks c;
        benchmark::DoNotOptimize(bench::readCodingFiles(g));
        text::writeLines(out, listing);
        best.keep(c);
    }
    return best;
}

void BM_Retrieve(benchmark::State& state) {
    GeneratedProject& g = largeProject();
    const int mode = static_cast<int>(state.range(0));
    const bool bySpeaker = state.range(1) != 0;
    const auto r = request(mode, bySpeaker);
    RecordingInteraction ui;

    // One run first: it warms the caches and gives the listing for the baseline.
    AppContext app = g.app;
    retrieval::runRetrieval(app, r, ui, {});
    const auto workFile = std::filesystem::path(g.project().ResDir) / "work.}}}";
    const text::Lines listing = text::readLinesOrEmpty(workFile);
    const Times base = baseline(g, listing);

    Times best;
    for (auto _ : state) {
        AppContext run = g.app;
        const Clocks c;
        const auto result = retrieval::runRetrieval(run, r, ui, {});
        best.keep(c);
        if (result.outcome != retrieval::RetrievalOutcome::Completed)
            state.SkipWithError("the run did not complete");
    }
    // Best against best: the machine is shared, and outliers come from elsewhere.
    state.counters["listing_lines"] = static_cast<double>(listing.size());
    state.counters["baseline_ms"] = base.wall * 1000;
    state.counters["x_baseline"] = best.wall / base.wall;
    state.counters["x_baseline_cpu"] = best.cpu / base.cpu;
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(g.codingLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void retrievalModes(benchmark::internal::Benchmark* b) {
    for (int mode : {10, 20, 21, 22, 23, 24, 30, 40})
        for (int sep : {0, 1})
            b->Args({mode, sep});
}

BENCHMARK(BM_Retrieve)
    ->Apply(retrievalModes)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- One long file: indexed against the full scans ------------------------------------------

struct LongFile {
    text::Lines texts;                     // as the run loads them
    std::vector<coding::CodingLine> lines; // as the scans take them
};

LongFile& longFile() {
    static LongFile f = [] {
        const GeneratedProject& g = bench::cachedProject(1, 20000, 50);
        LongFile l;
        l.texts = coding::loadCodingFile(g.codingFile(g.dataFiles.front()));
        for (const auto& t : l.texts)
            l.lines.push_back(coding::CodingLine::parse(t));
        return l;
    }();
    return f;
}

text::Lines indexedSearch(text::Lines texts, int mode, bool bySpeaker) {
    retrieval::SearchSettings s;
    s.mode = static_cast<retrieval::SearchMode>(mode);
    s.bySpeaker = bySpeaker;
    s.distance = 3;
    text::Lines out;
    const retrieval::CodingIndex file(std::move(texts), catalogue());
    retrieval::searchFile(s, file, "interview0001.mp3", catalogue(), out);
    return out;
}

// Both sides start from the lines of the loaded file; the time of the copy handed to the
// index is not counted.
void BM_LongFileIndexed(benchmark::State& state) {
    LongFile& f = longFile();
    const int mode = static_cast<int>(state.range(0));
    const bool bySpeaker = state.range(1) != 0;

    const Clocks c;
    const auto scanned =
        test::reference::search(mode, f.lines, "interview0001.mp3", catalogue(), bySpeaker);
    const double scan = c.elapsed().first;
    if (indexedSearch(f.texts, mode, bySpeaker) != scanned)
        state.SkipWithError("the listings differ");

    double total = 0;
    for (auto _ : state) {
        text::Lines copy = f.texts;
        const Clocks t;
        benchmark::DoNotOptimize(indexedSearch(std::move(copy), mode, bySpeaker));
        total += t.elapsed().first;
    }
    state.counters["listing_lines"] = static_cast<double>(scanned.size());
    state.counters["scan_ms"] = scan * 1000;
    state.counters["indexed_ms"] = total / static_cast<double>(state.iterations()) * 1000;
    state.counters["speedup"] = scan / (total / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_LongFileIndexed)->Apply(retrievalModes)->Unit(benchmark::kMillisecond);

} // namespace
