// The coding workspace's changes to a coding file: deleting one code with the register
// decrease, replacing the code of one segment, and replacing a code everywhere in the file.
#include "core/app/project_state.h"
#include "core/coding/workspace.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::writeFile;

namespace {

struct Changes : ::testing::Test {
    test::TempTree tree;
    ProjectState p;
    WorkspacePaths paths;
    Changes() {
        deriveDirectories(p, tree.prg());
        p.ProjectName = "P";
        paths = workspacePaths(p, "int1.mp3");
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
};

} // namespace

TEST_F(Changes, PathsOfTheWorkspace) {
    EXPECT_EQ(paths.codingFile, cod("int1.aco"));
    EXPECT_EQ(paths.registerFile, cod("P.amc"));
    EXPECT_EQ(paths.memoFile, cod("P.ame"));
}

TEST_F(Changes, DeleteRemovesExactlyOneLineAndLowersTheCount) {
    writeFile(cod("int1.aco"), crlf({"   35   50X", "   35   50X", "   60   70Y"}));
    writeFile(cod("P.amc"), crlf({"X|2", "Y|1"}));
    auto change = deleteSegmentCode(paths, {" ", "   35", "   50", "X"});
    EXPECT_EQ(change.changed, 1u);
    EXPECT_EQ(change.lines, (text::Lines{"   35   50X", "   60   70Y"}));
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"   35   50X", "   60   70Y"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"X|1", "Y|1"}));

    // the last line of a code: its register line goes, the coding file stays (empty)
    deleteSegmentCode(paths, {" ", "   35", "   50", "X"});
    change = deleteSegmentCode(paths, {" ", "   60", "   70", "Y"});
    EXPECT_TRUE(change.lines.empty());
    EXPECT_EQ(readFile(cod("P.amc")), "");
    EXPECT_TRUE(std::filesystem::exists(cod("int1.aco")));
    EXPECT_EQ(readFile(cod("int1.aco")), "");
}

TEST_F(Changes, DeleteOfALineThatIsGoneWritesNothing) {
    writeFile(cod("int1.aco"), crlf({"   60   70Y"}));
    writeFile(cod("P.amc"), crlf({"X|4", "Y|1"}));
    auto change = deleteSegmentCode(paths, {" ", "   35", "   50", "X"});
    EXPECT_EQ(change.changed, 0u);
    EXPECT_EQ(change.lines, (text::Lines{"   60   70Y"}));
    EXPECT_EQ(readFile(cod("P.amc")), crlf({"X|4", "Y|1"}));
}

TEST_F(Changes, SingleReplacementHitsTheRowItself) {
    // AB also contains B and sorts before it in the same segment: only B is replaced
    writeFile(cod("int1.aco"), crlf({"  120  150AB", "  120  150B", "  200  250B"}));
    auto change = replaceSegmentCode(paths.codingFile, "B", {" ", "  120", "  150", "B"}, "Zorn");
    EXPECT_EQ(change.changed, 1u);
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"  120  150AB", "  120  150Zorn", "  200  250B"}));
    EXPECT_EQ(change.lines, (text::Lines{"  120  150AB", "  120  150Zorn", "  200  250B"}));
    // a row whose line no longer exists changes nothing
    change = replaceSegmentCode(paths.codingFile, "B", {" ", "    1", "    2", "B"}, "Zorn");
    EXPECT_EQ(change.changed, 0u);
}

TEST_F(Changes, ReplaceAllKeepsThePositionsAndSorts) {
    writeFile(cod("int1.aco"), crlf({"    5   17 Angst ", "   35   50Angstlust", "   40   41Angst",
                                     "   90   99angst"}));
    auto change = replaceAllCodes(paths.codingFile, "Angst", "Ärger");
    EXPECT_EQ(change.changed, 2u);
    EXPECT_EQ(readFile(cod("int1.aco")), crlf({"    5   17Ärger", "   35   50Angstlust",
                                               "   40   41Ärger", "   90   99angst"}));
    // nothing matches: the file is not rewritten
    const auto before = std::filesystem::last_write_time(cod("int1.aco"));
    EXPECT_EQ(replaceAllCodes(paths.codingFile, "Nichts", "X").changed, 0u);
    EXPECT_EQ(std::filesystem::last_write_time(cod("int1.aco")), before);
}
