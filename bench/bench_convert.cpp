// The conversion of a version-7 project: every coding file, the register and the memo file
// checked, copied to ".v7" and rewritten; and a second run over the converted project, which
// only reads and checks.
#include "core/app/interaction.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/convert_v7.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"
#include "project_generator.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace torva;
namespace fs = std::filesystem;

// A generated project turned back into its version-7 form, with the original bytes of every
// file so that each run starts from the old project again.
struct V7Project {
    bench::GeneratedProject g;
    std::map<fs::path, std::string> files;
    long long lines = 0;

    explicit V7Project(int files, int linesPerFile) {
        bench::GeneratorOptions o;
        o.files = files;
        o.linesPerFile = linesPerFile;
        o.distinctCodes = 500;
        g = bench::generateProject(o);
        const ProjectState& p = g.project();
        for (const auto& d : g.dataFiles) {
            std::string bytes;
            for (const auto& c : coding::readCodingLines(g.codingFile(d)))
                bytes += text::padLeft(std::to_string(c.from()), 10) +
                         text::padLeft(std::to_string(c.to()), 10) + text::padRight(c.code(), 60) +
                         "\r\n";
            this->files[g.codingFile(d)] = bytes;
        }
        std::string reg;
        for (const auto& l : coding::loadRegister(coding::registerPath(p)))
            reg += text::padRight(coding::registerCode(l), 80) +
                   text::padLeft(std::to_string(coding::registerCount(l)), 10) + "\r\n";
        this->files[coding::registerPath(p)] = reg;
        std::string memos;
        for (int i = 0; i < 2000; ++i)
            memos +=
                text::padRight(g.dataFiles[static_cast<std::size_t>(i) % g.dataFiles.size()], 64) +
                text::padLeft(std::to_string(i * 37 % 90000), 10) +
                text::padRight(bench::generatedCode(i % 500), 60) +
                "Eine Notiz zum Segment@mit Angst und Arbeit\r\n";
        this->files[fs::path(p.CodDir) / (p.ProjectName + ".ame")] = memos;
        lines = g.codingLines;
        restore();
    }

    void restore() {
        for (const auto& [path, bytes] : files) {
            fs::remove(path.string() + ".v7");
            test::writeFile(path, bytes);
        }
    }

    void convert(RecordingInteraction& ui) {
        const ProjectState& p = g.project();
        auto project = coding::readV7Project(p.CodDir, p.ProjectLabel, ui);
        benchmark::DoNotOptimize(coding::convertV7CodingFiles(p.CodDir, *project, ui, {}));
        benchmark::DoNotOptimize(coding::convertV7RegisterAndMemos(p.CodDir, *project, ui, {}));
    }
};

void BM_ConvertV7Project(benchmark::State& state) {
    V7Project v(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RecordingInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        v.restore();
        state.ResumeTiming();
        v.convert(ui);
    }
    if (!ui.messages.empty())
        state.SkipWithError("files were left alone");
    state.SetItemsProcessed(state.iterations() * v.lines);
}
BENCHMARK(BM_ConvertV7Project)->Args({200, 500})->Unit(benchmark::kMillisecond);

// Converting again: every file is read and found converted, nothing is written.
void BM_ConvertV7ProjectAgain(benchmark::State& state) {
    V7Project v(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RecordingInteraction ui;
    v.convert(ui);
    for (auto _ : state) {
        v.convert(ui);
        ui.messages.clear();
    }
    state.SetItemsProcessed(state.iterations() * v.lines);
}
BENCHMARK(BM_ConvertV7ProjectAgain)->Args({200, 500})->Unit(benchmark::kMillisecond);

} // namespace
