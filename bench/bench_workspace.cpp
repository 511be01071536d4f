// The coding workspace: what the researcher waits for after pressing "Speichern" (the segment
// saved, the grid refilled with its memo marks, the register rebuilt from every coding file,
// then the same segment deleted again), the marks of the timeline for a recording of 99,999
// positions, and a keyword listing over many memos.
#include "core/app/interaction.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/memo.h"
#include "core/coding/timeline.h"
#include "core/coding/workspace.h"
#include "core/text/text_file.h"
#include "project_generator.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

using namespace torva;
using torva::bench::GeneratedProject;
using torva::bench::GeneratorOptions;

GeneratedProject& projectFor(int files, int linesPerFile) {
    static std::map<std::pair<int, int>, GeneratedProject> cache;
    const auto key = std::make_pair(files, linesPerFile);
    auto it = cache.find(key);
    if (it == cache.end()) {
        GeneratorOptions o;
        o.files = files;
        o.linesPerFile = linesPerFile;
        o.distinctCodes = 500;
        it = cache.emplace(key, torva::bench::generateProject(o)).first;
    }
    return it->second;
}

text::Lines memoLinesFor(const std::string& dataFile, const text::Lines& codingLines, int count) {
    text::Lines memos;
    for (int i = 0; i < count; ++i) {
        const auto c = coding::CodingLine::parse(
            codingLines[static_cast<std::size_t>(i) * 7 % codingLines.size()]);
        memos.push_back(coding::memoLine(i % 3 ? dataFile : "other.mp3", c.startText(), c.code(),
                                         {"Eine Notiz zum Segment", "", "mit Angst und Arbeit"}));
    }
    return memos;
}

// One "Speichern" in the workspace and the delete that undoes it, each with its register rebuild
// (target under 100 ms on 200 files of 5,000 lines; a rebuild reads only the file that changed).
void BM_WorkspaceSaveCycle(benchmark::State& state) {
    GeneratedProject& g =
        projectFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string dataFile = g.dataFiles.front();
    const auto paths = coding::workspacePaths(g.project(), dataFile);
    const text::Lines memos = memoLinesFor(dataFile, coding::loadCodingFile(paths.codingFile), 500);
    RecordingInteraction ui;
    for (auto _ : state) {
        coding::saveSegment(paths.codingFile, "4711", "4799", {"Neuer Code", "", ""}, ui);
        text::Lines lines = coding::loadCodingFile(paths.codingFile);
        coding::sortCodingLines(lines);
        auto rows = coding::segmentRows(lines);
        coding::markMemoRows(rows, memos, dataFile);
        auto rebuilt = coding::rebuildRegister(g.project(), ui);
        benchmark::DoNotOptimize(rebuilt.lines.data());
        // The delete rebuilds the register as the save does.
        coding::deleteSegmentCode(g.project(), paths, {" ", " 4711", " 4799", "Neuer Code"}, ui);
    }
    state.counters["lines_in_file"] = static_cast<double>(state.range(1));
    state.counters["project_lines"] = static_cast<double>(g.codingLines);
}
BENCHMARK(BM_WorkspaceSaveCycle)
    ->Args({50, 1000})
    ->Args({200, 2000})
    ->Args({200, 5000})
    ->Unit(benchmark::kMillisecond);

// The timeline of a recording of 2 h 46 min: the merged ranges of every catalogue code.
void BM_TimelineMarks(benchmark::State& state) {
    const int lineCount = static_cast<int>(state.range(0));
    std::vector<std::string> catalogue;
    for (int i = 0; i < 200; ++i)
        catalogue.push_back(torva::bench::generatedCode(i));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> start(0, 99000), length(0, 999), code(0, 399);
    text::Lines lines;
    char buf[32];
    for (int i = 0; i < lineCount; ++i) {
        const int s = start(rng);
        std::snprintf(buf, sizeof buf, "%5d%5d", s, std::min(99999, s + length(rng)));
        lines.push_back(buf + torva::bench::generatedCode(code(rng)));
    }
    lines.push_back("    099999Ende");
    for (auto _ : state) {
        auto marks = coding::TimelineMarks::build(catalogue, lines);
        benchmark::DoNotOptimize(marks.columnCount());
    }
    state.counters["positions"] = 100000;
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_TimelineMarks)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// "Memos enthalten Sucheingabe" over 10,000 memos.
void BM_MemoKeywordListing(benchmark::State& state) {
    text::Lines codingLines;
    for (int i = 0; i < 1000; ++i) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%5d%5d", i * 10, i * 10 + 50);
        codingLines.push_back(buf + torva::bench::generatedCode(i % 300));
    }
    const text::Lines memos = memoLinesFor("interview0001.mp3", codingLines, 10000);
    RecordingInteraction ui;
    for (auto _ : state) {
        auto listing =
            coding::memoListing(memos, {coding::MemoSelection::Text, "", "", "ANGST"}, "", ui);
        benchmark::DoNotOptimize(listing->lines.data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_MemoKeywordListing)->Unit(benchmark::kMillisecond);

} // namespace
