#pragma once
// What the benchmarks share: clocks, generated projects made once per run, and the reading
// every analysis has to do at least (the yardstick its time is compared with).

#include "project_generator.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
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

// What one run in a child process took: its times and its peak memory (getrusage ru_maxrss
// of the child: the pages it touched, plus what the parent held when it forked).
struct Measured {
    double wall = 0;
    double cpu = 0;
    double peakMB = 0;
    // The peak beyond what the child held when it began: the heap the parent left free is
    // given back first and the high-water mark is reset, so that memory the run takes again
    // from the parent's free heap counts as well.
    double ownMB = 0;
    bool ok = false;
};

// The memory this process holds now (VmRSS).
inline double residentMB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    long pages = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
                        (1024.0 * 1024.0)
                  : 0;
}

// The high-water mark of this process's resident memory since it began or since the last
// resetHighWaterMark (VmHWM).
inline double highWaterMB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb / 1024.0;
}

// Gives the free heap back to the system and sets the high-water mark to what is resident now.
inline void resetHighWaterMark() {
    ::malloc_trim(0);
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

inline double peakOfSelfMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // kB on Linux
}

// Runs `work` in a child process: its time and peak memory.
inline Measured inChild(const std::function<bool()>& work) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        ::close(fds[0]);
        Measured m;
        resetHighWaterMark();
        const double before = residentMB();
        const auto start = Clock::now();
        const double cpu = cpuSeconds();
        m.ok = work();
        m.wall = std::chrono::duration<double>(Clock::now() - start).count();
        m.cpu = cpuSeconds() - cpu;
        m.peakMB = peakOfSelfMB();
        m.ownMB = highWaterMB() - before;
        [[maybe_unused]] auto n = ::write(fds[1], &m, sizeof m);
        ::_exit(0);
    }
    ::close(fds[1]);
    Measured m;
    const auto n = ::read(fds[0], &m, sizeof m);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    if (n != static_cast<ssize_t>(sizeof m))
        m.ok = false;
    return m;
}

// Keeps the better time of `b` and `m`, and the larger peak.
inline void keepBest(Measured& b, const Measured& m) {
    b.ok = b.ok && m.ok;
    b.wall = std::min(b.wall, m.wall);
    b.cpu = std::min(b.cpu, m.cpu);
    b.peakMB = std::max(b.peakMB, m.peakMB);
    b.ownMB = std::max(b.ownMB, m.ownMB);
}

// The best time of `runs` runs after a warming one; the largest peak.
inline Measured best(const std::function<bool()>& work, int runs) {
    Measured b = inChild(work);
    b.wall = b.cpu = 1e9;
    for (int i = 0; i < runs; ++i)
        keepBest(b, inChild(work));
    return b;
}

// The same for two kinds of work, run in turns, so that a busy spell of the machine falls on
// both alike.
inline std::pair<Measured, Measured> bestInTurns(const std::function<bool()>& first,
                                                 const std::function<bool()>& second, int runs) {
    Measured a = best(first, 0), b = best(second, 0);
    for (int i = 0; i < runs; ++i) {
        keepBest(a, inChild(first));
        keepBest(b, inChild(second));
    }
    return {a, b};
}

} // namespace torva::bench
