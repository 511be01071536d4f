// A change of many files killed at any moment, then the next start and the command run again,
// gives byte for byte what one uninterrupted run gives: the coding files, their backups (the
// originals, never text already changed) and the register. The start after a kill says once
// what it completed.

#include "core/app/recovery.h"
#include "core/maintenance/code_in_all_files.h"
#include "core/maintenance/metacode_apply.h"
#include "core/text/transaction.h"
#include "maintenance_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace torva;
using namespace torva::maintenance;
using namespace torva::test;
namespace fs = std::filesystem;

namespace {

const std::string Completed =
    "Eine unterbrochene Änderung der Projektdateien wurde jetzt abgeschlossen.\r"
    "Die Dateien stehen so, als wäre der Lauf zu Ende gegangen.";
const std::string RolledBack =
    "Eine unterbrochene Änderung der Projektdateien war nicht lesbar und wurde verworfen.\r"
    "Die Dateien stehen so wie vor dem Lauf.";

// Every file of the installation tree with its bytes (temporary files and journals included,
// so that anything a killed run leaves behind shows).
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& root) {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(root))
        // the configuration names the tree's own directories
        if (e.is_regular_file() && e.path().filename() != "torva8.ini")
            s[fs::relative(e.path(), root).string()] = readFile(e.path());
    return s;
}

std::string differences(const Snapshot& a, const Snapshot& b) {
    std::string d;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes)
            d += " " + name;
    for (const auto& [name, bytes] : b)
        if (!a.contains(name))
            d += " +" + name;
    return d;
}

// Six coding files: codes "A" to be replaced in most, none in one (it stays as it is), one
// written elsewhere with LF and Windows-1252 (its backup is the text as the program reads
// it), and backups of an earlier run that the new run replaces by the files' originals.
MaintenanceProject* makeProject() {
    auto* m =
        new MaintenanceProject({"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3", "ohne.mp3"});
    for (const char* f : {"a", "b", "c", "d"}) {
        std::vector<std::string> lines;
        for (int i = 0; i < 40; ++i) {
            char pos[16];
            std::snprintf(pos, sizeof pos, "%5d%5d", i * 10, i * 10 + 5);
            lines.push_back(std::string(pos) + (i % 3 == 0 ? "A" : "Z" + std::string(f)));
        }
        m->put(std::string(f) + ".aco", lines);
        m->put(std::string(f) + ".ac_", {"    1    2von früher"});
    }
    m->put("e.aco", {"    1    5Z", "    6    9Y"});
    writeFile(m->cod("f.aco"), "    1    5A\n    2    3Gr\xfc\xdf"
                               "e\n\n");
    m->put("P.amc", {"A|57", "Grüße|1", "Y|1", "Z|1", "Za|26", "Zb|26", "Zc|26", "Zd|26"});
    return m;
}

// What the command replace-code does: the old code must stand in the register.
void replaceAsTheCommandDoes(const MaintenanceProject& m, const RunHooks& hooks) {
    RecordingInteraction ui;
    ui.defaultAnswer = true;
    const auto opened = openForReplace(m.p, ui);
    const auto codes = opened.codes.codes();
    if (std::find(codes.begin(), codes.end(), "A") == codes.end())
        return; // refused: "A" is no register code any more
    replaceCodeInAllFiles(m.p, opened.codes, "A", "Neu", ui, hooks);
}

// Runs `change` in a child that ends itself at its k-th file step (0: runs to its end).
void runKilledAt(int k, const std::function<void(const RunHooks&)>& change) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int steps = 0;
        RunHooks hooks;
        hooks.onFileStep = [&] {
            if (++steps == k)
                _exit(3);
        };
        change(hooks);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
}

int countSteps(const std::function<void(const RunHooks&)>& change) {
    int steps = 0;
    RunHooks hooks;
    hooks.onFileStep = [&] { ++steps; };
    change(hooks);
    return steps;
}

} // namespace

TEST(TransactionKill, ReplaceCodeKilledAtEveryStepThenRunAgainIsOneRun) {
    std::unique_ptr<MaintenanceProject> reference(makeProject());
    const Snapshot before = snapshot(reference->tree.path());
    const int steps =
        countSteps([&](const RunHooks& h) { replaceAsTheCommandDoes(*reference, h); });
    const Snapshot after = snapshot(reference->tree.path());
    ASSERT_NE(before, after);
    // the backups are the originals, the register counts what the files hold
    EXPECT_EQ(after.at("cod/a.ac_"), before.at("cod/a.aco"));
    EXPECT_EQ(after.at("cod/f.ac_"), crlf({"    1    5A", "    2    3Grüße"}));
    EXPECT_EQ(after.at("cod/P.amc"),
              crlf({"Grüße|1", "Y|1", "Z|1", "Za|26", "Zb|26", "Zc|26", "Zd|26", "Neu|57"}));
    // each of 6 files: backup and coding file prepared (e: its backup only), the register,
    // the journal, then each of them put in place
    EXPECT_EQ(steps, 2 * (6 * 2 - 1 + 1) + 1);

    int completed = 0, untouched = 0;
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<MaintenanceProject> m(makeProject());
        runKilledAt(k, [&](const RunHooks& h) { replaceAsTheCommandDoes(*m, h); });
        // the next start
        RecordingInteraction ui;
        recoverInterruptedChanges(m->p, ui);
        const Snapshot recovered = snapshot(m->tree.path());
        if (recovered == before) {
            EXPECT_TRUE(ui.messages.empty()) << k;
            ++untouched;
        } else {
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{Completed}) << k;
            EXPECT_EQ(recovered, after)
                << "killed at step " << k << ":" << differences(recovered, after);
            ++completed;
        }
        replaceAsTheCommandDoes(*m, {});
        const Snapshot again = snapshot(m->tree.path());
        EXPECT_EQ(again, after) << "killed at step " << k << ":" << differences(again, after);
    }
    // killed before the journal stood the change never happened; after it, it was completed
    EXPECT_EQ(untouched, 6 * 2 - 1 + 1);
    EXPECT_EQ(completed, steps - untouched);
}

TEST(TransactionKill, MetacodeReplaceKilledAtEveryStepLeavesBeforeOrAfter) {
    const auto define = [](MaintenanceProject& m) {
        writeFile(m.cod("g.mcd"), crlf({"Gruppe", "A", "Za"}));
    };
    std::unique_ptr<MaintenanceProject> reference(makeProject());
    define(*reference);
    const Snapshot before = snapshot(reference->tree.path());
    const auto apply = [](MaintenanceProject& m, const RunHooks& h) {
        RecordingInteraction ui;
        const auto chosen = chooseDefinition(m.p, "g.mcd", ui);
        ASSERT_TRUE(chosen);
        applyMetacode(m.p, *chosen, ModeReplaceByMetacode, ui, h, 0);
    };
    const int steps = countSteps([&](const RunHooks& h) { apply(*reference, h); });
    const Snapshot after = snapshot(reference->tree.path());
    ASSERT_TRUE(after.contains("mco/$mco00a.mco"));
    EXPECT_EQ(after.at("mco/$mco00a.mco"), before.at("cod/a.aco"));
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<MaintenanceProject> m(makeProject());
        define(*m);
        runKilledAt(k, [&](const RunHooks& h) { apply(*m, h); });
        RecordingInteraction ui;
        recoverInterruptedChanges(m->p, ui);
        Snapshot recovered = snapshot(m->tree.path());
        // the set's folder is made before the change begins
        if (recovered != after) {
            EXPECT_EQ(recovered, before)
                << "killed at step " << k << ":" << differences(recovered, before);
        }
    }
}

// A file in which nothing changes keeps its inode and time; its backup is still written.
TEST(TransactionKill, AFileThatStaysTheSameIsNotRewritten) {
    std::unique_ptr<MaintenanceProject> m(makeProject());
    struct stat old {};
    ASSERT_EQ(::stat(m->cod("e.aco").c_str(), &old), 0);
    replaceAsTheCommandDoes(*m, {});
    struct stat now {};
    ASSERT_EQ(::stat(m->cod("e.aco").c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(now.st_mtim.tv_sec, old.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    EXPECT_EQ(m->get("e.ac_"), crlf({"    1    5Z", "    6    9Y"}));
    // the backup is a file of its own, no second name of the coding file
    struct stat backup {};
    ASSERT_EQ(::stat(m->cod("e.ac_").c_str(), &backup), 0);
    EXPECT_NE(backup.st_ino, old.st_ino);
    EXPECT_EQ(now.st_nlink, 1u);
    // a changed file became its own backup: the old inode carries the backup's name
    EXPECT_EQ(m->get("a.ac_").substr(0, 12), "    0    5A\r");
    struct stat a {};
    ASSERT_EQ(::stat(m->cod("a.aco").c_str(), &a), 0);
    EXPECT_EQ(a.st_nlink, 1u);
}

// The next start completes a change whose journal stands, rolls back one whose journal is
// damaged, and removes what a killed import or export left.
TEST(TransactionRecovery, StartCompletesOrRollsBackAndCleansUp) {
    MaintenanceProject m({"a.mp3"});
    m.put("a.aco", {"    1    5alt"});
    // a change of a process that has ended: the journal stands, nothing is in place yet
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        text::Transaction t(m.p.CodDir, [n = 0]() mutable {
            if (++n == 3)
                _exit(0); // the two files prepared and the journal written
        });
        t.writeLines(m.cod("a.aco"), {"    1    5neu"});
        t.writeLines(m.cod("P.amc"), {"neu|1"});
        t.commit();
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5alt"}));
    // a killed import's staging folder and a killed export's archive
    const fs::path staging =
        fs::path(m.p.BaseDir) / (".torva8-import-" + std::to_string(child) + "-AbC123");
    fs::create_directories(staging / "cod");
    writeFile(staging / "cod" / "x.aco", "    1    2X\r\n");
    const fs::path res = m.p.ResDir;
    const fs::path archive = res / (".torva8-export-" + std::to_string(child) + "-P.qdpx");
    const fs::path zipTemporary =
        res / (".torva8-export-" + std::to_string(child) + "-P.qdpx.Xy12Zq"); // libzip's
    writeFile(archive, "PK");
    writeFile(zipTemporary, "PK");
    // being written now by a process that runs; and a file of the user's that merely looks so
    const fs::path running =
        res / (".torva8-export-" + std::to_string(::getppid()) + "-Q.qdpx.Ab34Cd");
    writeFile(running, "PK");
    const fs::path users = res / "P.qdpx.backup";
    writeFile(users, "PK");
    fs::last_write_time(users, fs::file_time_type::clock::now() - std::chrono::hours(1));

    m.ui.messages.clear();
    recoverInterruptedChanges(m.p, m.ui);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5neu"}));
    EXPECT_EQ(m.get("P.amc"), crlf({"neu|1"}));
    EXPECT_EQ(m.ui.messageTexts(), std::vector<std::string>{Completed});
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_FALSE(fs::exists(zipTemporary));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(users));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(m.p.CodDir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"P.amc", "P.nam", "a.aco"}));
    // said once: the next start finds nothing
    m.ui.messages.clear();
    recoverInterruptedChanges(m.p, m.ui);
    EXPECT_TRUE(m.ui.messages.empty());

    // a damaged journal: its prepared file goes, the old file stays
    writeFile(m.cod(".a.aco.tmp1-1"), "    1    5falsch\r\n");
    writeFile(m.cod(".torva8-journal-" + std::to_string(child)),
              "TORVA8-Journal 1\r\nR\t" + m.cod(".a.aco.tmp1-1").string() + "\t" +
                  m.cod("a.aco").string() + "\r\n");
    recoverInterruptedChanges(m.p, m.ui);
    EXPECT_EQ(m.get("a.aco"), crlf({"    1    5neu"}));
    EXPECT_FALSE(fs::exists(m.cod(".a.aco.tmp1-1")));
    EXPECT_FALSE(fs::exists(m.cod(".torva8-journal-" + std::to_string(child))));
    EXPECT_EQ(m.ui.messageTexts(), std::vector<std::string>{RolledBack});
}
