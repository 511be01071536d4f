// A retrieval killed at any moment leaves the old work file or the new one, never a part of
// it; the temporary files it leaves are removed by the next writer in that directory.

#include "core/app/project_state.h"
#include "core/retrieval/retrieval_run.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace torva;
using namespace torva::retrieval;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Right-aligns v in five characters; v must have at most five digits. The largest value used here
// is 8997 + 7 = 9004.
std::string field(int v) {
    std::string s = std::to_string(v);
    return std::string(5 - s.size(), ' ') + s;
}

// A project whose mode-10 listing is a few MB: many files of many lines of the code searched.
struct LongProject {
    TempTree tree;
    AppContext app;
    RetrievalRequest request;

    // Builds 20 code files of 3000 lines each, every line holding two five-wide fields and a code,
    // with every third line "Anfang" and the rest "A". Both codes are searched, so every line
    // contributes to the listing.
    LongProject() {
        deriveDirectories(app.Project, tree.prg());
        app.Project.ProjectName = "lang";
        app.Project.NamFileName = "lang.nam";
        text::Lines names;
        for (int f = 0; f < 20; ++f) {
            names.push_back("datei" + std::to_string(f) + ".mp3");
            text::Lines lines;
            for (int i = 0; i < 3000; ++i)
                lines.push_back(field(i * 3) + field(i * 3 + 7) + (i % 3 == 0 ? "Anfang" : "A"));
            text::writeLines(fs::path(tree.cod()) / ("datei" + std::to_string(f) + ".aco"), lines);
        }
        text::writeLines(fs::path(tree.cod()) / "lang.nam", names);
        request.settings.mode = SearchMode::Particular;
        request.catalogueFile = "k.cco";
        request.searchCodes = {"A", "Anfang"};
    }
};

// Collects names containing ".tmp" anywhere, which covers both naming forms the cleanup test uses.
std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

} // namespace

TEST(RetrievalKill, WorkFileIsAlwaysTheOldOrTheNewOne) {
    LongProject p;
    const fs::path work = fs::path(p.tree.res()) / "work.}}}";
    RecordingInteraction ui;
    const auto start = std::chrono::steady_clock::now();
    // An undisturbed run gives the expected new contents and its duration, which sets the range
    // for the kill times.
    ASSERT_EQ(runRetrieval(p.app, p.request, ui, {}).outcome, RetrievalOutcome::Completed);
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string fresh = readFile(work);
    ASSERT_GT(fresh.size(), 1000000u);
    const std::string old = "ein älteres Ergebnis\r\n";

    std::mt19937 rng(10);
    // Kill moments are drawn from 0 to 1.5 times the measured run, and at least 0 to 1000 µs; the
    // fixed seed 10 repeats the same moments on each run.
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(took).count() * 3 / 2;
    std::uniform_int_distribution<long long> when(0, std::max<long long>(span, 1000));
    int oldSeen = 0, newSeen = 0;
    for (int round = 0; round < 12; ++round) {
        writeFile(work, old);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordingInteraction childUi;
            AppContext app = p.app;
            // The child works on its own copy of the context and ends with _exit, which skips
            // atexit handlers and stdio flushing inherited from the test process.
            runRetrieval(app, p.request, childUi, {});
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(when(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = readFile(work);
        // Any partial write would show up here as contents differing from both versions.
        ASSERT_TRUE(now == old || now == fresh)
            << "round " << round << ": " << now.size() << " bytes";
        (now == old ? oldSeen : newSeen)++;
    }
    // Some kills came before the end of the run (the run is long enough to be hit).
    EXPECT_GT(oldSeen, 0);

    // What the killed runs left behind goes with the next write there.
    text::removeStaleTemporaries(p.tree.res());
    EXPECT_EQ(temporaryFiles(p.tree.res()), std::vector<std::string>{});
}

TEST(AtomicFile, StaleTemporariesOfEndedProcessesAreRemoved) {
    TempDir dir;
    // The forked child is reaped at once, so its process id belongs to a process that has ended.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getppid());
    // The temporary of an ended process is removed, while the one carrying a live process id (the
    // test's parent) is kept.
    writeFile(dir.path() / (".work.}}}.tmp" + dead + "-12345"), "part");
    writeFile(dir.path() / (".x_TT.csv.tmp" + alive + "-1"), "another program writes");
    // In the form without a process id, only the file two hours old is removed; the one just
    // written is kept.
    writeFile(dir.path() / ".imp.tmp4711", "old naming, an hour old");
    fs::last_write_time(dir.path() / ".imp.tmp4711",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    writeFile(dir.path() / ".neu.tmp4712", "old naming, just written");
    // Names not of the form ".<name>.tmp<digits>" are never touched.
    writeFile(dir.path() / ".notes.tmp", "not ours");
    writeFile(dir.path() / "a.tmp1", "not ours");

    // This write both replaces work.}}} and runs the cleanup of the directory.
    text::writeLines(dir.path() / "work.}}}", {"neu"});

    EXPECT_EQ(readFile(dir.path() / "work.}}}"), "neu\r\n");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".neu.tmp4712", ".notes.tmp",
                                        ".x_TT.csv.tmp" + alive + "-1", "a.tmp1", "work.}}}"}));
}

TEST(AtomicFile, NothingChangesUntilCommit) {
    TempDir dir;
    const fs::path path = dir.path() / "t.txt";
    writeFile(path, "alt\r\n");
    {
        // Until commit, writes go only to the temporary file, which exists beside the target.
        text::AtomicFile f(path);
        f.write("neu\r\n");
        EXPECT_EQ(readFile(path), "alt\r\n");
        EXPECT_TRUE(fs::exists(f.temporaryPath()));
    }
    EXPECT_EQ(readFile(path), "alt\r\n");
    // Leaving scope without commit removes the temporary, so only t.txt remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    text::AtomicFile f(path);
    f.write("neu\r\n");
    // Commit replaces the target with the written contents.
    f.commit();
    EXPECT_EQ(readFile(path), "neu\r\n");
}
