// A batch command that finds the journal of a change a killed run left completes that change
// before it does its own work, and says so once.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace torva::test;

namespace {

// The id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

} // namespace

TEST(RecoveryCli, ACommandCompletesAnInterruptedChangeFirst) {
    TempTree tree;
    for (const char* f : {"a.mp3", "b.mp3"})
        writeFile(tree.path() / f, "");
    ASSERT_EQ(runIn(tree, {"new-project", "P", "a.mp3", "b.mp3"}).status, 0);
    const auto cod = tree.path() / "cod";
    writeFile(cod / "a.aco", crlf({"    1    5Angst"}));
    writeFile(cod / "b.aco", crlf({"    3    4Angst"}));
    ASSERT_EQ(runIn(tree, {"rebuild-register"}).status, 0);
    // a replacement of "Angst" killed after its journal and one of its renames
    const std::string pid = std::to_string(endedProcess());
    writeFile(cod / "a.aco", crlf({"    1    5Furcht"}));
    writeFile(cod / (".b.aco.tmp" + pid + "-7"), crlf({"    3    4Furcht"}));
    writeFile(cod / (".P.amc.tmp" + pid + "-8"), crlf({"Furcht|2"}));
    writeFile(cod / (".torva8-journal-" + pid),
              "TORVA8-Journal 1\r\n"
              "R\t" +
                  (cod / (".a.aco.tmp" + pid + "-6")).string() + "\t" + (cod / "a.aco").string() +
                  "\r\n"
                  "R\t" +
                  (cod / (".b.aco.tmp" + pid + "-7")).string() + "\t" + (cod / "b.aco").string() +
                  "\r\n"
                  "R\t" +
                  (cod / (".P.amc.tmp" + pid + "-8")).string() + "\t" + (cod / "P.amc").string() +
                  "\r\nEnde\r\n");

    // the command's own work sees the project after the whole change
    const auto r = runIn(tree, {"replace-code", "Angst", "Sorge"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n', r.err.find('\n') + 1) + 1),
              "Information: Eine unterbrochene Änderung der Projektdateien wurde jetzt "
              "abgeschlossen.\nDie Dateien stehen so, als wäre der Lauf zu Ende gegangen.\n");
    EXPECT_EQ(readFile(cod / "a.aco"), crlf({"    1    5Furcht"}));
    EXPECT_EQ(readFile(cod / "b.aco"), crlf({"    3    4Furcht"}));
    EXPECT_EQ(readFile(cod / "P.amc"), crlf({"Furcht|2"}));
    EXPECT_FALSE(std::filesystem::exists(cod / (".torva8-journal-" + pid)));
    // once: the next command has nothing to complete
    const auto next = runIn(tree, {"replace-code", "Furcht", "Sorge", "--yes"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.err.find("unterbrochene"), std::string::npos);
    EXPECT_EQ(readFile(cod / "P.amc"), crlf({"Sorge|2"}));
}
