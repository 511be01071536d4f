// The result viewer on a 1 GB listing: the time to the first screen (open the file, index its
// first megabyte, read the 60 lines of a screen), the whole index built as the viewer builds
// it between events, a jump to the last line, and a search for a text in the last line.
// Reported beside the times: the process's peak resident memory ("peak_rss_mb") and the
// memory the viewer's file adds ("added_rss_mb"), which must stay at a few hundred MB at
// most, whatever the file's size.
//
// The listing is generated once into the temporary directory (about 27 million lines of a
// code-sequence listing) and removed when the benchmark ends.
#include "core/text/paged_lines.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using torva::text::PagedLines;
namespace fs = std::filesystem;

constexpr std::uint64_t ListingBytes = 1ull << 30;

// VmRSS or VmHWM of this process in MB.
double memoryMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

struct Listing {
    fs::path path;
    std::size_t lines = 0;
    Listing() {
        path = fs::temp_directory_path() / ("torva8_viewer_bench_" + std::to_string(getpid()));
        std::ofstream out(path, std::ios::binary);
        std::string block;
        std::uint64_t written = 0;
        std::size_t file = 0;
        while (written < ListingBytes) {
            block.clear();
            block += " Suche nach Codierungssequenzen in >>interview" + std::to_string(file++) +
                     ".mp3<<\r\n";
            block += " ------------------------------------------------------\r\n";
            for (int i = 0; i < 2000; ++i) {
                block += "\x7F--> Ärger  " + std::to_string(10000 + i) + "-" +
                         std::to_string(10100 + i) + ": Sequenz mit Angst\r\n";
            }
            block += " 2000 Fund(e)\r\n";
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            written += block.size();
            lines += 2003;
        }
        out << "letzte Zeile: ENDE DER LISTE\r\n";
        ++lines;
    }
    ~Listing() {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

Listing& listing() {
    static Listing l;
    return l;
}

void BM_ViewerFirstScreen(benchmark::State& state) {
    const fs::path& path = listing().path;
    const double before = memoryMb("VmRSS");
    for (auto _ : state) {
        PagedLines file(path);
        file.indexMore(1 << 20);
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < 60 && i < file.lineCount(); ++i)
            bytes += file.line(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_mb"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
    state.counters["added_rss_mb"] = memoryMb("VmRSS") - before;
    state.counters["peak_rss_mb"] = memoryMb("VmHWM");
}
BENCHMARK(BM_ViewerFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ViewerWholeFile(benchmark::State& state) {
    const fs::path& path = listing().path;
    const double before = memoryMb("VmRSS");
    double added = 0;
    for (auto _ : state) {
        PagedLines file(path);
        // As the viewer does between the events of its window: 8 MB per step.
        while (!file.indexMore(8 << 20)) {
        }
        const std::string last = file.line(file.lineCount() - 1);
        if (last != "letzte Zeile: ENDE DER LISTE" || file.lineCount() != listing().lines)
            state.SkipWithError("wrong last line or line count");
        added = memoryMb("VmRSS") - before;
        // Scroll through the last screens, as with the End key.
        for (std::size_t i = file.lineCount() - 600; i < file.lineCount(); ++i)
            benchmark::DoNotOptimize(file.line(i));
    }
    state.counters["lines"] = static_cast<double>(listing().lines);
    state.counters["added_rss_mb"] = added;
    state.counters["peak_rss_mb"] = memoryMb("VmHWM");
}
BENCHMARK(BM_ViewerWholeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ViewerSearchToTheEnd(benchmark::State& state) {
    const fs::path& path = listing().path;
    for (auto _ : state) {
        PagedLines file(path);
        file.indexMore(1 << 20);
        const auto found = file.find("ENDE DER LISTE", 0);
        if (!found || *found != listing().lines - 1)
            state.SkipWithError("the last line was not found");
    }
    state.counters["peak_rss_mb"] = memoryMb("VmHWM");
}
BENCHMARK(BM_ViewerSearchToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
