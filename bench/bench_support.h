#pragma once
// What the benchmarks share: clocks, generated projects made once per run, and the reading
// every analysis has to do at least (the yardstick its time is compared with).

#include "project_generator.h"

#include <chrono>
#include <ctime>
#include <map>
#include <tuple>
#include <utility>

namespace torva::bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The CPU time of this process so far: other work on the machine disturbs it less than the
// clock on the wall.
inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A stopwatch started when made, by the wall clock and by CPU time.
struct Clocks {
    Clock::time_point wall = Clock::now();
    double cpu = cpuSeconds();

    std::pair<double, double> elapsed() const {
        return {seconds(Clock::now() - wall), cpuSeconds() - cpu};
    }
};

// The best times seen: the machine is shared, and outliers come from elsewhere.
struct Times {
    double wall = 1e9;
    double cpu = 1e9;

    void keep(const Clocks& c) {
        const auto [w, p] = c.elapsed();
        wall = std::min(wall, w);
        cpu = std::min(cpu, p);
    }
};

// The project generated for these options, made on first use and kept for the whole run.
inline GeneratedProject& cachedProject(const GeneratorOptions& o) {
    static std::map<std::tuple<int, int, int, unsigned, std::string>, GeneratedProject> cache;
    const auto key =
        std::make_tuple(o.files, o.linesPerFile, o.distinctCodes, o.seed, o.projectName);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, generateProject(o)).first;
    return it->second;
}

inline GeneratedProject& cachedProject(int files, int linesPerFile, int distinctCodes) {
    GeneratorOptions o;
    o.files = files;
    o.linesPerFile = linesPerFile;
    o.distinctCodes = distinctCodes;
    return cachedProject(o);
}

// Reads (and decodes) every coding file of the project once; returns the lines read.
inline long long readCodingFiles(const GeneratedProject& g) {
    long long lines = 0;
    for (const auto& f : g.dataFiles)
        lines += static_cast<long long>(text::readLinesOrEmpty(g.codingFile(f)).size());
    return lines;
}

} // namespace torva::bench
