#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempTree;
using torva::test::writeFile;

namespace {

struct Project {
    TempTree tree;
    ProjectState p;
    RecordingInteraction ui;
    Project() {
        deriveDirectories(p, tree.prg());
        p.ProjectName = "P";
        p.NamFileName = "P.nam";
    }
    void file(const std::string& name, const std::vector<std::string>& lines) {
        writeFile(tree.path() / "cod" / name, crlf(lines));
    }
    std::string read(const std::string& name) { return readFile(tree.path() / "cod" / name); }
};

} // namespace

TEST(CodeRegister, RebuildCountsExactlyOverAllListedFilesAndSorts) {
    Project pr;
    // The list names the files in other letter cases; one listed file has no coding file,
    // one coding file is not listed.
    pr.file("P.nam", {"Interview1.MP3", "interview2.mp3", "poet1.txt"});
    pr.file("interview1.aco", {"    1   50/$Anna", "    5   17angst", "    5   17Zorn",
                               "   20   30ANGST", "   20   30angst ", "", "   40   50angst"});
    pr.file("POET1.ACO",
            {"    1    9/weiblich", "    2    3Zorn", "    4    5Ärger", "    6    7@"});
    pr.file("other.aco", {"    1    2angst"});
    auto r = rebuildRegister(pr.p, pr.ui);
    EXPECT_EQ(r.outcome, RebuildOutcome::Rebuilt);
    EXPECT_TRUE(pr.ui.messages.empty());
    // angst and ANGST are different codes and stand next to each other; "angst " (with its
    // blank) is a third one. The whole lines are compared, so the blank and then the count
    // decide among them. "@" is no code.
    const std::vector<std::string> expected = {"/$Anna|1", "/weiblich|1", "angst |1", "ANGST|1",
                                               "angst|2",  "Ärger|1",     "Zorn|2"};
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(pr.read("P.amc"), crlf(expected));
}

TEST(CodeRegister, RebuildFailuresLeaveTheRegisterAsItWas) {
    struct Case {
        const char* file; // the one file besides the register
        std::vector<std::string> lines;
        RebuildOutcome outcome;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a.aco",
         {"    1    2X"},
         RebuildOutcome::NoDataFileList,
         " Kein Textverzeichnis (*.nam) verfügbar!"},
        {"P.nam",
         {"a.mp3", "b.mp3"},
         RebuildOutcome::NoCodingFile,
         "Kein Projekt geöffnet und/oder noch keine Codes!"},
    };
    for (const auto& c : cases) {
        Project pr;
        pr.file("P.amc", {"alt|3"});
        pr.file(c.file, c.lines);
        auto r = rebuildRegister(pr.p, pr.ui);
        EXPECT_EQ(r.outcome, c.outcome) << c.message;
        ASSERT_EQ(pr.ui.messages.size(), 1u) << c.message;
        EXPECT_EQ(pr.ui.messages[0].text, c.message);
        EXPECT_EQ(pr.read("P.amc"), "alt|3\r\n") << c.message;
    }
    {
        // an empty coding file counts as existing: the register becomes empty
        Project pr;
        pr.file("P.amc", {"alt|3"});
        pr.file("P.nam", {"a.mp3"});
        pr.file("a.aco", {});
        EXPECT_EQ(rebuildRegister(pr.p, pr.ui).outcome, RebuildOutcome::Rebuilt);
        EXPECT_EQ(pr.read("P.amc"), "");
    }
}

TEST(CodeRegister, LinesAndCounter) {
    EXPECT_EQ(registerLine({"ANGST", 17}), "ANGST|17");
    EXPECT_EQ(registerCode("A|B|3"), "A");
    EXPECT_EQ(registerCode("ohne"), "ohne");
    EXPECT_EQ(registerCount("ANGST|17"), 17);
    EXPECT_EQ(registerCount("ANGST|x"), 0);
    EXPECT_EQ(registerCount("ANGST"), 0);

    CodeCounter c;
    for (const char* code : {" A", "B", "@", "", "   ", "A", " A", "b"})
        c.add(code);
    EXPECT_EQ(c.entries(), (std::vector<RegisterEntry>{{" A", 2}, {"B", 1}, {"A", 1}, {"b", 1}}));
    // trimmed for a new project's register: counted apart, listed trimmed
    EXPECT_EQ(c.entries(true),
              (std::vector<RegisterEntry>{{"A", 2}, {"B", 1}, {"A", 1}, {"b", 1}}));
}

TEST(CodeRegister, RebuildCountsACodingFileReachedByTwoEntriesOnce) {
    Project pr;
    // A recording and its transcript lead to one coding file, and so do two spellings of a
    // name: each coding file is counted once.
    pr.file("P.nam", {"talk.mp3", "talk.txt", "Other.WAV", "other.wav", "none.mp3"});
    pr.file("talk.aco", {"    1    5angst"});
    pr.file("other.aco", {"    2    3angst", "    4    6Zorn"});
    auto r = rebuildRegister(pr.p, pr.ui);
    ASSERT_EQ(r.outcome, RebuildOutcome::Rebuilt);
    EXPECT_EQ(pr.read("P.amc"), crlf({"angst|2", "Zorn|1"}));
}

TEST(CodeRegister, RebuildAfterChangesEqualsAFullCount) {
    Project pr;
    pr.file("P.nam", {"a.mp3", "b.mp3", "c.mp3"});
    pr.file("a.aco", {"    1    2B", "    3    4a"});
    pr.file("b.aco", {"    1    2b", "    3    4A"});
    ASSERT_EQ(rebuildRegister(pr.p, pr.ui).outcome, RebuildOutcome::Rebuilt);
    EXPECT_EQ(pr.read("P.amc"), crlf({"a|1", "A|1", "B|1", "b|1"}));

    // Rewritten in place by another program, same size, the old modification time put back:
    // the change is still seen.
    const auto b = pr.tree.path() / "cod" / "b.aco";
    const auto when = std::filesystem::last_write_time(b);
    pr.file("b.aco", {"    1    2A", "    3    4A"});
    std::filesystem::last_write_time(b, when);
    rebuildRegister(pr.p, pr.ui);
    EXPECT_EQ(pr.read("P.amc"), crlf({"a|1", "A|2", "B|1"}));

    // A file added, one removed, one replaced as the program writes it.
    pr.file("c.aco", {"    1    2b", "    5    6Zorn"});
    std::filesystem::remove(pr.tree.path() / "cod" / "a.aco");
    rebuildRegister(pr.p, pr.ui);
    EXPECT_EQ(pr.read("P.amc"), crlf({"A|2", "b|1", "Zorn|1"}));
    saveCodingFile(b, {"    1    2B", "    7    8b"});
    rebuildRegister(pr.p, pr.ui);
    EXPECT_EQ(pr.read("P.amc"), crlf({"B|1", "b|2", "Zorn|1"}));
}
