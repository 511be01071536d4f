// Linkage analysis over a large project: 200 data files of 5,000 coding lines with frequent
// codes and speaker turns. Measured: a two-element and a three-element predefined structure,
// a speaker comparison and a four-row construction, each beside the time of only reading the
// coding files and writing its listing ("x_baseline" by the wall clock, "x_baseline_cpu" by
// the process's CPU time; the target is about 3 or less).
//
// The second group evaluates one 20,000-line file with the lines indexed by code and start,
// against the plain form that scans every line for every partner ("speedup"); both must give
// the same listing.
#include "bench_support.h"
#include "core/app/interaction.h"
#include "core/app/work_file.h"
#include "core/coding/coding_file.h"
#include "core/linkage/construction.h"
#include "core/linkage/predefined.h"
#include "core/linkage/speakers.h"
#include "core/project/data_file_list.h"

#include <benchmark/benchmark.h>

namespace {

using torva::bench::Clocks;
using torva::bench::GeneratedProject;
using torva::bench::Times;
using namespace torva;

std::string code(int i) {
    return bench::generatedCode(i);
}

// The analyses measured, by number.
linkage::Analysis analysis(const ProjectState& p, int which) {
    switch (which) {
    case 0: // two codes within a distance, all instances
        return linkage::predefinedAnalysis({2, {code(0), code(1)}, {"30"}, ""}, "");
    case 1: // chain of three codes
        return linkage::predefinedAnalysis({3, {code(0), code(1), code(2)}, {"30", "30"}, ""}, "");
    case 2: { // speaker 1 says A, speaker 2 answers B
        linkage::SpeakerRequest r;
        r.structure = 1;
        r.speaker1 = "/$Interviewer";
        r.speaker2 = "/$Befragte";
        r.edit[0] = code(0);
        r.edit[3] = code(1);
        return linkage::speakerAnalysis(r);
    }
    default: { // four rows: A UND B ODER C UND D
        const std::vector<linkage::GridRow> rows = {
            {" UND", code(0)}, {" UND", code(1)}, {" ODER", code(2)}, {" UND", code(4)}};
        return linkage::constructionAnalysis(p, rows, "30", 30, "");
    }
    }
}

const char* names[] = {"predefined 2", "predefined 3", "speakers 1", "construct UUOU"};

GeneratedProject& largeProject() {
    static GeneratedProject g = [] {
        bench::GeneratorOptions o;
        o.files = 200;
        o.linesPerFile = 5000;
        o.distinctCodes = 50;
        return bench::generateProject(o);
    }();
    return g;
}

// Reading every coding file once and writing `listing` as the work file.
Times baseline(GeneratedProject& g, const text::Lines& listing) {
    Times best;
    const ProjectState& p = g.project();
    for (int rep = 0; rep < 3; ++rep) {
        const Clocks c;
        const auto list = project::readDataFileList(project::namFilePath(p));
        long long lines = 0;
        for (const auto& f : project::codingFilesOnce(p.CodDir, *list))
            lines += static_cast<long long>(coding::loadCodingFile(f.codingFile).size());
        benchmark::DoNotOptimize(lines);
        saveWorkFile(p, listing);
        best.keep(c);
    }
    return best;
}

void BM_Linkage(benchmark::State& state) {
    GeneratedProject& g = largeProject();
    const int which = static_cast<int>(state.range(0));
    state.SetLabel(names[which]);
    const linkage::Analysis a = analysis(g.project(), which);
    RecordingInteraction ui;

    AppContext first = g.app;
    const auto r = linkage::runLinkage(first, a, ui, {});
    const text::Lines listing = text::readLinesOrEmpty(r.written.front());
    const Times base = baseline(g, listing);

    Times best;
    for (auto _ : state) {
        AppContext app = g.app;
        const Clocks c;
        const auto result = linkage::runLinkage(app, a, ui, {});
        best.keep(c);
        if (result.outcome != linkage::LinkageOutcome::Completed)
            state.SkipWithError("the run did not complete");
    }
    state.counters["listing_lines"] = static_cast<double>(listing.size());
    state.counters["confirmations"] = static_cast<double>(r.confirmations);
    state.counters["baseline_ms"] = base.wall * 1000;
    state.counters["x_baseline"] = best.wall / base.wall;
    state.counters["x_baseline_cpu"] = best.cpu / base.cpu;
}

BENCHMARK(BM_Linkage)
    ->DenseRange(0, 3)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- One long file: indexed against plain scans ----------------------------------------------

const text::Lines& longFile() {
    static const text::Lines lines = [] {
        bench::GeneratorOptions o;
        o.files = 1;
        o.linesPerFile = 20000;
        o.distinctCodes = 50;
        GeneratedProject g = bench::generateProject(o);
        return coding::loadCodingFile(g.codingFile(g.dataFiles.front()));
    }();
    return lines;
}

text::Lines evaluate(const linkage::Analysis& a, linkage::FileLines::Strategy s) {
    text::Lines out;
    const linkage::FileLines lines(longFile(), s);
    linkage::FileRun run{lines, out, 0, {}, ""};
    a.evaluate(run);
    return out;
}

void BM_LinkageLongFile(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    state.SetLabel(names[which]);
    ProjectState p;
    const linkage::Analysis a = analysis(p, which);
    RecordingInteraction ui;
    if (a.check && !a.check(ui).value_or(false))
        state.SkipWithError("the entries were refused");
    longFile();

    const Clocks c;
    const text::Lines scanned = evaluate(a, linkage::FileLines::Strategy::Scan);
    const double scan = c.elapsed().first;
    if (evaluate(a, linkage::FileLines::Strategy::Indexed) != scanned)
        state.SkipWithError("the listings differ");

    double total = 0;
    for (auto _ : state) {
        const Clocks t;
        benchmark::DoNotOptimize(evaluate(a, linkage::FileLines::Strategy::Indexed));
        total += t.elapsed().first;
    }
    const double indexed = total / static_cast<double>(state.iterations());
    state.counters["listing_lines"] = static_cast<double>(scanned.size());
    state.counters["scan_ms"] = scan * 1000;
    state.counters["indexed_ms"] = indexed * 1000;
    state.counters["speedup"] = scan / indexed;
}

BENCHMARK(BM_LinkageLongFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
