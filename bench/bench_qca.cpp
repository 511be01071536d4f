// Boolean minimisation of truth tables with 12 conditions: the passes, the chart, the cover
// and the report lines (the files are written by the run on top of this).
#include "core/app/project_state.h"
#include "core/qca/minimise.h"
#include "core/qca/report.h"
#include "core/qca/truth_table.h"
#include "temp_tree.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <random>

using namespace torva;
using namespace torva::qca;

namespace {

constexpr int kConditions = 12;
constexpr unsigned kCriterionBit = 1U << (kConditions - 1); // criterion L, column 12

// The lines of a truth table file with the given configurations as rows.
text::Lines linesOf(const std::vector<unsigned>& rows) {
    text::Lines lines;
    std::string header;
    for (int c = 0; c < kConditions; ++c)
        header += std::string(";") + static_cast<char>('A' + c);
    lines.push_back(header);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = std::to_string(r + 1);
        for (int c = 0; c < kConditions; ++c)
            line += std::string(";") + static_cast<char>(((rows[r] >> c) & 1U ? 'A' : 'a') + c);
        lines.push_back(line);
    }
    return lines;
}

TruthTable tableOf(const std::vector<unsigned>& rows) {
    std::string error;
    return *parseTruthTable(linesOf(rows), "bench_TT.csv", error);
}

// All 2,048 configurations of A to K, the criterion L set where `inT` says so.
template <typename Pred> TruthTable everyConfiguration(Pred inT) {
    std::vector<unsigned> rows;
    for (unsigned c = 0; c < 2048; ++c)
        rows.push_back(inT(c) ? (c | kCriterionBit) : c);
    return tableOf(rows);
}

void runMinimise(benchmark::State& state, const TruthTable& table) {
    std::size_t primes = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        auto m = minimise(table, kConditions, true);
        auto report = minimisationReport(table, m, std::nullopt);
        primes = m.primes.size();
        lines = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["cases"] = static_cast<double>(table.cases.size());
    state.counters["primes"] = static_cast<double>(primes);
    state.counters["report_lines"] = static_cast<double>(lines);
}

} // namespace

// Half of the 2,048 configurations at random: about a thousand enter the first pass.
static void BM_Minimise_2048_RandomHalf(benchmark::State& state) {
    std::mt19937 rng(7);
    static const TruthTable table = everyConfiguration([&](unsigned) { return rng() % 2 == 0; });
    runMinimise(state, table);
}
BENCHMARK(BM_Minimise_2048_RandomHalf)->Unit(benchmark::kMillisecond);

// Every configuration but one: the passes go down to terms of one letter (3^11 terms).
static void BM_Minimise_2048_AllButOne(benchmark::State& state) {
    static const TruthTable table = everyConfiguration([](unsigned c) { return c != 0x2AA; });
    runMinimise(state, table);
}
BENCHMARK(BM_Minimise_2048_AllButOne)->Unit(benchmark::kMillisecond);

// Odd parity: 1,024 configurations, none combines, 1,024 essential implicants in the report.
static void BM_Minimise_2048_Parity(benchmark::State& state) {
    static const TruthTable table =
        everyConfiguration([](unsigned c) { return std::popcount(c) % 2 == 1; });
    runMinimise(state, table);
}
BENCHMARK(BM_Minimise_2048_Parity)->Unit(benchmark::kMillisecond);

// All 2,048 configurations true: every pass runs, the last one stops with the warning.
static void BM_Minimise_2048_AllTrueStops(benchmark::State& state) {
    static const TruthTable table = everyConfiguration([](unsigned) { return true; });
    runMinimise(state, table);
}
BENCHMARK(BM_Minimise_2048_AllTrueStops)->Unit(benchmark::kMillisecond);

// A few hundred random cases over 12 conditions, repeated configurations included.
static void BM_Minimise_RandomCases(benchmark::State& state) {
    std::mt19937 rng(static_cast<unsigned>(state.range(0)));
    std::vector<unsigned> rows;
    for (int r = 0; r < state.range(0); ++r)
        rows.push_back(rng() % 4096);
    const TruthTable table = tableOf(rows);
    runMinimise(state, table);
}
BENCHMARK(BM_Minimise_RandomCases)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

// Reading a truth table of 4,096 cases from its lines.
static void BM_ParseTruthTable_4096(benchmark::State& state) {
    std::vector<unsigned> rows;
    for (unsigned c = 0; c < 4096; ++c)
        rows.push_back(c);
    const auto lines = linesOf(rows);
    for (auto _ : state) {
        std::string error;
        auto t = parseTruthTable(lines, "bench_TT.csv", error);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ParseTruthTable_4096)->Unit(benchmark::kMillisecond);

// The whole run with its files: imp$$$.imp, the work file and the report file.
static void BM_RunMinimisation_2048_RandomHalf(benchmark::State& state) {
    std::mt19937 rng(7);
    const TruthTable table = everyConfiguration([&](unsigned) { return rng() % 2 == 0; });
    test::TempTree tree;
    AppContext app;
    deriveDirectories(app.Project, tree.prg());
    RecordingInteraction ui;
    for (auto _ : state) {
        auto run = runMinimisation(app, ui, table, kConditions, true);
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(BM_RunMinimisation_2048_RandomHalf)->Unit(benchmark::kMillisecond);
